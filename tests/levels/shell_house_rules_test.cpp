// Boundaries of the shell house that play depends on: the rub thresholds of the blower, the
// spray and the towel, the meter at the end of a rub step, and the check points each colour
// region needs before the meter enters its window.
#include "tests/levels/shell_house_fixture.h"

#include "player/shell_house_player.h"

namespace shell_test {
namespace {

constexpr eng::Vec2 kHeap1Only{240, 720};  // the blower covers heap 1 and no other here
constexpr eng::Vec2 kSpot3 = sh::kWaterAt[2];

class ShellRubRulesTest : public ShellSceneTest {
protected:
    // Plays the steps before, picks the tool and brings it onto the point.
    void TakeTo(int steps_before, int pick_state, const char* thumb, eng::Vec2 at) {
        Player p(host());
        ASSERT_TRUE(PlayShellHouseSteps(p, steps_before)) << p.failure();
        ASSERT_TRUE(WaitState(pick_state));
        Down(Picture(thumb));
        ASSERT_EQ(state(), pick_state + 1);
        MoveTo(at);
    }
    // n moves on the spot, each a touch move that changes the point by a little.
    void Rub(eng::Vec2 at, int n) {
        for (int i = 0; i < n; ++i) MoveOnce(at + eng::Vec2{static_cast<float>(i % 2), 0});
    }
};

TEST_F(ShellRubRulesTest, SandHeapHoldsAtElevenAndClearsAtTen) {
    TakeTo(1, sh::step::kBlowerPick, sh::kBlowerThumbPicture, kHeap1Only);
    eng::Sprite* heap = Numbered(sh::kSandPattern, 1);
    const int moves_so_far = 255 - heap->opacity();
    Rub(kHeap1Only, 244 - moves_so_far);
    ASSERT_EQ(heap->opacity(), 11) << "244 moves";
    EXPECT_EQ(test_view().item_count(), 0);
    Rub(kHeap1Only, 1);
    EXPECT_EQ(heap->opacity(), 0) << "the 245th move clears it";
    EXPECT_EQ(test_view().item_count(), 1);
    Rub(kHeap1Only, 5);
    EXPECT_EQ(test_view().item_count(), 1) << "a cleared heap takes no more moves";
}

TEST_F(ShellRubRulesTest, MudSpotIsWetAt250) {
    TakeTo(2, sh::step::kSprayPick, sh::kSprayThumbPicture, kSpot3);
    eng::Sprite* water = Numbered(sh::kWaterPattern, 3);
    Rub(kSpot3, 249 - water->opacity());
    ASSERT_EQ(water->opacity(), 249);
    EXPECT_EQ(test_view().item_count(), 0);
    Rub(kSpot3, 1);
    EXPECT_EQ(water->opacity(), 255) << "at 250 the spot is wet through";
    EXPECT_EQ(test_view().item_count(), 1);
}

TEST_F(ShellRubRulesTest, TowelWipesWaterAndMudTogetherAtTen) {
    TakeTo(3, sh::step::kTowelPick, sh::kTowelThumbPicture, kSpot3);
    eng::Sprite* water = Numbered(sh::kWaterPattern, 3);
    eng::Sprite* mud = Numbered(sh::kMudPattern, 3);
    Rub(kSpot3, water->opacity() - 11);
    ASSERT_EQ(water->opacity(), 11);
    EXPECT_EQ(mud->opacity(), 11) << "mud fades with the water, one a move";
    Rub(kSpot3, 1);
    EXPECT_EQ(water->opacity(), 0);
    EXPECT_EQ(mud->opacity(), 0);
    EXPECT_EQ(test_view().item_count(), 1);
}

// Every heap cleared: the meter stands at exactly 50 (full) as the blower leaves, whatever
// the float steps summed to, and the next tool's meter starts from 0.
TEST_F(ShellRubRulesTest, MeterIsFullAtTheLastHeapAndEmptyForTheSpray) {
    TakeTo(1, sh::step::kBlowerPick, sh::kBlowerThumbPicture, kHeap1Only);
    for (int k = 1; k <= sh::kSandHeaps && state() == sh::step::kBlowerInHand; ++k) {
        eng::Sprite* heap = Numbered(sh::kSandPattern, k);
        MoveTo(sh::kSandAt[static_cast<size_t>(k - 1)]);
        while (heap->opacity() > 0 && state() == sh::step::kBlowerInHand) Rub(sh::kSandAt[static_cast<size_t>(k - 1)], 1);
    }
    ASSERT_EQ(state(), sh::step::kSprayPick);
    EXPECT_EQ(test_view().meter(), 50.0f);
    Up();
    ASSERT_TRUE(WaitState(sh::step::kSprayPick));
    EXPECT_EQ(test_view().meter(), 0.0f);
}

// Painting: the tip of the brush is moved onto one check point after another; the region
// is finished by the move that brings the count to the region's figure, never sooner.
TEST_F(ShellSceneTest, EachRegionFinishesAtItsCountOfCheckPoints) {
    constexpr int kCountAtFinish[sh::kRegions] = {71, 7, 12, 1, 13, 8, 19};
    Player p(host());
    ASSERT_TRUE(PlayShellHouseSteps(p, 9)) << p.failure();
    for (int r = 1; r <= sh::kRegions; ++r) {
        SCOPED_TRACE("region " + std::to_string(r));
        ASSERT_TRUE(WaitState(sh::step::kBrushPick));
        const int brush = sh::kRegionTable[static_cast<size_t>(r - 1)].brush;
        Down(Numbered(sh::kBrushPattern, brush));
        ASSERT_EQ(state(), sh::step::kBrushInHand);
        ASSERT_EQ(test_view().region_no(), r);
        const int n = test_view().region_points();
        const auto counted = [&] {
            int c = 0;
            for (int j = 1; j <= n; ++j) c += test_view().check_point(r, j)->opacity() == sh::kDone;
            return c;
        };
        int before = 0;
        for (int j = 1; j <= n && state() == sh::step::kBrushInHand; ++j) {
            const eng::Sprite* point = test_view().check_point(r, j);
            if (point->opacity() != sh::kOpen) continue;
            before = counted();
            MoveOnce(point->position() - sh::kBrushTipOffset);
        }
        ASSERT_NE(state(), sh::step::kBrushInHand) << "the region never finished";
        EXPECT_LT(before, kCountAtFinish[r - 1]);
        EXPECT_GE(counted(), kCountAtFinish[r - 1]);
        Up();
    }
    EXPECT_TRUE(WaitState(sh::step::kStonePick)) << "the stones come after region 7";
}

}  // namespace
}  // namespace shell_test
