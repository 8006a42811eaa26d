// The shoe house's rub steps: thresholds at their boundaries and the meter they fill.
#include "tests/levels/shoe_house_fixture.h"

namespace shoe_test {
namespace {

using eng::Vec2;
namespace house = shoes::house;

// Plays the shower and brush steps with finger moves and reads back opacities, sounds, the step
// state and the meter. Two parameterised tests set one sprite right at the opacity where rubbing
// stops counting; the last test washes all the patches and follows the meter to the end of its
// step. Each test presses the tool's thumb before sliding, since the rubbing is done with the held
// tool.
class ShoeRubTest : public ShoeSceneTest {
protected:
    // Where the finger goes for the shower's water to land on the node.
    static Vec2 ShowerFingerFor(const eng::Node* target) { return target->position() - house::kShowerProbeOffset; }
    // The start is copied first because the moves change finger_. With 10 steps the third move
    // lands 0.3 of the way and the last on the target; without the cast, i / steps would be an
    // integer division, 0 until the last step.
    void slide_to(Vec2 to, int steps = 10) {
        const Vec2 from = finger_;
        for (int i = 1; i <= steps; ++i) move_to(from + (to - from) * (static_cast<float>(i) / steps));
    }
};

struct PatchCase {
    const char* name;
    uint8_t opacity;
    bool washed;
};
void PrintTo(const PatchCase& c, std::ostream* os) { *os << c.name; }

class PatchThresholdTest : public ShoeRubTest, public ::testing::WithParamInterface<PatchCase> {};

TEST_P(PatchThresholdTest, PatchWashesWhileAbove10) {
    const PatchCase& c = GetParam();
    ShoesViewPr2* view = HouseAtTool(house::kShower);
    // Only patch 1 gets the opacity under test. The others are set to 10, which no longer washes,
    // so water crossing them on the way adds nothing to the count or the meter.
    for (int j = 1; j <= house::kMudCount; ++j) Pic(house::kMud, j)->set_opacity(j == 1 ? c.opacity : 10);
    eng::Sprite* patch = Pic(house::kMud, 1);
    down_on(Pic(house::kToolThumb, house::kShower));
    slide_to(ShowerFingerFor(patch));
    // 4 right, then 4 back: extra moves over the patch, which would show up as a second meter step
    // if a washed patch still responded.
    move_to(finger_ + Vec2{4, 0});
    move_to(finger_ + Vec2{-4, 0});

    EXPECT_EQ(patch->opacity(), c.washed ? 0 : c.opacity);
    EXPECT_EQ(test_view(view).item_count(), c.washed ? 1 : 0);
    EXPECT_FLOAT_EQ(test_view(view).meter().percentage(), c.washed ? static_cast<float>(0.0 + house::kShowerMeterStep) : 0.0f)
        << "one move of 0.09, and no more once washed";
    EXPECT_EQ(Pic(house::kDrop, 1)->opacity(), c.washed ? house::kDropFill : 0) << "its drop fills with it";
    EXPECT_EQ(PlayCount(house::kShowerSound), c.washed ? 1 : 0);
    for (int j = 2; j <= house::kMudCount; ++j) EXPECT_EQ(Pic(house::kMud, j)->opacity(), 10) << "closed patches untouched";
}

INSTANTIATE_TEST_SUITE_P(Boundary, PatchThresholdTest,
                         ::testing::Values(PatchCase{"At11IsWashedAndCounted", 11, true},
                                           PatchCase{"At10IsLeftAlone", 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PolishCase {
    const char* name;
    uint8_t opacity;
    bool finishes;
};
void PrintTo(const PolishCase& c, std::ostream* os) { *os << c.name; }

class PolishThresholdTest : public ShoeRubTest, public ::testing::WithParamInterface<PolishCase> {};

TEST_P(PolishThresholdTest, PolishFinishesAt245) {
    const PolishCase& c = GetParam();
    ShoesViewPr2* view = HouseAtTool(house::kBrush);
    eng::Sprite* polish = Pic(house::kPolish);
    polish->set_opacity(c.opacity);
    down_on(Pic(house::kToolThumb, house::kBrush));
    slide_to(polish->position());
    move_to(finger_ + Vec2{4, 0});

    // From 244 the rub ends at 255 with the step busy and the meter full; at 245 the same strokes
    // change nothing and the step stays on the brush.
    EXPECT_EQ(polish->opacity(), c.finishes ? 255 : c.opacity);
    EXPECT_EQ(test_view(view).step_state(), c.finishes ? shoe_step::kBusy : house::kBrush);
    EXPECT_FLOAT_EQ(test_view(view).meter().percentage(), c.finishes ? kit::kMeterFull : 0.0f);
    EXPECT_EQ(PlayCount(house::kBrushSound), c.finishes ? 1 : 0);
    advance(0.1);
    EXPECT_EQ(PlayCount("tool_complete.mp3"), c.finishes ? 1 : 0);
    EXPECT_EQ(Pic(house::kBrushTray)->is_visible(), !c.finishes);
}

INSTANTIATE_TEST_SUITE_P(Boundary, PolishThresholdTest,
                         ::testing::Values(PolishCase{"At244Finishes", 244, true},
                                           PolishCase{"At245IsLeftAlone", 245, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Washing all four patches: 492 moves of 0.09 bring the dial to about 44 percent, then the
// step's end shows the full half dial, and it empties as the meter goes.
TEST_F(ShoeRubTest, ShowerFillsTheMeterThenTheStepShowsItFull) {
    ShoesViewPr2* view = HouseAtTool(house::kShower);
    down_on(Pic(house::kToolThumb, house::kShower));
    float last_below_full = 0;
    for (int j = 1; j <= house::kMudCount && test_view(view).step_state() == house::kShower; ++j) {
        eng::Sprite* patch = Pic(house::kMud, j);
        slide_to(ShowerFingerFor(patch));
        // Rubs 8 right, then 8 back, so the finger stays near its aim. The step state is tested
        // too because the last patch ends the step.
        for (int side = 1; patch->opacity() > 10 && test_view(view).step_state() == house::kShower; side = -side) {
            // Read before the move, so the last reading lacks the final step: of 492 steps of 0.09
            // it holds about 491, or 44.19, inside the bounds below. A full meter is skipped
            // because it shows the step's end, not the sum.
            if (test_view(view).meter().percentage() < kit::kMeterFull) last_below_full = test_view(view).meter().percentage();
            move_to(finger_ + Vec2{side * 8.0f, 0});
        }
    }
    ASSERT_EQ(test_view(view).step_state(), shoe_step::kBusy) << "all four patches washed";
    EXPECT_GT(last_below_full, 43.9f);
    EXPECT_LT(last_below_full, 44.3f);
    EXPECT_FLOAT_EQ(test_view(view).meter().percentage(), kit::kMeterFull);
    for (int i = 1; i <= house::kDropCount; ++i) EXPECT_EQ(Pic(house::kDrop, i)->opacity(), 255);
    EXPECT_FLOAT_EQ(Pic(shoes::house::kProbePicture)->scale(), house::kProbeScaleLater);
    advance(0.55);
    EXPECT_FLOAT_EQ(test_view(view).meter().percentage(), 0) << "emptied as the meter goes";
    EXPECT_FALSE(test_view(view).meter().back->is_visible());
    up();
    advance(2.5);
    EXPECT_EQ(test_view(view).tool_no(), house::kTowel) << "the towel comes next";
}

}  // namespace
}  // namespace shoe_test
