// Tool returns of the shell house: a tool or piece let go before its work is accepted goes
// home, its thumb shows again, input reopens when it is there, and the hand points at the
// next open target.
#include "tests/levels/shell_house_fixture.h"

#include "player/shell_house_player.h"

namespace shell_test {
namespace {

// One row per step of the level: steps_before runs from 0 to 13, and the row's tool is the one
// that comes after that many steps.
struct ReturnCase {
    const char* name;
    int steps_before;      // steps played by the player first
    std::string picture;   // what the child touches
    // The test also takes pick_state + 1 as the in-hand state, so the two values must stay
    // adjacent for every tool.
    int pick_state;        // StepState after the release
    // Also the key that tells the right sprite from others with the same picture before the touch.
    eng::Vec2 home;        // where the thumb shows again
    eng::Vec2 hint_to;     // where the hand glides (garbage: none)
    // Seconds from the release until the hand sets off; a negative value means that no hand may
    // show.
    double hint_delay;
    bool rub_first = false;  // the blower rubs a heap before it is let go
};
// GoogleTest finds this by argument type, so it must stay in the struct's namespace; failures then
// show the row's name instead of raw bytes.
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

constexpr eng::Vec2 kAway{96, 600};  // a place where no tool is taken
constexpr eng::Vec2 kSlot = sh::kToolSlot;
// Shared by the marker, cutter and glue rows: with no opening done yet in their step, each has the
// first one as its next target.
const eng::Vec2 kOutline1 = sh::kOpeningAt[0] + sh::kHintToOutline;

class ShellReturnTest : public ShellSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ShellReturnTest, ToolGoesHomeThumbShowsInputReopensAndTheHandPointsOn) {
    const ReturnCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayShellHouseSteps(p, c.steps_before)) << p.failure();
    ASSERT_TRUE(WaitState(c.pick_state)) << "the step's tool never came";
    eng::Sprite* thumb = nullptr;
    // Several sprites can carry the same picture, so the one standing within half a unit of its
    // home is taken.
    for (eng::Sprite* s : eng::Host::find_pictures(c.picture))
        if (s->position().distance(c.home) < 0.5f) thumb = s;
    ASSERT_NE(thumb, nullptr);
    // Input can open while a piece is still sliding in, and a touch on a moving piece picks
    // nothing, so the touch waits for rest.
    ASSERT_TRUE(host().run_until([&] { return !thumb->has_running_actions(); }, 5));

    Down(thumb);
    ASSERT_EQ(state(), c.pick_state + 1) << "picked";
    // The offset alternates between 0 and 4 so that the point keeps changing. A heap loses one
    // opacity step a move and needs 245 moves to clear, so these few leave heap 1 open and the
    // hand must still point at it.
    if (c.rub_first) {
        MoveTo(sh::kSandAt[0]);
        for (int i = 0; i < 4; ++i) MoveOnce(sh::kSandAt[0] + eng::Vec2{static_cast<float>(i % 2) * 4, 0});
    }
    MoveTo(kAway);
    // Read before the release, so the back sound is counted and the hint timed from this moment.
    const double released = now();
    Up();
    EXPECT_EQ(state(), c.pick_state) << "back to the pick value";
    EXPECT_EQ(lock(), sh::kLocked) << "no pick while the tool is on its way home";
    // Brackets the 0.5 s return at 60 frames a second: this stops two frames early, at about 0.467
    // s, and the three frames waited below end one frame late, at about 0.517 s. The lock and the
    // back sound must both change in between.
    Wait(0.5 - 2.0 / 60);
    EXPECT_EQ(lock(), sh::kLocked);
    EXPECT_EQ(PlayCount(sh::kBackSound, released), 0);
    Wait(3.0 / 60);
    EXPECT_EQ(lock(), sh::kUnlocked) << "input reopens when the tool is home";
    EXPECT_EQ(PlayCount(sh::kBackSound, released), 1);
    EXPECT_TRUE(eng::Host::is_shown(thumb));
    EXPECT_LT(thumb->position().distance(c.home), 0.5f);

    const eng::Sprite* hand = test_view().hand_pointer();
    // The wait ends about 2 s after the release, later than the 1.7 s at which the slowest hint in
    // the table is checked.
    if (c.hint_delay < 0) {
        Wait(1.5);
        EXPECT_EQ(hand->opacity(), 0) << "no hand after a litter piece";
        return;
    }
    // Time already spent is subtracted, so the check falls one second after the hint's start: 1.5
    // s after the release for a 0.5 s delay, 1.7 s for the part's 0.7 s.
    host().advance(released + c.hint_delay + 1.0 - now());
    EXPECT_NEAR(hand->x(), c.hint_to.x, 3);
    EXPECT_NEAR(hand->y(), c.hint_to.y, 3);
    EXPECT_GT(hand->opacity(), 0);
}

// Piece 1 in a picture name goes with index 0 in the position arrays. The litter row's empty hint
// target is never read, because its delay of -1 ends the test before the position checks.
INSTANTIATE_TEST_SUITE_P(
    Tools, ShellReturnTest,
    ::testing::Values(
        ReturnCase{"LitterPiece", 0, eng::picture_name(sh::kGarbagePattern, 1), sh::step::kGarbagePick,
                   sh::kGarbageAt[0], {}, -1},
        ReturnCase{"BlowerPointsAtTheFirstHeapLeft", 1, sh::kBlowerThumbPicture, sh::step::kBlowerPick, kSlot,
                   sh::kSandAt[0] + sh::kHintToSand, 0.5, true},
        ReturnCase{"Spray", 2, sh::kSprayThumbPicture, sh::step::kSprayPick, kSlot, sh::kWaterAt[0] + sh::kHintToMud, 0.5},
        ReturnCase{"Towel", 3, sh::kTowelThumbPicture, sh::step::kTowelPick, kSlot, sh::kWaterAt[0] + sh::kHintToMud, 0.5},
        ReturnCase{"Marker", 4, sh::kMarkerThumbPicture, sh::step::kMarkerPick, kSlot, kOutline1, 0.5},
        ReturnCase{"Cutter", 5, sh::kCutterThumbPicture, sh::step::kCutterPick, kSlot, kOutline1, 0.5},
        ReturnCase{"DoorStep", 6, sh::kStepThumbPicture, sh::step::kDoorStepPick, sh::kStepSlot,
                   sh::kStepAt + sh::kHintToDoorStep, 0.5},
        ReturnCase{"Glue", 7, sh::kGlueThumbPicture, sh::step::kGluePick, kSlot, kOutline1, 0.5},
        ReturnCase{"FirstPartHintsItsOwnPlaceAfter0_7s", 8, eng::picture_name(sh::kPartThumbPattern, 1),
                   sh::step::kPartPick, kSlot, sh::kOpeningAt[0], 0.7},
        ReturnCase{"Brush", 9, eng::picture_name(sh::kBrushPattern, 1), sh::step::kBrushPick, sh::kBrushSlot,
                   sh::kRegionAt[0], 0.5},
        ReturnCase{"Stone", 10, eng::picture_name(sh::kStonePattern, 1), sh::step::kStonePick, sh::kStoneSlot[0],
                   sh::kStoneShadowAt[0] + sh::kHintToShadow, 0.5},
        ReturnCase{"LeafBunch", 11, eng::picture_name(sh::kLeafThumbPattern, 1), sh::step::kLeafPick, sh::kLeafSlot[0],
                   sh::kLeafAt[0] + sh::kHintToShadow, 0.5},
        ReturnCase{"PathStone", 12, eng::picture_name(sh::kPathStonePattern, 1), sh::step::kPathPick, sh::kPathSlot[0],
                   sh::kPathShadowAt[0] + sh::kHintToShadow, 0.5},
        ReturnCase{"Chimney", 13, sh::kChimneyThumbPicture, sh::step::kChimneyPick, kSlot,
                   sh::kChimneyAt + sh::kHintToShadow, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
