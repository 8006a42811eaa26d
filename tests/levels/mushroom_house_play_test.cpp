// The mushroom house played through touches and time only, as a child plays it: from the
// level map's level 6 button to the Next button and on to the loading screen for level 7.
#include "tests/levels/mushroom_house_fixture.h"

#include "player/frame_players.h"
#include "player/mushroom_house_player.h"
#include "screens/coin_panal.h"

namespace mushroom_test {
namespace {

// What a finished level leaves on screen: the house built, painted and planted.
TEST_F(MushroomSceneTest, PlaysOnItsOwnToTheNextButtonAndLeavesTheHouseBuilt) {
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
    EXPECT_GT(p.time(), 60.0) << "eighteen steps take their time: the opening alone is 8.2 s";
    for (int k = 1; k <= mh::kOpenings; ++k)
        EXPECT_NE(OnScreen(eng::picture_name(mh::kHouseUsePattern, k)), nullptr) << "house piece " << k;
    for (int k = 1; k <= mh::kStepsLaid; ++k)
        EXPECT_NE(OnScreen(eng::picture_name(mh::kStepUsePattern, k)), nullptr) << "step " << k;
    EXPECT_NE(OnScreen(eng::picture_name(mh::kRoofPattern, 3)), nullptr) << "the roof";
    EXPECT_NE(OnScreen(mh::kChimneyPicture), nullptr) << "the chimney";
    for (int k = 1; k <= 2; ++k) EXPECT_NE(OnScreen(eng::picture_name(mh::kBigMushroomUsePattern, k)), nullptr) << k;
    for (int k = 1; k <= mh::kLeaves; ++k) EXPECT_EQ(OnScreen(eng::picture_name(mh::kLeafPattern, k)), nullptr) << k;
    int inverted = 0;
    for (eng::ClippingNode* clip : eng::Host::find_all<eng::ClippingNode>()) inverted += clip->is_inverted() ? 1 : 0;
    EXPECT_EQ(inverted, mh::kPaintSets) << "every colour shows whole";
    EXPECT_EQ(PlayCount(mh::kCheerSound), 1);
    EXPECT_EQ(PlayCount(mh::kClapSound), 1);
    // mushrooms 2, insects 5, stones 3, house pieces 3, holes 2, roof, steps 3, chimney,
    // big mushrooms 2, planting holes 2, plants 2, vine; the outlines take no pop
    EXPECT_EQ(PlayCount(mh::kAcceptSound), 2 + 5 + 3 + 3 + 2 + 1 + 3 + 1 + 2 + 2 + 2 + 1);
    EXPECT_EQ(test_view().step_state(), mh::step::kBusy) << "after the level end no touch is taken";
}

}  // namespace
}  // namespace mushroom_test

namespace mushroom_test {
namespace {

class MushroomFromMapTest : public game_test::FromMapTest {};

TEST_P(MushroomFromMapTest, LevelMapButtonToNextAndTheLoadingScreen) {
    Player& p = Launch();
    ASSERT_NO_FATAL_FAILURE(OpenLevel(6));
    MashroomHouse* view = eng::Host::find_first<MashroomHouse>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 6);
    EXPECT_EQ(coin_MashroomHouse, eng::Host::find_first<coin_panal>()) << "the level holds its own panel";
    EXPECT_EQ(ExitName, "MashroomHouseViewExit");
    EXPECT_EQ(NextName, "MashroomHouseViewNext");

    ASSERT_TRUE(PlayMushroomHouse(p)) << p.failure();
    ExpectBannerSqueeze(view);
    EXPECT_TRUE(Logged("MashroomHouseViewStart"));
    EXPECT_TRUE(Logged("MashroomHouseViewEnd"));
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(7));
    EXPECT_TRUE(Logged("MashroomHouseViewNext"));
    EXPECT_EQ(coin_MashroomHouse, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, MushroomFromMapTest,
                         ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mushroom_test

namespace mushroom_test {
namespace {

// The leave-level popup over the level: touches under it pick nothing, and No resumes the
// level, which then plays on to its end.
TEST_F(MushroomSceneTest, LeavePopupPausesTheLevelAndNoResumesIt) {
    Player p(host());
    ASSERT_TRUE(WaitState(mh::step::kTrowelPick));
    ASSERT_TRUE(OpenLeavePopup(p)) << p.failure();
    const int picks = PlayCount(mh::kPickSound);
    eng::Sprite* trowel = OnScreen(mh::kTrowelThumbPicture);
    ASSERT_NE(trowel, nullptr);
    host().tap(eng::Host::center_of(trowel));
    host().step();
    EXPECT_EQ(PlayCount(mh::kPickSound), picks) << "the popup keeps the touch from the level";
    EXPECT_EQ(state(), mh::step::kTrowelPick);
    ASSERT_TRUE(AnswerLeavePopup(p, false)) << p.failure();
    ASSERT_TRUE(PlayMushroomHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
}  // namespace mushroom_test
