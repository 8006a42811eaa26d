// The watermelon house's rules between the steps: the opening lock, the leaves, the puppy's
// one-shot reactions, the doorways, and the faults mended in this level (each test names
// the fault it guards against).
#include "tests/levels/watermelon_house_fixture.h"

#include "eng/nodes.h"
#include "levels/common/character_anims.h"

namespace watermelon_test {
namespace {

eng::Vec2 LeafAt(int k) { return wm::kLeafAt[static_cast<size_t>(k - 1)]; }

TEST_F(WatermelonSceneTest, TouchesDuringTheWalkInHaveNoEffect) {
    host().advance(1.0);
    host().tap(LeafAt(1));
    EXPECT_EQ(test_view().leaf(1)->tag(), wm::kTagOpen);
    EXPECT_EQ(PlayCount(wm::kTapSound), 0);
    host().advance(kOpening);
    EXPECT_EQ(lock(), wm::kUnlocked);
    EXPECT_FALSE(IsLooping(wm::kWalkSound)) << "the walk-in's steps stop when the puppy stops";
    host().tap(LeafAt(1));
    EXPECT_EQ(test_view().leaf(1)->tag(), wm::kLeafGone);
}

TEST_F(WatermelonSceneTest, NoLeafWithinFiveSecondsTurnsThePuppySadAndTheFirstLeafThenWalksIt) {
    host().advance(5.05);
    EXPECT_EQ(PlayCount(wm::kSadSound), 1);
    EXPECT_EQ(test_view().puppy()->current_animation(0), kit::kSadAnim);
    host().tap(LeafAt(4));
    host().advance(0.15);
    EXPECT_EQ(test_view().puppy()->current_animation(0), kit::kWalkAnim);
    EXPECT_TRUE(IsLooping(wm::kWalkSound));
}

TEST_F(WatermelonSceneTest, ALeafTapSoonAfterTheLastIsIgnoredAndATapBesideTheLeavesIsNothing) {
    host().advance(kOpening + 0.1);
    host().tap(LeafAt(2));
    host().tap(LeafAt(3));  // within 0.5 s
    EXPECT_EQ(test_view().leaf(3)->tag(), wm::kTagOpen);
    host().advance(0.5);
    host().tap({600, 600});  // beside every leaf
    EXPECT_EQ(test_view().item_count(), 1);
    host().tap(LeafAt(3));
    EXPECT_EQ(test_view().leaf(3)->tag(), wm::kLeafGone);
}

TEST_F(WatermelonSceneTest, TheEleventhLeafCheersThePuppyWhereverTheWalkWasAndStopsItsSteps) {
    // Fault guarded: a cheer cutting the first walk short left "sand_step.mp3" looping.
    host().advance(kOpening + 0.1);
    for (int k = 1; k <= wm::kLeaves; ++k) {
        host().tap(LeafAt(k));
        host().advance(0.5);
    }
    EXPECT_EQ(test_view().puppy()->current_animation(0), kit::kHappyJumpAnim);
    EXPECT_EQ(test_view().puppy()->position(), wm::kPuppyAfterLeaves);
    EXPECT_FALSE(IsLooping(wm::kWalkSound)) << "the walk was cut short: its steps stop with it";
    host().advance(2);
    EXPECT_EQ(test_view().tool_no(), wm::tool::kTowel);
}

// The test above taps 0.533 s apart, so the walk stops its own steps first. Taps exactly 30
// frames apart bring the cheer (0.1 s after the eleventh) in the very frame the walk would
// stop them itself (5 s into it), before the walk does: the cheer must stop them.
TEST_F(WatermelonSceneTest, LeavesTappedThirtyFramesApartCutTheWalkAndItsStepsStop) {
    constexpr int kFramesBetweenTaps = 30;
    host().advance(kOpening + 0.1);
    for (int k = 1; k <= wm::kLeaves; ++k) {
        host().tap(LeafAt(k));  // two frames
        ASSERT_EQ(test_view().leaf(k)->tag(), wm::kLeafGone) << "leaf " << k;
        for (int f = 2; f < kFramesBetweenTaps; ++f) host().step();
    }
    host().advance(0.5);
    EXPECT_EQ(test_view().puppy()->current_animation(0), kit::kHappyJumpAnim);
    EXPECT_FALSE(IsLooping(wm::kWalkSound)) << "the cheer cut the walk: its steps stop with it";
}

// The eleventh leaf leaves the puppy at its after-leaves place, facing left, wherever the
// first walk had taken it. Fault guarded: with the walk still moving at the eleventh leaf,
// the walk's last 0.1 s before the cheer moved it off that place again (taps 30 frames apart
// left it at (701, 277)).
struct LeafSpacingCase {
    const char* name;
    int frames_between_taps;  // 30 is the quickest the leaves take
};
void PrintTo(const LeafSpacingCase& c, std::ostream* os) { *os << c.name; }

class WatermelonLeafSpacingTest : public WatermelonSceneTest, public ::testing::WithParamInterface<LeafSpacingCase> {};

TEST_P(WatermelonLeafSpacingTest, TheEleventhLeafLeavesThePuppyAtItsAfterLeavesPlace) {
    const int spacing = GetParam().frames_between_taps;
    host().advance(kOpening + 0.1);
    for (int k = 1; k <= wm::kLeaves; ++k) {
        host().tap(LeafAt(k));  // two frames
        ASSERT_EQ(test_view().leaf(k)->tag(), wm::kLeafGone) << "leaf " << k;
        if (k < wm::kLeaves)
            for (int f = 2; f < spacing; ++f) host().step();
    }
    const eng::SkeletonNode* puppy = test_view().puppy();
    for (int f = 0; f < 30; ++f) {  // through the cheer, 0.1 s after the tap
        host().step();
        ASSERT_EQ(puppy->position(), wm::kPuppyAfterLeaves)
            << "at (" << puppy->x() << ", " << puppy->y() << ") " << f + 1 << " frames after the eleventh leaf";
    }
    EXPECT_EQ(puppy->current_animation(0), kit::kHappyJumpAnim);
    EXPECT_FLOAT_EQ(puppy->scale_x(), wm::kPuppyScaleX) << "facing left";
    EXPECT_FALSE(IsLooping(wm::kWalkSound));
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, WatermelonLeafSpacingTest,
    ::testing::Values(LeafSpacingCase{"OnTheWayBack30", 30},     // on the walk's second leg
                      LeafSpacingCase{"Watching32", 32},         // standing, watching
                      LeafSpacingCase{"OnTheWayHome45", 45},     // on the last leg
                      LeafSpacingCase{"OnTheWayHome52", 52},     // near its end
                      LeafSpacingCase{"WalkOver60", 60}),        // the walk already over
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatermelonSceneTest, TwoArmingsWithinTheFirstDelayPlayOnlyTheSecond) {
    view().ArmReaction(wm::mode::kSad, 3, false);
    host().advance(1);
    view().ArmReaction(wm::mode::kCheer, 2);
    host().advance(2.5);
    EXPECT_EQ(PlayCount(wm::kSadSound), 0);
    EXPECT_EQ(PlayCount(wm::kCheerSound), 1);
    EXPECT_EQ(test_view().puppy()->current_animation(0), kit::kHappyJumpAnim);
}

TEST_F(WatermelonSceneTest, TheMarkersArrivalWalksThePuppyAndItsPickDoesNotStopTheWalk) {
    PlaySteps(4);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    ASSERT_EQ(test_view().tool_no(), wm::tool::kMarker);
    host().advance(1.0);  // the walk is armed 2 s after the arrival
    EXPECT_EQ(test_view().puppy()->current_animation(0), kit::kWalkAnim);
    PickCurrent();
    host().advance(0.5);
    EXPECT_EQ(test_view().puppy()->current_animation(0), kit::kWalkAnim);
    EXPECT_EQ(test_view().reaction_mode(), wm::mode::kSecondWalk);
}

TEST_F(WatermelonSceneTest, PickingTheHammerSkipsTheSadReactionOfItsArrival) {
    PlaySteps(7);
    for (int n = wm::tool::kFirstDoorPiece; n <= wm::tool::kFirstStick; ++n) {
        ASSERT_TRUE(WaitState(wm::step::kPick));
        PickCurrent();
        MoveTo(n <= wm::tool::kLastDoorPiece ? wm::kDoorPieceAt[static_cast<size_t>(n - 7)]
                                             : wm::kShadowAt[static_cast<size_t>(n - 10)]);
        Up();
    }
    ASSERT_TRUE(host().run_until([&] { return test_view().hammer_state() == wm::hammer::kPick && lock() == 0; }, 10));
    const int sad = PlayCount(wm::kSadSound);
    Down(eng::Host::find_picture(wm::kHammerThumbPicture));
    host().advance(3);
    EXPECT_EQ(PlayCount(wm::kSadSound), sad);
    EXPECT_NE(test_view().puppy()->current_animation(0), kit::kSadAnim);
    // One blow on the stick just set, though the stick lies on its shadow.
    MoveTo(wm::kShadowAt[static_cast<size_t>(wm::tool::kFirstStick - 10)]);
    EXPECT_EQ(PlayCount(wm::kWoodSound), 1);
    host().advance(0.45);
    EXPECT_EQ(PlayCount(wm::kWoodSound), 2) << "the second knock 0.4 s later";
    EXPECT_EQ(test_view().hammer_state(), wm::hammer::kBusy);
}

// The doorway steps, from the marker's pick-up.
class WatermelonDoorwayTest : public WatermelonSceneTest {
protected:
    void PickTool(int steps_before) {
        PlaySteps(steps_before);
        ASSERT_TRUE(WaitState(wm::step::kPick));
        PickCurrent();
    }
};

TEST_F(WatermelonDoorwayTest, TheToolGoesHomeAndHidesAfterItsTrace) {
    // Fault guarded: the sequence stopped all the tool's actions at home, its own hide
    // included, and the marker stayed on the house.
    PickTool(4);
    MoveTo(wm::kDoorLineAt[1]);
    ASSERT_EQ(state(), wm::step::kBusy);
    const eng::Sprite* marker = test_view().tool_use(wm::tool::kMarker);
    host().advance(wm::kTraceTime + 0.6);
    EXPECT_FALSE(marker->is_visible());
    EXPECT_EQ(marker->position(), test_view().tool_thumb(wm::tool::kMarker)->position());
    EXPECT_FLOAT_EQ(marker->rotation(), 0) << "the wobble stops at home";
    EXPECT_EQ(test_view().door_line(2)->picture(), eng::picture_name(wm::kDoorMarkedPattern, 2));
    EXPECT_FALSE(IsLooping(wm::kMarkerSound));
}

// The three doorways marked as soon as each can be: their cheer cuts the puppy's second walk
// short on its way home, facing away; stopped, it turns back to face the house.
TEST_F(WatermelonDoorwayTest, AWalkCutShortByTheThirdDoorwayLeavesThePuppyFacingTheHouse) {
    PickTool(4);
    const eng::SkeletonNode* puppy = test_view().puppy();
    for (int k = 1; k <= wm::kDoors; ++k) {
        if (k > 1) {
            ASSERT_TRUE(WaitState(wm::step::kPick, 10));
            PickCurrent();
        }
        MoveOnce(wm::kDoorLineAt[static_cast<size_t>(k - 1)]);  // a quick slide
        Up();
    }
    ASSERT_TRUE(host().run_until([&] { return puppy->current_animation(0) == kit::kHappyJumpAnim; }, 5))
        << "the third doorway's cheer";
    ASSERT_NE(puppy->position(), wm::kSecondWalk.home.to) << "the walk was cut short";
    EXPECT_FLOAT_EQ(puppy->scale_x(), wm::kPuppyScaleX) << "left facing away from the house";
    EXPECT_FLOAT_EQ(puppy->scale_y(), wm::kPuppyScaleY);
}

TEST_F(WatermelonDoorwayTest, AWorkedDoorwayIsNotWorkedAgain) {
    PickTool(4);
    MoveTo(wm::kDoorLineAt[0]);
    ASSERT_EQ(test_view().item_count(), 1);
    ASSERT_TRUE(WaitState(wm::step::kPick, 10));
    Up();
    PickCurrent();
    MoveTo(wm::kDoorLineAt[0]);
    EXPECT_EQ(state(), wm::step::kMarker) << "doorway 1 is done: nothing to trace there";
    EXPECT_EQ(test_view().item_count(), 1);
}

TEST_F(WatermelonDoorwayTest, TheThirdDoorwaySendsTheThumbOutAndLocksUntilTheNextTool) {
    PickTool(5);
    for (int k = 1; k <= wm::kDoors; ++k) {
        if (k > 1) {
            ASSERT_TRUE(WaitState(wm::step::kPick, 10));
            PickCurrent();
        }
        MoveTo(wm::kDoorHoleAt[static_cast<size_t>(k - 1)]);
        Up();
        EXPECT_EQ(test_view().item_count(), k == wm::kDoors ? 0 : k);
    }
    const eng::Sprite* thumb = test_view().tool_thumb(wm::tool::kDoorKnife);
    host().advance(3.2);
    EXPECT_TRUE(thumb->is_visible());
    host().advance(1.4);
    EXPECT_LT(At(thumb).x, 0) << "it left the tray";
    EXPECT_EQ(lock(), wm::kLocked);
    for (int k = 1; k <= wm::kDoors; ++k) EXPECT_FALSE(test_view().door_line(k)->is_visible()) << "the cut replaces line " << k;
    ASSERT_TRUE(WaitState(wm::step::kPick, 2));
    EXPECT_EQ(test_view().tool_no(), wm::tool::kGlue);
}

TEST_F(WatermelonSceneTest, ToolArrivalsStopAtTheLastTool) {
    // Fault guarded: an arrival past the slide read past the tool arrays.
    Player p(host());
    ASSERT_TRUE(PlayWatermelonHouse(p)) << p.failure();
    const int slides = PlayCount(wm::kTraySound);
    view().ToolCome(1);
    host().advance(1.2);
    EXPECT_EQ(test_view().tool_no(), wm::tool::kCount);
    EXPECT_EQ(PlayCount(wm::kTraySound), slides);
    EXPECT_EQ(state(), wm::step::kBusy) << "no tool to pick after the slide";
}

TEST_F(WatermelonSceneTest, EverySprayAndTheShowerStopWithTheirSteps) {
    // Fault guarded: only the first can's spray was hidden; the others' and the shower kept
    // emitting inside their hidden cans for the rest of the level.
    PlaySteps(12);
    host().advance(wm::kCanHomeWait + 0.1);  // the pool fills
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(test_view().spray_fx(k)->is_visible()) << "spray of can " << 15 + k;
    EXPECT_FALSE(test_view().shower_fx()->is_visible());
    EXPECT_FALSE(IsLooping(wm::kWaterSound));
}

TEST_F(WatermelonSceneTest, AfterTheSlideNoTouchActsAndTheEndFollowsTwoSecondsLater) {
    PlaySteps(12);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    PickCurrent();
    for (int i = 0; i < 200 && state() != wm::step::kBusy; ++i) MoveOnce(finger_ + (wm::kSlideShadowAt - finger_) * 0.1f);
    const double landed = now();
    Up();
    EXPECT_EQ(state(), wm::step::kBusy);
    host().tap(wm::kThumbSlot[wm::tool::kSlide - 1]);
    EXPECT_EQ(lock(), wm::kLocked);
    host().run_until([] { return PlayCount("cheer.mp3") > 0; }, 3);
    EXPECT_NEAR(now() - landed, wm::kLevelEndWait, 0.05);
    EXPECT_EQ(WaterMelonCoin_View, test_view().panel());
}

TEST_F(WatermelonSceneTest, ThePoolFillsOnlyWhenTheSpoutIsOverTheHole) {
    PlaySteps(11);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    PickCurrent();
    MoveTo(wm::kPoolAt[1], 20);  // the can itself over the hole, the spout far off to the right
    EXPECT_EQ(PlayCount(wm::kWaterSound), 0);
    EXPECT_EQ(state(), wm::step::kWater);
    MoveTo(wm::kPoolAt[1] - wm::kSpout, 20);
    EXPECT_EQ(PlayCount(wm::kWaterSound), 1);
    EXPECT_EQ(state(), wm::step::kBusy);
}

TEST_F(WatermelonSceneTest, APieceOverAnotherPiecesPlaceDoesNothing) {
    PlaySteps(7);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    PickCurrent();  // piece 7, round its own place to piece 9's
    MoveTo({90, 480}, 5);
    MoveTo({402, 480}, 5);
    MoveTo(wm::kDoorPieceAt[2], 5);
    EXPECT_EQ(state(), wm::step::kDoorPiece);
    EXPECT_EQ(PlayCount(wm::kLandSound1), 0);
    MoveTo(wm::kDoorPieceAt[0], 5);
    EXPECT_EQ(PlayCount(wm::kLandSound1), 1);
}

TEST_F(WatermelonSceneTest, AfterTheThirdDoorwayPieceTheOutlinesHolesAndGlueVanish) {
    PlaySteps(7);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(WaitState(wm::step::kPick));
        PickCurrent();
        const eng::Vec2 to = wm::kDoorPieceAt[static_cast<size_t>(k)];
        for (int i = 0; i < 300 && state() != wm::step::kBusy; ++i) MoveOnce(finger_ + (to - finger_) * 0.05f);
        Up();
    }
    EXPECT_TRUE(eng::Host::is_shown(eng::Host::find_picture(eng::picture_name(wm::kDoorGluePattern, 1))))
        << "the glue shows until the pieces cover it";
    host().advance(0.5);
    for (int k = 1; k <= wm::kDoors; ++k) {
        EXPECT_FALSE(eng::Host::find_picture(eng::picture_name(wm::kDoorGluePattern, k))->is_visible()) << k;
        EXPECT_FALSE(eng::Host::find_picture(eng::picture_name(wm::kDoorHolePattern, k))->is_visible()) << k;
        EXPECT_FALSE(test_view().door_line(k)->is_visible()) << k;
    }
}

}  // namespace
}  // namespace watermelon_test
