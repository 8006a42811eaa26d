// The renderer on small scenes: each row builds a scene and reads colours back at design
// points; a row names the fault it catches.
#include <cstring>
#include <ostream>
#include <functional>
#include <vector>

#include "render_fixture.h"

namespace render_test {
namespace {

struct Expect {
    eng::Vec2 at;          // design point
    eng::Color3B colour;   // what the picture shows there
};

// The table is built during static initialisation, before any host exists. Both the scene and the
// expected colours are therefore callables, run inside the test body when the fixture is up.
struct PixelCase {
    // Becomes the test's name in the instantiation below, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(eng::Scene&)> build;
    std::function<std::vector<Expect>()> expect;  // colours are made once the pictures are known
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in PixelCase's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

// For pictures that have only a registered size and no file. The rows with halves.png, which does
// exist in the asset folder, expect kRed and kBlue instead.
eng::Color3B colour_of(const char* picture) { return render::placeholder_colour(picture); }

// What a colour becomes when drawn at opacity f over the black background, where blending is a
// plain product. Adding 0.5 rounds to nearest: a channel of 200 at 128/255 is 100.39, plus 0.5 is
// cut to 100. f must lie between 0 and 1 or the channel no longer fits in a byte.
eng::Color3B scaled(eng::Color3B c, double f) {
    return {uint8_t(c.r * f + 0.5), uint8_t(c.g * f + 0.5), uint8_t(c.b * f + 0.5)};
}

// The position is in the parent's space, not the scene's. The added sprite is returned so that a
// row can go on to fade, turn or flip it in the same expression.
eng::Sprite* add_sprite(eng::Node& parent, const char* picture, eng::Vec2 at, int z = 0) {
    auto s = eng::Sprite::create(picture);
    s->set_position(at);
    return parent.add(s, z);
}

constexpr eng::Color3B kRed{255, 0, 0};
constexpr eng::Color3B kBlue{0, 0, 255};
constexpr eng::Vec2 kMid{100, 50};

// The disc has radius 15 about (100, 50), while big.png covers 50 to 150 across and 0 to 100 up. A
// probe at (130, 50) is thus inside the picture but outside the disc, and changes between picture
// and black with the inverted flag. The clipping node is not moved, so stencil and child share the
// scene's coordinates.
eng::ClippingNode* add_round_clip(eng::Scene& s, bool inverted) {
    auto stencil = eng::DrawNode::create();
    stencil->draw_dot(kMid, 15, {1, 1, 1, 1});
    auto clip = eng::ClippingNode::create(stencil);
    clip->set_inverted(inverted);
    auto* c = s.add(clip);
    add_sprite(*c, "big.png", kMid);
    return c;
}

// Percent runs from 0 to 100. The midpoint and the change rate keep their defaults here, so a bar
// row has to set its own on the returned timer.
eng::ProgressTimer* add_timer(eng::Scene& s, const char* picture, eng::ProgressTimer::Type type, float percent) {
    auto timer = eng::ProgressTimer::create(eng::Sprite::create(picture));
    timer->set_type(type);
    timer->set_percentage(percent);
    timer->set_position(kMid);
    return s.add(timer);
}

// Design points count upwards from the lower left. A 40 x 20 picture at kMid covers 80 to 120
// across and 40 to 60 up, so (84, 44) is inside it and (76, 50) outside. Probes keep a few units
// away from edges, where smoothing would mix colours. For the radial row, three quarters swept
// clockwise from the top leave only the upper left quarter black, which is where (90, 55) lies.
const PixelCase kPixelCases[] = {
    {"SpriteBoxAtItsPlace_NotShiftedByAnchorOrScale",
     [](eng::Scene& s) { add_sprite(s, "box.png", kMid); },
     [] { return std::vector<Expect>{{kMid, colour_of("box.png")}, {{84, 44}, colour_of("box.png")},
                                     {{117, 44}, colour_of("box.png")}, {{76, 50}, kBlack}, {{124, 50}, kBlack},
                                     {{100, 63}, kBlack}, {{100, 37}, kBlack}}; }},
    {"HalfOpacity_BlendsOverWhatIsBelow",
     [](eng::Scene& s) { add_sprite(s, "box.png", kMid)->set_opacity(128); },
     [] { return std::vector<Expect>{{kMid, scaled(colour_of("box.png"), 128.0 / 255)}}; }},
    {"OpacityCascades_FromAFadedParent",
     [](eng::Scene& s) {
         // The child keeps its own full opacity, so the faded colour can come only from the
         // parent. A renderer that read just the sprite's own value would show the full colour.
         auto* parent = s.add(eng::Node::create());
         parent->set_opacity(128);
         add_sprite(*parent, "box.png", kMid);
     },
     [] { return std::vector<Expect>{{kMid, scaled(colour_of("box.png"), 128.0 / 255)}}; }},
    {"TintMultipliesThePicture",
     [](eng::Scene& s) { add_sprite(s, "halves.png", kMid)->set_color({255, 0, 0}); },
     [] { return std::vector<Expect>{{{90, 50}, kRed}, {{110, 50}, kBlack}}; }},
    {"Rotated90_TurnsClockwise_LeftHalfGoesUp",
     [](eng::Scene& s) { add_sprite(s, "halves.png", kMid)->set_rotation(90); },
     [] { return std::vector<Expect>{{{100, 58}, kRed}, {{100, 42}, kBlue}, {{115, 50}, kBlack}, {{85, 50}, kBlack}}; }},
    {"FlippedX_MirrorsThePicture",
     [](eng::Scene& s) { add_sprite(s, "halves.png", kMid)->set_flipped_x(true); },
     [] { return std::vector<Expect>{{{90, 50}, kBlue}, {{110, 50}, kRed}}; }},
    {"FlippedY_KeepsLeftAndRight",
     [](eng::Scene& s) { add_sprite(s, "halves.png", kMid)->set_flipped_y(true); },
     [] { return std::vector<Expect>{{{90, 50}, kRed}, {{110, 50}, kBlue}}; }},
    {"UnderScaledRotatedParent_ChildFollowsBoth",
     [](eng::Scene& s) {
         // The child's offset (10, 0) doubles to (20, 0), then a clockwise quarter turn makes it
         // (0, -20), which puts the centre at (100, 30). The black probe at (120, 50) is where the
         // child would sit if the turn were skipped.
         auto* parent = s.add(eng::Node::create());
         parent->set_position(kMid);
         parent->set_scale(2);
         parent->set_rotation(90);
         add_sprite(*parent, "chip.png", {10, 0});  // 20 x 10: world box 20 wide, 40 tall about (100, 30)
     },
     [] { return std::vector<Expect>{{{100, 30}, colour_of("chip.png")}, {{100, 14}, colour_of("chip.png")},
                                     {{115, 30}, kBlack}, {{100, 53}, kBlack}, {{120, 50}, kBlack}}; }},
    {"HigherZOnTop_EvenWhenAddedFirst",
     [](eng::Scene& s) {
         // The two pictures are of equal size and in the same place, so the colour at the centre
         // tells which one was drawn last. This row and the next differ only in z, which shows
         // that the order of adding does not decide.
         add_sprite(s, "box.png", kMid, 1);
         add_sprite(s, "lid.png", kMid, 0);
     },
     [] { return std::vector<Expect>{{kMid, colour_of("box.png")}}; }},
    {"LowerZBelow_EvenWhenAddedLast",
     [](eng::Scene& s) {
         add_sprite(s, "box.png", kMid, 0);
         add_sprite(s, "lid.png", kMid, 1);
     },
     [] { return std::vector<Expect>{{kMid, colour_of("lid.png")}}; }},
    {"EqualZ_LaterArrivalOnTop",
     [](eng::Scene& s) {
         add_sprite(s, "box.png", kMid);
         add_sprite(s, "lid.png", kMid);
     },
     [] { return std::vector<Expect>{{kMid, colour_of("lid.png")}}; }},
    {"ReorderedChild_ArrivesAnewAmongItsEquals",
     [](eng::Scene& s) {
         auto* box = add_sprite(s, "box.png", kMid);
         add_sprite(s, "lid.png", kMid);
         // The z stays 0, so only the arrival order changes: the lid was on top as the later one,
         // and now the box counts as the latest.
         s.reorder_child(box, 0);
     },
     [] { return std::vector<Expect>{{kMid, colour_of("box.png")}}; }},
    {"NegativeZChild_UnderItsParent",
     [](eng::Scene& s) {
         auto* parent = add_sprite(s, "box.png", kMid);
         // A sprite's children are placed from its lower left corner, here (80, 40), not from its
         // centre. The lid spans 100 to 140 across, so (110, 50) lies in the overlap and (130, 50)
         // on the lid alone.
         add_sprite(*parent, "lid.png", {40, 10}, -1);  // centre (120, 50): half under the parent
     },
     [] { return std::vector<Expect>{{{110, 50}, colour_of("box.png")}, {{130, 50}, colour_of("lid.png")}}; }},
    {"GlobalOrder_DrawsOverTheTree",
     [](eng::Scene& s) {
         // By tree order the lid, added later at the same z, would cover the box. Only the global
         // order can bring the box to the front.
         add_sprite(s, "box.png", kMid)->set_global_order(1);
         add_sprite(s, "lid.png", kMid);
     },
     [] { return std::vector<Expect>{{kMid, colour_of("box.png")}}; }},
    {"ClippingNode_ShowsChildrenOnlyUnderTheStencil",
     [](eng::Scene& s) { add_round_clip(s, false); },
     [] { return std::vector<Expect>{{kMid, colour_of("big.png")}, {{100, 70}, kBlack}, {{130, 50}, kBlack}}; }},
    {"InvertedClippingNode_ShowsChildrenOutsideTheStencil",
     [](eng::Scene& s) { add_round_clip(s, true); },
     [] { return std::vector<Expect>{{kMid, kBlack}, {{130, 50}, colour_of("big.png")}, {{70, 20}, colour_of("big.png")}}; }},
    {"ClippingNode_SpriteStencilClipsToItsBox",
     [](eng::Scene& s) {
         auto clip = eng::ClippingNode::create(eng::Sprite::create("box.png"));
         // Moving the clipping node moves stencil and child together, which is why the child sits
         // at (0, 0). The window left open is 80 to 120 across and 40 to 60 up.
         clip->set_position(kMid);
         auto* c = s.add(clip);
         add_sprite(*c, "big.png", {0, 0});
     },
     [] { return std::vector<Expect>{{{100, 55}, colour_of("big.png")}, {{100, 65}, kBlack}, {{125, 50}, kBlack}}; }},
    {"InvertedEmptyStencil_ShowsEverything",
     [](eng::Scene& s) {
         // An empty stencil marks no area, so the inverted clip has nothing to cut away. The next
         // row is its counterpart: without inversion the same stencil lets nothing through.
         auto clip = eng::ClippingNode::create(eng::DrawNode::create());
         clip->set_inverted(true);
         add_sprite(*s.add(clip), "big.png", kMid);
     },
     [] { return std::vector<Expect>{{kMid, colour_of("big.png")}, {{130, 20}, colour_of("big.png")}}; }},
    {"EmptyStencil_ShowsNothing",
     [](eng::Scene& s) { add_sprite(*s.add(eng::ClippingNode::create(eng::DrawNode::create())), "big.png", kMid); },
     [] { return std::vector<Expect>{{kMid, kBlack}}; }},
    {"ClipInsideAnInvertedClip_BothApply",
     [](eng::Scene& s) {
         auto stencil = eng::DrawNode::create();
         stencil->draw_dot(kMid, 15, {1, 1, 1, 1});
         // Each probe isolates one clip. (100, 50) passes the inner box but falls in the outer
         // disc, (100, 70) is clear of the disc but above the inner box, and (130, 50) passes
         // both.
         auto outer = eng::ClippingNode::create(stencil);
         outer->set_inverted(true);
         auto inner = eng::ClippingNode::create(eng::Sprite::create("wide.png"));  // 80 x 20 about kMid
         inner->set_position(kMid);
         add_sprite(*s.add(outer)->add(inner), "big.png", {0, 0});
     },
     [] { return std::vector<Expect>{{kMid, kBlack}, {{130, 50}, colour_of("big.png")}, {{100, 70}, kBlack}}; }},
    {"SegmentStencil_ClipsAlongTheStroke",
     [](eng::Scene& s) {
         auto stencil = eng::DrawNode::create();
         // The lit probes are 2 units off the line near its two ends. The dark ones are 12 units
         // to the side and 10 units beyond the end.
         stencil->draw_segment({60, 50}, {140, 50}, 8, {1, 1, 1, 1});
         add_sprite(*s.add(eng::ClippingNode::create(stencil)), "big.png", kMid);
     },
     [] { return std::vector<Expect>{{{64, 52}, colour_of("big.png")}, {{136, 48}, colour_of("big.png")},
                                     {{100, 62}, kBlack}, {{150, 50}, kBlack}}; }},
    {"ProgressBarAt25_FillsAQuarterFromItsMidpoint",
     [](eng::Scene& s) {
         auto* bar = add_timer(s, "wide.png", eng::ProgressTimer::Type::Bar, 25);
         // Growth starts at the left edge, and the change rate below lets only the width vary. The
         // picture spans 60 to 140, so a quarter of its 80 units ends at x = 80, between the
         // probes at 78 and 82.
         bar->set_midpoint({0, 0.5f});
         bar->set_bar_change_rate({1, 0});
     },
     [] { return std::vector<Expect>{{{64, 45}, colour_of("wide.png")}, {{78, 45}, colour_of("wide.png")},
                                     {{82, 45}, kBlack}, {{130, 45}, kBlack}}; }},
    {"RadialAt75_SweepsClockwiseFromTwelve",
     [](eng::Scene& s) { add_timer(s, "square.png", eng::ProgressTimer::Type::Radial, 75); },
     [] { return std::vector<Expect>{{{90, 55}, kBlack}, {{110, 55}, colour_of("square.png")},
                                     {{110, 40}, colour_of("square.png")}, {{90, 40}, colour_of("square.png")}}; }},
    {"HiddenParent_HidesItsChildren",
     [](eng::Scene& s) {
         auto* parent = s.add(eng::Node::create());
         // The child itself stays visible; it has to vanish through its parent alone.
         parent->set_visible(false);
         add_sprite(*parent, "box.png", kMid);
     },
     [] { return std::vector<Expect>{{kMid, kBlack}}; }},
    {"ZeroScale_DrawsNothingAndSpoilsNothingAfter",
     [](eng::Scene& s) {
         // A zero scale gives a transform that cannot be inverted. The lid, drawn afterwards,
         // shows whether the drawing state survived it.
         add_sprite(s, "box.png", kMid)->set_scale(0);
         add_sprite(s, "lid.png", {40, 50});
     },
     [] { return std::vector<Expect>{{kMid, kBlack}, {{40, 50}, colour_of("lid.png")}}; }},
};

class PixelTest : public RenderTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PixelTest, ShowsWhatTheSceneHolds) {
    // The fixture does not register chip.png, so its size must be known before build creates a
    // sprite from it.
    eng::Pictures::instance().add_sizes({{"chip.png", {20, 10}}});
    GetParam().build(scene());
    const render::Image image = draw();
    for (const Expect& e : GetParam().expect()) {
        // A row makes several checks, so the trace tells which point failed.
        SCOPED_TRACE("at (" + std::to_string(e.at.x) + ", " + std::to_string(e.at.y) + ")");
        const eng::Color3B got = colour_at(image, e.at);
        EXPECT_TRUE(near(got, e.colour)) << "got " << describe(got) << ", want " << describe(e.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelTest, ::testing::ValuesIn(kPixelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pixels lit by text: any channel above half.
bool lit(eng::Color3B c) { return c.r > 128 || c.g > 128 || c.b > 128; }

// Counts lit pixels inside and outside a box about the label instead of comparing shapes, so the
// exact outline of the glyphs does not matter.
TEST_F(RenderTest, LabelTextLiesInsideItsBoxAboutItsPosition) {
    auto label = eng::Label::create_with_ttf("Hi", "fonts/round.ttf", 20);
    label->set_text_color({255, 255, 255, 255});
    label->set_position(kMid);
    scene().add(label);
    const render::Image image = draw();
    // "Hi" at 20 units: about 25 wide and 24 high, centred on the position.
    const eng::Rect inner(kMid.x - 20, kMid.y - 14, 40, 28);
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const eng::Color4B c = image.pixel(x, y);
            // Faint smoothed edge pixels fall under the threshold and count on neither side.
            if (!lit({c.r, c.g, c.b})) continue;
            // Goes from a pixel's centre back to design units: two pixels make one unit, and rows
            // count down while design y counts up. In the 200 pixel high frame, pixel (200, 99)
            // becomes (100.25, 50.25).
            const eng::Vec2 design{(x + 0.5f) / 2, (image.height() - y - 0.5f) / 2};
            (inner.contains(design) ? inside : outside)++;
        }
    // A low floor: the box holds 80 x 56 = 4480 pixels, so this asks only that some text is there.
    EXPECT_GT(inside, 80) << "the text is not drawn at its place";
    EXPECT_EQ(outside, 0) << "text drawn outside the label's box";
}

// The host is not stepped between the two draws, so any difference would mean that drawing itself
// moves something on, such as the particles.
TEST_F(RenderTest, TheSameFrameDrawnTwiceGivesTheSamePicture) {
    add_sprite(scene(), "box.png", kMid)->set_rotation(30);
    auto particles = eng::ParticleSystem::create("sparkle.plist");
    particles->set_position({40, 40});
    scene().add(particles);
    add_round_clip(scene(), false);
    const render::Image first = draw();
    const render::Image second = draw();
    ASSERT_EQ(first.height(), second.height());
    // Byte for byte with no tolerance, over full strides and thus any padding at the row ends too.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), size_t(first.stride()) * first.height()), 0);
}

TEST_F(RenderTest, NoRunningScene_ABlackFrameOfTheDevice) {
    eng::Director::reset();
    const render::Image image = draw();
    // The expected width is read from the director after the reset, not from kFrame.
    EXPECT_EQ(image.width(), int(eng::director().frame_size().width));
    EXPECT_EQ(colour_at(image, kMid), kBlack);
}

}  // namespace
}  // namespace render_test
