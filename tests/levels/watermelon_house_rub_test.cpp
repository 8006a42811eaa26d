// The rub steps at their thresholds: the towel's dirt (done at 10 or less, from 11 up still
// open) and the spray cans' balcony parts (done at 245, open up to 244), and the meter's
// float steps adding up to the half dial.
#include "tests/levels/watermelon_house_fixture.h"

#include <cmath>

namespace watermelon_test {
namespace {

// The towel picked up and held over its target, ready to rub.
class WatermelonTowelTest : public WatermelonSceneTest {
protected:
    void SetUp() override {
        WatermelonSceneTest::SetUp();
        PlaySteps(1);
        ASSERT_TRUE(WaitState(wm::step::kPick));
        PickCurrent();
        MoveTo(wm::kProbeStart);
        // what the way there wiped is put back, so counts start from full dirt
        SceneNode(test_view().dirt())->set_opacity(255);
        SceneNode(test_view().dial())->set_percentage(0);
        host().advance(wm::kTowelGuard);
    }
    // One move that keeps the towel over the dirt.
    void Rub() {
        odd_ = !odd_;
        MoveOnce(finger_ + eng::Vec2{odd_ ? 2.0f : -2.0f, 0});
    }
    bool odd_ = false;
};

struct DirtRow {
    const char* name;
    int before;
    int after;     // the dirt's opacity after one move
    bool done;     // the step ended with it
};

class WatermelonTowelThresholdTest : public WatermelonTowelTest, public ::testing::WithParamInterface<DirtRow> {};

TEST_P(WatermelonTowelThresholdTest, OneMoveFromTheGivenDirt) {
    const DirtRow row = GetParam();
    SceneNode(test_view().dirt())->set_opacity(static_cast<uint8_t>(row.before));
    Rub();
    EXPECT_EQ(test_view().dirt()->opacity(), row.after);
    EXPECT_EQ(state() == wm::step::kBusy, row.done);
}

INSTANTIATE_TEST_SUITE_P(
    Dirt, WatermelonTowelThresholdTest,
    ::testing::Values(DirtRow{"ThirteenLeavesElevenStillOpen", 13, 11, false},  // ends one move early if >= 11 were done
                      DirtRow{"TwelveReachesTenAndEnds", 12, 0, true},           // 10 is done, never shown
                      DirtRow{"ElevenIsTheLastOpenValue", 11, 0, true},          // the step would never end
                      DirtRow{"TenIsAlreadyClosed", 10, 10, false}),             // a closed target rubbed again
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatermelonTowelTest, FullDirtTakes123MovesAndTheDialEndsFullThenEmpty) {
    for (int i = 0; i < 122; ++i) Rub();
    EXPECT_EQ(test_view().dirt()->opacity(), 11);
    EXPECT_NEAR(test_view().dial()->percentage(), 48.8, 1e-3) << "122 steps of 0.4 summed without drift";
    EXPECT_EQ(state(), wm::step::kTowel);
    Rub();
    EXPECT_EQ(test_view().dirt()->opacity(), 0);
    EXPECT_FLOAT_EQ(test_view().dial()->percentage(), 50) << "the meter ends the step full";
    EXPECT_EQ(test_view().probe()->position(), wm::kKnifeProbe) << "the probe waits on the knife's cut";
    host().advance(0.6);
    EXPECT_FLOAT_EQ(test_view().dial()->percentage(), 0);
}

TEST_F(WatermelonTowelTest, TheTowelSoundPlaysAtMostOncePerGuard) {
    const double start = now() - 1e-6;
    for (int i = 0; i < 30; ++i) Rub();  // half a second of fast rubbing
    EXPECT_EQ(PlayCount(wm::kTowelSound, start), 1);
    host().advance(wm::kTowelGuard);
    Rub();
    EXPECT_EQ(PlayCount(wm::kTowelSound, start), 2);
}

TEST_F(WatermelonTowelTest, MovesAwayFromTheDirtChangeNothing) {
    MoveTo({900, 700});
    const double dial = test_view().dial()->percentage();
    const int dirt = test_view().dirt()->opacity();
    for (int i = 0; i < 10; ++i) MoveOnce(finger_ + eng::Vec2{i % 2 ? 3.0f : -3.0f, 0});
    EXPECT_EQ(test_view().dirt()->opacity(), dirt);
    EXPECT_EQ(test_view().dial()->percentage(), dial);
}

// A spray can in hand with its probe over a balcony part.
class WatermelonSprayTest : public WatermelonSceneTest {
protected:
    void Hold(int steps_before) {
        PlaySteps(steps_before);
        ASSERT_TRUE(WaitState(wm::step::kPick));
        PickCurrent();
    }
    // Moves the finger so that the can's probe covers the centre of the part; the colour
    // sprayed on the way there is wiped again, so counts start from nothing.
    void ProbeOn(int part, eng::Vec2 probe_offset) {
        MoveTo(test_view().balcony(part)->position() - probe_offset);
        for (int k = 1; k <= wm::kBalconyParts; ++k)
            if (k != wm::kFirstCanAlways) SceneNode(test_view().balcony(k))->set_opacity(0);
    }
};

struct SprayRow {
    const char* name;
    int part;
    int before;
    int after;
};

class WatermelonFirstCanTest : public WatermelonSprayTest, public ::testing::WithParamInterface<SprayRow> {};

TEST_P(WatermelonFirstCanTest, OneMoveFromTheGivenColour) {
    const SprayRow row = GetParam();
    Hold(8);
    ProbeOn(row.part, wm::kCans[0].probe);
    SceneNode(test_view().balcony(row.part))->set_opacity(static_cast<uint8_t>(row.before));
    MoveOnce(finger_ + eng::Vec2{1, 0});
    EXPECT_EQ(test_view().balcony(row.part)->opacity(), row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, WatermelonFirstCanTest,
    ::testing::Values(SprayRow{"Part1At243StaysOpen", 1, 243, 244},      // done one move early
                      SprayRow{"Part1At244IsDoneAndFull", 1, 244, 255},  // 245 must count as done
                      SprayRow{"Part1At245IsNeverSprayedAgain", 1, 245, 245},
                      SprayRow{"Part3FillsByTwo", 3, 242, 244},          // part 3 twice as fast
                      SprayRow{"Part3At243IsDoneAndFull", 3, 243, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatermelonSprayTest, SecondCanFillsItsPartIn123MovesAndTheDialTo49Point2) {
    Hold(9);
    ProbeOn(wm::kSecondCanPart, wm::kCans[1].probe);
    const float start = test_view().dial()->percentage();
    int moves = 0;
    while (state() != wm::step::kBusy && moves < 500) {
        if (moves == 122) {
            EXPECT_NEAR(test_view().dial()->percentage() - start, 48.8, 1e-3);
        }
        MoveOnce(finger_ + eng::Vec2{moves % 2 ? 1.0f : -1.0f, 0});
        ++moves;
    }
    EXPECT_EQ(moves, 123);
    EXPECT_FLOAT_EQ(test_view().dial()->percentage(), 50);
    EXPECT_EQ(test_view().balcony(wm::kSecondCanPart)->opacity(), 255);
}

TEST_F(WatermelonSprayTest, ThirdCanColoursItsTwinPartWithIt) {
    Hold(10);
    ProbeOn(wm::kThirdCanPart, wm::kCans[2].probe);
    for (int i = 0; i < 10; ++i) MoveOnce(finger_ + eng::Vec2{i % 2 ? 1.0f : -1.0f, 0});
    EXPECT_EQ(test_view().balcony(wm::kThirdCanPart)->opacity(), 20);
    EXPECT_EQ(test_view().balcony(wm::kThirdCanTwin)->opacity(), 20);
}

TEST_F(WatermelonSprayTest, AProbeOverNoOpenPartSpraysNothingAndIsSilent) {
    Hold(8);
    const int sprays = PlayCount(wm::kSpraySound);
    MoveTo({900, 60});
    for (int i = 0; i < 10; ++i) MoveOnce(finger_ + eng::Vec2{i % 2 ? 1.0f : -1.0f, 0});
    EXPECT_EQ(PlayCount(wm::kSpraySound), sprays);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(test_view().balcony(k)->opacity(), 0) << k;
    EXPECT_FALSE(test_view().spray_fx(1)->is_visible());
}

}  // namespace
}  // namespace watermelon_test
