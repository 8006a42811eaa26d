// Tool returns of the shoe house: a tool released before its work is accepted goes home,
// its thumb shows again, input reopens after the return's delay and the hint comes back
// where it should (or not at all).
#include <optional>
#include <string>
#include <vector>

#include "tests/levels/shoe_house_fixture.h"

namespace shoe_test {
namespace {

using eng::Vec2;
namespace house = shoes::house;

constexpr int kHammer = 100;
constexpr Vec2 kNowhere{900, 650};  // a place no tool works at

struct Hint {
    Vec2 from;
    Vec2 to;
};

struct ReturnCase {
    const char* name;       // also the fault the row catches
    int tool;               // 1..18 or kHammer
    bool used_once;         // played by touch until the tool has done its first outline
    std::optional<Hint> hint;
    bool meter_stays;       // the meter is left on screen
    int state_after;        // StepState once input reopens
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

const ReturnCase kCases[] = {
    {"ShowerHidesTheMeterAndHintsTheShoe", house::kShower, false, Hint{{109, 71}, {464, 333}}, false, 0},
    {"TowelHintsTheShoe", house::kTowel, false, Hint{{109, 71}, {464, 333}}, false, 0},
    {"NeedleHintsTheSeam", house::kNeedle, false, Hint{{109, 91}, {582, 427}}, false, 0},
    {"BrushHintsTheShoe", house::kBrush, false, Hint{{109, 71}, {464, 333}}, false, 0},
    {"MarkerReturnsQuietly", house::kMarker, false, std::nullopt, false, 0},
    {"FreshSawIsHinted", house::kSaw, false, Hint{{109, 71}, {464, 333}}, false, 0},
    {"SawAfterItsFirstOutlineIsNotHinted", house::kSaw, true, std::nullopt, false, 0},
    {"GlueAfterItsFirstOutlineIsNotHinted", house::kGlue, true, std::nullopt, false, 0},
    {"PartEightHintsTheShoe", 8, false, Hint{{109, 71}, {464, 333}}, false, 0},
    {"PartTenHintsItsShadow", 10, false, Hint{{109, 81}, {626, 146}}, false, 0},
    {"StandHintsItsShadow", house::kFirstStand, false, Hint{{109, 81}, {467, 193}}, false, 0},
    {"PartFifteenHintsTheShoe", house::kLastPart, false, Hint{{109, 71}, {464, 333}}, false, 0},
    {"LacePieceHintsTheLace", house::kLacePiece, false, Hint{{109, 81}, {575, 358}}, false, 0},
    {"HatHintsTheShoe", house::kHat, false, Hint{{109, 71}, {464, 333}}, false, 0},
    {"CapSprayLeavesTheMeterOn", house::kCapSpray, false, std::nullopt, true, 0},
    {"HammerGoesBackToTheTray", kHammer, false, std::nullopt, false, shoe_step::kHammerWaits},
};

class ToolReturnTest : public ShoeSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ToolReturnTest, ToolGoesHomeThumbShowsInputReopensHintAsGiven) {
    const ReturnCase& c = GetParam();
    ShoesViewPr2* view = c.used_once ? HouseAfterFirstOutline(c.tool) : OpenHouse();
    ASSERT_NE(view, nullptr);
    if (!c.used_once) {
        const int tool_no = c.tool == kHammer ? house::kFirstStand : c.tool;
        while (test_view(view).tool_no() < tool_no) view->ToolCome(1);
        advance(2);
    }
    if (c.tool == kHammer) {
        view->ToolCome(2);
        advance(1.2);
    }

    eng::Sprite* thumb = c.tool == kHammer ? Pic(house::kHammerThumb) : Pic(house::kToolThumb, c.tool);
    eng::Sprite* tool = c.tool == kHammer ? Pic(house::kHammerUse) : Pic(house::kToolUse, c.tool);
    ASSERT_TRUE(thumb && tool);
    const Vec2 slot = thumb->position();

    down_on(thumb);
    ASSERT_TRUE(tool->is_visible()) << "picked";
    ASSERT_FALSE(thumb->is_visible());
    move_to(kNowhere);
    move_to(kNowhere + Vec2{4, 0});
    up();
    EXPECT_EQ(test_view(view).touch_lock(), shoe_lock::kBusy) << "locked at the release";
    EXPECT_EQ(test_view(view).step_state(), shoe_step::kBusy);
    const double released = host().time();
    eng::Sprite* hand = Pic(shoes::kHandPicture);
    if (c.hint) {
        EXPECT_EQ(hand->position(), c.hint->from);
        EXPECT_EQ(hand->opacity(), 0) << "hidden during the hint's delay";
    }

    advance(0.5 - (host().time() - released));
    EXPECT_FALSE(tool->is_visible()) << "hidden once home";
    EXPECT_EQ(tool->position(), slot) << "home is where it was picked";
    EXPECT_TRUE(thumb->is_visible()) << "the thumb shows again after 0.5 s";
    EXPECT_EQ(test_view(view).touch_lock(), shoe_lock::kBusy) << "still locked before 0.6 s";

    advance(0.6 - (host().time() - released) + 0.02);
    EXPECT_EQ(test_view(view).touch_lock(), shoe_lock::kFree) << "input reopens at 0.6 s";
    EXPECT_EQ(test_view(view).step_state(), c.state_after);
    EXPECT_EQ(test_view(view).meter().top->is_visible(), c.meter_stays);

    advance(1.55 - (host().time() - released));
    if (c.hint) {
        EXPECT_EQ(hand->position(), c.hint->to) << "the glide reached its target";
        EXPECT_GT(hand->opacity(), 0);
    } else {
        EXPECT_EQ(hand->opacity(), 0) << "no hint after this return";
    }
    // And the tool can be picked again.
    down_on(thumb);
    EXPECT_TRUE(tool->is_visible());
    up();
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolReturnTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cap spray's nozzle animation starts with its first spray and runs on through a
// return: picked and sprayed again, its two frames still take turns at their pace, neither
// stopped by the return nor started a second time over the first.
TEST_F(ShoeSceneTest, CapSprayNozzleTakesTurnsAgainAfterAReturn) {
    ShoesViewPr2* view = HouseAtTool(house::kCapSpray);
    eng::Sprite* thumb = Pic(house::kToolThumb, house::kCapSpray);
    eng::Sprite* spray = Pic(house::kToolUse, house::kCapSpray);
    const eng::Sprite* cap = Pic(house::kColorCap);
    ASSERT_TRUE(thumb && spray && cap);

    // Picks the spray and sprays over the cap for `frames` moves, finger still down; the
    // times the nozzle's frame changed.
    const auto spray_over_cap = [&](int frames) {
        drag_to(thumb, cap->position(), 8);
        std::vector<double> changes;
        std::string frame = spray->picture();
        for (int i = 0; i < frames; ++i) {
            move_to(finger_ + Vec2{i % 2 ? 6.0f : -6.0f, 0});
            if (spray->picture() != frame) changes.push_back(host().time());
            frame = spray->picture();
        }
        return changes;
    };
    constexpr int kSprayFrames = 80;  // 1.3 s a use; two uses leave the cap far from done
    ASSERT_FALSE(spray_over_cap(kSprayFrames).empty()) << "the nozzle takes turns at the first spray";
    up();
    advance(0.7);  // home, and input open again
    ASSERT_EQ(test_view(view).touch_lock(), shoe_lock::kFree);

    const std::vector<double> again = spray_over_cap(kSprayFrames);
    ASSERT_GE(again.size(), 2u) << "the nozzle takes turns again after the return";
    for (size_t i = 1; i < again.size(); ++i)
        EXPECT_NEAR(again[i] - again[i - 1], house::kNozzleFrameSeconds, 1.5 * eng::Host::kFrame)
            << "one animation at its pace, change " << i;
    EXPECT_EQ(spray->running_action_count(), 1u) << "the nozzle alone runs on the spray in hand, once";
    EXPECT_LT(cap->opacity(), house::kCapDoneAt) << "the cap is not done: the spray stayed in hand";
    up();
}

TEST_F(ShoeSceneTest, TrowelReleasedBeforeTheSandGoesHomeWithoutAHint) {
    ShoesView* view = OpenDig();
    ASSERT_NE(view, nullptr);
    eng::Sprite* thumb = Pic(shoes::dig::kTrowelThumb);
    eng::Sprite* trowel = Pic(shoes::dig::kTrowelUse);

    down_on(thumb);  // before the trowel has slid in: claimed, ignored
    EXPECT_FALSE(trowel->is_visible());
    move_to({600, 300});
    EXPECT_FALSE(trowel->is_visible());
    up();
    advance(1.2);

    down_on(thumb);
    ASSERT_TRUE(trowel->is_visible());
    move_to({300, 600});
    up();
    EXPECT_EQ(PlayCount(shoes::dig::kReturnSound), 1);
    EXPECT_EQ(test_view(view).touch_lock(), ShoesView::kUsed);
    advance(0.55);
    EXPECT_FALSE(trowel->is_visible());
    EXPECT_TRUE(thumb->is_visible());
    EXPECT_EQ(test_view(view).touch_lock(), ShoesView::kUsed);
    advance(0.1);
    EXPECT_EQ(test_view(view).touch_lock(), ShoesView::kFree);
    EXPECT_EQ(Pic(shoes::kHandPicture)->opacity(), 0) << "the hint does not come back";

    down_on(thumb);
    EXPECT_TRUE(trowel->is_visible()) << "picked again";
}

}  // namespace
}  // namespace shoe_test
