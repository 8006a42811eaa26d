// The shoe house played through touches and time only, as a child plays it: from the level
// map's level 1 button through the dig and the eighteen tools to the Next button, and on to
// the loading screen for level 2.
#include <algorithm>
#include <iostream>

#include "player/frame_players.h"
#include "screens/coin_panal.h"
#include "player/shoe_house_player.h"
#include "tests/levels/shoe_house_fixture.h"

namespace shoe_test {
namespace {

// Keeps the last steps the player took, to print when the play fails.
struct StepLog {
    std::vector<std::string> steps;
    void attach(Player& p) {
        p.set_entry_sink([this](const PlayEntry& e) {
            if (e.kind == PlayEntry::Kind::Step) steps.push_back(std::to_string(e.time) + " " + e.text);
        });
    }
    void print() const {
        for (size_t i = steps.size() > 40 ? steps.size() - 40 : 0; i < steps.size(); ++i) std::cerr << steps[i] << "\n";
    }
};

bool Logged(const std::vector<std::string>& events, const char* name) {
    return std::find(events.begin(), events.end(), name) != events.end();
}

struct Device {
    const char* name;
    const char* banner_height;  // what the ad SDK answers; null: no banner
};

class ShoeFromMapTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

TEST_P(ShoeFromMapTest, LevelOneButtonToNextAndTheLoadingScreen) {
    const Device device = GetParam();
    eng::HostOptions options;
    options.frame_size = {1920, 1080};
    eng::Host host(options);
    if (device.banner_height) SetSimulatedAnswers({.bannerHeight = std::string(device.banner_height)});
    Player p(host);
    StepLog log;
    log.attach(p);
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    ASSERT_TRUE(PlayMainMenu(p)) << p.failure();
    ASSERT_TRUE(OpenLevelFromMap(p, 1)) << p.failure();
    ShoesView* dig = eng::Host::find_first<ShoesView>();
    ASSERT_NE(dig, nullptr);
    EXPECT_EQ(LEVEL_NO, 1);
    EXPECT_EQ(CoinPanal_ShoesView, eng::Host::find_first<coin_panal>()) << "the scene's own panel";

    const bool played = PlayShoeHouse(p);
    if (!played) log.print();
    ASSERT_TRUE(played) << p.failure();

    ShoesViewPr2* house = eng::Host::find_first<ShoesViewPr2>();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(CoinPanal_ShoesView, nullptr) << "the dig scene's panel went with it";
    EXPECT_EQ(CoinPanal_ShoesViewPr2, eng::Host::find_first<coin_panal>());
    if (device.banner_height) {
        EXPECT_FLOAT_EQ(house->scale_y(), 1.0f - 150.0f / 1080.0f) << "the squeeze moved every touch point";
    } else {
        EXPECT_FLOAT_EQ(house->scale_y(), 1.0f);
    }
    EXPECT_EQ(eng::Host::find_picture(shoes::house::kColorCap)->opacity(), 255) << "the hat is sprayed";
    EXPECT_EQ(PlayCount(shoes::house::kReturnSound) + PlayCount(shoes::dig::kReturnSound), 0)
        << "every tool did its work at the first try";
    EXPECT_EQ(PlayCount(shoes::house::kStrikeSound), 4) << "two strikes, each knocking twice";
    const auto events = EventsLogged();
    for (const char* e : {"ShoesViewStart", "ShoesViewPr2Start", "ShoesViewPr2End"}) EXPECT_TRUE(Logged(events, e)) << e;
    EXPECT_FALSE(Logged(events, "ShoesViewEnd")) << "the dig scene logs no end";
    eng::Sprite* next = Player::find_on_screen("next_button.png");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->position(), (eng::Vec2{137, 720}));

    ASSERT_TRUE(TapNext(p)) << p.failure();
    EXPECT_TRUE(IsLoadingScreenOnScreen());
    EXPECT_EQ(LEVEL_NO, 2);
    EXPECT_TRUE(Logged(EventsLogged(), "ShoesViewPr2Next"));
    EXPECT_EQ(CoinPanal_ShoesViewPr2, nullptr) << "the panel went with the scene";
    EXPECT_FALSE(IsPlaying("sand_step.mp3")) << "no footsteps left looping";
}

INSTANTIATE_TEST_SUITE_P(Devices, ShoeFromMapTest,
                         ::testing::Values(Device{"NoBanner", nullptr}, Device{"Banner150On1080", "150"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoeSceneTest, PlaysOnItsOwnToTheNextButton) {
    OpenDig();
    Player p(host());
    StepLog log;
    log.attach(p);
    const bool played = PlayShoeHouse(p);
    if (!played) log.print();
    ASSERT_TRUE(played) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
}  // namespace shoe_test
