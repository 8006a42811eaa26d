// Every level taken over by its own player after a burst of a child's touches: the burst
// lands at some step (a drag over the places that lands a piece, taps that start a tool, a
// tool caught on its way in, a finger left down, a cancelled drag), and the player, who
// reads the scene rather than counting its own steps, still plays the level to its Next
// button. A case that fails here is a lost player or a dead level.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "eng/director.h"
#include "levels/level_table.h"
#include "player/frame_players.h"
#include "player/level_players.h"
#include "support/game_fixture.h"

namespace {

using eng::Host;
using eng::Vec2;

enum class Burst { DragOverPlaces, TapEverything, PickOnTheWayIn, HoldThenLift, CancelDrag };

struct BurstCase {
    int level;
    Burst burst;
    double after;  // simulated seconds of the player's own play before the burst
};

const char* BurstName(Burst b) {
    switch (b) {
        case Burst::DragOverPlaces: return "DragOverPlaces";
        case Burst::TapEverything: return "TapEverything";
        case Burst::PickOnTheWayIn: return "PickOnTheWayIn";
        case Burst::HoldThenLift: return "HoldThenLift";
        case Burst::CancelDrag: return "CancelDrag";
    }
    return "?";
}

constexpr float kTrayMaxX = 350;  // where the levels' trays end, design x
constexpr float kFingerStep = 12;  // design points a frame while the burst drags
constexpr size_t kMaxPlaces = 12;  // places a drag passes over
constexpr size_t kMaxTaps = 30;
constexpr double kWayInBound = 15;  // seconds to wait for a tool sliding in
constexpr double kHold = 3;  // seconds a finger stays down
constexpr double kPopupComes = 1;  // seconds

bool IsFrameButton(const eng::Sprite& s) {
    return s.picture() == frame_pictures::kLevelMapButton || s.picture() == frame_pictures::kNextButton;
}

// The sprites a child sees, in draw order, frame buttons left out (they leave the level).
std::vector<eng::Sprite*> Seen() {
    std::vector<eng::Sprite*> out;
    for (eng::Sprite* s : Host::find_all<eng::Sprite>())
        if (Player::is_on_screen(s) && s->opacity() > 0 && !IsFrameButton(*s)) out.push_back(s);
    return out;
}

std::vector<Vec2> Centres(bool in_tray, bool moving_only = false) {
    std::vector<Vec2> out;
    for (eng::Sprite* s : Seen()) {
        const Vec2 c = Host::center_of(s);
        if ((c.x < kTrayMaxX) == in_tray && (!moving_only || s->has_running_actions())) out.push_back(c);
    }
    return out;
}

class BurstTest : public game_test::BareDeviceTest, public ::testing::WithParamInterface<BurstCase> {
protected:
    void Open(int level) {
        LEVEL_NO = level;
        eng::director().run_with_scene(CreateLevelScene(level));
        host_->step();
    }
    void Slide(Vec2 to) {
        const Vec2 from = finger_;
        const int n = std::max(1, static_cast<int>(from.distance(to) / kFingerStep));
        for (int i = 1; i <= n; ++i) MoveOnce(from + (to - from) * (static_cast<float>(i) / n));
    }
    void Strike(Burst burst) {
        const std::vector<Vec2> tray = Centres(true);
        switch (burst) {
            case Burst::DragOverPlaces: {
                std::vector<Vec2> places = Centres(false);
                if (places.size() > kMaxPlaces) places.erase(places.begin(), places.end() - kMaxPlaces);  // the top ones
                for (Vec2 from : tray) {
                    Down(from);
                    for (Vec2 place : places) Slide(place);
                    Up();
                }
                break;
            }
            case Burst::TapEverything: {
                std::vector<Vec2> all = Centres(true);
                for (Vec2 c : Centres(false)) all.push_back(c);
                if (all.size() > kMaxTaps) all.erase(all.begin(), all.end() - kMaxTaps);
                for (Vec2 c : all) {
                    Down(c);
                    Up();
                }
                break;
            }
            case Burst::PickOnTheWayIn: {
                std::vector<Vec2> coming;
                host_->run_until([&] { return !(coming = Centres(true, true)).empty(); }, kWayInBound);
                if (coming.empty()) break;
                Down(coming.front());
                Slide(coming.front() + Vec2{200, 0});
                Up();
                break;
            }
            case Burst::HoldThenLift:
                if (tray.empty()) break;
                Down(tray.front());
                advance(kHold);
                Up();
                break;
            case Burst::CancelDrag:
                if (tray.empty()) break;
                Down(tray.front());
                Slide({512, 384});
                host_->touch_cancel(finger_);
                host_->step();
                break;
        }
    }
};

TEST_P(BurstTest, ThePlayerStillFinishesTheLevel) {
    const BurstCase c = GetParam();
    Open(c.level);
    Player p(host());
    game_test::StepLog log(p);
    const double start = p.time();
    ASSERT_TRUE(PlayLevel(p, c.level, [&] { return p.time() - start >= c.after; })) << p.failure();
    Strike(c.burst);
    // A burst over the level-map button leaves the leave-level popup up (it pops in within
    // the second): a child says No.
    p.wait(kPopupComes);
    if (IsLeavePopupOnScreen()) {
        ASSERT_TRUE(AnswerLeavePopup(p, false)) << p.failure();
    }
    const bool played = PlayLevel(p, c.level);
    const bool finished = played && IsNextOnScreen();
    log.print_if(!finished);
    // What the screen showed, to tell a lost player from a dead level.
    if (!finished)
        for (eng::Sprite* s : Seen())
            std::cerr << "  seen " << s->picture() << " at " << Host::center_of(s).x << ", " << Host::center_of(s).y
                      << (s->has_running_actions() ? " moving" : "") << "\n";
    EXPECT_TRUE(finished) << (played ? "the player stopped before the Next button" : p.failure());
}

std::vector<BurstCase> AllCases() {
    std::vector<BurstCase> cases;
    for (int level = 1; level <= kLastLevel; ++level)
        for (Burst b : {Burst::DragOverPlaces, Burst::TapEverything, Burst::PickOnTheWayIn, Burst::HoldThenLift,
                        Burst::CancelDrag})
            for (double after : {0.0, 30.0, 70.0}) cases.push_back({level, b, after});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BurstTest, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "_" + BurstName(info.param.burst) + "_After" +
           std::to_string(static_cast<int>(info.param.after)) + "s";
});

}  // namespace
