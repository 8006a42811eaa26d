// Rules of single shell-house steps: the marker's wait after an outline taken out of order,
// stones that fit only their own shadow, and where the hand points after each stone.
#include "tests/levels/shell_house_fixture.h"

#include "player/shell_house_player.h"

namespace shell_test {
namespace {

struct TraceOrderCase {
    const char* name;
    int outline;   // the outline taken first
    double delay;  // until the hand shows and input opens
};
void PrintTo(const TraceOrderCase& c, std::ostream* os) { *os << c.name; }

class ShellMarkerOrderTest : public ShellSceneTest, public ::testing::WithParamInterface<TraceOrderCase> {};

// The marker comes home just as input reopens, whichever outline it took first.
TEST_P(ShellMarkerOrderTest, InputReopensWhenTheFirstTraceIsHome) {
    const TraceOrderCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayShellHouseSteps(p, 4)) << p.failure();
    ASSERT_TRUE(WaitState(sh::step::kMarkerPick));
    Down(Picture(sh::kMarkerThumbPicture));
    eng::Node* outline = nullptr;
    for (eng::ProgressTimer* t : eng::Host::find_all<eng::ProgressTimer>())
        if (t->sprite() && t->sprite()->picture() == eng::picture_name(sh::kMarkOutlinePattern, c.outline)) outline = t;
    ASSERT_NE(outline, nullptr);
    const eng::Vec2 target = eng::Host::center_of(outline);
    double taken = -1;
    const eng::Vec2 start = finger_;
    for (int i = 1; i <= 100 && taken < 0; ++i) {
        MoveOnce(start + (target - start) * (static_cast<float>(i) / 100));
        if (state() != sh::step::kMarkerInHand) taken = now();
    }
    ASSERT_GE(taken, 0) << "the marker never took the outline";
    EXPECT_EQ(outline->tag(), sh::kOutlineMarked);
    Up();
    EXPECT_EQ(state(), sh::step::kMarkerPick) << "the release changes nothing during the trace";
    host().advance(taken + c.delay - 2.0 / 60 - now());
    EXPECT_EQ(lock(), sh::kLocked);
    Wait(3.0 / 60);
    EXPECT_EQ(lock(), sh::kUnlocked);
    EXPECT_FALSE(eng::Host::is_shown(Picture(sh::kMarkerUsePicture))) << "the marker is home and hidden";
    EXPECT_TRUE(eng::Host::is_shown(Picture(sh::kMarkerThumbPicture)));
}

INSTANTIATE_TEST_SUITE_P(Orders, ShellMarkerOrderTest,
                         ::testing::Values(TraceOrderCase{"RightOpeningFirst", 1, 4.2},
                                           TraceOrderCase{"LeftOpeningFirst", 2, 3.2}),
                         [](const auto& info) { return std::string(info.param.name); });

class ShellStonesTest : public ShellSceneTest {
protected:
    void SetUp() override {
        ShellSceneTest::SetUp();
        Player p(host());
        ASSERT_TRUE(PlayShellHouseSteps(p, 10)) << p.failure();
        ASSERT_TRUE(WaitState(sh::step::kStonePick));
    }
    eng::Sprite* StoneNo(int k) { return Numbered(sh::kStonePattern, k); }
    // Drags stone k onto shadow `shadow` and lets go.
    void DragStone(int k, int shadow) {
        Down(StoneNo(k));
        MoveTo(sh::kStoneShadowAt[static_cast<size_t>(shadow - 1)]);
        Up();
    }
    eng::Vec2 HandGoalAfterPlacing() {
        Wait(sh::kDecorHintDelay + 1.0);
        return test_view().hand_pointer()->position();
    }
};

// The hand after a stone starts at the next open stone, not mid-lawn at the far offset
// that a tool's arrival hint takes from its thumb.
TEST_F(ShellStonesTest, AfterAStoneTheHandStartsAtTheNextStone) {
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(testing::Message() << "after stone " << k);
        DragStone(k, k);
        ASSERT_EQ(StoneNo(k)->tag(), sh::kTagPlaced);
        const eng::Sprite* hand = test_view().hand_pointer();
        ASSERT_TRUE(host().run_until([&] { return eng::Host::is_shown(hand) && hand->opacity() > 0; }, 2));
        EXPECT_LT(hand->position().distance(StoneNo(k + 1)->position() + sh::kHintFromStone), 5.0f)
            << "the hand glided in from " << hand->position().x << ", " << hand->position().y;
        ASSERT_TRUE(WaitState(sh::step::kStonePick, 2));
    }
}

TEST_F(ShellStonesTest, AStoneFitsOnlyItsOwnShadow) {
    DragStone(1, 3);
    EXPECT_EQ(StoneNo(1)->tag(), sh::kTagOpen) << "stone 1 is not taken on shadow 3";
    EXPECT_EQ(state(), sh::step::kStonePick);
    ASSERT_TRUE(WaitState(sh::step::kStonePick, 2));
    EXPECT_LT(StoneNo(1)->position().distance(sh::kStoneSlot[0]), 0.5f) << "it glided home";
}

TEST_F(ShellStonesTest, AfterEachStoneTheHandPointsAtTheFirstOpenOne) {
    DragStone(3, 3);
    ASSERT_EQ(StoneNo(3)->tag(), sh::kTagPlaced);
    EXPECT_LT(HandGoalAfterPlacing().distance(sh::kStoneShadowAt[0] + sh::kHintToShadow), 3.0f) << "to stone 1";
    ASSERT_TRUE(WaitState(sh::step::kStonePick, 2));
    DragStone(1, 1);
    ASSERT_EQ(StoneNo(1)->tag(), sh::kTagPlaced);
    EXPECT_LT(HandGoalAfterPlacing().distance(sh::kStoneShadowAt[1] + sh::kHintToShadow), 3.0f) << "to stone 2";
    ASSERT_TRUE(WaitState(sh::step::kStonePick, 2));
    Down(StoneNo(1));
    EXPECT_EQ(state(), sh::step::kStonePick) << "a placed stone cannot be picked again";
    Up();
    DragStone(2, 2);
    EXPECT_EQ(state(), sh::step::kLeafPick) << "the third stone ends the step";
}

}  // namespace
}  // namespace shell_test
