// The acorn house played through touches and time only, as a child plays it: from the level
// map's level 2 button to the Next button and on to the loading screen for level 3.
#include <algorithm>
#include <string>
#include <vector>

#include "levels/acorn_house/acorn_house_view.h"
#include "levels/common/burst.h"
#include "player/acorn_house_player.h"
#include "support/game_fixture.h"
#include "tests/levels/acorn_house_fixture.h"

namespace {

using game_test::Logged;
using game_test::PlayCount;

// The player's steps, printed when a play fails (or always with ACORN_TRACE set).
constexpr game_test::StepLogSettings kAcornSteps{.keep = 60, .trace_variable = "ACORN_TRACE"};

class AcornFromMap : public game_test::FromMapTest {};

TEST_P(AcornFromMap, LevelButtonToNextAndTheLoadingScreen) {
    Player& p = Launch();
    game_test::StepLog log(p, kAcornSteps);
    ASSERT_NO_FATAL_FAILURE(OpenLevel(2));

    Acorn_House_View* view = eng::Host::find_first<Acorn_House_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 2);
    EXPECT_EQ(Coin_Acorn_House_View, AcornHouseTestView(*view).panel());
    EXPECT_EQ(ExitName, "AcornHouseViewExit");
    EXPECT_EQ(NextName, "AcornHouseViewNext");
    EXPECT_TRUE(Logged("AcornHouseViewStart"));

    const bool played = PlayAcornHouse(p);
    log.print_if(!played);
    ASSERT_TRUE(played) << p.failure();
    ExpectBannerSqueeze(view);
    EXPECT_TRUE(Logged("AcornHouseViewEnd"));
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(3));
    EXPECT_TRUE(Logged("AcornHouseViewNext"));
    EXPECT_EQ(Coin_Acorn_House_View, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, AcornFromMap, ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished level leaves: every piece where it landed, each acceptance once, the
// praise voices in their fixed turn.
TEST_F(AcornHouseTest, PlaysOnItsOwnAndLeavesTheHouseBuilt) {
    game_test::StepLog log(*player_, kAcornSteps);
    const bool played = PlayAcornHouse(*player_);
    log.print_if(!played);
    ASSERT_TRUE(played) << player_->failure();
    host_->advance(acorn::kCheerWait + 0.1);  // the cheer comes a second after the Next button
    for (int tool : {8, 9, 10, 11}) {
        EXPECT_TRUE(test_view().use_sprite(tool)->is_visible()) << tool;
        EXPECT_EQ(test_view().use_sprite(tool)->position(), acorn::kSetPiecePoints[tool - 8]) << tool;
    }
    for (int tool : {13, 14}) EXPECT_EQ(test_view().use_sprite(tool)->position(), acorn::kRoofPoints[tool - 13]) << tool;
    for (int tool : {17, 18, 19}) EXPECT_EQ(test_view().use_sprite(tool)->position(), acorn::kDecorPoints[tool - 17]) << tool;
    for (const char* layer : {"A_Color_Brown_1.png", "A_Color_Brown_2.png", "A_Color_Yellow_1.png", "A_Color_Yellow_2.png"})
        EXPECT_EQ(eng::Host::find_picture(layer)->opacity(), 255) << layer;
    for (int k = 1; k <= acorn::kStickCount; ++k)
        EXPECT_NE(eng::Host::find_picture(eng::picture_name(acorn::kStickPicture, k)), nullptr) << "stick " << k;
    EXPECT_TRUE(eng::Host::find_picture(acorn::kAcornPiecePicture)->is_visible());
    for (int tool = 1; tool <= acorn::kToolCount; ++tool)
        if (tool != acorn::kWoodpeckerTool) {
            EXPECT_EQ(test_view().thumb(tool)->tag(), acorn::kTagDone) << "thumb " << tool;
        }
    EXPECT_EQ(test_view().woodpecker()->tag(), acorn::kTagDone);

    // knife, three branches, seven sticks, the acorn piece, two chalk lines, two holes, two
    // frames, four set pieces, the chainsaw, two roof pieces, the leaf and two vines
    EXPECT_EQ(PlayCount(acorn::kAcceptSound), 1 + 3 + 7 + 1 + 2 + 2 + 2 + 4 + 1 + 2 + 3);
    EXPECT_EQ(PlayCount(acorn::kCheerSound), 1);
    EXPECT_EQ(PlayCount(acorn::kEndSound), 1);
    EXPECT_TRUE(Logged("AcornHouseViewEnd"));

    // The voices come in their fixed order, round and round, never two within 1.6 s.
    const std::vector<std::string>& turn = kit::PraiseVoices();
    std::vector<const eng::audio::Sound*> voices;
    for (const auto& s : eng::audio::history())
        if (std::find(turn.begin(), turn.end(), s.file) != turn.end()) voices.push_back(&s);
    ASSERT_GT(voices.size(), 10u) << "the level gives more than ten praises";
    for (size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ(voices[i]->file, turn[i % turn.size()]) << i;
        if (i > 0) {
            EXPECT_GE(voices[i]->started_at - voices[i - 1]->started_at, acorn::kPraiseCooldown - 1e-6) << i;
        }
    }
}

}  // namespace
