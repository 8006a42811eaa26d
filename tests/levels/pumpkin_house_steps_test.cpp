// The pumpkin house's steps: the item cycle's targets, the door knife's reach, the dig's
// dust, and the timing of pieces that come one at a time.
#include "tests/levels/pumpkin_house_fixture.h"

namespace pumpkin_test {
namespace {

using eng::Vec2;
namespace st = pumpkin::st;

// The grass is target 2 whichever is cut first; a cut target cannot be cut again.
TEST_F(PumpkinSceneTest, GrassFirstThenTheWeeds) {
    PlayUpTo(0, st::ShearsPick);
    eng::Sprite* grass = OnScreen("grass_ani_use_0_pvjex.png");
    eng::Sprite* weeds = OnScreen(pumpkin::kWeeds);
    ASSERT_NE(grass, nullptr);
    ASSERT_NE(weeds, nullptr);
    ASSERT_TRUE(PickUp(pumpkin::kShearsThumb));
    MoveTo(pumpkin::kWeedZones[1]);
    EXPECT_EQ(state(), st::ShearsBusy);
    EXPECT_EQ(test_view().item_count(), 1);
    Release();
    EXPECT_EQ(state(), st::ShearsBusy) << "a release during the work returns nothing";
    host().advance(1.5);
    EXPECT_EQ(grass->picture(), "grass_ani_use_1_pvjex.png") << "the grass animates as grass";
    EXPECT_EQ(weeds->picture(), pumpkin::kWeeds);
    host().advance(3.55);
    EXPECT_FALSE(grass->is_visible()) << "gone 5 s after the cut";
    EXPECT_EQ(state(), st::ShearsBusy);
    host().advance(0.5);
    EXPECT_EQ(state(), st::ShearsPick);
    EXPECT_NE(lock(), 0);
    host().advance(0.2);
    EXPECT_EQ(lock(), 0) << "unlocked 5.7 s after the cut";

    ASSERT_TRUE(PickUp(pumpkin::kShearsThumb));
    MoveTo(pumpkin::kWeedZones[1]);
    EXPECT_EQ(state(), st::ShearsInHand) << "the cut grass is not a target any more";
    MoveTo(pumpkin::kWeedZones[0]);
    EXPECT_EQ(state(), pumpkin::kWeedStep.done);
    EXPECT_EQ(test_view().item_count(), 2);
    Release();
    host().advance(1.5);
    EXPECT_EQ(weeds->picture(), "backside_frem_3_pvjex.png");
}

// The third insect closes the box: it lands at 2.5 s, the lid jumps back from 3.2 s to
// 4.2 s, the box leaves with the insects and the knife comes at 5.2 s.
TEST_F(PumpkinSceneTest, TheThirdInsectClosesTheBox) {
    PlayUpTo(2, st::PluckerPick);
    eng::Sprite* plucker = OnScreen(pumpkin::kPlucker);
    ASSERT_NE(plucker, nullptr);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(host().run_until([&] { return state() == st::PluckerPick && lock() == 0; }, 4));
        ASSERT_TRUE(PickUp(pumpkin::kPlucker));
        EXPECT_EQ(plucker->local_order(), pumpkin::kPluckerHeldZ) << "each pick raises the plucker again";
        MoveTo(pumpkin::kInsectZones[i] - pumpkin::kInsectStep.probe_offset);
        ASSERT_EQ(state(), i < 2 ? st::PluckerBusy : st::KnifePick) << "the last insect ends the step at once";
        Release();
        host().advance(1.05);
        EXPECT_EQ(plucker->local_order(), pumpkin::kPluckerCatchZ) << "behind the insect it holds";
    }
    eng::SkeletonNode* pink = nullptr;
    for (auto* s : eng::Host::find_all<eng::SkeletonNode>())
        if (s->json_file() == pumpkin::kInsects[2].json) pink = s;
    ASSERT_NE(pink, nullptr);
    host().advance(2.5 - 1.05);
    EXPECT_EQ(pink->position(), pumpkin::kInsectDrop2) << "in the box at 2.5 s";
    eng::Sprite* lid = OnScreen(pumpkin::kBoxLidOpen);
    ASSERT_NE(lid, nullptr);
    host().advance(4.25 - 2.5);
    EXPECT_EQ(lid->picture(), pumpkin::kBoxLidClosed) << "closed at 4.2 s";
    EXPECT_TRUE(lid->has_running_actions()) << "and leaving";
    EXPECT_EQ(state(), st::KnifePick);
    host().advance(1.0);
    EXPECT_TRUE(eng::Host::find_picture(pumpkin::kKnifeThumb)->has_running_actions()) << "the knife comes at 5.2 s";
    host().advance(1.3);
    EXPECT_FALSE(Player::is_on_screen(pink)) << "the insects left with the box";
    EXPECT_EQ(lock(), 0);
}

// Each outline traces its own path, whichever is done first.
TEST_F(PumpkinSceneTest, TheDoorOutlineCanBeDrawnFirst) {
    PlayUpTo(5, st::MarkerPick);
    ASSERT_TRUE(PickUp(pumpkin::kMarkerThumb));
    MoveTo(pumpkin::kOutlineZones[2] - pumpkin::kMarkerStep.probe_offset);
    ASSERT_EQ(state(), st::MarkerBusy);
    Release();
    eng::Sprite* marker = eng::Host::find_picture(pumpkin::kMarkerUse);
    ASSERT_NE(marker, nullptr);
    host().advance(1.0);
    EXPECT_NEAR(marker->x(), pumpkin::kMarkerPaths[2][0].x, 0.5) << "on the door's path";
    host().advance(4.05);
    EXPECT_TRUE(OnScreen(pumpkin::kMarkerOutlines[2]));
    EXPECT_FALSE(OnScreen(pumpkin::kMarkerOutlines[0]));
    EXPECT_FALSE(OnScreen(pumpkin::kMarkerOutlines[1]));
    EXPECT_EQ(PlayCount("marker.mp3"), 2) << "at 1 s and 3 s";
}

// The door knife cuts 135 above the finger: the probe (80 x 80) must reach the hole's box
// (160 x 220 around the hole's place).
TEST_F(PumpkinSceneTest, TheDoorKnifeReachesTheHoleFrom135Below) {
    const struct {
        float finger_dy;  // finger y from the hole's y
        bool cuts;
        const char* fault;
    } cases[] = {
        {+15.5f, false, "the probe's bottom edge half a unit above the hole's top edge"},
        {-300, false, "too far below: the probe stays under the hole"},
        {+15, true, "edges that touch"},
    };
    PlayUpTo(14, st::DoorKnifePick);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        ASSERT_TRUE(host().run_until([&] { return lock() == 0 && state() == st::DoorKnifePick; }, 2));
        ASSERT_TRUE(PickUp(pumpkin::kKnifeThumb));
        MoveTo(pumpkin::kHolePos + Vec2{0, c.finger_dy});
        EXPECT_EQ(state(), c.cuts ? st::PickaxePick : st::DoorKnifeInHand);
        Release();
    }
    EXPECT_NE(lock(), 0) << "nothing can be picked until the pickaxe has come";
    eng::Sprite* hole = eng::Host::find_picture(pumpkin::kHole);
    host().advance(2.1);
    EXPECT_EQ(hole->opacity(), 255) << "the hole has faded in";
    host().advance(3.5 - 2.1 + 1.25);
    EXPECT_EQ(lock(), 0);
    EXPECT_TRUE(OnScreen(pumpkin::kPickaxeThumb));
}

// Mend: the brick dust on the pickaxe stops once the pickaxe is home.
TEST_F(PumpkinSceneTest, TheDigsDustSettlesWhenThePickaxeIsHome) {
    PlayUpTo(15, st::PickaxePick);
    ASSERT_TRUE(PickUp(pumpkin::kPickaxeThumb));
    MoveTo(pumpkin::kDigZones[0] - pumpkin::kDigStep.probe_offset);
    ASSERT_EQ(state(), st::PickaxeBusy);
    Release();
    host().advance(2.6);
    auto dust = [] {
        std::vector<eng::ParticleSystem*> out;
        for (auto* ps : eng::Host::find_all<eng::ParticleSystem>())
            if (ps->file() == pumpkin::kDustFile) out.push_back(ps);
        return out;
    };
    ASSERT_EQ(dust().size(), 2u) << "dust at 1.5 s and 2.5 s";
    EXPECT_EQ(PlayCount("dig.mp3"), 2);
    host().advance(1);
    for (auto* ps : dust()) EXPECT_FALSE(ps->is_active());
    EXPECT_EQ(state(), st::PickaxePick);
}

// Only the current piece's place counts; the next piece slides in when one lands.
TEST_F(PumpkinSceneTest, WindowPiecesComeOneAtATime) {
    PlayUpTo(7, st::WindowPick);
    ASSERT_TRUE(PickUp("Window_Jex_1.png"));
    MoveTo(pumpkin::kWindowZones[6]);
    EXPECT_EQ(state(), st::WindowInHand) << "another piece's place does nothing";
    MoveTo(pumpkin::kWindowZones[0]);
    EXPECT_EQ(state(), st::WindowBusy);
    Release();
    host().advance(1.05);
    eng::Sprite* second = eng::Host::find_picture("Window_Jex_2.png");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->has_running_actions()) << "the second piece slides in at 1 s";
    host().advance(1.0);
    EXPECT_NEAR(At(second).x, pumpkin::kSlot.x, 1e-3);
    EXPECT_NEAR(At(second).y, pumpkin::kSlot.y, 1e-3);
    EXPECT_EQ(state(), st::WindowPick);
    EXPECT_NE(lock(), 0);
    host().advance(0.2);
    EXPECT_EQ(lock(), 0) << "it can be taken from 2.2 s";
    EXPECT_EQ(test_view().item_count(), 1);
}

// The stones land on their shadows, the third far up the lawn; the last ends the level.
TEST_F(PumpkinSceneTest, TheThirdStoneEndsTheLevel) {
    PlayUpTo(24, st::StonePick);
    ASSERT_TRUE(PickUp("stone_1_thumb_pvjex_3.png"));
    MoveTo(pumpkin::kStoneShadowPos[2]);
    EXPECT_EQ(state(), st::LevelOver) << "the last stone's done value comes at the hit";
    EXPECT_EQ(test_view().item_count(), 3);
    Release();
    host().advance(1.05);
    EXPECT_TRUE(OnScreen("stone_1_use_pvjex_3.png")) << "the shadow became the laid stone";
    EXPECT_FALSE(OnScreen("next_button.png"));
    EXPECT_FALSE(OnScreen("next_button.png"));
    host().advance(1.2);
    EXPECT_TRUE(OnScreen("next_button.png")) << "2.2 s after the hit";
    EXPECT_EQ(PlayCount("cheer.mp3"), 1);
    const auto events = EventsLogged();
    EXPECT_EQ(std::count(events.begin(), events.end(), "PumpkinViewEnd"), 1);
}

}  // namespace
}  // namespace pumpkin_test
