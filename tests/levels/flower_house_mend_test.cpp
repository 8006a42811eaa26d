// The flower house's mended faults: a finished piece picked again and dropped stays
// finished (litter in the bin, a fitted door, a laid door step, a laid leaf), and the
// marker is not picked while it still goes home from an outline; the rabbit is never sad
// while a finger is down.
#include "tests/levels/flower_house_fixture.h"

namespace flower_test {
namespace {

eng::Vec2 Pos(const std::string& picture) { return eng::Host::center_of(eng::Host::find_picture(picture)); }

// A piece in the bin, picked from the bin and dropped, stays in the bin: no arrow over its
// old place, no shadow on the ground, and dragging it over the bin again counts nothing.
TEST_F(FlowerSceneTest, BinnedLitterPickedAgainStaysInTheBin) {
    PlaySteps(1);
    ASSERT_TRUE(WaitState(st::kLitterPick));
    host().advance(1.1);  // the dustbin is in the tray
    eng::Sprite* piece = Find("waste_1_morvi.png");
    const eng::Vec2 ground = At(piece);
    Down(piece);
    MoveTo(Pos(fl::kDustbinFrontPicture));
    ASSERT_EQ(test_view().item_count(), 1) << "in the bin";
    Up();
    ASSERT_TRUE(WaitState(st::kLitterPick));
    host().advance(0.5);  // the jump into the bin is over
    ASSERT_EQ(At(piece), fl::kIntoBin);

    Down(piece);  // the child takes it out of the bin again
    ASSERT_EQ(state(), st::kLitterInHand);
    MoveTo(Pos(fl::kDustbinFrontPicture) + eng::Vec2{5, 5});
    MoveTo({600, 600});
    Up();
    ASSERT_TRUE(WaitState(st::kLitterPick));
    host().advance(1);
    EXPECT_EQ(piece->opacity(), fl::kDone) << "still counted as in the bin";
    EXPECT_FALSE(Find("waste_1_shadow_morvi.png")->is_visible()) << "no shadow back on the ground";
    for (eng::Sprite* arrow : eng::Host::find_pictures(fl::kArrowPicture))
        EXPECT_FALSE(arrow->is_visible() && At(arrow).distance({ground.x, ground.y + fl::kArrowAbove}) < 12)
            << "no arrow over its old place";

    Down(piece);
    MoveTo(Pos(fl::kDustbinFrontPicture));
    Up();
    EXPECT_EQ(test_view().item_count(), 1) << "a binned piece is never counted twice";
}

// Door 1's used thumb lies hidden on its opening; picked there and dropped, the fitted
// door stays fitted, and the next door is still door 2.
TEST_F(FlowerSceneTest, FittedDoorPickedAgainStaysFitted) {
    PlaySteps(5);
    ASSERT_TRUE(WaitState(st::kDoorPick));
    host().run_until([&] { return OnScreen("door_thumb_1_morvi.png") != nullptr; }, 3);
    Down(OnScreen("door_thumb_1_morvi.png"));
    MoveTo(fl::kDoorAt[0]);
    ASSERT_EQ(test_view().door_no(), 2) << "door 1 fitted";
    Up();
    ASSERT_TRUE(WaitState(st::kDoorPick));
    host().advance(1.2);
    eng::Sprite* fitted = Find("door_use_1_morvi.png");
    ASSERT_EQ(fitted->opacity(), fl::kDone);

    Down(fl::kDoorAt[0]);  // on the fitted door: its hidden thumb is picked
    ASSERT_EQ(state(), st::kDoorInHand);
    MoveTo(fl::kDoorAt[0] + eng::Vec2{8, 8});
    Up();
    ASSERT_TRUE(WaitState(st::kDoorPick));
    EXPECT_EQ(fitted->opacity(), fl::kDone) << "the fitted door is not opened again";
    EXPECT_TRUE(fitted->is_visible());
    EXPECT_EQ(test_view().door_no(), 2);
}

// A door step caught in its slide-in and let go at once used to take its mid-slide point as
// its home: 0.02 to 0.4 s into the slide it came to rest off its slot, in the first frame it
// could be touched off screen, and the level could not be finished.
struct CaughtStepCase {
    const char* name;
    int frames_after_reachable;  // of the slide, after the first frame its centre is on screen
};
void PrintTo(const CaughtStepCase& c, std::ostream* os) { *os << c.name; }

class CaughtDoorStepTest : public FlowerSceneTest, public ::testing::WithParamInterface<CaughtStepCase> {};

TEST_P(CaughtDoorStepTest, ADoorStepCaughtInItsSlideGoesHomeToItsSlot) {
    PlaySteps(6);
    ASSERT_TRUE(host().run_until([&] { return state() == st::kDoorStepPick; }, 30));
    const eng::Sprite* door_step = Find("door_step_use_1_morvi.png");
    ASSERT_TRUE(host().run_until([&] { return eng::Host::center_of(door_step).x > 0; }, 2));
    for (int i = 0; i < GetParam().frames_after_reachable; ++i) host().step();
    host().tap(eng::Host::center_of(door_step));
    host().advance(2.5);
    EXPECT_EQ(At(door_step), fl::kDoorStepSlot[0]) << "it came to rest off its slot";
    Down(door_step);
    MoveTo(fl::kDoorStepShadowAt[0]);
    Up();
    EXPECT_EQ(test_view().item_count(), 1) << "and can still be laid";
}

INSTANTIATE_TEST_SUITE_P(SlideIn, CaughtDoorStepTest,
                         ::testing::Values(CaughtStepCase{"FirstReachableFrame", 0}, CaughtStepCase{"After20ms", 1},
                                           CaughtStepCase{"After100ms", 6}, CaughtStepCase{"After200ms", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// A laid door step picked again keeps its shadow closed and is not counted again.
TEST_F(FlowerSceneTest, LaidDoorStepPickedAgainKeepsItsShadowClosed) {
    PlaySteps(6);
    ASSERT_TRUE(WaitState(st::kDoorStepPick));
    host().advance(1.1);  // the steps are in the tray
    eng::Sprite* door_step = Find("door_step_use_1_morvi.png");
    eng::Sprite* shadow = Find("door_step_shadow_1_morvi.png");
    Down(door_step);
    MoveTo(fl::kDoorStepShadowAt[0]);
    ASSERT_EQ(test_view().item_count(), 1);
    Up();
    ASSERT_TRUE(WaitState(st::kDoorStepPick));
    host().advance(0.5);
    ASSERT_EQ(door_step->opacity(), fl::kStepLaid);

    Down(door_step);
    ASSERT_EQ(state(), st::kDoorStepInHand);
    EXPECT_EQ(shadow->opacity(), 0) << "no shadow opened at the pick";
    MoveTo(fl::kDoorStepShadowAt[0] + eng::Vec2{6, 0});
    Up();
    ASSERT_TRUE(WaitState(st::kDoorStepPick));
    EXPECT_EQ(shadow->opacity(), 0) << "nor at the release";
    EXPECT_EQ(shadow->position(), kParkingSpot);
    EXPECT_EQ(test_view().item_count(), 1);
}

// Leaf 1's used thumb lies hidden on its place; picked there and dropped, the leaf's shadow
// is not shown or opened again, and the next leaf is still leaf 2.
TEST_F(FlowerSceneTest, LaidLeafPickedAgainKeepsItsShadowPutAway) {
    PlaySteps(10);
    ASSERT_TRUE(WaitState(st::kLeafPick));
    host().advance(1.1);
    Down(OnScreen("leaf_thumb_1_morvi.png"));
    MoveTo(fl::kLeafAt[0]);
    ASSERT_EQ(test_view().leaf_no(), 2);
    Up();
    ASSERT_TRUE(WaitState(st::kLeafPick));
    host().advance(1.1);
    eng::Sprite* shadow = Find("leaf_1_shadow_morvi.png");
    ASSERT_EQ(shadow->opacity(), fl::kDone);

    Down(fl::kLeafAt[0]);
    ASSERT_EQ(state(), st::kLeafInHand);
    EXPECT_FALSE(shadow->is_visible()) << "no shadow shown at the pick";
    MoveTo(fl::kLeafAt[0] + eng::Vec2{0, 30});
    Up();
    ASSERT_TRUE(WaitState(st::kLeafPick));
    EXPECT_FALSE(shadow->is_visible());
    EXPECT_EQ(shadow->opacity(), fl::kDone) << "a laid leaf's place is not opened again";
    EXPECT_EQ(test_view().leaf_no(), 2);
}

// After outline 1 touches open at 1.2 s while the marker's path home runs to 1.5 s: the
// marker is picked only once it is home.
TEST_F(FlowerSceneTest, MarkerIsNotPickedWhileItGoesHomeFromAnOutline) {
    PlaySteps(4);
    ASSERT_TRUE(WaitState(st::kMarkerPick));
    host().advance(1.1);
    eng::Sprite* marker = Find(fl::kMarkerThumbPicture);
    Down(marker);
    eng::Sprite* outline = Find("door_indecater_1_morvi.png");
    // From below: the tip meets outline 1 first.
    ASSERT_TRUE(MoveUntil({fl::kDoorAt[0].x, 120}, [&] { return outline->opacity() == fl::kDone; })) << "outline 1 traced";
    const double traced = now();
    Up();
    ASSERT_TRUE(host().run_until([&] { return state() == st::kMarkerPick && lock() == 0; }, 2));
    EXPECT_NEAR(now() - traced, fl::kMarkerNextWait, 0.05);
    ASSERT_TRUE(marker->has_running_actions()) << "still on its way home";
    const int picks = PlayCount(fl::kPickSound);
    Down(marker);
    EXPECT_EQ(state(), st::kMarkerPick) << "not picked on the way home";
    EXPECT_EQ(PlayCount(fl::kPickSound), picks);
    Up();
    host().run_until([&] { return !marker->has_running_actions(); }, 1);
    EXPECT_NEAR(now() - traced, 1.5, 0.05) << "outline 1's path: four legs and the way home";
    Down(marker);
    EXPECT_EQ(state(), st::kMarkerInHand) << "picked once home";
    Up();
}

// Outline 1 traced last: the marker's exit used to start 1.2 s after the trace while its
// path home takes 1.5 s, so it came to rest short of its place (x -960.6 instead of -871) and
// as the butterfly of the last step came back half off the left edge.
TEST_F(FlowerSceneTest, MarkerLeavesOnlyOnceItsLastPathHasEnded) {
    PlaySteps(4);
    eng::Sprite* marker = Find(fl::kMarkerThumbPicture);
    for (const int k : {2, 3, 1}) {
        SCOPED_TRACE(testing::Message() << "outline " << k);
        ASSERT_TRUE(host().run_until(
            [&] { return state() == st::kMarkerPick && lock() == 0 && !marker->has_running_actions(); }, 10));
        eng::Sprite* outline = Find(eng::picture_name("door_indecater_%d_morvi.png", k));
        const auto traced = [&] { return outline->opacity() == fl::kDone; };
        const eng::Vec2 door = fl::kDoorAt[static_cast<size_t>(k - 1)] - fl::kMarkerTip;
        Down(marker);
        // Along the bottom, below every outline, then straight up into this one.
        MoveUntil({door.x, 80}, traced);
        ASSERT_TRUE(MoveUntil(door, traced)) << "traced";
        Up();
    }
    const double traced = now();
    ASSERT_TRUE(host().run_until([&] { return !marker->has_running_actions(); }, 5));
    EXPECT_GT(now() - traced, 1.5) << "the path home first, then the way out";
    EXPECT_EQ(At(marker), (eng::Vec2{fl::kMarkerSlot.x - fl::kTrayOffset, fl::kMarkerSlot.y}))
        << "its place off screen, from which it comes back as the butterfly";
}

// The idle timer runs only between touches: a touch that began after the rabbit's last sad
// face restarted it, so a tool held still for 10 s made the rabbit cry under the finger.
TEST_F(FlowerSceneTest, NoSadFaceWhileAToolIsHeldStill) {
    PlaySteps(3);
    ASSERT_TRUE(WaitState(st::kTweezersPick));
    const eng::SkeletonNode* rabbit = test_view().rabbit();
    ASSERT_TRUE(host().run_until([&] { return rabbit->current_animation(0) == fl::kAnimSad; }, 11))
        << "sad 10 s after the last touch";
    int sad_turns = 0;
    bool was_sad = true;
    const auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            host().step();
            const bool sad = rabbit->current_animation(0) == fl::kAnimSad;
            if (sad && !was_sad) ++sad_turns;
            was_sad = sad;
        }
    };
    Down(Find(fl::kTweezersThumbPicture));
    ASSERT_EQ(state(), st::kTweezersInHand);
    watch(15);
    EXPECT_EQ(sad_turns, 0) << "the rabbit cried while the finger held the tweezers";
    Up();
    watch(11.5);  // 10 s, and a hurry home if it was out on a walk
    EXPECT_EQ(sad_turns, 1) << "10 s after the finger lifts it is sad again";
}

}  // namespace
}  // namespace flower_test
