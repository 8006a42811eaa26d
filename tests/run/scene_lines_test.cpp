// The transcript's scene lines: what each kind of node shows, rounded so that the same
// scene reads the same everywhere, with the chain of parents counted in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core_fixture.h"
#include "eng/host.h"
#include "eng/nodes.h"
#include "eng/ui.h"
#include "player/scene_lines.h"

namespace {

// A bare engine with a running scene on the 1024 x 768 design space.
class SceneLines : public core_test::CoreFixture {};

// One row of the table below. `make` is a function rather than a ready node, so each node is built
// in the loop, under its row's trace, and is let go before the next row.
struct LineCase {
    const char* fault;  // what a wrong line would hide or invent
    std::function<std::shared_ptr<eng::Node>()> make;
    const char* line;
};

// `set` gets the sprite by its own type, so sprite-only setters such as set_flipped_x can be
// called before the pointer is returned as a plain node.
std::shared_ptr<eng::Node> Picture(const char* picture, std::function<void(eng::Sprite&)> set) {
    auto s = eng::Sprite::create(picture);
    set(*s);
    return s;
}

// These nodes have no parent, so each line shows the node's own values alone. Rounding comes
// before the test for a default: a turn of 360.2 comes down to 0 and drops out, while -30 is
// brought into the positive range as 330.
TEST_F(SceneLines, EachNodeReadsAsItIsDrawn) {
    const LineCase cases[] = {
        {"defaults are left out", [] { return Picture("bell.png", [](eng::Sprite& s) { s.set_position(10, 20); }); },
         "picture bell.png (10, 20)"},
        {"a tiny negative place prints -0",
         [] { return Picture("bell.png", [](eng::Sprite& s) { s.set_position(-0.2f, -0.4f); }); },
         "picture bell.png (0, 0)"},
        {"scale to a hundredth, never -0.00",
         [] { return Picture("bell.png", [](eng::Sprite& s) { s.set_scale(-0.004f, 0.456f); }); },
         "picture bell.png (0, 0) scale 0.00 x 0.46"},
        {"a mirrored picture", [] { return Picture("bell.png", [](eng::Sprite& s) { s.set_scale(-0.7f, 0.8f); }); },
         "picture bell.png (0, 0) scale -0.70 x 0.80"},
        {"a whole turn is no turn",
         [] { return Picture("bell.png", [](eng::Sprite& s) { s.set_rotation(360.2f); }); }, "picture bell.png (0, 0)"},
        {"a turn back reads as its angle",
         [] { return Picture("bell.png", [](eng::Sprite& s) { s.set_rotation(-30); }); }, "picture bell.png (0, 0) rot 330"},
        {"faded, tinted, flipped",
         [] {
             return Picture("bell.png", [](eng::Sprite& s) {
                 // Opacity reads as the raw 0 to 255 value, after the place; the flip and the tint
                 // belong to the picture and come before it.
                 s.set_opacity(128);
                 s.set_color({255, 0, 0});
                 s.set_flipped_x(true);
             });
         },
         "picture bell.png flipped x tint (255, 0, 0) (0, 0) opacity 128"},
        {"an empty sprite", [] { return eng::Sprite::create_empty(); }, "picture (no picture) (0, 0)"},
        {"a label's text, quoted",
         [] { return eng::Label::create_with_ttf("say \"hi\"\nnow", "font.ttf", 20); }, "label \"say \\\"hi\\\"\\nnow\" (0, 0)"},
        {"a meter's fill",
         [] {
             auto bar = eng::ProgressTimer::create(eng::Sprite::create("fill.png"));
             bar->set_type(eng::ProgressTimer::Type::Bar);
             bar->set_percentage(42.4f);
             return bar;
         },
         "bar fill.png 42% (0, 0)"},
        {"dust left on after it stopped",
         [] {
             auto dust = eng::ParticleSystem::create("dust.plist");
             dust->stop_system();
             return dust;
         },
         "particles dust.plist stopped (0, 0)"},
        {"what a drawing holds",
         [] {
             auto d = eng::DrawNode::create();
             // Only the counts reach the line; the dot's radius of 5 and its colour do not.
             d->draw_dot({0, 0}, 5, {});
             return d;
         },
         "drawing 1 dots, 0 segments (0, 0)"},
        {"a clip's stencil",
         [] {
             // The stencil is passed to create, not added as a child, so the clip's own line has
             // to describe it.
             auto clip = eng::ClippingNode::create(eng::Sprite::create("mask.png"));
             clip->set_inverted(true);
             return clip;
         },
         "clip by picture mask.png inverted (0, 0)"},
        {"the animation a character plays",
         [] {
             auto bear = eng::SkeletonNode::create("bear.json", "bear.atlas");
             bear->set_animation(0, "wave", true);
             return bear;
         },
         "skeleton bear.json wave loop (0, 0)"},
        {"a disabled button", [] {
             auto b = eng::ui::Button::create("next.png");
             b->set_enabled(false);
             return b;
         }, "button next.png disabled (0, 0)"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.fault);
        auto node = c.make();
        // The anchor shifts a node by a fraction of its size, so a size of zero keeps picture and
        // font measurements out of the expected places. This must follow `make`, which builds the
        // node.
        node->set_anchor_point({0.5f, 0.5f});
        node->set_content_size({});  // the anchor is the position
        EXPECT_EQ(DescribeDrawnNode(*node), c.line);
    }
}

// The bell's line must combine its own values with the holder's, two levels up, through a clip
// that has no place, scale or turn of its own.
TEST_F(SceneLines, ParentsMoveScaleTurnFadeAndClipTheirChildren) {
    auto* holder = scene->add(eng::Node::create());
    holder->set_position(100, 50);
    holder->set_scale(2);
    holder->set_rotation(90);
    holder->set_opacity(51);
    auto* clip = holder->add(eng::ClippingNode::create(eng::DrawNode::create()));
    auto* bell = clip->add(eng::Sprite::create("bell.png"));
    bell->set_content_size({});
    bell->set_position(10, 0);
    // Half of the holder's scale of 2 is 1, the default, so the bell's line has no scale although
    // both nodes set one.
    bell->set_scale(0.5f);
    // Opacities multiply as fractions of 255: 128 x 51 / 255 = 25.6, which reads as 26.
    bell->set_opacity(128);
    // Degrees clockwise with y up: (10, 0) turned a quarter clockwise and doubled is (0, -20).
    EXPECT_EQ(DescribeDrawnNode(*bell), "picture bell.png (100, 30) rot 90 opacity 26 clipped");
    EXPECT_EQ(DescribeDrawnNode(*clip), "clip by drawing 0 dots, 0 segments (100, 50) scale 2.00 rot 90 opacity 51")
        << "a clip is not clipped by itself";
}

// A child with a negative order is drawn before its parent, so back.png comes above the "node"
// line yet keeps the deeper indent, two spaces per level.
TEST_F(SceneLines, TheSceneIsListedInDrawOrderIndentedByDepth) {
    auto* holder = scene->add(eng::Node::create());
    // The front picture is added first on purpose: a listing in order of adding, not of drawing,
    // would fail here.
    holder->add(eng::Sprite::create("front.png"), 1)->set_content_size({});
    holder->add(eng::Sprite::create("back.png"), -1)->set_content_size({});
    // The hidden sprite stays in the tree but must give no line.
    scene->add(eng::Sprite::create("hidden.png"))->set_visible(false);
    const std::vector<std::string> expected = {
        "scene (512, 384)", "    picture back.png (0, 0)", "  node (0, 0)", "    picture front.png (0, 0)"};
    EXPECT_EQ(DrawnSceneLines(), expected);
}

// In `changes`, "- " marks a line found only before and "+ " one found only after.
struct ChangeCase {
    const char* fault;
    std::vector<std::string> before, after, changes;
};

// The comparison works on plain strings, so no engine is set up. Order counts as well as content:
// when x goes from first to last, a and b are kept as unchanged and x alone is reported, once as
// gone and once as come.
TEST(SceneChanges, OnlyWhatChangedInListingOrder) {
    const ChangeCase cases[] = {
        {"no change, no lines", {"a", "b"}, {"a", "b"}, {}},
        {"a moved node is a line gone and a line come", {"a", "b (1, 1)", "c"}, {"a", "b (2, 1)", "c"},
         {"- b (1, 1)", "+ b (2, 1)"}},
        {"a node shown and one hidden", {"a", "b", "c"}, {"a", "c", "d"}, {"- b", "+ d"}},
        {"a node drawn later now", {"x", "a", "b"}, {"a", "b", "x"}, {"- x", "+ x"}},
        {"from nothing", {}, {"a"}, {"+ a"}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(SceneChanges(c.before, c.after), c.changes);
    }
}

}  // namespace
