// The game's one random engine: seeded from the clock unless the host seeds it.
//
// A seed replays the same draws on every platform: the engine is the standard 64-bit
// Mersenne Twister (its output is fixed by the C++ standard), and the ranges are drawn by
// our own code rather than by the standard distributions, whose algorithms differ between
// C++ libraries.
#pragma once

#include <cstdint>

namespace eng::random {

void seed(uint64_t seed);
// Closed range [lo, hi], every value equally likely (no modulo bias): the high word of
// draw * (hi - lo + 1), redrawing the few low words that would favour some values
// (Lemire's multiply-and-reject method). A reversed range is swapped (logged).
int uniform_int(int lo, int hi);
// [0, 1) on a grid of 2^-24: the top 24 bits of one draw, so every float of the grid is
// equally likely and 1 never comes up.
float uniform_float();

}  // namespace eng::random
