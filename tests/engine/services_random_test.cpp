#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "eng/log.h"
#include "eng/random.h"

namespace {

TEST(ServicesRandom, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> out;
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

TEST(ServicesRandom, FloatsStayBelowOne) {
    eng::random::seed(1);
    for (int i = 0; i < 100000; ++i) {
        const float f = eng::random::uniform_float();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
}

}  // namespace
