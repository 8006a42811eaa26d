// The faults mended in the tree-trunk house, each shown in its sound behaviour.
#include "tests/levels/tree_trunk_house_fixture.h"

#include "player/tree_trunk_house_player.h"

namespace tree_trunk_test {
namespace {

constexpr eng::Vec2 kNowhere{150, 700};  // away from every target

bool IsPlaying(const std::string& file) {
    for (const auto& s : eng::audio::playing())
        if (s.file == file) return true;
    return false;
}

// The release locks input through the return, so the tool on its way home cannot be picked
// again. (A stray unlock landing while a tool is held, the arrival's and an item's unlocks
// within the same 0.2 s, is not reached here: no order of touches found lines them up.)
TEST_F(TreeTrunkSceneTest, ReleaseLocksAndAReturningToolCannotBePickedAgain) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, 7)) << p.failure();
    ASSERT_TRUE(WaitState(tt::step::kWindowPick));
    eng::Sprite* window = InTray("window _thumb_ttjex_1.png");
    ASSERT_NE(window, nullptr);
    const eng::Vec2 slot = At(window);
    Down(window);
    ASSERT_EQ(state(), tt::step::kWindowInHand);
    MoveTo(kNowhere);
    Up();
    EXPECT_EQ(lock(), tt::kLockHeld) << "locked at the release";

    host().advance(0.2);
    const int picks = PlayCount(tt::kPickSound);
    Down(window);
    EXPECT_EQ(state(), tt::step::kWindowPick) << "the returning window is not picked";
    EXPECT_EQ(PlayCount(tt::kPickSound), picks);
    Up();

    host().advance(0.4);
    EXPECT_EQ(At(window), slot) << "home where it was picked, not where a re-pick caught it";
    EXPECT_EQ(window->picture(), "window _thumb_ttjex_1.png");
    Down(window);
    EXPECT_EQ(state(), tt::step::kWindowInHand) << "pickable again once home";
    Up();
}

// A walk cut short by the sad reaction also stops its footsteps, in either branch.
TEST_F(TreeTrunkSceneTest, SadReactionCuttingAWalkShortStopsItsFootsteps) {
    host().advance(kFirstToolReady);
    view().CharacterWalkAnimation();
    host().advance(1);
    ASSERT_TRUE(IsPlaying(tt::kWalkSound));
    view().IdelAnimation(0);
    host().advance(1);
    EXPECT_FALSE(IsPlaying(tt::kWalkSound));
    EXPECT_EQ(test_view().character()->current_animation(0), tt::kAnimSad);
}

TEST_F(TreeTrunkSceneTest, SadReactionAtTheStartOfARandomWalkStopsItsFootsteps) {
    host().advance(kFirstToolReady);
    view().unschedule("RandomAnimation");
    SceneNode(test_view().character())->stop_all_actions();
    SceneNode(test_view().character())->set_position(tt::kWalkHomePoint);
    for (uint64_t seed = 1; test_view().random_anim_no() != 2 && seed < 100; ++seed) {
        eng::random::seed(seed);
        view().RandomAnimation(0);
    }
    ASSERT_EQ(test_view().random_anim_no(), 2);
    ASSERT_TRUE(IsPlaying(tt::kWalkSound));
    view().IdelAnimation(0);  // x is still 139: the walk is cut, not brought home
    EXPECT_FALSE(IsPlaying(tt::kWalkSound));
    EXPECT_FALSE(test_view().character()->has_running_actions());
    EXPECT_EQ(test_view().character()->current_animation(0), tt::kAnimSad);
}

// The cutter's endless wiggle is ended by its own last closure, and only the wiggle: the
// rest of its actions (its exit) still run.
TEST_F(TreeTrunkSceneTest, CutterWiggleStopsAtHomeAndTheCutterStillLeaves) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, 4)) << p.failure();  // ends at the third cut
    eng::Sprite* cutter = OnScreen(tt::kCutterThumbPicture);
    if (!cutter)
        for (int i = 1; i <= 4 && !cutter; ++i) cutter = OnScreen(eng::picture_name(tt::kCutterUsePattern, i));
    ASSERT_NE(cutter, nullptr);
    const double accepted = now();
    host().run_until([&] { return now() - accepted >= 5.2; }, 6);
    EXPECT_NE(cutter->picture(), tt::kCutterThumbPicture) << "still wiggling after the cut, on its way home";
    host().run_until([&] { return now() - accepted >= 5.6; }, 1);
    EXPECT_EQ(cutter->picture(), tt::kCutterThumbPicture);
    host().advance(0.05);
    EXPECT_EQ(cutter->picture(), tt::kCutterThumbPicture) << "the wiggle is over";
    host().run_until([&] { return now() - accepted >= 6.8; }, 2);
    EXPECT_LT(At(cutter).x, 0) << "the exit still moved it out of the tray";
}

// Arrivals and hints of a piece step asked for once its pieces are all placed find no piece
// to bring: nothing moves, the hand stays parked, no array is read past its end.
struct PieceBoundCase {
    const char* name;
    int steps;         // steps played (the piece step is the last)
    int arrival;       // its last arrival and hint numbers
    int hint;
    int pieces;
    const char* piece_pattern;  // the tray picture of the pieces
};
void PrintTo(const PieceBoundCase& c, std::ostream* os) { *os << c.name; }

class TreeTrunkPieceBoundTest : public TreeTrunkSceneTest, public ::testing::WithParamInterface<PieceBoundCase> {};

TEST_P(TreeTrunkPieceBoundTest, ArrivalAndHintPastTheLastPieceBringNothing) {
    const PieceBoundCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, c.steps)) << p.failure();
    host().advance(1.05);  // the last piece has landed; the next step comes at 2.2 s
    ASSERT_EQ(test_view().item_count(), c.pieces);
    std::vector<eng::Vec2> before;
    for (int k = 1; k <= c.pieces; ++k) before.push_back(At(eng::Host::find_picture(eng::picture_name(c.piece_pattern, k))));
    view().ToolCome(c.arrival, 0);
    view().OneWayHand(c.hint);
    host().advance(1.05);  // the arrival's own hint has had its turn
    EXPECT_EQ(test_view().item_count(), c.pieces);
    for (int k = 1; k <= c.pieces; ++k)
        EXPECT_EQ(At(eng::Host::find_picture(eng::picture_name(c.piece_pattern, k))), before[k - 1]) << "piece " << k;
    EXPECT_EQ(test_view().hand_pointer()->opacity(), 0);
    EXPECT_EQ(test_view().hand_pointer()->position(), kParkingSpot);
}

INSTANTIATE_TEST_SUITE_P(PieceSteps, TreeTrunkPieceBoundTest,
                         ::testing::Values(PieceBoundCase{"Windows", 8, 11, 11, 3, tt::kWindowUsePattern},
                                           PieceBoundCase{"Sticks", 10, 17, 17, 5, tt::kStickPattern},
                                           PieceBoundCase{"Stones", 12, 21, 21, 3, tt::kStonePattern}),
                         [](const auto& info) { return std::string(info.param.name); });

// One fast move that lays the last two planks at once: the earlier plank's "back to the
// planks" must not reopen the planks after the step is done, and its unlock must not open
// input while the next tool slides in.
TEST_F(TreeTrunkSceneTest, LastTwoPlanksInOneMoveFinishTheStepOnce) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, 5)) << p.failure();
    for (int slot = 1; slot <= 4; ++slot) {
        ASSERT_TRUE(WaitState(tt::step::kPlankPick)) << slot;
        Down(InTray("house_roof_1_thumb_ttjex.png"));
        MoveTo(tt::kRoofSlots[slot - 1]);
        Up();
        ASSERT_EQ(test_view().item_count(), slot);
        ASSERT_EQ(test_view().hit_zone(slot)->opacity(), tt::kDone) << "laid in slot " << slot;
    }
    ASSERT_TRUE(WaitState(tt::step::kPlankPick));
    Down(InTray("house_roof_1_thumb_ttjex.png"));
    host().touch_move({615, 600});  // over slots 5 and 6 at once
    host().step();
    ASSERT_EQ(test_view().item_count(), tt::kPlanks);
    EXPECT_EQ(test_view().hit_zone(5)->opacity(), tt::kDone);
    EXPECT_EQ(test_view().hit_zone(6)->opacity(), tt::kDone);
    EXPECT_EQ(state(), tt::step::kGlue2Pick);
    Up();

    const double laid = now();
    bool reopened = false, unlocked_early = false;
    while (now() - laid < 3.3) {
        host().step();
        reopened = reopened || state() == tt::step::kPlankPick;
        unlocked_early = unlocked_early || lock() == tt::kUnlocked;
    }
    EXPECT_FALSE(reopened) << "the planks were offered again after the sixth";
    EXPECT_FALSE(unlocked_early) << "input opened before the second glue tube had arrived";
    host().advance(0.2);
    EXPECT_EQ(lock(), tt::kUnlocked) << "the second glue's own arrival opens input";
    EXPECT_EQ(state(), tt::step::kGlue2Pick);
}

// The level's panel pointer goes with its own scene only.
TEST_F(TreeTrunkSceneTest, PanelPointerIsClearedOnlyWhenItsOwnSceneGoes) {
    ASSERT_EQ(Coin_TreeTrunkHouse_View, test_view().panel());
    auto newer = TreeTrunkHouse_View::createScene();
    auto* newer_view = static_cast<TreeTrunkHouse_View*>(newer->children().front().get());
    ASSERT_EQ(Coin_TreeTrunkHouse_View, TreeTrunkHouseTestView(*newer_view).panel());
    eng::director().replace_scene(newer);
    newer.reset();
    host().step();
    host().step();
    EXPECT_EQ(Coin_TreeTrunkHouse_View, TreeTrunkHouseTestView(*newer_view).panel()) << "the newer scene's panel stays";
    eng::director().replace_scene(eng::Scene::create());
    host().step();
    host().step();
    EXPECT_EQ(Coin_TreeTrunkHouse_View, nullptr);
}

}  // namespace
}  // namespace tree_trunk_test
