// Labels, progress timers, draw nodes and clipping nodes.
#include "services_fixture.h"

#include <cmath>

#include "eng/action.h"
#include "eng/nodes.h"

namespace {

using namespace eng;
using services_test::ServicesFixture;

class ServicesNodes : public ServicesFixture {};

TEST_F(ServicesNodes, LabelKeepsEverySetting) {
    // Written first so that this font counts as present. GROBOLD.ttf gets no file, so it is the
    // one reported missing, with one line for two labels.
    write_asset("arial.ttf", "font");
    auto label = Label::create_with_ttf("0", "arial.ttf", 37);
    label->set_text_color({255, 255, 255, 255});
    label->bold = label->italic = true;
    label->has_shadow = true;
    label->shadow_color = {0, 0, 0, 255};
    label->shadow_offset = {2, -2};
    label->shadow_blur = 0;
    label->has_outline = true;
    label->outline_size = 2;
    label->set_text("37 %");
    EXPECT_EQ(label->text(), "37 %");
    EXPECT_EQ(label->font(), "arial.ttf");
    EXPECT_FLOAT_EQ(label->font_size(), 37);
    EXPECT_EQ(label->shadow_offset, (Vec2{2, -2}));
    EXPECT_EQ(label->anchor_point(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(count_log("label", ""), 0u);

    Label::create_with_ttf("0%", "GROBOLD.ttf", 50);
    Label::create_with_ttf("0%", "GROBOLD.ttf", 50);
    EXPECT_EQ(count_log("label", "missing font GROBOLD.ttf"), 1u) << "a missing font is reported once";
}

TEST_F(ServicesNodes, SmallIncrementsAddUpInFloat) {
    auto dial = ProgressTimer::create(Sprite::create("progress_bar.png"));
    float expected = 0;
    for (int i = 0; i < 625; ++i) {
        dial->set_percentage(dial->percentage() + 0.08f);
        // The same float additions in the same order as the timer's, so both sides carry the same
        // rounding error and can be compared exactly. Against the true sum, 625 x 0.08 = 50, only
        // a near match can be asked for.
        expected += 0.08f;
    }
    // The timer stores what it is given: no rounding to steps, no loss.
    EXPECT_EQ(dial->percentage(), expected);
    EXPECT_NEAR(dial->percentage(), 50, 0.01);

    // Double-precision increments stored back as float (251 moves of 0.0996: one layer).
    dial->set_percentage(0);
    // 0.0996 is a double, so each sum is worked out in double and rounded to float once per turn.
    // 251 x 0.0996 is 24.9996, which leaves most of the 0.01 tolerance for that rounding.
    for (int i = 0; i < 251; ++i) dial->set_percentage(float(dial->percentage() + 0.0996));
    EXPECT_NEAR(dial->percentage(), 25, 0.01);
}

TEST_F(ServicesNodes, PercentageStaysInRange) {
    auto bar = ProgressTimer::create(nullptr);  // on an empty sprite: a bare counter
    EXPECT_EQ(bar->content_size(), (Size{0, 0}));
    const struct {
        float in, out;
        const char* why;
    } cases[] = {
        {-5, 0, "below 0"}, {100.5f, 100, "above 100"}, {37.25f, 37.25f, "inside"},
        {NAN, 37.25f, "not a number keeps the last value"}, {INFINITY, 37.25f, "infinity keeps the last value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        bar->set_percentage(c.in);  // rows run in order: the last two follow "inside"
        EXPECT_EQ(bar->percentage(), c.out);
    }
    // Infinity is not clamped to 100 as 100.5 is: it is refused like NaN, and the two refusals
    // make the two lines. Values merely out of range are clamped without this message.
    EXPECT_EQ(count_log("progress", "not a number"), 2u);
}

TEST_F(ServicesNodes, BarSettingsAndProgressAction) {
    auto bar = ProgressTimer::create(Sprite::create("Loding_Screen_Progress_1.png"));
    bar->set_type(ProgressTimer::Type::Bar);
    bar->set_anchor_point({0, 1});
    bar->set_midpoint({0, 1});
    bar->set_bar_change_rate({1, 0});
    bar->set_reverse_direction(true);
    EXPECT_EQ(bar->type(), ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->midpoint(), (Vec2{0, 1}));
    EXPECT_EQ(bar->bar_change_rate(), (Vec2{1, 0}));
    EXPECT_TRUE(bar->is_reverse_direction());
    // The bar takes its size from the sprite it wraps, so the two are compared with each other and
    // not with fixed numbers.
    EXPECT_EQ(bar->content_size(), bar->sprite()->content_size());

    ProgressTimer* raw = scene->add(bar);
    raw->set_percentage(20);
    raw->run_action(act::progress_to(0.5, 30));
    // At 60 frames a second, 15 frames are 0.25 s, half of the action, so the value is halfway
    // from 20 to 30. One frame moves it by about 0.33, so the tolerance of 0.5 forgives being one
    // frame off. The next 20 frames run past the end, where the value must rest at exactly 30.
    frames(15);
    EXPECT_NEAR(raw->percentage(), 25, 0.5);
    frames(20);
    EXPECT_FLOAT_EQ(raw->percentage(), 30);
}

TEST_F(ServicesNodes, DrawNodeKeepsWhatWasDrawnAndCoversIt) {
    auto mask = DrawNode::create();
    mask->draw_dot({100, 100}, 20, {1, 1, 1, 1});
    // The number after the two ends is the distance covered on each side of the line, not the full
    // width: 9 above it is covered and 11 is not. The same distance rounds off the ends, so x =
    // 305 is covered and x = 312 is not.
    mask->draw_segment({200, 100}, {300, 100}, 10, {1, 1, 1, 1});
    // Both ends are the same, so projecting a point onto the line would divide by a length of
    // zero. (403, 403) lies about 4.24 from the point, within its 5.
    mask->draw_segment({400, 400}, {400, 400}, 5, {1, 1, 1, 1});  // a stroke of one point
    ASSERT_EQ(mask->dots().size(), 1u);
    ASSERT_EQ(mask->segments().size(), 2u);
    const struct {
        Vec2 p;
        bool covered;
        const char* why;
    } cases[] = {
        {{100, 100}, true, "dot centre"},   {{119, 100}, true, "inside the dot's edge"},
        {{121, 100}, false, "outside the dot"}, {{250, 109}, true, "along the segment"},
        {{250, 111}, false, "beside the segment"}, {{305, 100}, true, "round cap past the end"},
        {{312, 100}, false, "past the cap"}, {{403, 403}, true, "zero-length segment is a dot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(mask->covers(c.p), c.covered);
    }
    mask->clear();
    EXPECT_FALSE(mask->covers({100, 100}));
}

TEST_F(ServicesNodes, ClippingNodeRevealsUnderItsStencil) {
    auto mask = DrawNode::create();
    DrawNode* raw_mask = mask.get();
    auto clip = ClippingNode::create(mask);
    clip->set_alpha_threshold(0.05f);
    clip->set_position(100, 50);  // the stencil lives in the clip's own space
    ClippingNode* raw = scene->add(clip);
    // Drawn after the mask was handed to the clip: the clip must look at the live stencil, not at
    // a snapshot taken when it was created.
    raw_mask->draw_dot({10, 10}, 5, {});
    EXPECT_FLOAT_EQ(raw->alpha_threshold(), 0.05f);
    // Points are given in world space. (110, 60) less the clip's position (100, 50) is (10, 10),
    // the dot's centre, while (10, 10) becomes (-90, -40), far outside. Without the conversion
    // both answers would be the other way round.
    EXPECT_TRUE(raw->reveals({110, 60}));
    EXPECT_FALSE(raw->reveals({10, 10}));
    raw->set_inverted(true);
    EXPECT_FALSE(raw->reveals({110, 60}));
    EXPECT_TRUE(raw->reveals({10, 10}));

    auto bare = ClippingNode::create(nullptr);
    // With no stencil there is nothing to reveal through, so the answer is no, and the lack is
    // logged once.
    EXPECT_FALSE(bare->reveals({0, 0}));
    EXPECT_EQ(count_log("clipping", "without stencil"), 1u);
}

}  // namespace
