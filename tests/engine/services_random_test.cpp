/*
 * Checks the engine's seeded random generator: replay from a seed, closed integer ranges, floats
 * in [0, 1) and an even spread. The generator is one shared state behind free functions, so a test
 * that depends on exact values seeds first and then draws in a fixed order; an extra draw shifts
 * the ones after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "eng/log.h"
#include "eng/random.h"

namespace {

TEST(ServicesRandom, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> out;
        // The operands of + may be evaluated in either order, so which draw comes first is up to
        // the compiler. Comparing runs of this one lambda avoids depending on it.
        for (int i = 0; i < 20; ++i) out.push_back(float(eng::random::uniform_int(1, 1000)) + eng::random::uniform_float());
        return out;
    };
    eng::random::seed(42);
    const auto first = draw();
    eng::random::seed(42);
    EXPECT_EQ(draw(), first);
    eng::random::seed(43);
    EXPECT_NE(draw(), first);
}

TEST(ServicesRandom, IntsCoverTheClosedRange) {
    eng::random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = eng::random::uniform_int(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u) << "both ends of the range must come up";
}

TEST(ServicesRandom, EdgeRanges) {
    EXPECT_EQ(eng::random::uniform_int(5, 5), 5);
    EXPECT_EQ(eng::random::uniform_int(INT_MIN, INT_MIN), INT_MIN);
    int warnings = 0;
    eng::log::set_echo(false);
    eng::log::set_sink([&](eng::log::Priority, const std::string& tag, const std::string&) { warnings += tag == "random"; });
    for (int i = 0; i < 100; ++i) {
        const int v = eng::random::uniform_int(3, 1);  // reversed: still inside, and said so
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
    }
    eng::log::set_sink(nullptr);
    eng::log::set_echo(true);
    EXPECT_EQ(warnings, 100);
}

// The same seed must replay the same game on the phone: these draws are ours, not a C++
// library's, and must never change.
TEST(ServicesRandom, ASeedsFirstDrawsArePinned) {
    eng::random::seed(1);
    std::vector<int> dice, words;
    for (int i = 0; i < 6; ++i) dice.push_back(eng::random::uniform_int(1, 6));
    // The full int range holds 2^32 values, one more than the largest 32-bit unsigned number.
    for (int i = 0; i < 3; ++i) words.push_back(eng::random::uniform_int(INT_MIN, INT_MAX));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(eng::random::uniform_float());
    EXPECT_EQ(dice, (std::vector<int>{1, 1, 3, 1, 3, 6}));
    EXPECT_EQ(words, (std::vector<int>{-125618635, -1827830535, 299991219}));
    constexpr float kStep = 1.0f / 16777216;  // 2^-24
    // Each numerator is below 2^24 and the step is a power of two, so the products are exact and
    // == is fair.
    EXPECT_EQ(floats, (std::vector<float>{10657411 * kStep, 1500775 * kStep, 9331133 * kStep, 13248161 * kStep}));
}

// Each face of a die as likely as the others: a chi-square test at the 0.1 % level.
TEST(ServicesRandom, IntsAreEquallyLikely) {
    eng::random::seed(11);
    constexpr int kFaces = 6, kDraws = 60000;
    std::array<int, kFaces> count{};
    for (int i = 0; i < kDraws; ++i) ++count[size_t(eng::random::uniform_int(0, kFaces - 1))];
    double chi2 = 0;
    // Each face is expected 10000 times; a count of 10100 adds 100^2 / 10000 = 1.
    for (int c : count) chi2 += std::pow(c - kDraws / kFaces, 2) / (kDraws / kFaces);
    EXPECT_LT(chi2, 20.52) << "5 degrees of freedom";
}

TEST(ServicesRandom, FloatsStayBelowOne) {
    eng::random::seed(1);
    for (int i = 0; i < 100000; ++i) {
        const float f = eng::random::uniform_float();
        ASSERT_GE(f, 0.0f);
        // The top grid value is 1 - 2^-24; a finer fraction such as 0.99999999 would round to
        // 1.0f.
        ASSERT_LT(f, 1.0f);
        ASSERT_EQ(f * 16777216.0f, std::floor(f * 16777216.0f)) << "on the 2^-24 grid";
    }
}

}  // namespace
