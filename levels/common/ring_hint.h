// Ring hints: one ring of a scene's pool of pulsing rings ("INDICATION.png"), put on a target
// to show where the tool goes, and parked again when the target is done.
#pragma once

#include "app/globals.h"
#include "eng/node.h"

namespace kit {

struct RingPulse {
    eng::Vec2 at{};
    double delay = 0;          // before the ring fades in
    float scale = 1;           // the pulse goes to scale + grow and back to scale
    long long repeat = -1;     // pulses; -1: for as long as the scene lives
    double fade_seconds = 0.1;   // the fade in after the delay
    double pulse_seconds = 0.4;  // each half of a pulse
    float grow = 0.1f;
    eng::Vec2 parking = kParkingSpot;  // where the ring goes after the last pulse
};

// The pulse: put at `at` with the scale; delay; fade in; repeat [scale up, scale back];
// then invisible at the parking spot. Does not stop actions already running.
void Round1Indi1(eng::Node* ring, const RingPulse& pulse);

// Stops a ring: all its actions, opacity 0, at the parking spot.
void ParkRing(eng::Node* ring, eng::Vec2 parking = kParkingSpot);

}  // namespace kit
