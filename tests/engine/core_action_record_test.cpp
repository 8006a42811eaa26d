// Running actions as records over one arena: churn, nested eases, handles, teardown.
#include <cstdlib>
#include <random>
#include <vector>

#include "core_fixture.h"

namespace core_test {
namespace {

using eng::Vec2;
namespace act = eng::act;

class CoreActionRecord : public CoreFixture {};

// Actions start, end and are stopped at random, also from inside closures and with
// chains long enough to spill, so the arena grows in mid-frame and is swept after most
// frames: each action must keep its own ops, start values and closure throughout.
TEST_F(CoreActionRecord, ChurnKeepsEachActionsOpsAndClosureItsOwn) {
    constexpr int kNodes = 40;
    constexpr int kFrames = 600;
    std::mt19937 rng(7);
    std::vector<eng::Node*> nodes;
    for (int j = 0; j < kNodes; ++j) nodes.push_back(add_node());
    std::vector<int> generation(kNodes, 0), ends(kNodes, 0), wrong(kNodes, 0);

    // Node j moves by j + 1 and then says so; a stale or misplaced closure is counted.
    std::function<void(int)> start = [&](int j) {
        eng::Node* n = nodes[size_t(j)];
        const int gen = ++generation[size_t(j)];
        const float from = n->x();
        const double seconds = std::uniform_int_distribution<int>(0, 20)(rng) / 60.0;
        std::vector<eng::Action> steps;
        for (int k = 0; k < j % 7; ++k) steps.push_back(act::delay(0));  // some chains spill
        steps.push_back(act::move_by(seconds, {float(j + 1), 0}));
        steps.push_back(act::call([&, j, gen, from, n] {
            if (gen != generation[size_t(j)] || n->x() != from + float(j + 1)) ++wrong[size_t(j)];
            ++ends[size_t(j)];
            if (j % 3 == 0) start(j);  // restarted from its own closure
        }));
        n->run_action(act::sequence(std::move(steps)));
    };

    for (int f = 0; f < kFrames; ++f) {
        for (int j = 0; j < kNodes; ++j) {
            eng::Node* n = nodes[size_t(j)];
            if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
                n->stop_all_actions();
                ++generation[size_t(j)];
            }
            if (!n->has_running_actions()) start(j);
        }
        frames(1);
    }
    for (int j = 0; j < kNodes; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(wrong[size_t(j)], 0);
        EXPECT_GT(ends[size_t(j)], 10);
    }
}

// An ease over an eased leg drives it through both curves, the outer one first; an ease
// over a chain leaves it uneased.
TEST_F(CoreActionRecord, NestedEasesComposeAndAnEaseOverAChainRunsUneased) {
    const eng::EaseCurve quad{eng::EaseKind::QuadIn}, sine{eng::EaseKind::SineOut};
    auto* nested = add_node();
    nested->run_action(act::eased(quad, act::eased(sine, act::move_to(1, {1000, 0}))));
    auto* chain = add_node();
    chain->run_action(act::eased(quad, act::seq(act::move_by(1, {1000, 0}))));
    frames(30);
    EXPECT_NEAR(nested->x(), 1000 * eng::ease(sine, eng::ease(quad, 0.5f)), 1e-3);
    EXPECT_NEAR(chain->x(), 500, 1e-3);
    EXPECT_NEAR(act::eased(quad, act::eased(sine, act::move_to(1, {}))).duration(), 1, 1e-12);
}

// A handle names its own action only: once that action is over, tagging or stopping
// through it touches nothing else.
TEST_F(CoreActionRecord, AHandleTagsAndStopsItsOwnActionOnly) {
    auto* node = add_node();
    auto* other = add_node();
    const eng::RunningAction short_one = node->run_action(act::move_by(0.1, {10, 0}));
    frames(10);
    ASSERT_FALSE(node->has_running_actions());
    const eng::RunningAction long_one = node->run_action(act::move_by(1, {10, 0}));
    short_one.set_tag(5);
    node->stop_action_by_tag(5);
    node->stop_action(short_one);
    other->stop_action(long_one);
    EXPECT_EQ(node->running_action_count(), 1u) << "only an ended action was named";
    long_one.set_tag(6);
    node->stop_action_by_tag(6);
    EXPECT_EQ(node->running_action_count(), 0u);
    EXPECT_FALSE(eng::RunningAction()) << "an empty handle names nothing";
    EXPECT_FALSE(node->run_action(eng::Action())) << "an empty recipe does not run";
}

// A process that ends with actions still running, one of them held by a closure only,
// tears the director down without touching freed lists.
TEST_F(CoreActionRecord, TheProcessEndsCleanlyWithActionsRunning) {
#ifdef LUMBRISK_UNDER_EMULATOR
    GTEST_SKIP() << "a death test starts the test program anew, which the emulator cannot";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* node = add_node();
            auto loose = eng::Node::create();  // outside the scene, held by the closure
            loose->run_action(act::repeat_forever(act::delay(1)));
            node->run_action(act::seq(act::delay(100), act::call([loose] { loose->set_visible(false); })));
            node->run_action(act::repeat_forever(act::move_by(1, {1, 0})));
            frames(3);
            loose.reset();
            scene.reset();  // the director holds the last of the scene
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace core_test
