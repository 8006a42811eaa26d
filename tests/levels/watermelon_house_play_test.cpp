// The watermelon house played through touches and time only, as a child plays it: from the
// level map's level 7 button to the Next button and on to the loading screen for level 8.
#include "tests/levels/watermelon_house_fixture.h"

#include "eng/nodes.h"
#include "player/frame_players.h"
#include "screens/coin_panal.h"

namespace watermelon_test {
namespace {

class WatermelonFromMapTest : public game_test::FromMapTest {};

TEST_P(WatermelonFromMapTest, LevelMapButtonToNextAndTheLoadingScreen) {
    Player& p = Launch();
    ASSERT_NO_FATAL_FAILURE(OpenLevel(7));
    WaterMelon_View* view = eng::Host::find_first<WaterMelon_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 7);
    EXPECT_EQ(WaterMelonCoin_View, eng::Host::find_first<coin_panal>()) << "the level holds its own panel";
    EXPECT_EQ(ExitName, "WaterMelonViewExit");
    EXPECT_EQ(NextName, "WaterMelonViewNext");

    ASSERT_TRUE(PlayWatermelonHouse(p)) << p.failure();
    ExpectBannerSqueeze(view);
    EXPECT_TRUE(Logged("WaterMelonViewStart"));
    EXPECT_TRUE(Logged("WaterMelonViewEnd"));
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(8));
    EXPECT_TRUE(Logged("WaterMelonViewNext"));
    EXPECT_EQ(WaterMelonCoin_View, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, WatermelonFromMapTest,
                         ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished level leaves on screen, and that every step was done once.
TEST_F(WatermelonSceneTest, PlaysOnItsOwnToTheNextButtonAndLeavesTheHouseBuilt) {
    Player p(host());
    ASSERT_TRUE(PlayWatermelonHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
    EXPECT_EQ(test_view().tool_no(), wm::tool::kSlide);
    EXPECT_EQ(state(), wm::step::kBusy);
    EXPECT_EQ(lock(), wm::kLocked);
    EXPECT_EQ(test_view().hammer_state(), wm::hammer::kBusy);
    EXPECT_EQ(test_view().dirt()->opacity(), 0);
    for (int k = 1; k <= wm::kBalconyParts; ++k) EXPECT_EQ(test_view().balcony(k)->opacity(), 255) << "balcony part " << k;
    EXPECT_NE(Player::find_on_screen(wm::kFlippedPicture), nullptr);
    for (int n = wm::tool::kFirstDoorPiece; n <= wm::tool::kSlide; ++n) {
        if (n >= wm::tool::kFirstCan && n <= wm::tool::kWaterCan) continue;
        EXPECT_TRUE(eng::Host::is_shown(test_view().tool_use(n))) << "piece " << n << " stays on the house";
    }
    EXPECT_EQ(test_view().tool_use(wm::tool::kFirstStick)->picture(), wm::kStickSinks.back()) << "the first stick driven in";
    EXPECT_EQ(test_view().tool_use(wm::tool::kSecondStick)->picture(), wm::kStickSinks.back()) << "the second stick driven in";
    EXPECT_EQ(PlayCount("cheer.mp3"), 1);
    EXPECT_EQ(PlayCount(wm::kWaterSound), 1);
    EXPECT_EQ(PlayCount(wm::kWoodSound), 4) << "two knocks for each of the two sticks";
    // Nothing loops on once the level is done: no walk, no tool sound, no water.
    for (const char* loop : {wm::kWalkSound, wm::kKnifeSound, wm::kMarkerSound, wm::kGlueSound, wm::kWaterSound})
        EXPECT_FALSE(IsLooping(loop)) << loop;
    const eng::ParticleSystem* paper = nullptr;
    for (eng::ParticleSystem* ps : eng::Host::find_all<eng::ParticleSystem>())
        if (ps->file() == wm::kEndParticle) paper = ps;
    ASSERT_NE(paper, nullptr) << "the end particle";
    EXPECT_EQ(At(paper), wm::kEndParticleAt);
}

}  // namespace
}  // namespace watermelon_test
