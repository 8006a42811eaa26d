// The tree-trunk house played through touches and time only, as a child plays it: from the
// level map's level 3 button to the Next button and on to the loading screen for level 4.
#include "tests/levels/tree_trunk_house_fixture.h"

#include "player/frame_players.h"
#include "player/tree_trunk_house_player.h"
#include "screens/coin_panal.h"

namespace tree_trunk_test {
namespace {

class TreeTrunkFromMapTest : public game_test::FromMapTest {};

TEST_P(TreeTrunkFromMapTest, LevelMapButtonToNextAndTheLoadingScreen) {
    Player& p = Launch();
    ASSERT_NO_FATAL_FAILURE(OpenLevel(3));
    TreeTrunkHouse_View* view = eng::Host::find_first<TreeTrunkHouse_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 3);
    EXPECT_EQ(Coin_TreeTrunkHouse_View, eng::Host::find_first<coin_panal>()) << "the level holds its own panel";
    EXPECT_EQ(ExitName, "TreeTrunkHouse_ViewExit");
    EXPECT_EQ(NextName, "TreeTrunkHouse_ViewNext");

    ASSERT_TRUE(PlayTreeTrunkHouse(p)) << p.failure();
    ExpectBannerSqueeze(view);
    EXPECT_TRUE(Logged("TreeTrunkHouse_ViewStart"));
    EXPECT_TRUE(Logged("TreeTrunkHouse_ViewEnd"));
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(4));
    EXPECT_TRUE(Logged("TreeTrunkHouse_ViewNext"));
    EXPECT_EQ(Coin_TreeTrunkHouse_View, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, TreeTrunkFromMapTest, ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished level leaves on screen: every step's sprites in their final pictures.
TEST_F(TreeTrunkSceneTest, PlaysOnItsOwnToTheNextButtonAndLeavesTheHouseBuilt) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouse(p)) << p.failure();
    EXPECT_NE(OnScreen("house3_ttjex.png"), nullptr);
    for (int k = 1; k <= tt::kPlanks; ++k) EXPECT_NE(OnScreen(eng::picture_name(tt::kRoofPlankPattern, k)), nullptr) << k;
    for (int k = 1; k <= tt::kWindows; ++k) {
        EXPECT_NE(OnScreen(eng::picture_name(tt::kWindowUsePattern, k)), nullptr) << "window " << k << " fitted";
        EXPECT_EQ(OnScreen(eng::picture_name(tt::kGluedFramePattern, k)), nullptr) << "frame " << k << " hidden";
    }
    for (int k = 1; k <= tt::kSticks; ++k) EXPECT_NE(OnScreen(eng::picture_name(tt::kStickPattern, k)), nullptr) << k;
    for (int k = 1; k <= tt::kStones; ++k) EXPECT_NE(OnScreen(eng::picture_name(tt::kStonePattern, k)), nullptr) << k;
    for (int k = 1; k <= tt::kTufts; ++k) EXPECT_EQ(OnScreen(eng::picture_name(tt::kTuftPattern, k)), nullptr) << k;
    EXPECT_EQ(PlayCount("cheer.mp3"), 1);
    const eng::ParticleSystem* paper = nullptr;
    for (eng::ParticleSystem* ps : eng::Host::find_all<eng::ParticleSystem>())
        if (ps->file() == "paperparticle2.plist") paper = ps;
    ASSERT_NE(paper, nullptr) << "the end particle";
    EXPECT_EQ(At(paper), (eng::Vec2{512, 768}));
    // shears, two cuts, three marks, three cuts, glue, six planks, three frames, three
    // windows, two holes, five sticks, three stones: one acceptance each, none twice
    EXPECT_EQ(PlayCount(tt::kAcceptSound), 1 + 2 + 3 + 3 + 1 + 6 + 3 + 3 + 2 + 5 + 3);
}

// The leave-level popup over the level: touches under it pick nothing, and No resumes the
// level, which then plays on to its end.
TEST_F(TreeTrunkSceneTest, LeavePopupPausesTheLevelAndNoResumesIt) {
    Player p(host());
    ASSERT_TRUE(p.wait_until([] { return Player::find_on_screen(tt::kShearsThumbPicture) != nullptr; }, "the shears"));
    p.wait(1.5);
    ASSERT_TRUE(OpenLeavePopup(p)) << p.failure();
    const int picks = PlayCount(tt::kPickSound);
    host().tap(eng::Host::center_of(Player::find_on_screen(tt::kShearsThumbPicture)));
    EXPECT_EQ(PlayCount(tt::kPickSound), picks) << "the popup keeps the touch from the level";
    ASSERT_TRUE(AnswerLeavePopup(p, false)) << p.failure();
    ASSERT_TRUE(PlayTreeTrunkHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
}  // namespace tree_trunk_test
