// A child's burst of touches, made at random from a seed: taps, drags with many moves, long
// holds, a second finger, a finger left down, cancels, background and foreground, the back
// key, touches at and past the frame's edges, huge and non-finite points, fast repeated
// taps. The same seed makes the same burst.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "player/touch_file.h"

struct BurstSettings {
    double start = 0;           // simulated seconds of the first event
    int gestures_min = 3;       // gestures in one burst
    int gestures_max = 12;
    eng::Size design{1024, 768};  // the window, design units
};

std::vector<TouchEvent> MakeBurst(std::mt19937_64& rng, const BurstSettings& settings);

// Removes events while `still_fails` holds for what is left: halves, quarters and so on,
// then one at a time; at most `max_tries` calls of still_fails.
std::vector<TouchEvent> ShrinkEvents(std::vector<TouchEvent> events,
                                     const std::function<bool(const std::vector<TouchEvent>&)>& still_fails,
                                     int max_tries = 200);
