// Per-node timers: first fire, repeats, restart and replace rules, safety in callbacks.
#include <string>
#include <vector>

#include "core_fixture.h"

namespace core_test {
namespace {

// Schedules keyed timers on nodes, steps the host frame by frame and checks when the callbacks
// ran. run moves the frame counter and the host together, and record makes a callback that notes
// the counter, so timing is compared as whole frame numbers. A second is 60 frames, so an interval
// of 0.5 s means 30 frames. Tests about call counts or order use lambdas of their own on local
// variables.
class CoreScheduler : public CoreFixture {
protected:
    // Frames (1-based) on which a callback ran.
    std::vector<int> fired;
    int frame = 0;
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so a callback that runs inside the step notes the number of
            // its own frame.
            ++frame;
            host->step();
        }
    }
    std::function<void(float)> record() {
        return [this](float) { fired.push_back(frame); };
    }
};

TEST_F(CoreScheduler, RepeatingTimerFirstFiresOneIntervalAfterScheduling) {
    auto* node = add_node();
    node->schedule("tick", record(), 0.5f);
    run(90);
    EXPECT_EQ(fired, (std::vector<int>{30, 60, 90}));
}

TEST_F(CoreScheduler, FirstDelayThenIntervalAndRepeatPlusOneCalls) {
    // Interval 2 s, 1 repeat, first delay 1 s: calls at 1 s and 3 s.
    auto* node = add_node();
    node->schedule("snip", record(), 2, 1, 1);
    run(600);
    EXPECT_EQ(fired, (std::vector<int>{60, 180}));
    EXPECT_FALSE(node->is_scheduled("snip"));
}

TEST_F(CoreScheduler, SchedulingARunningTimerRestartsItWithTheNewValues) {
    auto* node = add_node();
    node->schedule("random", record(), 4);
    run(200);  // fired at 240? not yet: 200 frames = 3.33 s
    EXPECT_TRUE(fired.empty());
    // The restart comes at frame 200, before the old timer's first call at 240: 200 + 12 frames
    // gives 212, then 4 s more gives 452.
    node->schedule("random", record(), 4, eng::kRepeatForever, 0.2f);
    run(12);
    EXPECT_EQ(fired, (std::vector<int>{212})) << "first delay counts from the restart";
    run(240);
    EXPECT_EQ(fired, (std::vector<int>{212, 452}));
}

TEST_F(CoreScheduler, SchedulingAPendingOneShotAgainReplacesIt) {
    auto* node = add_node();
    int a = 0, b = 0;
    node->schedule_once("react", [&](float) { ++a; }, 1);
    run(30);
    node->schedule_once("react", [&](float) { ++b; }, 1);
    // Ends at frame 89, well past frame 60 where the first one-shot was due, so a zero sum proves
    // that it was dropped.
    run(59);
    EXPECT_EQ(a + b, 0) << "the new delay counts from the new call";
    run(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    run(120);
    EXPECT_EQ(b, 1);
}

TEST_F(CoreScheduler, CancellingATimerThatIsNotRunningDoesNothing) {
    auto* node = add_node();
    node->unschedule("never");
    node->schedule("tick", record(), 0.5f);
    node->unschedule("other");
    run(30);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(CoreScheduler, UnschedulingFromInsideTheCallbackIsSafe) {
    auto* node = add_node();
    int n = 0;
    node->schedule("self", [&](float) {
        ++n;
        node->unschedule("self");
    }, 0.1f);
    node->schedule("all", [&](float) {
        ++n;
        node->unschedule_all();
    }, 0.2f);
    run(120);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(node->is_scheduled("self"));
}

TEST_F(CoreScheduler, OneShotMayScheduleItsOwnKeyAgain) {
    auto* node = add_node();
    std::function<void(float)> again = [&](float) {
        fired.push_back(frame);
        // The size is read after the push, so calls 1 and 2 schedule another and call 3 ends the
        // chain.
        if (fired.size() < 3) node->schedule_once("again", again, 0.5f);
    };
    node->schedule_once("again", again, 0.5f);
    run(200);
    EXPECT_EQ(fired, (std::vector<int>{30, 60, 90}));
}

TEST_F(CoreScheduler, TimersOfANodeFireInTheOrderTheyWereScheduled) {
    auto* node = add_node();
    std::string order;
    node->schedule("b", [&](float) { order += "b"; }, 0.5f, 0);
    node->schedule("a", [&](float) { order += "a"; }, 0.5f, 0);
    node->schedule("c", [&](float) { order += "c"; }, 0.5f, 0);
    run(30);
    EXPECT_EQ(order, "bac");
}

TEST_F(CoreScheduler, LongRepeatsKeepTheirTiming) {
    auto* node = add_node();
    node->schedule("tick", record(), 0.1f);
    // One call every 6 frames makes 1000, and the last must land on frame 6000 itself, so rounding
    // of 0.1 s may not add up to a lost frame.
    run(6000);  // 100 s
    EXPECT_EQ(fired.size(), 1000u);
    EXPECT_EQ(fired.back(), 6000);
}

TEST_F(CoreScheduler, ARemovedNodesTimersNeverFire) {
    auto* node = add_node();
    node->schedule("tick", record(), 0.1f);
    run(6);
    node->remove_from_parent();
    run(60);
    EXPECT_EQ(fired.size(), 1u);
}

}  // namespace
}  // namespace core_test
