// Painting in the mushroom house: one dot per unit of stroke length (rounded up), none for
// a move that stays put, and the top picture of the house fading in with the count of the
// second colour's check points.
#include "tests/levels/mushroom_house_fixture.h"

#include <cmath>
#include <limits>

#include "levels/common/paint_stroke.h"
#include "player/mushroom_house_player.h"

namespace mushroom_test {
namespace {

class MushroomPaintTest : public MushroomSceneTest {
protected:
    // Plays up to the first colour and takes the brush over the house.
    void TakeBrush(int steps_before, int pick, const char* brush) {
        Player p(host());
        ASSERT_TRUE(PlayMushroomHouseSteps(p, steps_before)) << p.failure();
        ASSERT_TRUE(WaitState(pick));
        Down(OnScreen(brush));
        ASSERT_EQ(state(), pick + 1);
    }
};

struct StrokeCase {
    const char* name;
    float length;  // design units moved in one touch move
    size_t dots;
};

// Each row names the fault: a dot lost to rounding down, a dot too many, dots for no move.
const StrokeCase kStrokes[] = {
    {"StandingStill", 0, 0},
    {"OneUnit", 1, 1},
    {"TwoAndAHalfUnits", 2.5f, 3},
    {"ThreeUnits", 3, 3},
};

TEST_F(MushroomPaintTest, OneDotPerUnitOfStrokeRoundedUp) {
    ASSERT_NO_FATAL_FAILURE(TakeBrush(10, mh::step::kPaint1Pick, "1_Brush_Welka.png"));
    // Over the cap, between check points.
    MoveTo({600, 700});
    eng::Vec2 at = finger_;
    for (const StrokeCase& c : kStrokes) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(state(), mh::step::kPaint1InHand);
        const size_t before = test_view().paint_mask(2)->dots().size();
        at = at + eng::Vec2{c.length, 0};
        host().touch_move(at);
        host().step();
        EXPECT_EQ(test_view().paint_mask(2)->dots().size() - before, c.dots);
    }
    EXPECT_EQ(test_view().paint_mask(1)->dots().size(), 0u) << "the first colour paints the second set only";
}

// A child's finger cannot leave the glass, but a device can report any point: one move to
// a distant point or to infinity costs no more than a swipe, and the colour still finishes.
TEST_F(MushroomPaintTest, AMoveFarAwayOrToInfinityEndsPromptlyWithBoundedDots) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    ASSERT_NO_FATAL_FAILURE(TakeBrush(10, mh::step::kPaint1Pick, "1_Brush_Welka.png"));
    MoveTo({600, 700});
    for (const eng::Vec2 far : {eng::Vec2{1e12f, 700}, eng::Vec2{kInf, 700}, eng::Vec2{-1e12f, -kInf}}) {
        SCOPED_TRACE(far.x);
        const size_t before = test_view().paint_mask(2)->dots().size();
        host().touch_move(far);
        host().step();
        host().touch_move(finger_);
        host().step();
        EXPECT_LE(test_view().paint_mask(2)->dots().size() - before, size_t{2 * kit::kMaxStrokeDots});
        for (const auto& dot : test_view().paint_mask(2)->dots()) ASSERT_TRUE(std::isfinite(dot.center.x));
        ASSERT_EQ(state(), mh::step::kPaint1InHand);
    }
    for (float y = 420; state() == mh::step::kPaint1InHand && y <= 740; y += 20)
        for (float x : {120.0f, 900.0f}) MoveTo({x, y}, 12);
    EXPECT_EQ(state(), mh::step::kIdle) << "the first colour finished after the far moves";
}

// The top picture: opacity 100 after the 2nd to 9th point, 200 with its half-coloured picture
// after the 12th to 19th, unchanged in between, whole when the colour is done.
TEST_F(MushroomPaintTest, SecondColourFadesTheTopPictureInWithTheCount) {
    ASSERT_NO_FATAL_FAILURE(TakeBrush(11, mh::step::kPaint2Pick, "2_Brush_Welka.png"));
    const eng::Sprite* top = test_view().house_up_top();
    int samples = 0;
    for (float y = 120; state() == mh::step::kPaint2InHand && y <= 720; y += 30) {
        for (float x : {280.0f, 760.0f}) {
            MoveTo({x, y}, 12);
            if (state() != mh::step::kPaint2InHand) break;
            const int n = test_view().item_count();
            SCOPED_TRACE(n);
            const uint8_t expected = n < 2 ? 255 : n <= 11 ? 100 : 200;
            EXPECT_EQ(top->opacity(), expected);
            if (n >= 12) {
                EXPECT_EQ(top->picture(), mh::kTopHalfPicture);
            }
            ++samples;
        }
    }
    EXPECT_EQ(state(), mh::step::kIdle) << "all 49 points counted";
    EXPECT_EQ(test_view().item_count(), mh::kPaintPointsB);
    EXPECT_EQ(top->opacity(), 255) << "whole when the colour is done";
    EXPECT_GT(samples, 10);
    for (int k = 1; k <= mh::kPaintPointsB; ++k) EXPECT_EQ(test_view().paint_point(2, k)->opacity(), mh::kDone) << k;
}

}  // namespace
}  // namespace mushroom_test
