// The game's one random engine: seeded from the clock unless the host seeds it.
#pragma once

#include <cstdint>

namespace eng::random {

void seed(uint64_t seed);
int uniform_int(int lo, int hi);  // closed range [lo, hi]; a reversed range is swapped (logged)
float uniform_float();  // [0, 1)

}  // namespace eng::random
