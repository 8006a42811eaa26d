// Tool returns of the flower house: a tool or piece released before its work is accepted
// goes home in its own time, its tray thumb shows again where it has one, touches stay shut
// until it is home, and the hint comes back where the step has one.
#include "tests/levels/flower_house_fixture.h"

#include <optional>
#include <ostream>

namespace flower_test {
namespace {

enum class HintBack { None, Hand, Arrow };

struct ReturnCase {
    const char* name;
    int steps_before;          // steps played before this tool's turn
    int pick;                  // StepState that picks it
    const char* touched;       // picture under the finger at the pick
    const char* mover;         // picture that goes home (null: the touched sprite)
    eng::Vec2 home;            // where it goes (design space); (0, 0): where it was picked
    double seconds;            // the move home
    bool hides;                // the mover hides once home
    const char* thumb;         // tray thumb shown again 0.3 s after the release (null: none)
    HintBack hint;
    std::optional<eng::Vec2> hand_from{};
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class FlowerReturnTest : public FlowerSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

const ReturnCase kReturnCases[] = {
    {"Shears", 0, st::kShearsPick, fl::kShearThumbPicture, fl::kShearUsePicture, fl::kShearHome, 0.3, true,
     fl::kShearThumbPicture, HintBack::None},
    {"LitterPiece", 1, st::kLitterPick, "waste_1_morvi.png", nullptr, {}, 0.3, false, nullptr, HintBack::Arrow},
    {"Tweezers", 3, st::kTweezersPick, fl::kTweezersThumbPicture, fl::kTweezersUsePicture, fl::kTweezersSlot, 0.3, true,
     fl::kTweezersThumbPicture, HintBack::Hand, fl::kTweezersHintFrom},
    {"Marker", 4, st::kMarkerPick, fl::kMarkerThumbPicture, nullptr, fl::kMarkerSlot, 0.3, false,
     fl::kMarkerShadowPicture, HintBack::None},
    {"Door", 5, st::kDoorPick, "door_thumb_1_morvi.png", nullptr, fl::kDoorSlot, 0.5, false, nullptr, HintBack::None},
    {"DoorStep", 6, st::kDoorStepPick, "door_step_use_1_morvi.png", nullptr, {}, 0.3, false, nullptr, HintBack::None},
    {"Glue", 7, st::kGluePick, fl::kGlueThumbPicture, nullptr, fl::kGlueSlot, 0.3, false, fl::kGlueShadowPicture,
     HintBack::None},
    {"Lamp", 8, st::kLampPick, fl::kLampThumbPicture, nullptr, fl::kLampSlot, 0.3, false, nullptr, HintBack::None},
    {"Firefly", 9, st::kFireflyPick, fl::kFireflyThumbPicture, nullptr, fl::kFireflySlot, 0.3, false,
     fl::kFireflyShadowPicture, HintBack::None},
    {"Leaf", 10, st::kLeafPick, "leaf_thumb_1_morvi.png", nullptr, fl::kLeafSlot, 0.5, false, nullptr, HintBack::None},
    {"ColourSpray", 11, st::kColourSprayPick, fl::kColourSprayThumbPicture, fl::kColourSprayUsePicture, fl::kSprayHome,
     0.3, true, fl::kColourSprayThumbPicture, HintBack::Hand, fl::kColourHintFrom},
    {"FlowerSpray", 12, st::kFlowerSprayPick, fl::kFlowerSprayThumbPicture, fl::kFlowerSprayUsePicture, fl::kSprayHome,
     0.3, true, fl::kFlowerSprayThumbPicture, HintBack::Hand, fl::kFlowerSpraySlot},  // from the thumb, now in the tray
    {"Butterfly", 13, st::kButterflyPick, fl::kMarkerThumbPicture, nullptr, fl::kMarkerSlot, 0.3, false, nullptr,
     HintBack::None},
};

// The hand hint's sprite: of the two hand pictures, the one the hints move.
eng::Sprite* Hand() {
    auto hands = eng::Host::find_pictures(fl::kHandPicture);
    for (eng::Sprite* s : hands)
        if (s->local_order() == fl::kHandZ) return s;
    return nullptr;
}

TEST_P(FlowerReturnTest, ReleasedBeforeItsWorkGoesHomeAndOpensTouchesWhenThere) {
    const ReturnCase& c = GetParam();
    PlaySteps(c.steps_before);
    ASSERT_TRUE(WaitState(c.pick)) << "the tool's turn";
    ASSERT_TRUE(host().run_until([&] { return OnScreen(c.touched) && !OnScreen(c.touched)->has_running_actions(); }, 10));
    eng::Sprite* touched = OnScreen(c.touched);
    const eng::Vec2 picked_at = At(touched);
    Down(touched);
    ASSERT_EQ(state(), c.pick + 1) << "picked";
    MoveTo({60, 700});  // up the left edge: past no target
    eng::Sprite* mover = c.mover ? Find(c.mover) : touched;
    ASSERT_NE(mover, nullptr);
    const int back_sounds = PlayCount(fl::kReturnSound);
    Up();
    const double released = now();
    EXPECT_EQ(PlayCount(fl::kReturnSound), back_sounds + 1);
    EXPECT_EQ(state(), st::kBusy);
    EXPECT_EQ(lock(), fl::kLocked);

    // A touch on the way home picks nothing.
    host().advance(c.seconds / 2);
    Down(At(mover));
    EXPECT_EQ(state(), st::kBusy) << "no pick during the return";
    Up();

    host().run_until([&] { return now() >= released + c.seconds - 4 * eng::Host::kFrame; }, 5);
    EXPECT_EQ(state(), st::kBusy) << "still on its way";
    ASSERT_TRUE(host().run_until([&] { return state() == c.pick; }, 6 * eng::Host::kFrame)) << "home: the pick value again";
    const double home_at = now();
    EXPECT_EQ(lock(), fl::kUnlocked);
    const eng::Vec2 home = (c.home == eng::Vec2{}) ? picked_at : c.home;
    EXPECT_NEAR(At(mover).x, home.x, 0.5f);
    EXPECT_NEAR(At(mover).y, home.y, 0.5f);
    EXPECT_EQ(mover->is_visible(), !c.hides);
    if (c.thumb) {
        eng::Sprite* thumb = Find(c.thumb);
        EXPECT_TRUE(thumb->is_visible()) << "the tray thumb shows again";
    }

    if (c.hint == HintBack::Hand) {
        eng::Sprite* hand = Hand();
        ASSERT_NE(hand, nullptr);
        host().run_until([&] { return now() >= home_at + fl::kHintAgainDelay + 2 * eng::Host::kFrame; }, 2);
        EXPECT_EQ(hand->opacity(), 255) << "the glide starts over";
        EXPECT_LT(At(hand).distance(*c.hand_from), 60) << "from where the step's glide starts";
    } else if (c.hint == HintBack::Arrow) {
        host().run_until([&] { return now() >= released + fl::kArrowAgainDelay + 2 * eng::Host::kFrame; }, 2);
        eng::Sprite* arrow = nullptr;
        for (eng::Sprite* s : eng::Host::find_pictures(fl::kArrowPicture))
            if (s->is_visible() && At(s).distance({home.x, home.y + fl::kArrowAbove}) < 12) arrow = s;
        EXPECT_NE(arrow, nullptr) << "the piece's arrow is back over it";
        EXPECT_TRUE(Find("waste_1_shadow_morvi.png")->is_visible()) << "its shadow is back under it";
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, FlowerReturnTest, ::testing::ValuesIn(kReturnCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flower_test
