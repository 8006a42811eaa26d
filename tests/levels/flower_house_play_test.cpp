// The flower house played through touches and time only, as a child plays it: from the
// level map's level 8 button to the Next button and on to the loading screen for level 1.
#include "tests/levels/flower_house_fixture.h"

#include "player/frame_players.h"
#include "screens/coin_panal.h"

namespace flower_test {
namespace {

class FlowerFromMapTest : public game_test::FromMapTest {};

TEST_P(FlowerFromMapTest, LevelMapButtonToNextAndTheLoadingScreenOfLevelOne) {
    Player& p = Launch();
    ASSERT_NO_FATAL_FAILURE(OpenLevel(8));
    FlowerHouseView* view = eng::Host::find_first<FlowerHouseView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 8);
    EXPECT_EQ(coin_Flower, eng::Host::find_first<coin_panal>()) << "the level holds its own panel";
    EXPECT_EQ(ExitName, "FlowerHouseViewExit");
    EXPECT_EQ(NextName, "FlowerHouseViewNext");

    ASSERT_TRUE(PlayFlowerHouse(p)) << p.failure();
    ExpectBannerSqueeze(view);
    EXPECT_TRUE(Logged("FlowerHouseViewStart"));
    EXPECT_TRUE(Logged("FlowerHouseViewEnd"));
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(1));  // level 8 wraps to level 1
    EXPECT_TRUE(Logged("FlowerHouseViewNext"));
    EXPECT_EQ(coin_Flower, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, FlowerFromMapTest,
                         ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished level leaves on screen: every step's sprites in their final state.
TEST_F(FlowerSceneTest, PlaysOnItsOwnToTheNextButtonAndLeavesTheHouseBuilt) {
    Player p(host());
    ASSERT_TRUE(PlayFlowerHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
    EXPECT_EQ(state(), st::kBusy);
    EXPECT_EQ(lock(), fl::kLocked);
    EXPECT_EQ(OnScreen(fl::kBranchPicture), nullptr) << "the branch fell off the screen";
    for (int k = 1; k <= fl::kLitter; ++k) EXPECT_EQ(OnScreen(eng::picture_name(fl::kWastePattern, k)), nullptr) << k;
    EXPECT_EQ(OnScreen(fl::kSmallFlowerPicture), nullptr);
    EXPECT_NE(OnScreen(fl::kFlowerBackPicture), nullptr);
    EXPECT_EQ(OnScreen(fl::kBeetlePicture), nullptr) << "the beetle was carried away";
    for (int k = 1; k <= fl::kDoors; ++k) {
        eng::Sprite* door = OnScreen(eng::picture_name(fl::kDoorUsePattern, k));
        ASSERT_NE(door, nullptr) << "door " << k << " fitted";
        EXPECT_EQ(door->opacity(), fl::kDone);
        EXPECT_EQ(OnScreen(eng::picture_name(fl::kDoorCutPattern, k)), nullptr) << k;
        EXPECT_EQ(Find(eng::picture_name(fl::kDoorStepPattern, k))->opacity(), fl::kStepLaid) << k;
    }
    for (int k = 1; k <= fl::kLeaves; ++k) EXPECT_NE(OnScreen(eng::picture_name(fl::kLeafPattern, k)), nullptr) << k;
    EXPECT_NE(OnScreen(fl::kLampBackPicture), nullptr);
    EXPECT_NE(OnScreen(fl::kBackLightPicture), nullptr) << "the lamp is lit";
    EXPECT_EQ(Find(fl::kFlowerColourPicture)->opacity(), 255);
    EXPECT_EQ(Find(fl::kGroundFlowersPicture)->opacity(), 255);
    EXPECT_EQ(PlayCount(fl::kCheerSound), 1);
    EXPECT_EQ(PlayCount(fl::kEndSound), 1);
    const eng::ParticleSystem* paper = nullptr;
    for (eng::ParticleSystem* ps : eng::Host::find_all<eng::ParticleSystem>())
        if (ps->file() == fl::kPaperFile) paper = ps;
    ASSERT_NE(paper, nullptr);
    EXPECT_TRUE(paper->is_active()) << "the confetti falls";
    // The rabbit walked in after the litter and is at home or on a walk, never off-screen.
    EXPECT_GE(test_view().rabbit()->x(), fl::kHomeX);
}

// The leave-level popup over the level: touches under it pick nothing, and No resumes the
// level, which then plays on to its end.
TEST_F(FlowerSceneTest, LeavePopupPausesTheLevelAndNoResumesIt) {
    Player p(host());
    ASSERT_TRUE(p.wait_until([] { return Player::find_on_screen(fl::kShearThumbPicture) != nullptr; }, "the shears"));
    p.wait(1.5);
    ASSERT_TRUE(OpenLeavePopup(p)) << p.failure();
    const int picks = PlayCount(fl::kPickSound);
    host().tap(eng::Host::center_of(Player::find_on_screen(fl::kShearThumbPicture)));
    EXPECT_EQ(PlayCount(fl::kPickSound), picks) << "the popup keeps the touch from the level";
    ASSERT_TRUE(AnswerLeavePopup(p, false)) << p.failure();
    ASSERT_TRUE(PlayFlowerHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
}  // namespace flower_test
