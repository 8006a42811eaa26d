#include "eng/random.h"

#include <chrono>
#include <random>

namespace eng::random {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 e(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return e;
}

}  // namespace

void seed(uint64_t s) { engine().seed(s); }

int uniform_int(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);  // a reversed range still answers inside it
    return std::uniform_int_distribution<int>(lo, hi)(engine());
}

float uniform_float() {
    // generate_canonical may round up to 1.0f; keep the open end open.
    float f = std::generate_canonical<float, 24>(engine());
    return f < 1.0f ? f : 0.0f;
}

}  // namespace eng::random
