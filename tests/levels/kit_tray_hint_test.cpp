// Kit: the tool tray's slides and tool return, and the hand hints, each with the values of
// two levels.
#include "levels/common/hand_hint.h"
#include "levels/common/tool_tray.h"
#include "tests/levels/kit_fixture.h"

namespace kit_test {
namespace {

using eng::Vec2;

struct SlideCase {
    const char* name;
    kit::TraySlide tray;
    Vec2 slot;
};
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

const SlideCase kSlides[] = {
    // Shoe house: 1000 in 1 s, ease back in-out, the come sound at once.
    {"ShoeHouse", {.offset = 1000, .seconds = 1.0, .sound = "MacroTool_Come.mp3"}, {79, 60}},
    // Shell house: 500 in 0.5 s after 0.2 s, ease back out; its sound is scheduled apart.
    {"ShellHouse", {.offset = 500, .seconds = 0.5, .ease = {eng::EaseKind::BackOut}, .sound = "", .delay = 0.2}, {96, 156}},
};

class TraySlideTest : public KitTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(TraySlideTest, ThumbWaitsLeftOfItsSlotSlidesInAndOutByTheOffset) {
    const SlideCase& c = GetParam();
    eng::Sprite* thumb = sprite("thumb.png", kit::waiting_place(c.slot, c.tray));
    EXPECT_EQ(thumb->position(), (Vec2{c.slot.x - c.tray.offset, c.slot.y}));
    thumb->run_action(kit::tray_slide_in(c.tray));
    host_->step();
    EXPECT_EQ(plays("MacroTool_Come.mp3"), c.tray.sound.empty() ? 0 : 1) << "the sound goes with the slide";
    advance(c.tray.delay + c.tray.seconds - 0.1);
    EXPECT_NE(thumb->position(), c.slot) << "not there before the slide's time";
    advance(0.12);
    ExpectNear(thumb->position(), c.slot, "in its slot");
    EXPECT_FALSE(thumb->has_running_actions());

    thumb->run_action(kit::tray_slide_out(c.tray));
    advance(c.tray.delay + c.tray.seconds + 0.02);
    ExpectNear(thumb->position(), kit::waiting_place(c.slot, c.tray), "back where it waited");
}

INSTANTIATE_TEST_SUITE_P(Levels, TraySlideTest, ::testing::ValuesIn(kSlides),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReturnCase {
    const char* name;
    kit::ToolReturn ret;
    bool same_sprite;  // the piece in hand is its own thumb
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

const ReturnCase kReturns[] = {
    // Shoe house: a return sound, 0.5 s eased home, thumb after 0.5 s, unlock after 0.6 s.
    {"ShoeHouse", {.home = {79, 60}, .sound = "tool_back.mp3"}, false},
    // Acorn house: 0.2 s, no sound, no easing, then the thumb.
    {"AcornHouse",
     {.home = {90, 150}, .move_seconds = 0.2, .ease = {eng::EaseKind::Linear}, .sound = "", .thumb_delay = 0.2,
      .unlock_delay = 0.2},
     false},
    // Shell house: a piece is its own thumb, so it ends visible at home.
    {"ShellHousePiece", {.home = {200, 100}, .sound = "", .unlock_delay = 0.5}, true},
};

class ToolReturnKitTest : public KitTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ToolReturnKitTest, ToolGoesHomeThumbShowsUnlockRunsAfterItsDelay) {
    const ReturnCase& c = GetParam();
    eng::Sprite* thumb = sprite("thumb.png", c.ret.home);
    eng::Sprite* tool = c.same_sprite ? thumb : sprite("tool.png", {600, 400});
    thumb->set_visible(c.same_sprite);
    eng::Node* timer = sprite("timer.png");
    bool unlocked = false;
    kit::return_tool(tool, thumb, timer, c.ret, [&] { unlocked = true; });
    EXPECT_EQ(plays("tool_back.mp3"), c.ret.sound.empty() ? 0 : 1);
    advance(c.ret.move_seconds - 0.05);
    EXPECT_TRUE(tool->is_visible()) << "still flying home";
    advance(std::max(c.ret.move_seconds, c.ret.thumb_delay) - c.ret.move_seconds + 0.07);
    ExpectNear(tool->position(), c.ret.home, "home");
    EXPECT_EQ(tool->is_visible(), c.same_sprite) << "hidden, unless it is its own thumb";
    EXPECT_TRUE(thumb->is_visible());
    EXPECT_EQ(unlocked, c.ret.unlock_delay <= std::max(c.ret.move_seconds, c.ret.thumb_delay) + 0.02);
    advance(c.ret.unlock_delay + 0.02);
    EXPECT_TRUE(unlocked);
}

INSTANTIATE_TEST_SUITE_P(Levels, ToolReturnKitTest, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitTest, GlideRunsItsRoundsAfterTheDelayThenParks) {
    struct Row {
        const char* name;
        kit::GlideHint hint;
    } rows[] = {
        {"ShoeHouse: delay 1, rotation left alone", {.from = {109, 71}, .to = {464, 333}, .delay = 1.0, .repeat = 2}},
        {"ShellHouse: delay 0.7, rotation set", {.from = {121, 57}, .to = {321, 679}, .delay = 0.7, .repeat = 2, .rotation = 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        eng::Sprite* hand = sprite("hand.png");
        hand->set_rotation(30);
        hand->set_opacity(0);
        hand->set_scale(0);
        kit::OneWayHandMove(hand, row.hint);
        EXPECT_EQ(hand->position(), row.hint.from);
        EXPECT_FLOAT_EQ(hand->scale(), 1);
        EXPECT_FLOAT_EQ(hand->rotation(), row.hint.rotation ? *row.hint.rotation : 30.0f);
        advance(row.hint.delay - 0.05);
        EXPECT_EQ(hand->opacity(), 0) << "invisible during the delay";
        advance(0.1);
        EXPECT_EQ(hand->opacity(), 255);
        advance(0.95);
        ExpectNear(hand->position(), row.hint.to, "at the target after 1 s");
        advance(1.0);  // faded, back to from, half way through the second glide
        EXPECT_EQ(hand->opacity(), 255) << "second round";
        advance(1.05);
        EXPECT_EQ(hand->opacity(), 0);
        EXPECT_EQ(hand->position(), kParkingSpot) << "parked after the last round";
    }
}

TEST_F(KitTest, TapPulsesAtItsScaleAndStopLeavesTheHandAsTheLevelWants) {
    eng::Sprite* hand = sprite("hand.png");
    hand->set_scale(1);
    kit::HandTapEffect(hand, {.at = {583, 357}, .delay = 0.4});
    EXPECT_EQ(hand->opacity(), 0);
    advance(0.45);
    EXPECT_EQ(hand->opacity(), 255);
    advance(0.3);
    EXPECT_NEAR(hand->scale(), 0.9f, 0.02f) << "pulse down by 0.1";
    advance(0.3);
    EXPECT_NEAR(hand->scale(), 1.0f, 0.02f);

    // Shoe house: stop parks the hand and plays the tap sound.
    kit::StopHandHint(hand, {.sound = "button_touch.mp3"});
    EXPECT_FALSE(hand->has_running_actions());
    EXPECT_EQ(hand->position(), kParkingSpot);
    EXPECT_EQ(plays("button_touch.mp3"), 1);

    // Shell house: the hand stays where it was, with its own sound.
    kit::HandTapEffect(hand, {.at = {300, 300}});
    advance(0.2);
    kit::StopHandHint(hand, {.park = false, .sound = "touch_.mp3"});
    EXPECT_EQ(hand->position(), (Vec2{300, 300}));
    EXPECT_EQ(hand->opacity(), 0);
    EXPECT_EQ(plays("touch_.mp3"), 1);
}

}  // namespace
}  // namespace kit_test
