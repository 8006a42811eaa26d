// The frame players take a screen over where it already is: a player asked for a screen the
// game has already left behind does nothing and succeeds (a child's burst may have gone on).
#include <gtest/gtest.h>

#include <functional>

#include "eng/host.h"
#include "player/frame_players.h"
#include "player/player.h"
#include "support/game_fixture.h"

namespace {

class FramePickUpTest : public ::testing::Test {
protected:
    void SetUp() override { game_test::ResetGameGlobals(); }
    void TearDown() override { game_test::ResetGameGlobals(); }
};

TEST_F(FramePickUpTest, AScreenAlreadyLeftIsPassedWithoutATouch) {
    eng::HostOptions options;
    options.frame_size = game_test::kPhoneFrame;
    eng::Host host(options);
    Player p(host);
    int touches = 0;
    p.set_entry_sink([&](const PlayEntry& e) { touches += e.kind == PlayEntry::Kind::Touch; });
    ASSERT_TRUE(PlaySplash(p) && PlayMainMenu(p)) << p.failure();
    ASSERT_TRUE(IsLevelMapOnScreen());
    struct Row {
        const char* fault;
        std::function<bool(Player&)> play;
    };
    const Row rows[] = {
        {"the splash player failed in the main menu or later", PlaySplash},
        {"the main-menu player waited for a menu the map had replaced", PlayMainMenu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        const int before = touches;
        EXPECT_TRUE(row.play(p)) << p.failure();
        EXPECT_EQ(touches, before) << "no touch for a screen already left";
        EXPECT_TRUE(IsLevelMapOnScreen());
    }
}

}  // namespace
