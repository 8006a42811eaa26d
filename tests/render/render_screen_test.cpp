// Whole screens of the game: the picture and the scene graph agree. Every shown sprite's
// centre has that sprite's placeholder colour, unless something drawn above covers that
// point (worked out from the scene alone, not from the renderer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/nodes.h"
#include "player/frame_players.h"
#include "player/level_players.h"
#include "render/renderer.h"
#include "support/game_fixture.h"

namespace {

constexpr float kCoverMargin = 3;          // design units round a box that still count as covering
constexpr float kParticleReach = 60;       // design units round an emitter its cloud may reach
constexpr double kSmallestCheckedPixels = 8;  // boxes smaller than this on screen are not checked
constexpr int kColourTolerance = 3;

// Factors from 0 to 1 for each channel; the default of 1 leaves a colour unchanged.
struct Tint {
    double r = 1, g = 1, b = 1;
};

// Multiplies the node's own colour with that of each ancestor. A green of 128 on both child and
// parent gives 0.502 x 0.502, about 0.25.
Tint cascaded_tint(const eng::Node* node) {
    Tint p;
    for (const eng::Node* n = node; n; n = n->parent()) {
        p.r *= n->color().r / 255.0;
        p.g *= n->color().g / 255.0;
        p.b *= n->color().b / 255.0;
    }
    return p;
}

// Starts at the parent, because a clipping node cuts its children and not itself.
bool under_clipping(const eng::Node* node) {
    for (const eng::Node* n = node->parent(); n; n = n->parent())
        if (dynamic_cast<const eng::ClippingNode*>(n)) return true;
    return false;
}

// Testing in the node's own space makes the box upright again even if the node is turned. The
// margin is in that space too, so on a node shown at scale 2 a margin of 3 reaches 6 units in the
// world.
bool inside_box(const eng::Node* node, eng::Vec2 world, float margin) {
    const eng::Vec2 p = node->convert_to_node_space(world);
    const eng::Size s = node->content_size();
    return p.x >= -margin && p.y >= -margin && p.x <= s.width + margin && p.y <= s.height + margin;
}

// Might this node put paint on that world point?
bool may_cover(const eng::Node* node, eng::Vec2 world) {
    // All the tests below lean towards saying yes. A wrong yes only skips one sprite, while a
    // wrong no would report a disagreement where the picture is right.
    if (eng::Host::drawn_opacity(node) <= 0) return false;
    if (auto* label = dynamic_cast<const eng::Label*>(node)) {
        // The text block about the anchor, generously sized.
        const eng::Vec2 p = node->convert_to_node_space(world);
        const size_t lines = 1 + std::count(label->text().begin(), label->text().end(), '\n');
        // Takes the whole text as if it were on one line, which overstates the width of a text
        // with several. "Hi" at size 20 gives 2 x 20 x 0.7 + 3 = 31 units to each side of the
        // anchor.
        const float half_w = float(label->text().size()) * label->font_size() * 0.7f + kCoverMargin;
        const float half_h = float(lines) * label->font_size() * 1.3f + kCoverMargin;
        const eng::Vec2 a{label->anchor_point().x * label->content_size().width,
                          label->anchor_point().y * label->content_size().height};
        return std::fabs(p.x - a.x) <= half_w && std::fabs(p.y - a.y) <= half_h;
    }
    if (auto* shapes = dynamic_cast<const eng::DrawNode*>(node)) {
        const eng::Vec2 p = node->convert_to_node_space(world);
        // Tries the point and its eight neighbours one margin away, since covers answers for a
        // single point and has no margin of its own.
        for (float dx : {-kCoverMargin, 0.f, kCoverMargin})
            for (float dy : {-kCoverMargin, 0.f, kCoverMargin})
                if (shapes->covers(p + eng::Vec2{dx, dy})) return true;
        return false;
    }
    // Particles fly beyond any box of their node, so the distance from the emitter decides.
    if (dynamic_cast<const eng::ParticleSystem*>(node))
        return eng::Host::center_of(node).distance(world) <= kParticleReach;
    if (dynamic_cast<const eng::Sprite*>(node) || dynamic_cast<const eng::ProgressTimer*>(node) ||
        dynamic_cast<const eng::SkeletonNode*>(node))
        return inside_box(node, world, kCoverMargin);
    return false;  // plain nodes, layers, clipping nodes draw nothing themselves
}

// The count goes with the list because an empty list also results when every sprite was skipped.
struct Agreement {
    int checked = 0;
    std::vector<std::string> disagreements;
};

// Walks the shown nodes in draw order and compares the picture with each sprite whose colour at
// its centre can be foretold. Each early continue drops a sprite for which it cannot, so only
// those that pass them all are counted.
Agreement check_screen(const render::Image& image) {
    Agreement out;
    const eng::View* view = eng::director().view();
    // The engine's own statement of the draw order, shown nodes only.
    const std::vector<eng::Node*> nodes = eng::Host::drawn_nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        auto* sprite = dynamic_cast<eng::Sprite*>(nodes[i]);
        // Under a clipping node the stencil may hide the centre, and without a picture name there
        // is no placeholder colour to expect.
        if (!sprite || sprite->picture().empty() || under_clipping(sprite)) continue;
        // A translucent sprite mixes with whatever lies below it, so its own colour is not what
        // shows.
        if (eng::Host::drawn_opacity(sprite) < 255) continue;
        const Tint tint = cascaded_tint(sprite);
        const eng::Rect box = sprite->world_box();
        // Sizes are judged in device pixels: a box 5 units wide at a view scale of 1.2 is 6 pixels
        // and is skipped.
        if (box.size.width * view->scale_x() < kSmallestCheckedPixels ||
            box.size.height * view->scale_y() < kSmallestCheckedPixels)
            continue;
        const eng::Vec2 centre{box.mid_x(), box.mid_y()};
        const eng::Vec2 pixel = view->design_to_view(centre);
        // Sprites waiting outside the frame have no pixel to read; this has to come before the
        // call to image.pixel.
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= float(image.width()) || pixel.y >= float(image.height())) continue;
        bool covered = false;
        // The list runs from back to front, so only nodes after this one can lie over it.
        for (size_t j = i + 1; j < nodes.size() && !covered; ++j) covered = may_cover(nodes[j], centre);
        if (covered) continue;
        ++out.checked;
        const eng::Color3B fill = render::placeholder_colour(sprite->picture());
        // The tint is applied before rounding to whole channel values: 201 at a tint of 0.5 is
        // 100.5 and becomes 101.
        const eng::Color3B want{uint8_t(std::lround(fill.r * tint.r)), uint8_t(std::lround(fill.g * tint.g)),
                                uint8_t(std::lround(fill.b * tint.b))};
        const eng::Color4B got = image.pixel(int(pixel.x), int(pixel.y));
        if (std::abs(got.r - want.r) > kColourTolerance || std::abs(got.g - want.g) > kColourTolerance ||
            std::abs(got.b - want.b) > kColourTolerance)
            out.disagreements.push_back(sprite->picture() + " at (" + std::to_string(centre.x) + ", " +
                                        std::to_string(centre.y) + "): got " + std::to_string(got.r) + "," +
                                        std::to_string(got.g) + "," + std::to_string(got.b));
    }
    return out;
}

class ScreenAgreementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Game state lives in globals that outlast a host, so it is reset before the host starts
        // and again after it is gone.
        game_test::ResetGameGlobals();
        eng::HostOptions options;
        options.frame_size = game_test::kPhoneFrame;
        host_ = std::make_unique<eng::Host>(options);
        player_ = std::make_unique<Player>(*host_);
    }
    void TearDown() override {
        // The player was built on a reference to the host, so it has to go first.
        player_.reset();
        host_.reset();
        game_test::ResetGameGlobals();
    }
    // The minimum keeps a screen from passing merely because nearly all its sprites were skipped.
    void expect_agreement(const std::string& what, int at_least) {
        const render::Image image = renderer_.draw(eng::director());
        const Agreement a = check_screen(image);
        EXPECT_GE(a.checked, at_least) << what << ": too few sprites could be checked";
        for (const auto& d : a.disagreements) ADD_FAILURE() << what << ": " << d;
    }

    std::unique_ptr<eng::Host> host_;
    std::unique_ptr<Player> player_;
    render::Renderer renderer_;
};

TEST_F(ScreenAgreementTest, LevelMap) {
    Player& p = *player_;
    // Each stage starts from the screen the one before it reached, so a failure ends the test and
    // prints the player's own reason.
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    ASSERT_TRUE(PlayMainMenu(p)) << p.failure();
    ASSERT_TRUE(IsLevelMapOnScreen());
    p.wait(2);  // the buttons have come in
    expect_agreement("level map", 8);
}

TEST_F(ScreenAgreementTest, LevelMidStep) {
    constexpr int kLevel = 1;
    constexpr int kStepsIn = 8;  // the second part: the shoe's mud out, a tool in hand
    Player& p = *player_;
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    ASSERT_TRUE(PlayMainMenu(p)) << p.failure();
    ASSERT_TRUE(OpenLevelFromMap(p, kLevel)) << p.failure();
    int steps = 0;
    bool checked = false;
    // The sink runs while PlayLevel is still playing, so the frame is drawn in the middle of the
    // level.
    p.set_entry_sink([&](const PlayEntry& e) {
        // The order of the conditions matters: steps rises only for Step entries and only until
        // the check is done. The first seven return here, the eighth goes on, and later ones stop
        // at checked.
        if (e.kind != PlayEntry::Kind::Step || checked || ++steps < kStepsIn) return;
        checked = true;
        expect_agreement("level " + std::to_string(kLevel) + " at " + e.text, 8);
    });
    ASSERT_TRUE(PlayLevel(p, kLevel)) << p.failure();
    // Without this, a level with fewer than eight steps would pass with no frame compared.
    EXPECT_TRUE(checked) << "the level ended before its step " << kStepsIn;
}

}  // namespace
