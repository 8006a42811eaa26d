// The rules a target follows in the tree-trunk house: only an open zone (opacity 255) is
// accepted, the probe's box must meet the zone's (edges count), the saw's lines come in
// order, a piece is taken only at its own target; and the timings of the first steps.
#include "tests/levels/tree_trunk_house_fixture.h"

#include "player/tree_trunk_house_player.h"

namespace tree_trunk_test {
namespace {

// Zone 1 of the shears at a given opacity: accepted only when open.
struct ZoneStateCase {
    const char* name;
    uint8_t opacity;
    bool accepted;
};
void PrintTo(const ZoneStateCase& c, std::ostream* os) { *os << c.name; }

class TreeTrunkZoneStateTest : public TreeTrunkSceneTest, public ::testing::WithParamInterface<ZoneStateCase> {};

TEST_P(TreeTrunkZoneStateTest, OnlyAnOpenZoneTakesTheTool) {
    const ZoneStateCase& c = GetParam();
    ASSERT_TRUE(WaitState(tt::step::kShearsPick));
    SceneNode(test_view().hit_zone(1))->set_opacity(c.opacity);
    eng::Sprite* shears = InTray(tt::kShearsThumbPicture);
    Down(shears);
    MoveTo(tt::kShearsZone);
    EXPECT_EQ(state(), c.accepted ? tt::step::kShearsWorking : tt::step::kShearsInHand);
    EXPECT_EQ(PlayCount(tt::kAcceptSound), c.accepted ? 1 : 0);
    Up();
}

INSTANTIATE_TEST_SUITE_P(Opacities, TreeTrunkZoneStateTest,
                         ::testing::Values(ZoneStateCase{"Open", 255, true},       // the one open state
                                           ZoneStateCase{"Done", 254, false},      // a finished target
                                           ZoneStateCase{"AreaDone", 253, false},  // no other value opens it
                                           ZoneStateCase{"Waiting", 250, false},   // waits its turn
                                           ZoneStateCase{"Hidden", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The probe (80 x 80 for the shears) meets the zone (120 x 120) when their centres are at
// most 100 apart on each axis; touching edges count.
struct EdgeCase {
    const char* name;
    eng::Vec2 finger_from_zone;
    bool accepted;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class TreeTrunkProbeEdgeTest : public TreeTrunkSceneTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TreeTrunkProbeEdgeTest, ProbeMustMeetTheZone) {
    const EdgeCase& c = GetParam();
    ASSERT_TRUE(WaitState(tt::step::kShearsPick));
    Down(InTray(tt::kShearsThumbPicture));
    // One quick move straight there, so no point on the way meets the zone first.
    host().touch_move(tt::kShearsZone + c.finger_from_zone);
    host().step();
    EXPECT_EQ(state() == tt::step::kShearsWorking, c.accepted);
    Up();
}

INSTANTIATE_TEST_SUITE_P(Edges, TreeTrunkProbeEdgeTest,
                         ::testing::Values(EdgeCase{"LeftInside", {-99.9f, 0}, true},
                                           EdgeCase{"LeftOutside", {-100.1f, 0}, false},
                                           EdgeCase{"RightInside", {99.9f, 0}, true},
                                           EdgeCase{"RightOutside", {100.1f, 0}, false},
                                           EdgeCase{"AboveInside", {0, 99.9f}, true},
                                           EdgeCase{"AboveOutside", {0, 100.1f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The saw: its probe sits 125 left of and 100 above the finger for the first cut; the left
// line waits (250) until the right one is cut, then the right one waits.
TEST_F(TreeTrunkSceneTest, SawCutsTheRightLineFirstThenTheLeft) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, 1)) << p.failure();
    ASSERT_TRUE(WaitState(tt::step::kChainsawPick));
    EXPECT_EQ(test_view().hit_zone(1)->opacity(), tt::kOpen);
    EXPECT_EQ(test_view().hit_zone(2)->opacity(), tt::kWaiting);
    EXPECT_TRUE(eng::Host::is_shown(eng::Host::find_picture("line1_ttjex.png")));
    EXPECT_FALSE(eng::Host::is_shown(eng::Host::find_picture("line2_ttjex.png")));

    eng::Sprite* saw = InTray(tt::kChainsawThumbPicture);
    Down(saw);
    MoveTo(tt::kChainsawZones[1] - tt::kChainsawProbeOffset[0]);  // the left line first
    EXPECT_EQ(state(), tt::step::kChainsawInHand) << "the waiting line does not take the saw";
    MoveTo(tt::kChainsawZones[0] - tt::kChainsawProbeOffset[0]);
    EXPECT_EQ(state(), tt::step::kChainsawCutting);
    const double cut = LastPlayedAt(tt::kAcceptSound);
    Up();
    EXPECT_EQ(test_view().item_count(), 1);
    host().run_until([&] { return state() == tt::step::kChainsawPick; }, 3);
    EXPECT_NEAR(now() - cut, tt::kFirstCutRestore, 0.03);
    EXPECT_NE(eng::Host::find_picture("house2_ttjex.png"), nullptr) << "the first cut changed the trunk";
    EXPECT_EQ(test_view().hit_zone(1)->opacity(), tt::kWaiting);
    EXPECT_EQ(test_view().hit_zone(2)->opacity(), tt::kOpen);
    EXPECT_TRUE(eng::Host::is_shown(eng::Host::find_picture("line2_ttjex.png")));
    ASSERT_TRUE(WaitState(tt::step::kChainsawPick, 1));
    EXPECT_NEAR(now() - cut, tt::kFirstCutRestore + 0.2, 0.03);

    Down(saw);
    MoveTo(tt::kChainsawZones[1] - tt::kChainsawProbeOffset[1]);
    EXPECT_EQ(state(), tt::step::kChainsawDone);
    const double second = LastPlayedAt(tt::kAcceptSound);
    Up();
    host().run_until([&] { return state() == tt::step::kMarkerPick; }, 4);
    EXPECT_NEAR(now() - second, tt::kSecondCutExit, 0.03) << "the saw leaves";
    EXPECT_NE(eng::Host::find_picture("house3_ttjex.png"), nullptr);
    host().advance(1.05);
    for (int k = 1; k <= tt::kWindows; ++k)
        EXPECT_TRUE(eng::Host::is_shown(eng::Host::find_picture(eng::picture_name(tt::kWindowOutlinePattern, k)))) << k;
}

// The shears' work: the tufts go one by one, the shears are home 5.5 s after acceptance and
// leave at once, the chainsaw slides in at 6.5 s and can be picked from 7.7 s.
TEST_F(TreeTrunkSceneTest, ShearsTrimTheTuftsAndHandOverToTheChainsaw) {
    ASSERT_TRUE(WaitState(tt::step::kShearsPick));
    eng::Sprite* shears = InTray(tt::kShearsThumbPicture);
    const eng::Vec2 slot = At(shears);
    Down(shears);
    MoveTo(tt::kShearsZone);
    ASSERT_EQ(state(), tt::step::kShearsWorking);
    const double accepted = LastPlayedAt(tt::kAcceptSound);
    Up();
    auto since = [&] { return now() - accepted; };
    std::vector<eng::Sprite*> tufts;
    for (int k = 1; k <= tt::kTufts; ++k) tufts.push_back(eng::Host::find_picture(eng::picture_name(tt::kTuftPattern, k)));
    for (int k = 1; k <= tt::kTufts; ++k) {
        SCOPED_TRACE(k);
        host().run_until([&] { return since() >= 1 + 0.5 * k - 0.05; }, 5);
        EXPECT_TRUE(tufts[k - 1]->is_visible());
        host().run_until([&] { return since() >= 1 + 0.5 * k + 0.05; }, 1);
        EXPECT_FALSE(tufts[k - 1]->is_visible());
    }
    host().run_until([&] { return since() >= 5.5 + 0.02; }, 2);
    EXPECT_EQ(shears->picture(), tt::kShearsThumbPicture);
    EXPECT_EQ(PlayCount(tt::kScissorSound), 2) << "at 1 s and 3 s";
    EXPECT_NEAR(LastPlayedAt(tt::kToolComeSound) - accepted, 5.5, 0.03) << "home at 5.5 s and leaving at once";
    host().run_until([&] { return since() >= 6.6; }, 2);
    EXPECT_LT(At(shears).x, slot.x) << "leaving";
    EXPECT_NEAR(LastPlayedAt(tt::kToolComeSound) - accepted, 6.5, 0.03) << "the chainsaw comes";
    EXPECT_EQ(state(), tt::step::kChainsawPick) << "already the saw's pick value, but locked";
    EXPECT_EQ(lock(), tt::kLockHeld);
    host().run_until([&] { return lock() == 0; }, 3);
    EXPECT_NEAR(since(), 7.7, 0.03);
}

// Pieces: only the current piece's target takes it.
TEST_F(TreeTrunkSceneTest, WindowIsTakenOnlyByItsOwnFrame) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, 7)) << p.failure();
    ASSERT_TRUE(WaitState(tt::step::kWindowPick));
    Down(InTray("window _thumb_ttjex_1.png"));
    MoveTo(tt::kWindowPositions[1]);
    MoveTo(tt::kWindowPositions[2]);
    EXPECT_EQ(state(), tt::step::kWindowInHand) << "frames 2 and 3 wait for their own windows";
    MoveTo(tt::kWindowPositions[0]);
    EXPECT_EQ(state(), tt::step::kWindowLanding);
    Up();
}

// The glue spots fade in at 1, 1.5, 2 and 2.5 s; the glue is home at 3.5 s; the planks
// slide in at 4.5 s and can be picked from 5.7 s.
TEST_F(TreeTrunkSceneTest, GlueLaysItsFourSpotsInTurn) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, 4)) << p.failure();
    ASSERT_TRUE(WaitState(tt::step::kGluePick, 15));
    eng::Sprite* glue = InTray(tt::kGlueThumbPicture);
    Down(glue);
    MoveTo(tt::kGlueZone);
    ASSERT_EQ(state(), tt::step::kGlueWorking);
    const double accepted = LastPlayedAt(tt::kAcceptSound);
    Up();
    std::vector<eng::Sprite*> spots;
    for (int k = 1; k <= tt::kGlueSpots; ++k) spots.push_back(eng::Host::find_picture(eng::picture_name(tt::kGlueSpotPattern, k)));
    for (int k = 1; k <= tt::kGlueSpots; ++k) {
        SCOPED_TRACE(k);
        const double starts = 1 + 0.5 * (k - 1);
        host().run_until([&] { return now() - accepted >= starts - 0.02; }, 4);
        EXPECT_EQ(spots[k - 1]->opacity(), 0);
        host().run_until([&] { return now() - accepted >= starts + 0.1; }, 1);
        EXPECT_GT(spots[k - 1]->opacity(), 0);
    }
    host().run_until([&] { return lock() == 0; }, 5);
    EXPECT_NEAR(now() - accepted, 5.7, 0.03);
    EXPECT_EQ(state(), tt::step::kPlankPick);
    for (int k = 1; k <= tt::kPlanks; ++k)
        EXPECT_TRUE(eng::Host::is_shown(eng::Host::find_picture(eng::picture_name(tt::kRoofShadowPattern, k)))) << k;
}

}  // namespace
}  // namespace tree_trunk_test
