// Tools released before their work is accepted: each kind goes home, its thumb shows again,
// input reopens only after the unlock delay, the hint comes back, and the puppy's sad
// reaction is armed (not for the marker). The spoon carrying a piece, the hammer and the
// water can each have their own rule.
#include "tests/levels/watermelon_house_fixture.h"

#include <functional>

namespace watermelon_test {
namespace {

// Along the bottom of the screen, below every target of every step.
constexpr eng::Vec2 kAway{900, 60};

eng::Sprite* Hand() { return eng::Host::find_picture(wm::kHandPicture); }

// Drops piece n on its place (the test knows where it goes).
void DropPiece(WatermelonSceneTest& t, int n) {
    ASSERT_TRUE(t.WaitState(wm::step::kPick));
    ASSERT_EQ(t.test_view().tool_no(), n);
    t.PickCurrent();
    const eng::Vec2 to = n <= wm::tool::kLastDoorPiece ? wm::kDoorPieceAt[static_cast<size_t>(n - wm::tool::kFirstDoorPiece)]
                                                        : wm::kShadowAt[static_cast<size_t>(n - wm::tool::kFirstStepPiece)];
    t.MoveTo(to);
    t.Up();
}

struct ReturnRow {
    const char* name;
    int steps_before;                               // steps the player plays first
    std::function<void(WatermelonSceneTest&)> more;  // then this, by touches
    int in_hand;                                    // StepState once picked
    eng::Vec2 away;                                 // where the finger goes: nothing there
};

class WatermelonToolReturnTest : public WatermelonSceneTest, public ::testing::WithParamInterface<ReturnRow> {};

TEST_P(WatermelonToolReturnTest, GoesHomeThumbShowsUnlocksAfterTheDelayAndTheHintReturns) {
    const ReturnRow& row = GetParam();
    PlaySteps(row.steps_before);
    if (row.more) row.more(*this);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    const int n = test_view().tool_no();
    const eng::Sprite* thumb = test_view().tool_thumb(n);
    const eng::Vec2 home = thumb->position();
    PickCurrent();
    ASSERT_EQ(state(), row.in_hand);
    MoveTo(row.away);
    const int mode_before = test_view().reaction_mode();
    const int backs = PlayCount(wm::kReturnSound);
    Up();
    EXPECT_EQ(PlayCount(wm::kReturnSound), backs + 1);
    EXPECT_EQ(lock(), wm::kLocked) << "locked at the release: no pick during the return";
    Down(thumb);  // a quick second touch on the thumb picks nothing
    EXPECT_EQ(state(), wm::step::kBusy);
    Up();
    host().advance(0.5);
    EXPECT_FALSE(test_view().tool_use(n)->is_visible());
    EXPECT_EQ(test_view().tool_use(n)->position(), home);
    EXPECT_TRUE(thumb->is_visible());
    EXPECT_EQ(lock(), wm::kLocked);
    host().advance(0.1);
    EXPECT_EQ(state(), wm::step::kPick);
    EXPECT_EQ(lock(), wm::kUnlocked);
    EXPECT_TRUE(Hand()->has_running_actions()) << "the glide hint starts again";
    if (n == wm::tool::kMarker) {
        EXPECT_EQ(test_view().reaction_mode(), mode_before) << "the marker's return arms nothing";
    } else {
        EXPECT_EQ(test_view().reaction_mode(), wm::mode::kSad);
        EXPECT_FALSE(test_view().player_acted());
    }
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(eng::Host::is_shown(eng::Host::find_pictures(wm::kArrowPicture)[static_cast<size_t>(k - 1)]));
    if (n >= wm::tool::kFirstCan && n <= wm::tool::kLastCan) {
        EXPECT_FALSE(test_view().spray_fx(n - wm::tool::kFirstCan + 1)->is_visible()) << "the can's spray stops with it";
    }
    // Picked again, it works from where it was.
    PickCurrent();
    EXPECT_EQ(state(), row.in_hand);
}

const auto kPieces7To9 = [](WatermelonSceneTest& t) {
    for (int n = wm::tool::kFirstDoorPiece; n <= wm::tool::kLastDoorPiece; ++n) DropPiece(t, n);
};

INSTANTIATE_TEST_SUITE_P(
    Tools, WatermelonToolReturnTest,
    ::testing::Values(ReturnRow{"Towel", 1, nullptr, wm::step::kTowel, kAway},
                      ReturnRow{"Knife", 2, nullptr, wm::step::kKnife, kAway},
                      ReturnRow{"SpoonBeforeTheScoop", 3, nullptr, wm::step::kScoop, kAway},
                      ReturnRow{"Marker", 4, nullptr, wm::step::kMarker, kAway},
                      ReturnRow{"SecondKnife", 5, nullptr, wm::step::kDoorKnife, kAway},
                      ReturnRow{"Glue", 6, nullptr, wm::step::kGlue, kAway},
                      ReturnRow{"DoorwayPiece", 7, nullptr, wm::step::kDoorPiece, kAway},
                      ReturnRow{"StepPiece", 7, kPieces7To9, wm::step::kStepPiece, kAway},
                      ReturnRow{"SprayCan", 8, nullptr, wm::step::kSprayFirst, kAway},
                      ReturnRow{"Slide", 12, nullptr, wm::step::kSlide, kAway}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatermelonSceneTest, AStepPieceReleasedEarlyStopsItsShadowsBlink) {
    PlaySteps(7);
    for (int n = wm::tool::kFirstDoorPiece; n <= wm::tool::kLastDoorPiece; ++n) DropPiece(*this, n);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    PickCurrent();
    eng::Sprite* shadow = eng::Host::find_picture(eng::picture_name(wm::kShadowPattern, wm::tool::kFirstStepPiece));
    host().advance(0.3);
    EXPECT_TRUE(shadow->has_running_actions()) << "the shadow blinks while its piece is in hand";
    MoveTo(kAway);
    Up();
    EXPECT_FALSE(shadow->has_running_actions());
    EXPECT_EQ(shadow->opacity(), 0);
}

TEST_F(WatermelonSceneTest, TheSpoonCarryingAPieceGoesBackToWhereItLay) {
    PlaySteps(3);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    PickCurrent();
    MoveTo(test_view().probe()->position());
    Up();
    ASSERT_TRUE(WaitState(wm::step::kSpoonLies));
    const eng::Sprite* spoon = test_view().tool_use(wm::tool::kSpoon);
    const eng::Vec2 lay = spoon->position();
    Down(spoon);
    ASSERT_EQ(state(), wm::step::kCarry);
    Up();
    EXPECT_EQ(PlayCount(wm::kReturnSound), 1);
    EXPECT_EQ(lock(), wm::kLocked);
    host().advance(0.6);
    EXPECT_EQ(spoon->position(), lay);
    EXPECT_TRUE(spoon->is_visible()) << "it stays by the half with its piece";
    EXPECT_EQ(state(), wm::step::kSpoonLies);
    EXPECT_EQ(lock(), wm::kUnlocked);
    EXPECT_EQ(test_view().reaction_mode(), wm::mode::kSad);
    Down(spoon);
    EXPECT_EQ(state(), wm::step::kCarry) << "it can be touched again";
}

TEST_F(WatermelonSceneTest, TheHammerReleasedEarlyGoesBackLockedAndWithoutAHint) {
    PlaySteps(7);
    for (int n = wm::tool::kFirstDoorPiece; n <= wm::tool::kFirstStick; ++n) DropPiece(*this, n);
    ASSERT_TRUE(host().run_until([&] { return test_view().hammer_state() == wm::hammer::kPick && lock() == 0; }, 10));
    eng::Sprite* thumb = eng::Host::find_picture(wm::kHammerThumbPicture);
    Down(thumb);
    ASSERT_EQ(test_view().hammer_state(), wm::hammer::kInHand);
    MoveTo(kAway);
    Up();
    EXPECT_EQ(test_view().hammer_state(), wm::hammer::kBusy);
    EXPECT_EQ(lock(), wm::kLocked);
    Down(thumb);  // a quick second touch strikes nothing
    EXPECT_EQ(PlayCount(wm::kWoodSound), 0);
    Up();
    host().advance(0.6);
    EXPECT_EQ(test_view().hammer_state(), wm::hammer::kPick);
    EXPECT_EQ(lock(), wm::kUnlocked);
    EXPECT_TRUE(thumb->is_visible());
    EXPECT_FALSE(Hand()->has_running_actions()) << "no hint after the hammer's return";
    EXPECT_EQ(state(), wm::step::kBusy);
}

TEST_F(WatermelonSceneTest, TheWaterCanStaysWhereLeftAndTheNextTouchCarriesOn) {
    PlaySteps(11);
    ASSERT_TRUE(WaitState(wm::step::kPick));
    PickCurrent();
    MoveTo({500, 600});
    const int backs = PlayCount(wm::kReturnSound);
    Up();
    const eng::Sprite* can = test_view().tool_use(wm::tool::kWaterCan);
    EXPECT_EQ(can->position(), (eng::Vec2{500, 600}));
    EXPECT_EQ(PlayCount(wm::kReturnSound), backs);
    EXPECT_EQ(lock(), wm::kHeld);
    Down(eng::Vec2{300, 500});
    MoveOnce({262, 38});  // the spout over the pool's hole
    EXPECT_EQ(PlayCount(wm::kWaterSound), 1) << "the can jumped to the new finger and poured";
    EXPECT_EQ(can->position(), wm::kPouringAt);
}

// A tool picked, released early and picked again restarts the blink of its lines: every pick
// used to add one more loop, and after a few returns the lines blinked as a sawtooth.
struct BlinkRow {
    const char* name;
    int steps_before;
    const char* line;  // a line the tool's pick makes blink
};
void PrintTo(const BlinkRow& r, std::ostream* os) { *os << r.name; }

class WatermelonBlinkTest : public WatermelonSceneTest, public ::testing::WithParamInterface<BlinkRow> {};

TEST_P(WatermelonBlinkTest, EveryPickRestartsTheOneBlinkOfItsLines) {
    PlaySteps(GetParam().steps_before);
    const eng::Sprite* line = eng::Host::find_picture(GetParam().line);
    ASSERT_NE(line, nullptr);
    for (int pick = 1; pick <= 4; ++pick) {
        SCOPED_TRACE(testing::Message() << "pick " << pick);
        ASSERT_TRUE(WaitState(wm::step::kPick, 10));
        PickCurrent();
        EXPECT_EQ(line->running_action_count(), 1u) << "blinks stacked";
        MoveTo(kAway);
        Up();
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, WatermelonBlinkTest,
                         ::testing::Values(BlinkRow{"KnifeCutLine", 2, wm::kCutLinePicture},
                                           BlinkRow{"MarkerDoorwayLine", 4, "wt_line_indication_1.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace watermelon_test
