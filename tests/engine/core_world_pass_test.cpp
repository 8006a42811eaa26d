// The world transforms kept on the nodes: after every kind of change, through the frame's
// pass or a query in the middle of a frame, each equals the one worked out afresh from the
// chain, bit for bit; and a steady frame allocates nothing.
#include <bit>
#include <functional>

#include "core_fixture.h"
#include "eng/touch.h"
#include "tests/support/allocation_count.h"

namespace core_test {
namespace {

using eng::Affine;
using eng::Node;
using eng::Vec2;

namespace act = eng::act;

// The chain multiplied out afresh, parent first, as the engine has always done it.
Affine fresh_world(const Node& n) {
    return n.parent() ? fresh_world(*n.parent()).then_after(n.node_to_parent()) : n.node_to_parent();
}

bool same_bits(const Affine& l, const Affine& r) {
    const float lv[] = {l.a, l.b, l.c, l.d, l.tx, l.ty};
    const float rv[] = {r.a, r.b, r.c, r.d, r.tx, r.ty};
    for (int i = 0; i < 6; ++i)
        if (std::bit_cast<uint32_t>(lv[i]) != std::bit_cast<uint32_t>(rv[i])) return false;
    return true;
}

::testing::AssertionResult kept_is_fresh(const Node& n, const char* name) {
    const Affine kept = n.node_to_world();
    const Affine fresh = fresh_world(n);
    if (same_bits(kept, fresh)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": kept (" << kept.a << ", " << kept.b << ", " << kept.c << ", "
                                         << kept.d << ", " << kept.tx << ", " << kept.ty << ") but the chain gives ("
                                         << fresh.a << ", " << fresh.b << ", " << fresh.c << ", " << fresh.d << ", "
                                         << fresh.tx << ", " << fresh.ty << ")";
}

// scene > layer > top > middle > leaf, a second leaf beside the first, and a branch apart.
// Every node is off the origin, turned or scaled a little, so any stale transform shows.
class CoreWorldPass : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        layer = scene->add(eng::Layer::create());
        layer->set_scale_y(0.86f);
        top = layer->add(make({100, 120}, {60, 40}));
        middle = top->add(make({15, 5}, {30, 30}));
        middle->set_rotation(30);
        leaf = middle->add(make({7, -3}, {10, 10}));
        sibling = middle->add(make({-4, 9}, {10, 10}));
        apart = layer->add(make({600, 300}, {50, 50}));
        apart->set_scale(1.25f);
        frames(1);
    }
    static std::shared_ptr<Node> make(Vec2 at, eng::Size size) {
        auto n = Node::create();
        n->set_position(at);
        n->set_content_size(size);
        n->set_anchor_point({0.5f, 0.25f});
        return n;
    }
    void expect_all_fresh() {
        const struct {
            const char* name;
            const Node* node;
        } nodes[] = {{"layer", layer}, {"top", top},         {"middle", middle},
                     {"leaf", leaf},   {"sibling", sibling}, {"apart", apart}};
        for (const auto& n : nodes) EXPECT_TRUE(kept_is_fresh(*n.node, n.name));
    }

    eng::Layer* layer = nullptr;
    Node* top = nullptr;
    Node* middle = nullptr;
    Node* leaf = nullptr;
    Node* sibling = nullptr;
    Node* apart = nullptr;
};

TEST_F(CoreWorldPass, KeptTransformsFollowEveryKindOfChange) {
    std::shared_ptr<Node> held;  // a node taken out of the tree stays alive here
    const struct {
        const char* fault;
        std::function<void()> change;
    } cases[] = {
        {"a move is not seen", [&] { leaf->set_position(20, 30); }},
        {"a scale is not seen", [&] { leaf->set_scale(2); }},
        {"a scale in y only is not seen", [&] { middle->set_scale_y(0.5f); }},
        {"a turn is not seen", [&] { leaf->set_rotation(45); }},
        {"an anchor change is not seen", [&] { leaf->set_anchor_point({1, 1}); }},
        {"a new size is not seen (the anchor is a share of it)", [&] { leaf->set_content_size({40, 80}); }},
        {"placing by the origin is not seen", [&] { leaf->set_placed_by_origin(true); }},
        {"a change on an ancestor does not reach the leaves", [&] { top->set_position(300, 50); }},
        {"a change on the layer does not reach the leaves", [&] { layer->set_scale(0.5f); }},
        {"a new child is not placed under its parent", [&] { sibling->add(make({3, 3}, {5, 5})); }},
        {"a child asked for its place before it was added keeps that place", [&] {
             auto child = make({3, 3}, {5, 5});
             (void)child->node_to_world();
             sibling->add(child);
         }},
        {"a removed node keeps its old parent's transform", [&] {
             held = leaf->shared_from_this();
             leaf->remove_from_parent();
         }},
        {"a node moved to another parent keeps the old one's transform", [&] {
             held = leaf->shared_from_this();
             leaf->remove_from_parent();
             (void)held->node_to_world();
             apart->add_child(held);
         }},
        {"a query between two changes hides the second", [&] {
             top->set_position(250, 60);
             (void)leaf->node_to_world();
             middle->set_rotation(-60);
         }},
        {"a query on one leaf leaves its sibling behind", [&] {
             top->set_scale(1.5f);
             (void)leaf->node_to_world();
         }},
        {"a whole-frame-old query shows after a change above", [&] {
             (void)leaf->node_to_world();
             layer->set_position(-20, 40);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TearDown();
        SetUp();
        c.change();
        // Right away, as a touch handler asks, and again after the frame's pass.
        expect_all_fresh();
        if (held) {
            EXPECT_TRUE(kept_is_fresh(*held, "the taken node"));
        }
        frames(1);
        expect_all_fresh();
        for (const auto& child : sibling->children()) EXPECT_TRUE(kept_is_fresh(*child, "the new child"));
        if (held) {
            EXPECT_TRUE(kept_is_fresh(*held, "the taken node"));
        }
        held.reset();
    }
}

// The pass alone, with no query before it: each change is worked out by the frame.
TEST_F(CoreWorldPass, TheFramesPassAloneBringsEveryNodeUpToDate) {
    top->set_rotation(12);
    leaf->set_scale(3, 0.5f);
    apart->set_position(10, 10);
    frames(1);
    expect_all_fresh();
}

// A touch handler moves the branch above its node, then converts the touch in the same
// frame, before any pass: it must get the new place.
TEST_F(CoreWorldPass, ATouchHandlerThatMovesANodeConvertsAgainstTheNewPlace) {
    Vec2 converted{-1, -1};
    Vec2 expected{-2, -2};
    auto listener = eng::TouchListener::create();
    listener->on_began = [&](eng::Touch& t, eng::Event&) {
        (void)leaf->convert_to_node_space(t.location());  // kept from here
        top->set_position(top->x() + 40, top->y() - 25);
        converted = leaf->convert_to_node_space(t.location());
        expected = fresh_world(*leaf).inverse().apply(t.location());
        return true;
    };
    leaf->add_touch_listener(listener);
    host->touch_down({200, 150});
    host->step();
    EXPECT_EQ(converted, expected);
    host->touch_up({200, 150});
    host->step();
    expect_all_fresh();
}

// Nodes that moved and were freed in the same frame, from the middle of the pass's queue
// and with moved children of their own: the pass must not reach them (the sanitizer
// build sees any access).
TEST_F(CoreWorldPass, NodesFreedAfterTheyMovedAreLeftOutOfThePass) {
    Node* first = apart->add(make({1, 1}, {5, 5}));
    Node* second = apart->add(make({2, 2}, {5, 5}));
    Node* third = apart->add(make({3, 3}, {5, 5}));
    Node* grandchild = second->add(make({4, 4}, {5, 5}));
    frames(1);
    first->set_position(10, 10);
    grandchild->set_position(20, 20);
    second->set_position(30, 30);
    third->set_position(40, 40);
    second->remove_from_parent();
    first->remove_from_parent();
    frames(2);
    expect_all_fresh();
    EXPECT_TRUE(kept_is_fresh(*third, "the one left"));
}

// A frame of moving nodes and timers, once running, allocates nothing: the pass keeps no
// list of its own.
TEST_F(CoreWorldPass, ASteadyFrameAllocatesNothing) {
    top->run_action(act::repeat_forever(act::seq(act::move_by(0.5, {30, 0}), act::move_by(0.5, {-30, 0}))));
    leaf->run_action(act::repeat_forever(act::rotate_by(1, 90)));
    sibling->schedule("grow", [this](float) { sibling->set_scale(sibling->scale() * 1.01f); }, 0);
    frames(10);
    const long long before = allocation_count::so_far();
    frames(60);
    EXPECT_EQ(allocation_count::so_far() - before, 0);
    expect_all_fresh();
}

}  // namespace
}  // namespace core_test
