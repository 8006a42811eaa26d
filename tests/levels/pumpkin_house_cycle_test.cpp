// The pumpkin house's step cycle: the start lock, pick-up, tool return for every kind of
// tool, and the two taps.
#include "tests/levels/pumpkin_house_fixture.h"

namespace pumpkin_test {
namespace {

using eng::Vec2;
namespace st = pumpkin::st;

// Far from every target of every step: a move here accepts no work.
constexpr Vec2 kNowhere{150, 650};

TEST_F(PumpkinSceneTest, TouchesWaitUntilTheShearsHaveCome) {
    EXPECT_EQ(lock(), pumpkin::kStartLock);
    host().advance(1.1);  // the shears are in their slot, the hint has started
    eng::Sprite* shears = OnScreen(pumpkin::kShearsThumb);
    ASSERT_NE(shears, nullptr);
    host().tap(At(shears));
    EXPECT_EQ(state(), st::ShearsPick) << "the start lock holds until 1.2 s";
    host().advance(0.1);
    EXPECT_EQ(lock(), 0);
    host().touch_down(At(shears));
    host().step();
    EXPECT_EQ(state(), st::ShearsInHand);
    EXPECT_EQ(lock(), 1);
    // The sprite itself changes its picture, so this pointer stays good while a new search for the
    // thumb picture would no longer match it.
    EXPECT_EQ(shears->picture(), pumpkin::kShearsUse1);
    host().touch_up(At(shears));
    host().step();
}

TEST_F(PumpkinSceneTest, ATouchBesideTheToolPicksNothing) {
    // Past the 1.2 s start lock, so a refused tap can only be due to where it lands.
    host().advance(1.3);
    eng::Sprite* shears = OnScreen(pumpkin::kShearsThumb);
    ASSERT_NE(shears, nullptr);
    const eng::Rect box = shears->world_box();
    // One unit beyond the right edge at mid height: the nearest miss on that side.
    host().tap({box.max_x() + 1, box.mid_y()});
    EXPECT_EQ(state(), st::ShearsPick);
    EXPECT_EQ(lock(), 0);
}

// One row per kind of tool: a release before the work is accepted sends it home.
struct ReturnCase {
    const char* tool;
    int steps_before;     // steps of the level played first
    int pick;
    const char* thumb;    // the picture touched
    const char* in_hand;  // its picture while held (null: unchanged)
    const char* fault;
};
// googletest finds this by argument-dependent lookup and prints the tool's name for a row instead
// of the struct's raw bytes.
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.tool; }

class PumpkinReturnTest : public PumpkinSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

// Relies on the in-hand state being the pick value plus 1 for every row. The pick value returns at
// once on release, so during the way home only the lock keeps the tool from being taken again.
TEST_P(PumpkinReturnTest, ReleaseBeforeTheWorkSendsTheToolHome) {
    const ReturnCase c = GetParam();
    SCOPED_TRACE(c.fault);
    PlayUpTo(c.steps_before, c.pick);
    eng::Sprite* tool = OnScreen(c.thumb);
    ASSERT_NE(tool, nullptr);
    // Read before the touch, since the tool's position follows the finger from then on; the return
    // is measured against it.
    const Vec2 home = At(tool);

    host().touch_down(home);
    host().step();
    ASSERT_EQ(state(), c.pick + 1);
    EXPECT_EQ(tool->picture(), c.in_hand ? c.in_hand : c.thumb);
    host().touch_move(kNowhere);
    host().step();
    EXPECT_EQ(At(tool), kNowhere) << "the tool follows the finger";
    const double released = host().time();
    host().touch_up(kNowhere);
    host().step();
    EXPECT_EQ(state(), c.pick) << "the pick value comes back at the release";
    EXPECT_EQ(lock(), 1) << "and the lock holds";
    // The window opens 1 ms before the release, so a sound played at that very time falls inside
    // it.
    EXPECT_EQ(PlayCount("general_tools_back_to_place.mp3", released - 0.001), 1);

    host().advance(0.5);
    EXPECT_EQ(At(tool), home);
    EXPECT_EQ(tool->picture(), c.thumb) << "the thumb picture is back when it is home";
    host().touch_down(home);  // 0.55 s after the release: still locked
    host().step();
    EXPECT_EQ(state(), c.pick) << "a pick during the return is refused";
    host().touch_up(home);
    host().step();
    ASSERT_TRUE(host().run_until([&] { return lock() == 0; }, 0.2));
    // The lock is only looked at once a frame, so the measured time can be late by part of a
    // frame; 1.5 frames allows for that.
    EXPECT_NEAR(host().time() - released, pumpkin::kReturnUnlock, 1.5 * eng::Host::kFrame)
        << "unlocked 0.6 s after the release";
    host().touch_down(home);
    host().step();
    EXPECT_EQ(state(), c.pick + 1) << "the tool can be taken again";
    host().touch_up(home);
    host().step();
}

// The tool names become part of the test names, so each must be unique and hold only letters and
// digits. Rows may share pictures: Knife and DoorKnife touch the same thumb, and only the steps
// played first (3 or 14) and the pick value tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Tools, PumpkinReturnTest,
    ::testing::Values(
        ReturnCase{"Shears", 0, st::ShearsPick, pumpkin::kShearsThumb, pumpkin::kShearsUse1, "shears keep the snip picture"},
        ReturnCase{"Plucker", 2, st::PluckerPick, pumpkin::kPlucker, nullptr, "a tool without an in-use picture"},
        ReturnCase{"Knife", 3, st::KnifePick, pumpkin::kKnifeThumb, pumpkin::kKnifeUse, "the knife's own slot"},
        ReturnCase{"Marker", 5, st::MarkerPick, pumpkin::kMarkerThumb, pumpkin::kMarkerUse, "from the marker on the kitten's timers run"},
        ReturnCase{"Knife2", 6, st::Knife2Pick, pumpkin::kKnife2Thumb, pumpkin::kKnife2Use, "second knife"},
        ReturnCase{"FirstWindowPiece", 7, st::WindowPick, "Window_Jex_1.png", "WindowUse_Jex_1.png", "the piece chosen by ItemCount"},
        ReturnCase{"DoorKnife", 14, st::DoorKnifePick, pumpkin::kKnifeThumb, pumpkin::kKnifeUse, "the door knife shares the knife's pictures"},
        ReturnCase{"Pickaxe", 15, st::PickaxePick, pumpkin::kPickaxeThumb, pumpkin::kPickaxeUse1, "pickaxe"},
        ReturnCase{"FirstStick", 16, st::StickPick, "stick_thumb_pvjex_1.png", "stick_use_pvjex_1.png", "the stick chosen by ItemCount"},
        ReturnCase{"FirstBrush", 19, st::Brush1Pick, "color_bucket_1_pvjex_2.png", "use_brush_1_pvjex.png", "a brush"},
        ReturnCase{"FirstStone", 22, st::StonePick, "stone_1_thumb_pvjex_1.png", nullptr, "a stone keeps its picture"}),
    [](const auto& info) { return std::string(info.param.tool); });

TEST_F(PumpkinSceneTest, AReleasedBrushStopsItsSoundAndKeepsThePaint) {
    PlayUpTo(19, st::Brush1Pick);
    eng::Sprite* brush = OnScreen("color_bucket_1_pvjex_2.png");
    ASSERT_NE(brush, nullptr);
    const Vec2 point = pumpkin::kFramePoints[0];
    host().touch_down(At(brush));
    host().step();
    // The paint is checked at the finger plus the probe offset, so the offset is taken off here:
    // (point - probe) + probe = point.
    host().touch_move(point - pumpkin::kBrushProbe);  // the probe right on check point 1
    host().step();
    // A local copy of the list, which keeps the iterator found in it valid after the release, when
    // the sound's id is needed again.
    const auto playing = eng::audio::playing();
    const auto paint = std::find_if(playing.begin(), playing.end(), [](const auto& s) { return s.file == "XW_Cream.mp3"; });
    ASSERT_NE(paint, playing.end());
    eng::Sprite* meter = eng::Host::find_picture(pumpkin::kMeterBack);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->opacity(), pumpkin::kDone) << "the meter came in at the pick";
    EXPECT_EQ(eng::Host::find_first<eng::ProgressTimer>()->parent(), meter) << "the dial rides on the back";
    // Just over the 0.3 s slide, so the meter has come to rest before its place is compared.
    host().advance(0.35);
    EXPECT_NEAR(meter->x(), pumpkin::kMeterOut.x - pumpkin::kMeterSlide, 0.01) << "in by 500 in 0.3 s";
    EXPECT_EQ(test_view().item_count(), 1);
    host().touch_up(point);
    host().step();
    // Asked by id, so it is this very playback that must have stopped, not just some sound of the
    // same file.
    EXPECT_EQ(eng::audio::state(paint->id), eng::audio::State::Stopped);
    // Longer than the 0.6 s return lock, so the meter and the count are checked after the brush's
    // return, not during it.
    host().advance(1);
    EXPECT_EQ(meter->opacity(), pumpkin::kDone) << "the meter stays in for the next pick";
    EXPECT_EQ(test_view().item_count(), 1) << "the painted point stays counted";
}

TEST_F(PumpkinSceneTest, TheBoxLidTakesOneTapWhileItJumps) {
    PlayUpTo(1, st::BoxTap);
    eng::Sprite* lid = OnScreen(pumpkin::kBoxLidClosed);
    ASSERT_NE(lid, nullptr);
    // Kept from before the jump, so the second tap lands where the first one did even if the lid
    // has moved.
    const Vec2 at = At(lid);
    host().tap(at);
    EXPECT_EQ(state(), st::BoxOpening);
    EXPECT_EQ(lid->picture(), pumpkin::kBoxLidOpen);
    host().advance(0.3);
    host().tap(at);
    EXPECT_EQ(state(), st::BoxOpening) << "a second tap during the jump does nothing";
    // 0.3 s and 0.7 s make 1 s since the first tap, by which time the opening has ended and the
    // plucker may be picked.
    host().advance(0.7);
    EXPECT_EQ(state(), st::PluckerPick);
    // The state would read BoxOpening even if the second tap had been taken and started the
    // opening over; a single tap sound shows that it was not.
    EXPECT_EQ(PlayCount("button_touch_Wood.mp3"), 1);
}

// The pumpkin tap opens the kitten's part of the level: walk-in, bubble, then the marker.
TEST_F(PumpkinSceneTest, ThePumpkinTapBringsTheKittenAndTheMarker) {
    PlayUpTo(4, st::PumpkinTap);
    eng::Sprite* pumpkin = OnScreen(pumpkin::kPumpkinCut);  // the second cut changed its picture
    ASSERT_NE(pumpkin, nullptr);
    host().tap(At(pumpkin));
    EXPECT_EQ(state(), st::PumpkinOpening);
    EXPECT_FALSE(Player::is_on_screen(pumpkin));
    EXPECT_TRUE(Player::is_on_screen(OnScreen(pumpkin::kPumpkinFront)));
    // Found by its skeleton file, because a search by type alone would return any skeleton in the
    // scene.
    eng::SkeletonNode* kitten = nullptr;
    for (auto* s : eng::Host::find_all<eng::SkeletonNode>())
        if (s->json_file() == pumpkin::kKittenJson) kitten = s;
    ASSERT_NE(kitten, nullptr);
    host().advance(2.6);
    EXPECT_EQ(kitten->position(), (Vec2{139, 217}));
    EXPECT_EQ(kitten->current_animation(0), pumpkin::anim::Normal);
    // 2.6 s and 1.8 s make 4.4 s after the tap: the pick value is set by now but the lock still
    // holds. At 5.65 s the lock is gone too, so code that waits for the marker must check both, as
    // PlayUpTo does.
    host().advance(1.8);
    EXPECT_EQ(state(), st::MarkerPick);
    EXPECT_NE(lock(), 0) << "the marker's arrival unlocks later";
    host().advance(1.25);
    EXPECT_EQ(lock(), 0);
}

}  // namespace
}  // namespace pumpkin_test
