// Frames on a device are not all 1/60 s long: timers and actions stepped with a mix of
// long and short frames, some longer than a timer's interval or a whole round, must keep
// their period and their total length, whatever frame they start in.
#include <cmath>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace core_test {
namespace {

// Frame lengths as a phone delivers them: mostly 1/60 s, dropped frames, a few very
// short ones, and stalls longer than the intervals and rounds below.
constexpr double kFrameTimes[] = {1.0 / 60, 1.0 / 60, 1.0 / 30, 1.0 / 120, 0.25, 1.0 / 60,
                                  0.07,     1.0 / 45, 0.55,     0.004,     1.0 / 60, 0.1};
constexpr size_t kPattern = std::size(kFrameTimes);

// What floating sums of frame times may be off by when a count is read at a boundary.
// The intervals below are exact in binary, so a boundary is either met exactly or missed
// by far more than this.
constexpr double kSlack = 1e-7;

class CoreFrameTimes : public CoreFixture, public ::testing::WithParamInterface<size_t> {
protected:
    // One frame of the pattern, starting at the row's offset; returns its length.
    double frame() {
        const double dt = kFrameTimes[(GetParam() + frames_++) % kPattern];
        eng::director().step(dt);
        elapsed += dt;
        return dt;
    }
    // Whole periods in the time stepped since the start.
    long periods(double period, double first = 0) const {
        if (elapsed + kSlack < first) return 0;
        return std::lround(std::floor((elapsed - first + kSlack) / period)) + (first > 0 ? 1 : 0);
    }
    // Steps until `ended` holds; true when that happened in the frame that crossed `at`.
    ::testing::AssertionResult ends_in_the_frame_crossing(const bool& ended, double at) {
        while (!ended) {
            const double dt = frame();
            if (ended && elapsed + kSlack < at) return ::testing::AssertionFailure() << "ended early, at " << elapsed << " s";
            if (!ended && elapsed >= at + kSlack + 1.0)
                return ::testing::AssertionFailure() << "not ended at " << elapsed << " s";
            if (ended && elapsed - dt >= at + kSlack)
                return ::testing::AssertionFailure() << "ended a frame late, at " << elapsed << " s";
        }
        return ::testing::AssertionSuccess();
    }

    double elapsed = 0;  // seconds stepped since the test's timer or action started

private:
    size_t frames_ = 0;
};

TEST_P(CoreFrameTimes, RepeatingTimerKeepsItsPeriodOverManyRounds) {
    constexpr float kInterval = 0.25f;
    constexpr double kRun = 750;  // 3000 rounds
    auto* node = add_node();
    long calls = 0;
    double waited = 0;
    node->schedule("tick", [&](float seconds) { ++calls, waited += seconds; }, kInterval);
    while (elapsed < kRun) {
        frame();
        // A long frame fires it once per interval it covered; none is lost or gained.
        ASSERT_EQ(calls, periods(kInterval)) << "at " << elapsed << " s";
    }
    EXPECT_NEAR(waited, double(calls) * kInterval, 1e-3);
}

TEST_P(CoreFrameTimes, FirstDelayThenIntervalAndTheRepeatCountHold) {
    constexpr float kDelay = 0.375f, kInterval = 0.3125f;
    constexpr unsigned kRepeats = 400;
    auto* node = add_node();
    long calls = 0;
    node->schedule("snip", [&](float) { ++calls; }, kInterval, kRepeats, kDelay);
    while (elapsed < kDelay + kInterval * (kRepeats + 5)) {
        frame();
        ASSERT_EQ(calls, std::min<long>(kRepeats + 1, periods(kInterval, kDelay))) << "at " << elapsed << " s";
    }
    EXPECT_FALSE(node->is_scheduled("snip"));
}

TEST_P(CoreFrameTimes, SequenceKeepsItsTotalLength) {
    // 0.3 (a spawn of 0.3 and 0.1) + 0.45 + 0.25 = 1 s; the marks show when each part ended.
    auto* node = add_node();
    bool middle = false, end = false;
    node->run_action(eng::act::seq(eng::act::together(eng::act::move_by(0.3, {30, 0}), eng::act::fade_to(0.1, 128)),
                                   eng::act::delay(0.45),
                                   eng::act::call([&] { middle = true; }), eng::act::move_by(0.25, {25, 0}),
                                   eng::act::call([&] { end = true; })));
    EXPECT_TRUE(ends_in_the_frame_crossing(middle, 0.75)) << "the first two parts";
    EXPECT_TRUE(ends_in_the_frame_crossing(end, 1.0)) << "the whole sequence";
    EXPECT_NEAR(node->x(), 55, 1e-3) << "every move ran whole";
    EXPECT_FALSE(node->has_running_actions());
}

TEST_P(CoreFrameTimes, RepeatedRoundsKeepTheirPeriodAndTheRepeatItsTotal) {
    auto* ticker = add_node();
    long rounds = 0;
    ticker->run_action(eng::act::repeat_forever(eng::act::seq(eng::act::delay(0.3), eng::act::call([&] { ++rounds; }))));
    auto* mover = add_node();
    mover->run_action(eng::act::repeat(eng::act::move_by(0.2, {2, 0}), 50));  // 10 s, 100 units
    while (elapsed < 300) {
        frame();
        // A frame longer than a round runs every round it covered.
        ASSERT_EQ(rounds, periods(0.3)) << "at " << elapsed << " s";
        if (elapsed + kSlack < 10) {
            ASSERT_TRUE(mover->has_running_actions()) << "the repeat ended early, at " << elapsed << " s";
            ASSERT_NEAR(mover->x(), 10 * elapsed, 1e-3) << "at " << elapsed << " s";
        }
    }
    EXPECT_FALSE(mover->has_running_actions());
    EXPECT_NEAR(mover->x(), 100, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(EachStartingFrame, CoreFrameTimes, ::testing::Range<size_t>(0, kPattern));

}  // namespace
}  // namespace core_test
