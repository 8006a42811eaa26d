// When a step with items left gives its tool back: the pick value comes back after the
// item's work, and input 0.2 s later. One row per kind of step, timed from the acceptance.
#include "tests/levels/tree_trunk_house_fixture.h"

#include "player/tree_trunk_house_player.h"

namespace tree_trunk_test {
namespace {

struct ItemTimingCase {
    const char* name;
    int steps_before;
    const char* thumb;
    eng::Vec2 target;        // where the probe must land
    eng::Vec2 probe_offset;  // the probe's place from the finger
    int pick;
    double restore;          // acceptance -> pick value again
};
void PrintTo(const ItemTimingCase& c, std::ostream* os) { *os << c.name; }

class TreeTrunkItemTimingTest : public TreeTrunkSceneTest, public ::testing::WithParamInterface<ItemTimingCase> {};

TEST_P(TreeTrunkItemTimingTest, PickValueThenInputComeBackAfterTheItem) {
    const ItemTimingCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, c.steps_before)) << p.failure();
    ASSERT_TRUE(WaitState(c.pick));
    eng::Sprite* thumb = InTray(c.thumb);
    ASSERT_NE(thumb, nullptr);
    const int accepts = PlayCount(tt::kAcceptSound);
    DragProbeTo(thumb, c.target, c.probe_offset);
    ASSERT_EQ(PlayCount(tt::kAcceptSound), accepts + 1) << "one item taken";
    const double accepted = LastPlayedAt(tt::kAcceptSound);
    EXPECT_EQ(lock(), tt::kLockHeld);
    ASSERT_TRUE(host().run_until([&] { return state() == c.pick; }, 8));
    EXPECT_NEAR(now() - accepted, c.restore, 0.03);
    EXPECT_EQ(lock(), tt::kLockHeld) << "input waits 0.2 s more";
    ASSERT_TRUE(host().run_until([&] { return lock() == tt::kUnlocked; }, 1));
    EXPECT_NEAR(now() - accepted, c.restore + 0.2, 0.03);
    EXPECT_EQ(state(), c.pick);
}

const ItemTimingCase kCases[] = {
    {"MarkerTrace", 2, tt::kMarkerThumbPicture, tt::kWindowPositions[1], tt::kMarkerProbeOffset, 14, 5.5},
    {"CutterTrace", 3, tt::kCutterThumbPicture, tt::kWindowPositions[1], tt::kCutterProbeOffset, 17, 5.5},
    {"Plank", 5, "house_roof_1_thumb_ttjex.png", tt::kRoofSlots[0], {0, 0}, 22, 1.0},
    {"SecondGlueTrace", 6, tt::kGlueThumbPicture, tt::kWindowPositions[1], tt::kGlue2ProbeOffset, 25, 5.5},
    {"Window", 7, "window _thumb_ttjex_1.png", tt::kWindowPositions[0], {0, 0}, 28, 2.0},
    {"DrillHole", 8, tt::kDrillThumbPicture, tt::kStickHolePositions[0], tt::kDrillProbeOffset, 31, 3.5},
    {"Stick", 9, "wood_stick _left_ttjex_11.png", tt::kStickOutlinePositions[0], {0, 0}, 34, 2.0},
    {"Stone", 11, "stone_path1_ttjex.png", tt::kStoneOutlinePositions[0], {0, 0}, 39, 2.0},
};

INSTANTIATE_TEST_SUITE_P(Steps, TreeTrunkItemTimingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tree_trunk_test
