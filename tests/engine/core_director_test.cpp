// The scene manager: deferred replacement, pause and resume, the frame loop and the view.
#include <string>

#include "core_fixture.h"
#include "eng/touch.h"

namespace core_test {
namespace {

namespace act = eng::act;

class CoreDirector : public CoreFixture {};

TEST_F(CoreDirector, ReplacementIsDeferredAndTheCallersCodeRunsOn) {
    auto* node = add_node();
    std::string log;
    auto next = eng::Scene::create();
    node->run_action(act::seq(act::delay(0.1), act::call([&] {
        eng::director().replace_scene(next);
        log += "after-call ";
        EXPECT_EQ(eng::director().running_scene(), scene.get()) << "still the old scene inside the frame";
    })));
    // The closure runs in the sixth frame, at 0.1 s, and still sees the old scene. The swap
    // follows before that same frame is over, so the new scene is already running when frames()
    // returns.
    frames(6);
    EXPECT_EQ(log, "after-call ");
    EXPECT_EQ(eng::director().running_scene(), next.get());
    EXPECT_TRUE(next->is_running());
    EXPECT_FALSE(scene->is_running());
}

// No frame runs between the two requests, so the second simply takes the place of the first, which
// never starts running.
TEST_F(CoreDirector, LastReplacementOfAFrameWins) {
    auto first = eng::Scene::create();
    auto second = eng::Scene::create();
    eng::director().replace_scene(first);
    eng::director().replace_scene(second);
    EXPECT_TRUE(eng::director().has_pending_scene());
    frames(1);
    EXPECT_EQ(eng::director().running_scene(), second.get());
    EXPECT_FALSE(first->is_running());
}

// A touch resumes the paused scene and asks for another (a popup's Yes); a timer and an
// action of the old scene fall due in that same frame and ask for their own successor.
TEST_F(CoreDirector, AReplacementAskedByATouchStandsAgainstTheOldScenesDueTimersAndActions) {
    struct Case {
        const char* fault;
        bool by_timer;
    };
    for (const Case c : {Case{"a due timer replaced the scene a touch asked for", true},
                         Case{"a due action replaced the scene a touch asked for", false}}) {
        SCOPED_TRACE(c.fault);
        auto old_scene = eng::Scene::create();
        // The case before this one ended in another scene, so each case begins by running its own
        // old scene for a frame.
        eng::director().run_with_scene(old_scene);
        frames(1);
        auto node = eng::Node::create();
        node->set_content_size({2000, 2000});
        eng::Node* n = old_scene->add(node);
        auto asked = eng::Scene::create();
        auto late = eng::Scene::create();
        if (c.by_timer)
            n->schedule_once("hand-over", [&](float) { eng::director().replace_scene(late); }, 0.5f);
        else
            n->run_action(act::seq(act::delay(0.5), act::call([&] { eng::director().replace_scene(late); })));
        // The timer or action is due at 0.5 s, which is frame 30, so one running frame is still
        // missing. The 30 frames during the pause do not count towards it.
        for (int i = 0; i < 29; ++i) frames(1);  // one frame short of due
        eng::director().pause();
        auto listener = eng::TouchListener::create();
        listener->on_began = [&](eng::Touch&, eng::Event&) {
            eng::director().resume();
            eng::director().replace_scene(asked);
            return true;
        };
        n->add_touch_listener(listener);
        frames(30);
        // The tap resumes the director and asks for its scene at the start of the frame. The same
        // frame then makes the old scene's timer or action due, and it asks later. Here the
        // earlier request must stand, unlike two requests made from outside a frame.
        host->tap({100, 100});
        frames(2);
        EXPECT_EQ(eng::director().running_scene(), asked.get());
    }
}

TEST_F(CoreDirector, NoClosureOfTheOldSceneRunsAfterTheReplacement) {
    auto* node = add_node();
    int actions = 0, timers = 0, touches = 0;
    node->run_action(act::repeat_forever(act::seq(act::delay(1.0 / 60), act::call([&] { ++actions; }))));
    node->schedule("t", [&](float) { ++timers; }, 0);
    node->set_content_size({2000, 2000});
    auto listener = eng::TouchListener::create();
    listener->on_began = [&](eng::Touch&, eng::Event&) { return ++touches, true; };
    node->add_touch_listener(listener);

    eng::director().replace_scene(eng::Scene::create());
    frames(1);  // the frame of the swap
    // Actions and timers may still run in the frame that does the swap, so their counts are read
    // after it and must not grow in the next two seconds. The touch count is compared with 0
    // because the tap comes after the swap.
    const int a = actions, t = timers;
    host->tap({100, 100});
    frames(120);
    EXPECT_EQ(actions, a);
    EXPECT_EQ(timers, t);
    EXPECT_EQ(touches, 0);
}

TEST_F(CoreDirector, PauseFreezesActionsAndTimersButTouchesGoOn) {
    auto* node = add_node();
    int timer = 0, touches = 0;
    node->run_action(act::move_by(1, {600, 0}));
    node->schedule("t", [&](float) { ++timer; }, 0.5f);
    auto listener = eng::TouchListener::create();
    listener->on_began = [&](eng::Touch&, eng::Event&) { return ++touches, true; };
    node->add_touch_listener(listener);

    frames(6);
    const float x = node->x();
    eng::director().pause();
    // Five seconds pass while paused. If they were made up for later, the move would be finished
    // at once after the resume.
    frames(300);
    host->tap({1, 1});
    EXPECT_EQ(touches, 1) << "touch dispatch goes on while paused";
    EXPECT_EQ(node->x(), x);
    EXPECT_EQ(timer, 0);
    eng::director().resume();
    // The move covers 600 units in 60 frames, so one frame adds exactly 10.
    frames(1);
    EXPECT_NEAR(node->x(), x + 10, 1e-3) << "the first frame after resume counts only its own time";
    // 6 frames before the pause, 1 after it and these 23 make 30 running frames, the timer's 0.5
    // s.
    frames(23);
    EXPECT_EQ(timer, 1) << "30 running frames to the first call";
}

TEST_F(CoreDirector, StoppedAnimationRunsNothingUntilStarted) {
    auto* node = add_node();
    node->run_action(act::move_by(1, {600, 0}));
    // Stopping goes further than pausing: the frame counter stands still as well, so the 60
    // requested frames leave no trace.
    eng::director().stop_animation();
    const auto frames_before = eng::director().frame_count();
    frames(60);
    EXPECT_EQ(node->x(), 0);
    EXPECT_EQ(eng::director().frame_count(), frames_before);
    host->enter_foreground();  // no app: the host restarts the loop itself
    frames(30);
    EXPECT_NEAR(node->x(), 300, 1e-3);
    host->enter_background();
    EXPECT_FALSE(eng::director().is_animating());
}

TEST(CoreView, WindowSizeIsTheFrameUntilTheDesignResolutionIsSet) {
    eng::HostOptions options;
    // Without the app's own start nothing has set a design resolution yet, so the window size is
    // still that of the device frame.
    options.call_app_init = false;
    options.frame_size = {2400, 1080};
    eng::Host host(options);
    auto& d = eng::director();
    EXPECT_EQ(d.window_size(), (eng::Size{2400, 1080}));
    EXPECT_EQ(d.view()->frame_size(), (eng::Size{2400, 1080}));
    d.view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
    EXPECT_EQ(d.window_size(), (eng::Size{1024, 768}));
    EXPECT_EQ(d.view()->frame_size(), (eng::Size{2400, 1080})) << "the device frame stays";
    // Exact fit: stretched in both directions, the y axis flipped.
    EXPECT_DOUBLE_EQ(d.view()->scale_x(), 2400.0 / 1024);
    EXPECT_DOUBLE_EQ(d.view()->scale_y(), 1080.0 / 768);
    // The point is the middle of the frame's top edge. 1200 of 2400 becomes 512 of 1024, and y 0
    // at the top becomes 768 because design units count upwards.
    const eng::Vec2 design = d.view()->view_to_design({1200, 0});
    EXPECT_FLOAT_EQ(design.x, 512);
    EXPECT_FLOAT_EQ(design.y, 768);
    const eng::Vec2 back = d.view()->design_to_view(design);
    EXPECT_FLOAT_EQ(back.x, 1200);
    EXPECT_FLOAT_EQ(back.y, 0);
}

TEST(CoreView, ResetGivesAFreshDirector) {
    eng::HostOptions options;
    options.call_app_init = false;
    eng::Host host(options);
    auto& d = eng::director();
    // The values are first moved away from their defaults, so that the checks below can tell a
    // fresh director from the old one.
    d.set_display_stats(false);
    d.set_animation_interval(1.0 / 30);
    d.run_with_scene(eng::Scene::create());
    d.pause();
    eng::Director::reset();
    // The director is fetched again because the reference taken earlier belongs to the one that
    // was reset.
    auto& fresh = eng::director();
    EXPECT_EQ(fresh.running_scene(), nullptr);
    EXPECT_TRUE(fresh.is_display_stats());
    EXPECT_DOUBLE_EQ(fresh.animation_interval(), 1.0 / 60);
    EXPECT_FALSE(fresh.is_paused());
    EXPECT_EQ(fresh.view(), nullptr);
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

// Input counts as the frame's start, timers and actions as its end.
TEST_F(CoreDirector, WhatATouchStartsRunsThisFrameWhatAClosureOrTimerStartsRunsNext) {
    auto* node = add_node();
    node->set_content_size({2000, 2000});
    auto listener = eng::TouchListener::create();
    listener->on_began = [node](eng::Touch&, eng::Event&) {
        node->run_action(eng::act::move_by(0.5, {30, 0}));
        return true;
    };
    node->add_touch_listener(listener);
    // The move covers 30 units in 30 frames, so x counts the frames it has run. Reading 1 after
    // one frame means it stepped in the frame that delivered the touch.
    host->touch_down({10, 10});
    frames(1);
    EXPECT_NEAR(node->x(), 1, 1e-4) << "the touch's move stepped in the touch's frame";
    frames(29);
    EXPECT_NEAR(node->x(), 30, 1e-4) << "and ended 30 frames after it began";

    auto* other = add_node();
    other->run_action(eng::act::seq(eng::act::delay(1.0 / 60), eng::act::call([other] {
        other->run_action(eng::act::move_by(0.5, {30, 0}));
    })));
    // The delay ends in this frame and its closure starts the move, but the new action gets no
    // step until the next frame.
    frames(1);
    EXPECT_EQ(other->x(), 0) << "started at the frame's end: nothing yet";
    frames(1);
    EXPECT_NEAR(other->x(), 1, 1e-4);

    // Timers run before actions: what one starts waits for the next frame too.
    auto* third = add_node();
    // With a delay of 0 the timer fires in the next frame, before that frame's actions. The move
    // it starts must still not step there, although the actions have yet to run.
    third->schedule_once("start", [third](float) { third->run_action(eng::act::move_by(0.5, {30, 0})); }, 0);
    frames(1);
    EXPECT_EQ(third->x(), 0) << "started by a timer: nothing yet";
    frames(1);
    EXPECT_NEAR(third->x(), 1, 1e-4);

    // A timer scheduled by a timer counts from the next frame.
    std::vector<unsigned long long> fired;
    other->schedule_once("outer", [&](float) {
        other->schedule_once("inner", [&](float) { fired.push_back(eng::director().frame_count()); }, 0);
    }, 0);
    const auto start = eng::director().frame_count();
    // The outer timer fires in the first of these frames and the inner one in the second, hence
    // start + 2. The third frame shows that the inner timer does not fire again.
    frames(3);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], start + 2);
}

}  // namespace
}  // namespace core_test
