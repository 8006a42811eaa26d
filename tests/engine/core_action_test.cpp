// Timed actions: timing, order, composition and safety inside their own closures.
#include <cmath>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "eng/sprite.h"

namespace core_test {
namespace {

using eng::Vec2;
namespace act = eng::act;

class CoreAction : public CoreFixture {};

// One frame is 1/60 s. After 29 frames 0.483 s have passed, so the move is short of its target;
// frame 30 ends the move and runs the closure in the same step. The position is compared exactly
// because the end must be the target itself, not a sum of small steps.
TEST_F(CoreAction, HalfSecondEndsExactlyOnFrameThirty) {
    auto* node = add_node();
    bool done = false;
    node->run_action(act::seq(act::move_to(0.5, {300, 0}), act::call([&] { done = true; })));
    EXPECT_TRUE(node->has_running_actions()) << "busy from the moment it starts";
    frames(29);
    EXPECT_FALSE(done);
    EXPECT_LT(node->x(), 300);
    frames(1);
    EXPECT_TRUE(done) << "30 frames of 1/60 s are 0.5 s";
    EXPECT_EQ(node->x(), 300);
    EXPECT_FALSE(node->has_running_actions());
}

TEST_F(CoreAction, SequencePassesLeftoverTimeOnWithinTheFrame) {
    auto* node = add_node();
    // 0.25 s ends mid-frame (15 frames exactly) and the move gets the rest at once;
    // over 31 frames the chain has run 0.25 + 0.266.. s.
    node->run_action(act::seq(act::delay(0.25), act::move_by(1.0, {600, 0})));
    // 16 frames are 0.2667 s. The delay takes 0.25 s and the move gets the remaining 1/60 s, which
    // makes 10 units.
    frames(16);
    EXPECT_NEAR(node->x(), 600 * (1.0 / 60), 1e-3);
    // The first move still has most of its second to run, so it is stopped and the node put back;
    // otherwise it would add to the second measurement.
    node->stop_all_actions();
    node->set_position(0, 0);
    // A delay of 0.01 s inside one frame leaves 1/60 - 0.01 s for the move.
    node->run_action(act::seq(act::delay(0.01), act::move_by(1.0, {600, 0})));
    // The frame has 0.01667 s and the delay uses 0.01 s, so the move runs for 0.00667 s and covers
    // 4 units.
    frames(1);
    EXPECT_NEAR(node->x(), 600 * (1.0 / 60 - 0.01), 1e-3);
}

// None of the five steps uses up time, so one frame must carry the chain through to the closure at
// its end, with the target values set on the way.
TEST_F(CoreAction, ZeroDurationActionsCompleteOnTheirFirstStep) {
    auto* node = add_node();
    int calls = 0;
    node->run_action(act::seq(act::move_to(0, {5, 5}), act::scale_to(0, 2), act::fade_to(0, 10),
                              act::delay(0), act::call([&] { ++calls; })));
    frames(1);
    EXPECT_EQ(node->position(), (Vec2{5, 5}));
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->opacity(), 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->has_running_actions());
}

// Both moves name absolute targets and write both axes. If their effects were added, the node
// would end at (100, 200); the expected x of 0 shows that the later action overwrote the earlier
// one.
TEST_F(CoreAction, ActionsOfANodeUpdateInStartOrderAndTheLastWriteWins) {
    auto* node = add_node();
    node->run_action(act::move_to(1, {100, 0}));
    node->run_action(act::move_to(1, {0, 200}));
    frames(60);
    EXPECT_EQ(node->position(), (Vec2{0, 200}));
}

TEST_F(CoreAction, RelativeMovesAddUpWithAJumpAndWithSetPosition) {
    auto* node = add_node({100, 100});
    // A thumb that slides while it bounces.
    node->run_action(act::move_by(1, {500, 0}));
    // The jump goes nowhere sideways, so x belongs to the slide and y to the jump. After 15 frames
    // the slide has done a quarter, 125 units, and the jump is at half its time, 40 above the
    // start.
    node->run_action(act::jump_by(0.5, {0, 0}, 40, 1));
    frames(15);
    EXPECT_NEAR(node->x(), 100 + 500 * 0.25, 1e-2);
    EXPECT_NEAR(node->y(), 140, 1e-2) << "the jump's top at its half-way";
    // A marker placed while it bounces: both motions go on from the new place, so the
    // jump's fall and the rest of the slide are added to it.
    node->set_position(0, 0);
    // From (0, 0) the slide adds another 125, while the jump's remaining fall of 40 takes y below
    // zero.
    frames(15);
    EXPECT_NEAR(node->x(), 500 * 0.25, 1e-2);
    EXPECT_NEAR(node->y(), -40, 1e-2);
    // The jump is over, so y stays at -40, and the slide's last half second adds 250 to x for 375
    // in total.
    frames(30);
    EXPECT_NEAR(node->x(), 500 * 0.75, 1e-2);
    EXPECT_NEAR(node->y(), -40, 1e-2);
    EXPECT_FALSE(node->has_running_actions());
}

// The third move ends at frame 15, halfway through the other two, and its share must stay: x is
// 100 + 10 and y is -50 + 10.
TEST_F(CoreAction, TwoMoveBysAddUp) {
    auto* node = add_node();
    node->run_action(act::move_by(0.5, {100, 0}));
    node->run_action(act::move_by(0.5, {0, -50}));
    node->run_action(act::move_by(0.25, {10, 10}));
    frames(30);
    EXPECT_NEAR(node->x(), 110, 1e-3);
    EXPECT_NEAR(node->y(), -40, 1e-3);
}

// The starts alternate between the nodes on purpose. Working node by node would give "b1 b2 a" or
// "a b1 b2"; only the order in which the actions were started gives "b1 a b2".
TEST_F(CoreAction, ActionsEndingInOneFrameEndInStartOrderAcrossNodes) {
    auto* a = add_node();
    auto* b = add_node();
    std::string order;
    b->run_action(act::seq(act::delay(0.5), act::call([&] { order += "b1 "; })));
    a->run_action(act::seq(act::delay(0.5), act::call([&] { order += "a "; })));
    b->run_action(act::seq(act::delay(0.5), act::call([&] { order += "b2 "; })));
    frames(30);
    EXPECT_EQ(order, "b1 a b2 ");
}

// The closure stops the very sequence that is running it. The sequence has to survive until the
// closure returns and must then skip its remaining steps, here a second closure and a move.
TEST_F(CoreAction, StoppingTheRunningSequenceFromItsOwnClosureIsSafe) {
    auto* node = add_node();
    int after = 0;
    node->run_action(act::seq(act::delay(0.1), act::call([node] { node->stop_all_actions(); }),
                              act::call([&] { ++after; }), act::move_to(1, {999, 0})));
    frames(60);
    EXPECT_EQ(after, 0) << "nothing after the stop runs";
    EXPECT_EQ(node->x(), 0);
    EXPECT_FALSE(node->has_running_actions());
}

TEST_F(CoreAction, ClosureMayStopAndRestartItsNode) {
    auto* node = add_node();
    int rounds = 0;
    // A std::function is needed because the closure passes itself on by name. Each of the first
    // two rounds stops the node's actions and then starts a new chain, which must not be swept
    // away with the one that is just ending.
    std::function<void()> again = [&] {
        ++rounds;
        node->stop_all_actions();
        if (rounds < 3) node->run_action(act::seq(act::delay(0.1), act::call(again)));
    };
    node->run_action(act::seq(act::delay(0.1), act::call(again)));
    frames(60);
    EXPECT_EQ(rounds, 3);
}

// The scene takes over the owning pointer and the closures hold just a raw one. A shared pointer
// captured here would keep the node alive through its own action, and the weak pointer could not
// show that it was freed.
TEST_F(CoreAction, RemovingTheNodeFromItsOwnClosureStopsItsActions) {
    auto child = eng::Node::create();
    std::weak_ptr<eng::Node> watch = child;
    int after = 0;
    auto* raw = scene->add(std::move(child));
    raw->run_action(act::seq(act::delay(0.1), act::call([raw] { raw->remove_from_parent(); }),
                             act::call([&] { ++after; })));
    raw->run_action(act::repeat_forever(act::seq(act::delay(0.05), act::call([&] { ++after; }))));
    frames(6);
    // Frame 6 reaches 0.1 s, when the removal happens. The count is read after that frame because
    // the repeating action has already added to it; from here on it must stand still.
    const int before_removal = after;
    frames(60);
    EXPECT_EQ(after, before_removal) << "a removed node's actions stop";
    EXPECT_TRUE(watch.expired()) << "freed after the frame";
}

// The show takes no time, so the node is visible after the first frame and the delay already
// counts from it. After removal the node may be freed, so the last check asks the scene and not
// the node.
TEST_F(CoreAction, RemoveSelfAndShowHide) {
    auto* node = add_node();
    node->set_visible(false);
    node->run_action(act::seq(act::show(), act::delay(0.1), act::hide()));
    frames(1);
    EXPECT_TRUE(node->is_visible());
    frames(6);
    EXPECT_FALSE(node->is_visible());
    node->run_action(act::remove_self());
    frames(1);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(CoreAction, RotateToWholeTurnsRepeatedForeverSpinsForEver) {
    auto* node = add_node();
    node->run_action(act::repeat_forever(act::rotate_to(0.5, 720)));
    frames(15);
    EXPECT_NEAR(node->rotation(), 360, 1e-2) << "half-way through two turns";
    frames(15);
    // Two whole turns: the next round has already begun, from the same look.
    EXPECT_NEAR(std::fmod(node->rotation(), 360.f), 0, 1e-2);
    // A round that started from 720 would have no way to go to reach 720. Reading 360 halfway
    // through shows that the new round counts its start as 0.
    frames(15);
    EXPECT_NEAR(node->rotation(), 360, 1e-2) << "the second round spins again";
    frames(1000);
    EXPECT_TRUE(node->has_running_actions());
}

TEST_F(CoreAction, RotateToTurnsTheShortestWayOtherwise) {
    struct Case {
        const char* fault;
        float from, to, mid, end;
    } cases[] = {
        {"small wiggle goes the long way", 0, -5, -2.5f, -5},
        {"crossing zero goes the long way round", 350, 5, 357.5f, 365},
        {"to 0 after two turns unwinds them", 720, 0, 0, 0},
        {"negative start mishandled", -30, 30, 0, 30},
    };
    // The turn lasts 12 frames, so the checks fall at its middle and its end. From 350 to 5 the
    // short way is +15, which gives 357.5 and then 365: the angle runs past 360 and does not wrap.
    // From 720 to 0 there is nothing to turn, so the angle reads 0 already at the middle check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        auto* node = add_node();
        node->set_rotation(c.from);
        node->run_action(act::rotate_to(0.2, c.to));
        frames(6);
        EXPECT_NEAR(node->rotation(), c.mid, 1e-2);
        frames(6);
        EXPECT_NEAR(node->rotation(), c.end, 1e-2);
    }
}

TEST_F(CoreAction, RepeatCountsAndMinusOneRunsPracticallyForEver) {
    auto* node = add_node();
    int n = 0;
    node->run_action(act::repeat(act::seq(act::delay(0.1), act::call([&] { ++n; })), 3));
    frames(60);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(node->has_running_actions());
    int m = 0;
    node->run_action(act::repeat(act::seq(act::delay(0.1), act::call([&] { ++m; })), -1));
    // 600 frames are 10 s, which is 100 rounds of 0.1 s. If each round lost one frame, a round
    // would take 7 frames and the count would stop at 85.
    frames(600);
    EXPECT_EQ(m, 100) << "long repeats keep their timing";
    EXPECT_TRUE(node->has_running_actions());
}

// A closure takes no time, so an endless repeat that went on while time was left would never leave
// the frame. One round per frame prevents that.
TEST_F(CoreAction, RepeatOfAnInstantRunsOnceAFrame) {
    auto* node = add_node();
    int n = 0;
    node->run_action(act::repeat_forever(act::call([&] { ++n; })));
    frames(5);
    EXPECT_EQ(n, 5);
}

// At frame 30 the move is finished but the scaling has half its time left, so the closure behind
// the pair must still wait.
TEST_F(CoreAction, SpawnRunsTogetherAndEndsWithTheLongest) {
    auto* node = add_node();
    bool done = false;
    node->run_action(act::seq(act::together(act::move_to(0.5, {100, 0}), act::scale_to(1, 2)),
                              act::call([&] { done = true; })));
    frames(30);
    EXPECT_EQ(node->x(), 100);
    EXPECT_FALSE(done);
    frames(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->scale(), 2);
}

// After 45 frames the fade is half done. Starting from 155 it reads 105; had it taken the opacity
// at the time run_action was called, it would read 155.
TEST_F(CoreAction, IntervalActionsTakeStartValuesWhenTheyStart) {
    auto* node = add_node();
    node->set_opacity(255);
    node->run_action(act::seq(act::delay(0.5), act::fade_to(0.5, 55)));
    node->set_opacity(155);  // before the fade starts
    frames(45);
    EXPECT_NEAR(node->opacity(), 105, 1);
    frames(15);
    EXPECT_EQ(node->opacity(), 55);
}

TEST_F(CoreAction, JumpToLandsOnTheTargetAndPeaksAtItsHeight) {
    auto* node = add_node({10, 10});
    node->run_action(act::jump_to(1, {110, 10}, 50, 2));
    frames(15);  // top of the first of two jumps
    EXPECT_NEAR(node->y(), 60, 1e-2);
    frames(45);
    EXPECT_EQ(node->position(), (Vec2{110, 10}));
}

// The factors apply to the scale of 2 that the node has at the start, axis by axis: 2 x 1.5 = 3
// and 2 x 0.5 = 1. The tint names an absolute colour.
TEST_F(CoreAction, ScaleByAndTint) {
    auto* node = add_node();
    node->set_scale(2);
    node->run_action(act::scale_by(0.5, 1.5f, 0.5f));
    node->run_action(act::tint_to(0.5, {0, 100, 200}));
    frames(30);
    EXPECT_EQ(node->scale_x(), 3);
    EXPECT_EQ(node->scale_y(), 1);
    EXPECT_EQ(node->color(), (eng::Color3B{0, 100, 200}));
}

// The second action is given no tag, so stopping tag 7 leaves it running until it is stopped
// through its handle. No frame runs before both are stopped, so the node must not have moved.
TEST_F(CoreAction, StopByTagAndStopOneAction) {
    auto* node = add_node();
    node->run_action(act::move_by(1, {100, 0})).set_tag(7);
    auto other = node->run_action(act::move_by(1, {0, 100}));
    node->stop_action_by_tag(7);
    EXPECT_EQ(node->running_action_count(), 1u);
    node->stop_action(other);
    EXPECT_EQ(node->running_action_count(), 0u);
    frames(30);
    EXPECT_EQ(node->position(), (Vec2{0, 0}));
}

// The action counts as running while the node has no scene, but its clock stands still. Once
// added, the node needs the full 30 frames.
TEST_F(CoreAction, ActionsOnANodeOutsideTheSceneWaitUntilItIsAdded) {
    auto node = eng::Node::create();
    node->run_action(act::move_to(0.5, {100, 0}));
    EXPECT_TRUE(node->has_running_actions());
    frames(30);
    EXPECT_EQ(node->x(), 0);
    scene->add(node);
    frames(30);
    EXPECT_EQ(node->x(), 100);
}

TEST_F(CoreAction, FrameAnimationKeepsItsLastFrame) {
    auto sprite = eng::Sprite::create("a_1.png");
    scene->add(sprite);
    // The 0.5 s is the time of each picture, not of the whole animation. The pictures change after
    // frames 30 and 60 and the action ends at frame 90, so the checks at 1, 31, 61 and 121 stay
    // clear of the borders.
    sprite->run_action(act::animate({"a_1.png", "a_2.png", "a_3.png"}, 0.5));
    frames(1);
    EXPECT_EQ(sprite->picture(), "a_1.png");
    frames(30);
    EXPECT_EQ(sprite->picture(), "a_2.png");
    frames(30);
    EXPECT_EQ(sprite->picture(), "a_3.png");
    frames(60);
    EXPECT_EQ(sprite->picture(), "a_3.png");
    EXPECT_FALSE(sprite->has_running_actions());
}

TEST(CoreEase, EveryCurveIsPinnedAtBothEnds) {
    using eng::EaseKind;
    for (EaseKind k : {EaseKind::Linear, EaseKind::BackIn, EaseKind::BackOut, EaseKind::BackInOut,
                       EaseKind::ElasticIn, EaseKind::ElasticOut, EaseKind::ElasticInOut, EaseKind::SineIn,
                       EaseKind::SineOut, EaseKind::SineInOut, EaseKind::QuadIn, EaseKind::QuadOut,
                       EaseKind::QuadInOut, EaseKind::BounceOut}) {
        SCOPED_TRACE(int(k));
        // The ends are compared exactly because an eased action must begin and finish precisely on
        // its values. The check at 0.999 catches a curve that is far off and only jumps to 1 at
        // the end.
        EXPECT_EQ(eng::ease({k}, 0), 0);
        EXPECT_EQ(eng::ease({k}, 1), 1);
        EXPECT_NEAR(eng::ease({k}, 0.999f), 1, 0.05f);
    }
    // The back curves overshoot on the side they name.
    EXPECT_LT(eng::ease({EaseKind::BackIn}, 0.2f), 0);
    EXPECT_GT(eng::ease({EaseKind::BackOut}, 0.8f), 1);
    EXPECT_NEAR(eng::ease({EaseKind::BackInOut}, 0.5f), 0.5f, 1e-5);
}

TEST_F(CoreAction, EasedMoveEndsOnTarget) {
    auto* node = add_node();
    node->run_action(act::back_in_out(act::move_by(1, {1000, 0})));
    // Five frames are 0.083 s, early in the curve's first half, where it is below zero and so
    // moves the node left of its start.
    frames(5);
    EXPECT_LT(node->x(), 0) << "back-in-out first pulls back";
    frames(55);
    EXPECT_NEAR(node->x(), 1000, 1e-3);
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

TEST_F(CoreAction, FloatDurationsEndOnTheirFrame) {
    // 0.1f is a hair above 0.1 s; it must not cost a whole frame.
    auto* node = add_node();
    bool done = false;
    node->run_action(eng::act::seq(eng::act::delay(0.1f), eng::act::call([&] { done = true; })));
    // Five frames make 0.083 s and six make 0.1 s. Without a small tolerance the float's rounding
    // error would push the end to frame 7.
    frames(5);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace core_test
