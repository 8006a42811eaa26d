#include "eng/random.h"

#include <chrono>
#include <random>
#include <string>

#include "eng/log.h"

namespace eng::random {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 e(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return e;
}

}  // namespace

void seed(uint64_t s) { engine().seed(s); }

int uniform_int(int lo, int hi) {
    if (hi < lo) {
        // A reversed range still answers inside it.
        log::warn("random", "reversed range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
        std::swap(lo, hi);
    }
    return std::uniform_int_distribution<int>(lo, hi)(engine());
}

float uniform_float() {
    // generate_canonical may round up to 1.0f; keep the open end open.
    float f = std::generate_canonical<float, 24>(engine());
    return f < 1.0f ? f : 0.0f;
}

}  // namespace eng::random
