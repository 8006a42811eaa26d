// The tool return: a finger lifted before the tool's work is accepted sends the tool home
// in 0.5 s, gives back its tray picture, and opens input again 0.6 s after the lift; only
// the first glue and the planks bring their hint back. One row per kind of tool.
#include <functional>

#include "tests/levels/tree_trunk_house_fixture.h"

#include "player/tree_trunk_house_player.h"

namespace tree_trunk_test {
namespace {

struct ReturnCase {
    const char* name;
    int steps_before;        // steps played before this tool
    const char* thumb;       // the picture touched in the tray
    int pick, in_hand;       // StepState values
    const char* in_use;      // picture while held (null: the thumb's own)
    bool carrier = false;    // the planks: the carrier is held, the thumb stays put
    bool hint_back = false;  // the hand glides again after the return
    // Extra touches after the steps, before the pick (the chainsaw's first cut).
    std::function<void(TreeTrunkSceneTest&)> prepare = nullptr;
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class TreeTrunkReturnTest : public TreeTrunkSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

// Away from every target of every step: the sky at the top left.
constexpr eng::Vec2 kNowhere{150, 700};

TEST_P(TreeTrunkReturnTest, GoesHomeGivesBackItsPictureAndUnlocksAfterTheDelay) {
    const ReturnCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, c.steps_before)) << p.failure();
    if (c.prepare) c.prepare(*this);
    ASSERT_TRUE(WaitState(c.pick)) << "the tool never became pickable";

    eng::Sprite* thumb = InTray(c.thumb);
    ASSERT_NE(thumb, nullptr);
    const eng::Vec2 thumb_at = At(thumb);
    const int picks = PlayCount(tt::kPickSound);
    Down(thumb);
    ASSERT_EQ(state(), c.in_hand);
    EXPECT_EQ(PlayCount(tt::kPickSound), picks + 1);
    EXPECT_EQ(lock(), tt::kLockHeld);

    eng::Sprite* held = thumb;
    if (c.carrier) {
        // The carrier shares the first plank's picture; it is the one that just showed up.
        held = nullptr;
        for (eng::Sprite* s : eng::Host::find_pictures(tt::kPlankCarrierPicture))
            if (eng::Host::is_shown(s) && At(s) == tt::kPlankCarrierAt) held = s;
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(At(held), tt::kPlankCarrierAt) << "the carrier starts from its own place";
    }
    if (c.in_use) {
        EXPECT_EQ(held->picture(), c.in_use);
    }
    const eng::Vec2 home = At(held);

    MoveTo(kNowhere);
    EXPECT_EQ(state(), c.in_hand) << "nothing was accepted on the way";
    EXPECT_EQ(At(held), kNowhere);
    const int returns = PlayCount(tt::kReturnSound);
    const double lifted = now();
    Up();
    EXPECT_EQ(state(), c.pick) << "the pick value comes back at once";
    EXPECT_EQ(PlayCount(tt::kReturnSound), returns + 1);

    // A touch on the returning tool does nothing.
    host().advance(0.3);
    Down(held);
    EXPECT_EQ(state(), c.pick);
    EXPECT_EQ(PlayCount(tt::kPickSound), picks + 1);
    Up();

    host().run_until([&] { return now() - lifted >= 0.5 + 1e-6; }, 1);
    host().step();
    EXPECT_NEAR(At(held).x, home.x, 0.01);
    EXPECT_NEAR(At(held).y, home.y, 0.01);
    EXPECT_EQ(held->picture(), c.carrier ? tt::kPlankCarrierPicture : c.thumb);
    if (c.carrier) {
        EXPECT_FALSE(held->is_visible()) << "the carrier hides once home";
        EXPECT_EQ(At(thumb), thumb_at) << "the touched plank thumb never moved";
    }
    EXPECT_EQ(lock(), tt::kLockHeld) << "still shut before 0.6 s";
    const eng::Sprite* hand = OnScreen(tt::kHandPicture);
    if (c.hint_back) {
        ASSERT_NE(hand, nullptr) << "the hint comes back";
        EXPECT_GT(hand->opacity(), 0);
    } else {
        EXPECT_TRUE(hand == nullptr || hand->opacity() == 0) << "the hand stays hidden";
    }

    host().run_until([&] { return now() - lifted >= 0.6 + 1e-6; }, 1);
    host().step();
    EXPECT_EQ(lock(), tt::kUnlocked);
    Down(thumb);
    EXPECT_EQ(state(), c.in_hand) << "picked again after the unlock";
    Up();
}

// The saw's first cut by touches: its probe sits 125 left of and 100 above the finger.
void FirstCut(TreeTrunkSceneTest& t) {
    ASSERT_TRUE(t.WaitState(tt::step::kChainsawPick));
    t.Down(TreeTrunkSceneTest::InTray(tt::kChainsawThumbPicture));
    t.MoveTo(tt::kChainsawZones[0] - tt::kChainsawProbeOffset[0]);
    t.Up();
}

const ReturnCase kCases[] = {
    {"Shears", 0, tt::kShearsThumbPicture, 1, 2, tt::kShearsUsePicture},
    {"ChainsawFirstCut", 1, tt::kChainsawThumbPicture, 3, 4, tt::kChainsawUseFirst},
    {"ChainsawSecondCut", 1, tt::kChainsawThumbPicture, 3, 4, tt::kChainsawUseSecond, false, false, FirstCut},
    {"Marker", 2, tt::kMarkerThumbPicture, 14, 15, tt::kMarkerUsePicture},
    {"CutterDrill", 3, tt::kCutterThumbPicture, 17, 18, "cutter_drill_use1_ttjex.png"},
    {"GlueBringsItsHintBack", 4, tt::kGlueThumbPicture, 20, 21, tt::kGlueUsePicture, false, true},
    {"PlankCarrierHidesAndTheHintComesBack", 5, "house_roof_5_thumb_ttjex.png", 22, 23, nullptr, true, true},
    {"SecondGlue", 6, tt::kGlueThumbPicture, 25, 26, tt::kGlueUsePicture},
    {"Window", 7, "window _thumb_ttjex_1.png", 28, 29, "window_ttjex1.png"},
    {"Drill", 8, tt::kDrillThumbPicture, 31, 32, tt::kDrillUsePicture1},
    {"Stick", 9, "wood_stick _left_ttjex_11.png", 34, 35, nullptr},
    {"Stone", 11, "stone_path1_ttjex.png", 39, 40, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Tools, TreeTrunkReturnTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The grass cutter is tapped, never held: nothing returns, and a second tap does nothing.
TEST_F(TreeTrunkSceneTest, GrassCutterTapCannotBeRepeatedOrReturned) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, 10)) << p.failure();
    ASSERT_TRUE(WaitState(tt::step::kMowerTap));
    eng::Sprite* mower = InTray(tt::kMowerPicture);
    ASSERT_NE(mower, nullptr);
    const double tapped = now();
    host().tap(eng::Host::center_of(mower));
    EXPECT_EQ(state(), tt::step::kMowing);
    EXPECT_EQ(PlayCount(tt::kMowerSound), 1);
    EXPECT_EQ(PlayCount(tt::kReturnSound, tapped), 0) << "nothing to return";
    host().advance(0.5);
    host().tap(eng::Host::center_of(mower));
    EXPECT_EQ(PlayCount(tt::kMowerSound), 1);
    EXPECT_EQ(PlayCount(tt::kPickSound, tapped + 0.1), 0);
    // The machine leaves at 2.5 s, the first stone comes at 3.5 s and opens input 1.2 s later.
    host().run_until([&] { return state() == tt::step::kStonePick; }, 5);
    EXPECT_NEAR(now() - tapped, 3.5, 0.05);
    EXPECT_GT(At(mower).x, 1024) << "gone to the right";
    host().run_until([&] { return lock() == 0; }, 3);
    EXPECT_NEAR(now() - tapped, 4.7, 0.05);
}

}  // namespace
}  // namespace tree_trunk_test
