// Kit: the half-dial meter and the rub step, each with the values of two levels.
#include "levels/common/meter.h"
#include "levels/common/rub_step.h"
#include "tests/levels/kit_fixture.h"

namespace kit_test {
namespace {

using eng::Vec2;

// Checks the half-dial meter and the rubbing move that fills it, with numbers taken from real
// levels. The meter tests cover how its three parts are placed, hidden and slid in, and how small
// steps add up to the full mark. The rub tests call the step on a sprite whose opacity is the
// progress: a move changes the opacity, may add to a meter, and reports whether the target was
// rubbed, finished by this move or already closed.
TEST_F(KitTest, MeterBuiltAsEachLevelPlacesIt) {
    // Shoe house: on screen, back and top hidden until a rub tool is picked, the back
    // moved under the others after it is added.
    kit::HalfDialMeter shoe = kit::build_half_dial(layer_, {.back_at = {822, 522}, .dial_at = {824, 384},
                                                            .top_at = {824, 503}, .order = 10,
                                                            .back_order_after = 2});
    EXPECT_FALSE(shoe.back->is_visible());
    EXPECT_FALSE(shoe.top->is_visible());
    EXPECT_TRUE(shoe.dial->is_visible()) << "the dial shows, at 0 percent";
    // The later order is applied to the back alone; the dial keeps the 10 it was built with.
    EXPECT_EQ(shoe.back->local_order(), 2);
    EXPECT_EQ(shoe.dial->local_order(), 10);
    EXPECT_FLOAT_EQ(shoe.dial->rotation(), -90);
    EXPECT_EQ(shoe.dial->anchor_point(), (Vec2{0, 0.5f}));
    EXPECT_EQ(shoe.dial->percentage(), 0);
    EXPECT_EQ(shoe.dial->sprite()->picture(), "progress_bar.png");

    // Acorn house: built 1000 left of its place, all shown, slid in with the come sound
    // once per part.
    kit::HalfDialMeter acorn = kit::build_half_dial(layer_, {.back_at = {-877, 572}, .dial_at = {-875, 432},
                                                             .top_at = {-878, 542}, .hide_back_and_top = false});
    EXPECT_TRUE(acorn.back->is_visible());
    acorn.slide({.offset = 1000, .seconds = 1.0, .sound = "MacroTool_Come.mp3"}, true);
    // A little more than the 1 s slide. The offset is added to x and leaves y alone: the back goes
    // from -877 to 123.
    advance(1.05);
    ExpectNear(acorn.back->position(), {123, 572}, "back");
    ExpectNear(acorn.dial->position(), {125, 432}, "dial");
    ExpectNear(acorn.top->position(), {122, 542}, "top");
    EXPECT_EQ(plays("MacroTool_Come.mp3"), 3);
}

// The percentage is a float; each step is added in double precision and stored back.
TEST_F(KitTest, MeterStepsAddUpPerLevel) {
    struct Row {
        const char* name;
        double step;
        int moves;
        bool full;  // the steps alone reach half the dial
    } rows[] = {
        {"shoe shower: 4 patches x 123 moves of 0.09", 0.09, 4 * 123, false},
        {"shoe towel: 5 drops x 123 moves of 0.08", 0.08, 5 * 123, false},
        {"shoe brush: 245 moves of 0.2", 0.2, 245, false},
        {"shell blower: 5 heaps x 245 moves of 0.04", 0.04, 5 * 245, false},
        {"mushroom spray: 5 insects of 10", 10, 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        kit::HalfDialMeter m = kit::build_half_dial(layer_, {});
        float expected = 0;
        for (int i = 0; i < row.moves; ++i) {
            // Repeats the meter's own arithmetic: widen to double, add, store as float. The
            // comparison below is exact, so a sum kept in double or a plain product could differ
            // in the last bits.
            expected = static_cast<float>(static_cast<double>(expected) + row.step);
            m.add(row.step);
        }
        EXPECT_EQ(m.percentage(), expected) << "float stored after a double sum, move by move";
        EXPECT_NEAR(m.percentage(), row.step * row.moves, 0.01);
        // The sums are 44.28, 49.2, 49, 49 and 50, and the last alone counts as full. The other
        // steps must set the full mark themselves when they end, as the next line does.
        EXPECT_EQ(m.is_full(), row.full);
        m.dial->set_percentage(kit::kMeterFull);
        EXPECT_TRUE(m.is_full()) << "the step's end shows the full half dial";
    }
    kit::HalfDialMeter m = kit::build_half_dial(layer_, {});
    m.add(120);
    // The limit for adding is 100, well past the mark at which the half dial counts as full.
    EXPECT_EQ(m.percentage(), 100) << "clamped";
}

// One call of the rub step: the opacity it starts from, then the result, opacity and meter it must
// leave. The meter starts at 0, so a Closed row expects 0 there as well as an unchanged opacity.
struct RubCase {
    const char* name;  // level and the boundary it checks
    kit::RubStep rub;
    uint8_t before;
    kit::RubResult result;
    uint8_t after;
    float meter_after;
};
void PrintTo(const RubCase& c, std::ostream* os) { *os << c.name; }

// The sign of the step gives the direction, and reaching done_at is enough to finish. Mud at 13
// goes to 11 and is merely rubbed; at 11 it goes to 9, passes 10 and is set to done_opacity 0. At
// 10 it is closed before anything changes. Polish climbs instead: 244 goes to 245 and is set to
// 255.
const RubCase kRubs[] = {
    {"ShoeMudAt11IsWashedAndCleared", {.opacity_step = -2, .done_at = 10, .done_opacity = 0, .meter_step = 0.09}, 11,
     kit::RubResult::Done, 0, 0.09f},
    {"ShoeMudAt10IsLeftAlone", {.opacity_step = -2, .done_at = 10, .done_opacity = 0, .meter_step = 0.09}, 10,
     kit::RubResult::Closed, 10, 0},
    {"ShoeMudAt13IsRubbedOnly", {.opacity_step = -2, .done_at = 10, .done_opacity = 0, .meter_step = 0.09}, 13,
     kit::RubResult::Rubbed, 11, 0.09f},
    {"ShoePolishAt244IsFinished", {.opacity_step = 1, .done_at = 245, .done_opacity = 255, .meter_step = 0.2}, 244,
     kit::RubResult::Done, 255, 0.2f},
    {"ShoePolishAt245IsLeftAlone", {.opacity_step = 1, .done_at = 245, .done_opacity = 255, .meter_step = 0.2}, 245,
     kit::RubResult::Closed, 245, 0},
    {"ShellHeapAt11IsBlownAway", {.opacity_step = -1, .done_at = 10, .done_opacity = 0, .meter_step = 0.04}, 11,
     kit::RubResult::Done, 0, 0.04f},
    {"ShellWettingAt249IsFinished", {.opacity_step = 1, .done_at = 250, .done_opacity = 255, .meter_step = 0.05}, 249,
     kit::RubResult::Done, 255, 0.05f},
    {"ShellWettingAt250IsLeftAlone", {.opacity_step = 1, .done_at = 250, .done_opacity = 255, .meter_step = 0.05}, 250,
     kit::RubResult::Closed, 250, 0},
    {"StepPastTheEdgeStaysIn8Bits", {.opacity_step = 5, .done_at = 256, .done_opacity = 255}, 253,
     kit::RubResult::Rubbed, 255, 0},
};

// KitTest already brings the test base class, so the parameter comes in through the interface;
// TestWithParam would bring a second base.
class RubStepTest : public KitTest, public ::testing::WithParamInterface<RubCase> {};

TEST_P(RubStepTest, OneMoveAtTheBoundary) {
    const RubCase& c = GetParam();
    eng::Sprite* target = sprite("target.png");
    target->set_opacity(c.before);
    kit::HalfDialMeter m = kit::build_half_dial(layer_, {});
    EXPECT_EQ(kit::rub_once(target, c.rub, &m), c.result);
    // In the last case 253 + 5 is held at 255 instead of wrapping to 2. The held value is the one
    // compared with done_at 256, so the result is Rubbed and not Done.
    EXPECT_EQ(target->opacity(), c.after);
    EXPECT_FLOAT_EQ(m.percentage(), c.meter_after);
}

// These names become part of the test names, so they must be unique and free of spaces, unlike the
// row names used for traces.
INSTANTIATE_TEST_SUITE_P(Levels, RubStepTest, ::testing::ValuesIn(kRubs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitTest, RubMovesFromFullToDoneMatchEachLevel) {
    struct Row {
        const char* name;
        kit::RubStep rub;
        uint8_t start;
        int moves;
    } rows[] = {
        {"shoe mud patch", {.opacity_step = -2, .done_at = 10, .done_opacity = 0}, 255, 123},
        {"shoe polish", {.opacity_step = 1, .done_at = 245, .done_opacity = 255}, 0, 245},
        {"shell sand heap", {.opacity_step = -1, .done_at = 10, .done_opacity = 0}, 255, 245},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        eng::Sprite* target = sprite("target.png");
        target->set_opacity(row.start);
        // Counts the moves before the finishing one, hence the + 1 below; the cap of 1000 keeps a
        // rub that never finishes from hanging the test. Mud stands at 11 after 122 moves and
        // reaches 9 on the 123rd.
        int moves = 0;
        while (kit::rub_once(target, row.rub) != kit::RubResult::Done && moves < 1000) ++moves;
        EXPECT_EQ(moves + 1, row.moves);
        // The finishing move left the opacity beyond done_at, so a caller that counts Done results
        // cannot count one target twice.
        EXPECT_EQ(kit::rub_once(target, row.rub), kit::RubResult::Closed) << "done counts once";
    }
}

}  // namespace
}  // namespace kit_test
