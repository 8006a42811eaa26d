// Hand hints of the pointing hand: a glide from the tool to its target, a tap pulse in
// place, and stopping the hint when the player acts.
#pragma once

#include <optional>
#include <string>

#include "app/globals.h"
#include "eng/node.h"

namespace kit {

struct GlideHint {
    eng::Vec2 from{};
    eng::Vec2 to{};
    double delay = 0;          // wait before the first glide, hand invisible
    float scale = 1;
    long long repeat = -1;     // rounds; -1: for as long as the scene lives
    std::optional<float> rotation{};  // degrees; empty: rotation left as it is
    double glide_seconds = 1.0;     // the move to `to`
    double fade_seconds = 0.5;      // the fade out at `to`
    eng::Vec2 parking = kParkingSpot;  // where the hand goes after the last round
};

// The glide: place at from with the scale; delay; repeat [show, move to `to`, fade out,
// back to from]; then hidden at the parking spot. Does not stop actions already running.
void OneWayHandMove(eng::Node* hand, const GlideHint& hint);

struct TapHint {
    eng::Vec2 at{};
    double delay = 0;
    float scale = 1;           // the pulse goes to scale - shrink and back to scale
    long long repeat = -1;
    std::optional<float> rotation{};
    double pulse_seconds = 0.3;  // each half of a pulse
    float shrink = 0.1f;
};

// The tap pulse: place at `at`, invisible (scale unchanged); delay; show; repeat
// [scale to scale - shrink, scale back]. Stays where it is when done.
void HandTapEffect(eng::Node* hand, const TapHint& hint);

// A level's pointing hand with its timings, for the levels whose own hint calls give the
// place, wait, size and rounds by position (their OneWayHandMove and HandTapEffect).
struct PointingHand {
    eng::Node* hand = nullptr;
    double glide_seconds = 1.0;  // the glide's move to its target
    double fade_seconds = 0.5;   // the glide's fade out there
    double pulse_seconds = 0.3;  // each half of a tap pulse
    float shrink = 0.1f;         // the tap pulse's dip in scale
};

// The glide from `from` to `to`: rotation in degrees, delay in seconds, repeat in rounds
// (-1: for as long as the scene lives).
void GlideHand(const PointingHand& hand, eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale,
               int repeat);
// The tap pulse at `at`, in the same units.
void TapHand(const PointingHand& hand, eng::Vec2 at, float delay, float scale, int repeat, int rotation);

struct HintStop {
    bool park = true;          // move the hand to the parking spot (else it stays put)
    eng::Vec2 parking = kParkingSpot;
    std::string sound{};         // played on stop ("button_touch.mp3", "touch_.mp3"); empty: none
};

// Stops the running hint: all actions of the hand, opacity 0, parked if asked, sound.
void StopHandHint(eng::Node* hand, const HintStop& stop = {});

}  // namespace kit
