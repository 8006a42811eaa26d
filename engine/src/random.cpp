#include "eng/random.h"

#include <chrono>
#include <random>
#include <string>
#include <utility>

#include "eng/log.h"

namespace eng::random {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 e(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return e;
}

// The 128-bit product of two 64-bit words, in plain 64-bit arithmetic.
struct Product {
    uint64_t high, low;
};
Product multiply(uint64_t a, uint64_t b) {
    constexpr uint64_t kHalf = 0xffffffffu;
    const uint64_t ll = (a & kHalf) * (b & kHalf), lh = (a & kHalf) * (b >> 32);
    const uint64_t hl = (a >> 32) * (b & kHalf), hh = (a >> 32) * (b >> 32);
    const uint64_t middle = (ll >> 32) + (lh & kHalf) + (hl & kHalf);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & kHalf)};
}

// A value in [0, n), n > 0, each equally likely. Of the 2^64 draws, 2^64 mod n would
// give some values one extra chance; exactly those show as a low word below that
// remainder and are drawn again (rarely: fewer than n in 2^64).
uint64_t below(uint64_t n) {
    Product p = multiply(engine()(), n);
    if (p.low < n) {
        const uint64_t rejected = (0 - n) % n;  // 2^64 mod n
        while (p.low < rejected) p = multiply(engine()(), n);
    }
    return p.high;
}

// Bits of one draw that make a float of [0, 1): as many as a float's significand holds.
constexpr int kFloatBits = 24;
constexpr float kFloatStep = 1.0f / float(uint32_t(1) << kFloatBits);

}  // namespace

void seed(uint64_t s) { engine().seed(s); }

int uniform_int(int lo, int hi) {
    if (hi < lo) {
        // A reversed range still answers inside it.
        log::warn("random", "reversed range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
        std::swap(lo, hi);
    }
    // In 64 bits the span of any two ints fits, INT_MIN to INT_MAX included.
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    return int(int64_t(lo) + int64_t(below(span)));
}

float uniform_float() { return float(engine()() >> (64 - kFloatBits)) * kFloatStep; }

}  // namespace eng::random
