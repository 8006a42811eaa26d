// The shell house's opening and step cycle in time: what set-up leaves on screen, when the
// first tool can be picked, the kitten's cheer during a walk, and the tool exits.
#include "tests/levels/shell_house_fixture.h"

#include "player/shell_house_player.h"

namespace shell_test {
namespace {

TEST_F(ShellSceneTest, SetUpLeavesEveryToolOffScreenAndEveryTargetHidden) {
    EXPECT_EQ(state(), sh::step::kGarbagePick);
    EXPECT_EQ(lock(), sh::kLocked);
    for (const char* thumb : {sh::kBlowerThumbPicture, sh::kSprayThumbPicture, sh::kTowelThumbPicture,
                              sh::kMarkerThumbPicture, sh::kCutterThumbPicture, sh::kGlueThumbPicture,
                              sh::kChimneyThumbPicture, sh::kDustbinBackPicture, sh::kDustbinFrontPicture})
        EXPECT_EQ(Player::find_on_screen(thumb), nullptr) << thumb;
    for (const char* hidden : {sh::kStepShadowPicture, sh::kStepSetPicture, sh::kChimneyShadowPicture, sh::kChimneySetPicture})
        EXPECT_FALSE(eng::Host::is_shown(Picture(hidden))) << hidden;
    for (int k = 1; k <= sh::kRegions; ++k) EXPECT_FALSE(eng::Host::is_shown(Numbered(sh::kBorderPattern, k)));
    for (int k = 1; k <= sh::kGarbage; ++k) EXPECT_NE(Player::find_on_screen(eng::picture_name(sh::kGarbagePattern, k)), nullptr);
    int check_points = 0;
    for (eng::Sprite* s : eng::Host::find_pictures(sh::kProbePicture)) check_points += !s->is_visible();
    EXPECT_EQ(check_points, sh::kRegions * sh::kCheckBuilt + 1) << "1,330 check points and the drop zone";
    EXPECT_EQ(Shell_HouseCoin, test_view().panel());
    EXPECT_EQ(ExitName, "ShellHouseExit");
    EXPECT_EQ(NextName, "ShellHouseNext");
}

// The dustbin starts to come at 4.4 s; its sound at 4.9 s; litter can be picked from 5.1 s.
TEST_F(ShellSceneTest, TheFirstPickOpensWhenTheDustbinHasCome) {
    const eng::Vec2 litter = sh::kGarbageAt[0];
    Wait(4.4 + 0.45);
    EXPECT_EQ(PlayCount(sh::kArrivalSound), 0);
    Wait(0.1);
    EXPECT_EQ(PlayCount(sh::kArrivalSound), 1);
    Down(litter);
    EXPECT_EQ(state(), sh::step::kGarbagePick) << "a touch before the unlock picks nothing";
    Up();
    Wait(0.2);
    Down(litter);
    EXPECT_EQ(state(), sh::step::kGarbageInHand);
    EXPECT_EQ(test_view().selected_piece(), 1);
}

// A finished step during the walk's watching pause brings the kitten home to cheer.
TEST_F(ShellSceneTest, AStepFinishedDuringAWalkBringsTheKittenHomeToCheer) {
    Wait(kFirstToolReady);
    // Taps on nothing keep the kitten's moods coming until it sets off on a walk.
    for (int i = 0; i < 100 && test_view().random_anim_no() != 2; ++i) {
        Down(eng::Vec2{900, 700});
        Up();
        host().run_until([&] { return test_view().random_anim_no() == 2; }, 2);
    }
    if (test_view().random_anim_no() != 2) GTEST_SKIP() << "no walk drawn";
    ASSERT_TRUE(host().run_until([&] { return test_view().kitten()->x() >= sh::kWalkAwayPoint.x - 0.5f; }, 5));
    view().ToolComplateAnimation();
    host().step();
    EXPECT_EQ(test_view().kitten()->scale_x(), sh::kKittenScale) << "it turns to face home";
    Wait(sh::kHurryHomeTime + 0.05);
    EXPECT_NEAR(test_view().kitten()->x(), sh::kWalkHomePoint.x, 0.5);
    EXPECT_EQ(test_view().kitten()->scale_x(), -sh::kKittenScale);
    const std::string anim = test_view().kitten()->current_animation(0);
    EXPECT_TRUE(anim == kit::kHappyJumpAnim || anim == kit::kLaughAnim) << anim;
}

// After the litter the dustbin and every piece leave the screen, and the blower comes.
TEST_F(ShellSceneTest, AfterTheLitterTheDustbinLeavesAndTheBlowerComes) {
    Player p(host());
    ASSERT_TRUE(PlayShellHouseSteps(p, 1)) << p.failure();
    EXPECT_EQ(state(), sh::step::kBlowerPick);
    ASSERT_TRUE(WaitState(sh::step::kBlowerPick, 5));
    EXPECT_EQ(Player::find_on_screen(sh::kDustbinBackPicture), nullptr);
    for (int k = 1; k <= sh::kGarbage; ++k)
        EXPECT_EQ(Player::find_on_screen(eng::picture_name(sh::kGarbagePattern, k)), nullptr) << k;
    EXPECT_NE(Player::find_on_screen(sh::kBlowerThumbPicture), nullptr);
}

}  // namespace
}  // namespace shell_test
