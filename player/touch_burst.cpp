/*
 * Makes a random stream of touch and app events from the caller's generator and settings, and cuts
 * a failing stream down to a shorter one that still fails. One frame counter runs through the
 * making: gestures push it forward and each event is stamped with the time it stands at, so the
 * list comes out in time order. The cutting knows nothing of gestures. It drops runs of events,
 * asks the caller's test about what is left, and keeps the times of the rest as they were.
 */
#include "player/touch_burst.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Kind = TouchEvent::Kind;
using eng::Vec2;

constexpr double kFrame = eng::Host::kFrame;
constexpr int kSecondFinger = 1;

// ---- the burst's shape, in frames and design units ----
constexpr int kGapFramesMax = 20;         // between two gestures
constexpr int kDragMovesMin = 5;
constexpr int kDragMovesMax = 80;
// On each axis, so a diagonal step can reach about 85.
constexpr float kDragStepMax = 60;        // design units a frame
constexpr int kHoldFramesMin = 60;        // a long hold: 1 to 4 s
constexpr int kHoldFramesMax = 240;
constexpr int kFastTapsMin = 3;
constexpr int kFastTapsMax = 15;
constexpr float kEdgeSlack = 40;          // past the edge, design units
constexpr int kEdgePercent = 12;          // of points: on or past an edge
constexpr int kHugePercent = 4;           // of points: far off, 1e6 to 1e30
constexpr int kNotFinitePercent = 3;      // of points: NaN or infinite

// Each gesture is drawn with the same chance, 1 in 9. kCount sets the range of the draw, so it has
// to stay last.
enum class Gesture { Tap, Drag, Hold, SecondFinger, LeftDown, Cancel, Background, Back, FastTaps, kCount };

class BurstMaker {
public:
    BurstMaker(std::mt19937_64& rng, const BurstSettings& s) : rng_(rng), s_(s), frame_(0) {}

    std::vector<TouchEvent> make() {
        const int gestures = between(s_.gestures_min, s_.gestures_max);
        for (int g = 0; g < gestures; ++g) {
            // The gap can be 0: a tap's Up and the next gesture's Down then share one time, and
            // only their order in the list tells them apart.
            frame_ += between(0, kGapFramesMax);
            gesture(static_cast<Gesture>(between(0, static_cast<int>(Gesture::kCount) - 1)), g == gestures - 1);
        }
        // Empties the member, so a maker is good for one burst.
        return std::move(events_);
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    bool percent(int p) { return between(0, 99) < p; }

    // Multiplied out from the start each time, so rounding does not pile up over a long burst.
    double now() const { return s_.start + frame_ * kFrame; }
    void add(Kind kind, Vec2 p = {}, int finger = 0) { events_.push_back({now(), kind, p, finger}); }
    void next_frame(int n = 1) { frame_ += n; }

    // Mostly on the glass; now and then on or past an edge, far off, or not a number.
    Vec2 point() {
        const float w = s_.design.width, h = s_.design.height;
        // The odds are tried in turn, each on what the one before left: 3% not finite, then 4% of
        // the other 97%, then 12% of the rest.
        if (percent(kNotFinitePercent)) {
            const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
            return {odd[between(0, 2)], percent(50) ? odd[between(0, 2)] : real(0, h)};
        }
        if (percent(kHugePercent)) {
            // The exponent stops at 30, below float's limit near 3.4e38, so the value stays
            // finite.
            const float far = std::pow(10.0f, real(6, 30)) * (percent(50) ? 1 : -1);
            return percent(50) ? Vec2{far, real(0, h)} : Vec2{real(0, w), far};
        }
        if (percent(kEdgePercent)) {
            // Each axis is pushed out on its own coin toss, so about a quarter of these points
            // still land on the glass.
            const float x = percent(50) ? (percent(50) ? real(-kEdgeSlack, 0) : real(w, w + kEdgeSlack)) : real(0, w);
            const float y = percent(50) ? (percent(50) ? real(-kEdgeSlack, 0) : real(h, h + kEdgeSlack)) : real(0, h);
            return {x, y};
        }
        return {real(0, w), real(0, h)};
    }

    // Down, moves of a random walk a frame each, then the end.
    void stroke(int moves, Kind end, int finger = 0) {
        Vec2 at = point();
        add(Kind::Down, at, finger);
        for (int i = 0; i < moves; ++i) {
            next_frame();
            // The walk is not held to the glass. From NaN or infinity a step changes nothing, so
            // the finger stays there until a jump, 5 in 100, draws a new point.
            at = percent(5) ? point() : at + Vec2{real(-kDragStepMax, kDragStepMax), real(-kDragStepMax, kDragStepMax)};
            add(Kind::Move, at, finger);
        }
        next_frame();
        add(end, at, finger);
    }

    void gesture(Gesture g, bool last) {
        switch (g) {
            case Gesture::Tap: stroke(0, Kind::Up); break;
            case Gesture::Drag: stroke(between(kDragMovesMin, kDragMovesMax), Kind::Up); break;
            case Gesture::Hold: {
                const Vec2 at = point();
                add(Kind::Down, at);
                next_frame(between(kHoldFramesMin, kHoldFramesMax));
                add(Kind::Up, at);
                break;
            }
            case Gesture::SecondFinger: {
                // The first finger drags while a second lands, moves and lifts.
                const Vec2 first = point();
                add(Kind::Down, first);
                next_frame();
                stroke(between(1, 10), Kind::Up, kSecondFinger);
                next_frame();
                add(Kind::Move, first + Vec2{real(-30, 30), real(-30, 30)});
                next_frame();
                // Lifts at the landing point, not where the Move just took it.
                add(Kind::Up, first);
                break;
            }
            case Gesture::LeftDown: {
                // The first finger stays down through what follows (only the last gesture
                // leaves it down for good).
                const Vec2 at = point();
                add(Kind::Down, at);
                // Earlier gestures must lift finger 0, since the ones after them may press it
                // again.
                if (last) break;
                next_frame(between(1, kGapFramesMax));
                stroke(between(0, 3), Kind::Up, kSecondFinger);
                next_frame(between(1, kGapFramesMax));
                add(Kind::Up, at);
                break;
            }
            case Gesture::Cancel: stroke(between(0, 20), Kind::Cancel); break;
            case Gesture::Background:
                add(Kind::Background);
                if (percent(50)) stroke(between(0, 3), Kind::Up);  // touches while away
                // Without the stroke, no frame passes between leaving and coming back.
                add(Kind::Foreground);
                break;
            case Gesture::Back: add(Kind::Back); break;
            case Gesture::FastTaps: {
                const Vec2 at = point();
                for (int i = between(kFastTapsMin, kFastTapsMax); i > 0; --i) {
                    add(Kind::Down, at);
                    next_frame();
                    add(Kind::Up, at);
                    next_frame();
                }
                break;
            }
            case Gesture::kCount: break;
        }
    }

    std::mt19937_64& rng_;
    const BurstSettings& s_;
    long frame_;
    std::vector<TouchEvent> events_;
};

}  // namespace

std::vector<TouchEvent> MakeBurst(std::mt19937_64& rng, const BurstSettings& settings) {
    return BurstMaker(rng, settings).make();
}

// Expects a list that fails, and a test that copes with an Up whose Down was cut. Of 8 events
// where only the sixth matters, chunks of 4 leave the last four, chunks of 2 the fifth and sixth,
// chunks of 1 the sixth alone, after 9 tries. When tries run out, the shortest failing list so far
// comes back.
std::vector<TouchEvent> ShrinkEvents(std::vector<TouchEvent> events,
                                     const std::function<bool(const std::vector<TouchEvent>&)>& still_fails,
                                     int max_tries) {
    int tries = 0;
    for (size_t chunk = std::max<size_t>(1, events.size() / 2); chunk >= 1 && tries < max_tries;) {
        bool removed = false;
        for (size_t at = 0; at < events.size() && tries < max_tries;) {
            std::vector<TouchEvent> fewer;
            fewer.reserve(events.size());
            fewer.insert(fewer.end(), events.begin(), events.begin() + static_cast<long>(at));
            fewer.insert(fewer.end(), events.begin() + static_cast<long>(std::min(at + chunk, events.size())), events.end());
            ++tries;
            if (still_fails(fewer)) {
                events = std::move(fewer);
                removed = true;
            } else {
                // Moves on only after a miss; after a cut, the events that followed have slid down
                // to `at`.
                at += chunk;
            }
        }
        // A cut can make an earlier event droppable, so size 1 repeats until a whole pass removes
        // nothing. An empty list also ends here.
        if (chunk == 1 && !removed) break;
        if (!removed) chunk /= 2;
    }
    return events;
}
