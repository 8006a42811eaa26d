// The random-touch test: every level and frame screen, struck by seeded bursts of a
// child's touches at random moments, then handed over to the players, who must reach the
// screen's goal. A failing case prints its seed and a shrunk touch file that
// `./scripts/run.sh --replay FILE` plays again; ./scripts/touch_trials.sh runs longer.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "eng/log.h"
#include "player/touch_burst.h"
#include "player/touch_trial.h"

namespace {

using Kind = TrialScreen::Kind;

constexpr uint64_t kSuiteSeed = 20261227;
// Bursts per level and per frame screen, in rows of kRowCases so that each CTest test
// stays short under the sanitizers and the rows run side by side.
constexpr int kLevelCases = 300;
constexpr int kFrameScreenCases = 100;
constexpr int kRowCases = 50;

struct Row {
    std::string name;
    Kind kind;
    int level;  // 0: the case picks one
    int first;  // the row's first case
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The game's log stays quiet while the trials run.
template <class Param>
class QuietTrialTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        eng::log::set_sink([](eng::log::Priority, const std::string&, const std::string&) {});
        eng::log::set_echo(false);
    }
    void TearDown() override {
        eng::log::set_sink(nullptr);
        eng::log::set_echo(true);
    }
};

class RandomTouchTest : public QuietTrialTest<Row> {};

TEST_P(RandomTouchTest, EveryBurstLeavesTheGoalReachable) {
    const Row& row = GetParam();
    std::map<TrialOutcome, int> counts;
    for (int k = row.first; k < row.first + kRowCases; ++k) {
        const uint64_t seed = kSuiteSeed + static_cast<uint64_t>(row.kind) * 1000003 + row.level * 10007 + k;
        TrialCase c = MakeTrialCase(seed, row.kind);
        if (row.level) c.screen.level = row.level;
        const TrialResult r = RunTrial(c.screen, c.device, c.burst_seed);
        ++counts[r.outcome];
        if (!IsTrialFault(r.outcome)) continue;
        const auto shrunk = ShrinkTrial(c, r);
        ADD_FAILURE() << "case seed " << seed << " (" << TrialScreenName(c.screen) << "): " << TrialOutcomeName(r.outcome)
                      << ": " << r.why << "\nshrunk to " << shrunk.size() << " of " << r.events.size()
                      << " events; save as a file and play with ./scripts/run.sh --replay FILE:\n"
                      << WriteTouchFile(TrialTouchFile(c.screen, c.device, shrunk));
    }
    std::string summary;
    for (const auto& [outcome, n] : counts) summary += std::string(TrialOutcomeName(outcome)) + " " + std::to_string(n) + "; ";
    std::cout << row.name << ": " << summary << "\n";
    EXPECT_EQ(counts[TrialOutcome::Finished], kRowCases);
}

// What a trial sent plays again exactly: the same outcome, for the same reason, at the same
// simulated time, also after a trip through the touch file's text.
TEST(RandomTouchReplay, ATrialsEventsPlayAgainExactly) {
    eng::log::set_sink([](eng::log::Priority, const std::string&, const std::string&) {});
    eng::log::set_echo(false);
    for (const Kind kind : TrialScreenKinds()) {
        const TrialCase c = MakeTrialCase(kSuiteSeed + static_cast<uint64_t>(kind), kind);
        SCOPED_TRACE(TrialScreenName(c.screen));
        const TrialResult first = RunTrial(c.screen, c.device, c.burst_seed);
        std::string error;
        const auto file = ParseTouchFile(WriteTouchFile(TrialTouchFile(c.screen, c.device, first.events)), error);
        ASSERT_TRUE(file) << error;
        const auto screen = ParseTrialScreen(file->from);
        ASSERT_TRUE(screen);
        const TrialResult again = ReplayTrial(*screen, {*file->frame, *file->banner, *file->seed}, file->events);
        EXPECT_EQ(again.outcome, first.outcome);
        EXPECT_EQ(again.why, first.why);
        EXPECT_DOUBLE_EQ(again.simulated, first.simulated);
        EXPECT_FALSE(first.events.empty());
    }
    eng::log::set_sink(nullptr);
    eng::log::set_echo(true);
}

// How a burst may end, as touch files that once left a level's player unable to go on:
// the hand-over takes the game from there to the goal.
struct HandOver {
    const char* name;  // and the fault it guards
    const char* file;
};
void PrintTo(const HandOver& h, std::ostream* os) { *os << h.name; }

class RandomTouchHandOver : public QuietTrialTest<HandOver> {};

TEST_P(RandomTouchHandOver, ThePlayersReachTheGoal) {
    std::string error;
    const auto file = ParseTouchFile(GetParam().file, error);
    ASSERT_TRUE(file) << error;
    const auto screen = ParseTrialScreen(file->from);
    ASSERT_TRUE(screen);
    const TrialResult r = ReplayTrial(*screen, {*file->frame, *file->banner, *file->seed}, file->events);
    EXPECT_EQ(r.outcome, TrialOutcome::Finished) << TrialOutcomeName(r.outcome) << ": " << r.why;
}

const HandOver kHandOvers[] = {
    // The tool held by a finger left down swallowed the players' touches: it never rested.
    {"ShearsHeldByAFingerLeftDown",
     "lumbrisk-touches 1\nframe 800x480\nbanner 50\nseed 202\nfrom level 3\n"
     "80.6167 down 93.66998 100.90666\n80.6333 move 101.936134 109.60365\n"},
    {"TrowelHeldByAFingerLeftDown",
     "lumbrisk-touches 1\nframe 1024x768\nbanner 150\nseed 58\nfrom level 6\n"
     "27.7667 down 108.73999 57.380653\n27.7833 move 120.39649 58.9436\n"},
    // The finger lifted on the level-map button opens the popup a moment after the level's
    // player began: it was taken for the level's failure.
    {"LevelMapButtonLeftDown",
     "lumbrisk-touches 1\nframe 1024x768\nbanner 0\nseed 418\nfrom level 5\n20.2167 down 47 721\n"},
};

INSTANTIATE_TEST_SUITE_P(Ends, RandomTouchHandOver, ::testing::ValuesIn(kHandOvers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomTouchShrink, RemovesEveryEventTheFailureDoesNotNeed) {
    std::vector<TouchEvent> events;
    for (int i = 0; i < 40; ++i) events.push_back({i * 0.1, TouchEvent::Kind::Move, {float(i), 0}});
    // Fails while events 7 and 31 are both there.
    auto fails = [](const std::vector<TouchEvent>& e) {
        bool a = false, b = false;
        for (const TouchEvent& t : e) {
            a = a || t.point.x == 7;
            b = b || t.point.x == 31;
        }
        return a && b;
    };
    const auto shrunk = ShrinkEvents(events, fails);
    ASSERT_EQ(shrunk.size(), 2u);
    EXPECT_EQ(shrunk[0].point.x, 7);
    EXPECT_EQ(shrunk[1].point.x, 31);
}

std::vector<Row> Rows() {
    struct Screen {
        const char* name;
        Kind kind;
        int level;
        int cases;
    };
    const Screen screens[] = {
        {"Splash", Kind::Splash, 0, kFrameScreenCases},       {"MainMenu", Kind::MainMenu, 0, kFrameScreenCases},
        {"LevelMap", Kind::LevelMap, 0, kFrameScreenCases},   {"LoadingScreen", Kind::Loading, 0, kFrameScreenCases},
        {"Panel", Kind::Panel, 0, kFrameScreenCases},         {"Popup", Kind::Popup, 0, kFrameScreenCases},
        {"ShoeHouse", Kind::Level, 1, kLevelCases},           {"AcornHouse", Kind::Level, 2, kLevelCases},
        {"TreeTrunkHouse", Kind::Level, 3, kLevelCases},      {"PumpkinHouse", Kind::Level, 4, kLevelCases},
        {"ShellHouse", Kind::Level, 5, kLevelCases},          {"MushroomHouse", Kind::Level, 6, kLevelCases},
        {"WatermelonHouse", Kind::Level, 7, kLevelCases},     {"FlowerHouse", Kind::Level, 8, kLevelCases},
    };
    std::vector<Row> rows;
    for (const Screen& s : screens)
        for (int first = 0; first < s.cases; first += kRowCases)
            rows.push_back({std::string(s.name) + "From" + std::to_string(first), s.kind, s.level, first});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomTouchTest, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
