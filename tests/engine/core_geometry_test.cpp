// Boxes, transforms, drawing order and the edge rule of rectangles.
#include <cmath>
#include <functional>

#include "core_fixture.h"
#include "eng/sprite.h"

namespace core_test {
namespace {

using eng::Rect;
using eng::Vec2;

constexpr float kTol = 1e-3f;

void expect_rect_near(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.min_x(), want.min_x(), kTol);
    EXPECT_NEAR(got.min_y(), want.min_y(), kTol);
    EXPECT_NEAR(got.size.width, want.size.width, kTol);
    EXPECT_NEAR(got.size.height, want.size.height, kTol);
}

TEST(CoreRect, EdgeRuleIsInclusiveEverywhere) {
    const Rect box(10, 20, 30, 40);  // x 10..40, y 20..60
    struct Case {
        const char* fault;
        Vec2 p;
        bool inside;
    } cases[] = {
        {"left edge left out", {10, 30}, true},
        {"right edge left out", {40, 30}, true},
        {"bottom edge left out", {20, 20}, true},
        {"top edge left out", {20, 60}, true},
        {"corner left out", {40, 60}, true},
        {"just outside taken in", {40.01f, 30}, false},
        {"below taken in", {20, 19.99f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(box.contains(c.p), c.inside);
    }
}

// A node of scale 0 (or with no width or no height) has a box with no area: a touch on
// its very point is no touch on it.
TEST(CoreRect, BoxWithNoAreaHoldsNoPoint) {
    struct Case {
        const char* fault;
        Rect box;
        Vec2 p;
    } cases[] = {
        {"a zero-size box took its own point", Rect(25, 25, 0, 0), {25, 25}},
        {"a box with no width took a point on its line", Rect(25, 20, 0, 40), {25, 30}},
        {"a box with no height took a point on its line", Rect(10, 25, 30, 0), {20, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_FALSE(c.box.contains(c.p));
    }
    auto node = eng::Node::create();
    node->set_content_size({100, 60});
    node->set_position({300, 200});
    node->set_scale(0);
    EXPECT_FALSE(node->bounding_box().contains(node->position())) << "a node of scale 0 took a touch";
    node->set_scale(0.01f);
    EXPECT_TRUE(node->bounding_box().contains(node->position())) << "a node that has begun to grow takes it";
}

TEST(CoreRect, ZeroSizeBoxAtAPointIsHitAndTouchingBoxesIntersect) {
    const Rect box(10, 20, 30, 40);
    struct Case {
        const char* fault;
        Rect other;
        bool hit;
    } cases[] = {
        {"zero-size probe on the edge misses", Rect(40, 60, 0, 0), true},
        {"zero-size probe inside misses", Rect(25, 25, 0, 0), true},
        {"box touching the right edge misses", Rect(40, 0, 5, 100), true},
        {"box touching the top edge misses", Rect(0, 60, 100, 5), true},
        {"box apart counts as hit", Rect(40.5f, 0, 5, 100), false},
        {"zero-size probe outside counts as hit", Rect(9.9f, 25, 0, 0), false},
        {"box at NaN meets everything", Rect(std::nanf(""), std::nanf(""), 10, 10), false},
        {"box of NaN size meets everything", Rect(15, 25, std::nanf(""), 5), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(box.intersects(c.other), c.hit);
        EXPECT_EQ(c.other.intersects(box), c.hit);
    }
}

class CoreGeometry : public CoreFixture {};

// The banner squeeze: a level layer scaled 0.86 vertically about its bottom centre.
TEST_F(CoreGeometry, BoxOfRotatedScaledChildUnderSqueezedParent) {
    auto layer = scene->add(eng::Layer::create());
    layer->set_anchor_point({0.5f, 0});
    layer->set_scale_y(0.86f);
    auto child = eng::Node::create();
    child->set_content_size({100, 50});
    child->set_anchor_point({0.5f, 0.5f});
    child->set_position(300, 400);
    child->set_rotation(90);
    child->set_scale(2);
    layer->add(child);

    // Turned a quarter: 100 wide, 200 tall about (300, 400), in the layer's space.
    expect_rect_near(child->bounding_box(), Rect(250, 300, 100, 200));
    // The squeeze keeps x and scales y from the bottom edge.
    expect_rect_near(child->world_box(), Rect(250, 300 * 0.86f, 100, 200 * 0.86f));
    // The layer's own box is in the scene's space: squeezed too, still at the bottom.
    expect_rect_near(layer->bounding_box(), Rect(0, 0, 1024, 768 * 0.86f));
}

TEST_F(CoreGeometry, WorldToNodeToWorldRoundTripThroughTheChain) {
    auto layer = scene->add(eng::Layer::create());
    layer->set_anchor_point({0.5f, 0});
    layer->set_scale_y(0.86f);
    auto mid = eng::Node::create();
    mid->set_position(200, 100);
    mid->set_rotation(30);
    mid->set_scale(-1.5f, 0.5f);  // mirrored
    mid->set_content_size({80, 40});
    mid->set_anchor_point({0.25f, 0.75f});
    auto leaf = eng::Sprite::create_empty();
    leaf->set_content_size({10, 10});
    leaf->set_position(33, -7);
    leaf->set_rotation(-75);
    layer->add(mid)->add(leaf);

    for (Vec2 world : {Vec2{0, 0}, Vec2{512, 384}, Vec2{1024, 768}, Vec2{-50, 900}}) {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y);
        const Vec2 local = leaf->convert_to_node_space(world);
        const Vec2 back = leaf->convert_to_world_space(local);
        EXPECT_NEAR(back.x, world.x, 0.01f);
        EXPECT_NEAR(back.y, world.y, 0.01f);
    }
    // And the node's own origin lands where its parent chain says.
    const Vec2 in_mid = mid->node_to_parent().apply(leaf->node_to_parent().apply({0, 0}));
    const Vec2 in_world = leaf->convert_to_world_space({0, 0});
    EXPECT_NEAR(in_world.x, in_mid.x, 0.01f);
    EXPECT_NEAR(in_world.y, in_mid.y * 0.86f, 0.01f);
}

// World transforms are kept between queries; every change to any node up the chain
// must show in the next query.
TEST_F(CoreGeometry, WorldTransformFollowsEveryChangeUpTheChain) {
    auto* top = add_node({100, 100}, {50, 50});
    auto* middle = top->add(eng::Node::create());
    auto leaf_made = eng::Node::create();
    eng::Node* leaf = middle->add(leaf_made);
    leaf->set_position(10, 0);
    auto other = eng::Node::create();
    other->set_position(500, 0);
    scene->add(other);
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"the top moves", [&] { top->set_position(200, 100); }},
        {"the middle turns", [&] { middle->set_rotation(90); }},
        {"the middle turns back by -0", [&] { middle->set_rotation(-0.0f); }},
        {"the top scales", [&] { top->set_scale(2); }},
        {"the top scales in y only", [&] { top->set_scale_y(3); }},
        {"the top's anchor moves", [&] { top->set_anchor_point({0.5f, 0.5f}); }},
        {"the top's size changes", [&] { top->set_content_size({80, 20}); }},
        {"the top is placed by its origin", [&] { top->set_placed_by_origin(true); }},
        {"the leaf moves to another parent", [&] {
             auto keep = leaf->shared_from_this();
             middle->remove_child(leaf);
             other->add_child(keep);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        (void)leaf->convert_to_world_space({0, 0});  // kept from here
        c.apply();
        // What the chain gives worked out afresh, leaf first.
        eng::Affine fresh = leaf->node_to_parent();
        for (const eng::Node* p = leaf->parent(); p; p = p->parent()) fresh = p->node_to_parent().then_after(fresh);
        const Vec2 got = leaf->convert_to_world_space({0, 0});
        EXPECT_NEAR(got.x, fresh.apply({0, 0}).x, 1e-3f);
        EXPECT_NEAR(got.y, fresh.apply({0, 0}).y, 1e-3f);
    }
}

TEST_F(CoreGeometry, LayerIsPlacedByOriginYetScalesAboutItsAnchor) {
    auto layer = scene->add(eng::Layer::create());
    EXPECT_EQ(layer->content_size(), (eng::Size{1024, 768}));
    layer->set_position(10, 20);
    // Unscaled, the origin sits on the position whatever the anchor.
    EXPECT_NEAR(layer->convert_to_world_space({0, 0}).x, 10, kTol);
    EXPECT_NEAR(layer->convert_to_world_space({0, 0}).y, 20, kTol);
    layer->set_position(0, 0);
    layer->set_scale(0.5f);
    // Scaled about the centre (anchor 0.5, 0.5): the origin moves to a quarter in.
    const Vec2 origin = layer->convert_to_world_space({0, 0});
    EXPECT_NEAR(origin.x, 256, kTol);
    EXPECT_NEAR(origin.y, 192, kTol);
    // A plain node puts its anchor on the position instead.
    auto node = eng::Node::create();
    node->set_content_size({100, 100});
    node->set_anchor_point({0.5f, 0.5f});
    node->set_position(10, 20);
    expect_rect_near(node->bounding_box(), Rect(-40, -30, 100, 100));
}

TEST_F(CoreGeometry, HiddenAndTransparentNodesKeepTheirBox) {
    auto sprite = eng::Sprite::create_empty();
    sprite->set_content_size({40, 20});
    sprite->set_position(100, 100);
    const Rect before = sprite->bounding_box();
    sprite->set_visible(false);
    sprite->set_opacity(0);
    EXPECT_EQ(sprite->bounding_box(), before);
}

TEST_F(CoreGeometry, NegativeScaleMirrorsTheBoxAboutTheAnchor) {
    auto node = eng::Node::create();
    node->set_content_size({100, 40});
    node->set_anchor_point({0, 0});
    node->set_position(500, 0);
    node->set_scale_x(-1);
    expect_rect_near(node->bounding_box(), Rect(400, 0, 100, 40));
}

TEST_F(CoreGeometry, ChildrenDrawByLocalOrderThenArrival) {
    auto parent = add_node();
    auto named = [&](const char* name, int order) {
        auto n = eng::Node::create();
        n->set_name(name);
        parent->add_child(n, order);
        return n.get();
    };
    named("a0", 0);
    auto* b1 = named("b1", 1);
    named("c0", 0);
    named("d-1", -1);
    auto names = [&] {
        std::string out;
        for (const auto& c : parent->children()) out += c->name() + " ";
        return out;
    };
    EXPECT_EQ(names(), "d-1 a0 c0 b1 ");
    // Reordered to an equal order, a node arrives anew and goes after its equals.
    b1->set_local_order(0);
    EXPECT_EQ(names(), "d-1 a0 c0 b1 ");
    parent->reorder_child(parent->children()[1].get(), 0);  // a0 again
    EXPECT_EQ(names(), "d-1 c0 b1 a0 ");
    // Set to the order it has (a tool does so on every move), a node stays where it is.
    b1->set_local_order(0);
    EXPECT_EQ(names(), "d-1 c0 b1 a0 ");
    // A new order moves it alone among its new equals.
    b1->set_local_order(-1);
    EXPECT_EQ(names(), "d-1 b1 c0 a0 ");
}

TEST_F(CoreGeometry, OpacityAndTagReadBackExactly) {
    auto node = add_node();
    EXPECT_EQ(node->tag(), -1);
    for (uint8_t o : {uint8_t(255), uint8_t(254), uint8_t(253), uint8_t(250), uint8_t(0)}) {
        node->set_opacity(o);
        EXPECT_EQ(node->opacity(), o);
    }
    // A fade lands exactly on its state value.
    node->set_opacity(0);
    node->run_action(eng::act::fade_to(0.3, 253));
    frames(18);
    EXPECT_EQ(node->opacity(), 253);
}

TEST_F(CoreGeometry, RemovedNodeLeavesTheTreeAndIsNotRunning) {
    auto parent = add_node();
    auto child = eng::Node::create();
    auto* raw = parent->add(child);
    EXPECT_TRUE(raw->is_running());
    EXPECT_EQ(raw->scene(), scene.get());
    raw->remove_from_parent();
    EXPECT_FALSE(child->is_running());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(parent->children().empty());
    // It can be added again.
    parent->add(child);
    EXPECT_TRUE(child->is_running());
}

}  // namespace
}  // namespace core_test
