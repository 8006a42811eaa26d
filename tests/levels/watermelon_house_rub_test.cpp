// The rub steps at their thresholds: the towel's dirt (done at 10 or less, from 11 up still
// open) and the spray cans' balcony parts (done at 245, open up to 244), and the meter's
// float steps adding up to the half dial.
#include "tests/levels/watermelon_house_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/random.h"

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

// The first can's probe over the corner where parts 1 and 3 meet finishes both in one move:
// each burst plays the praise pair of the number it drew, where the second number used to
// play twice and the first never.
TEST_F(WatermelonSprayTest, TwoPartsDoneInOneMoveEachPlayTheirOwnPraisePair) {
    Hold(8);
    const eng::Sprite* part1 = test_view().balcony(1);
    const eng::Sprite* part3 = test_view().balcony(3);
    const eng::Vec2 probe = wm::kCans[0].probe;
    MoveTo(part1->position() - probe);
    ASSERT_LT(part3->opacity(), 200);
    // The corner: part 1 gains 1 a move there, part 3 gains 2. Spray part 1 alone until the
    // move that ends part 3 ends part 1 too.
    const eng::Vec2 corner = eng::Vec2{(part1->bounding_box().max_x() + part3->bounding_box().min_x()) / 2,
                                       (part1->bounding_box().max_y() + part3->bounding_box().min_y()) / 2} - probe;
    const int moves_in_corner = (wm::kSprayDoneAt - part3->opacity() + 1) / 2;
    for (int i = 0; part1->opacity() < wm::kSprayDoneAt - moves_in_corner && i < 400; ++i)
        MoveOnce(finger_ + eng::Vec2{i % 2 ? 1.0f : -1.0f, 0});
    for (int i = 1; i < moves_in_corner; ++i) MoveOnce(corner + eng::Vec2{i % 2 ? 1.0f : 0.0f, 0});
    ASSERT_LT(part1->opacity(), wm::kSprayDoneAt);
    ASSERT_LT(part3->opacity(), wm::kSprayDoneAt);

    // The numbers the two bursts will draw, for a seed where they differ.
    uint64_t seed = 1;
    int first = 0, second = 0;
    for (; first == second; ++seed) {
        eng::random::seed(seed);
        first = eng::random::uniform_int(1, 10);
        second = eng::random::uniform_int(1, 10);
    }
    eng::random::seed(seed - 1);
    const double before = now();
    MoveOnce(corner);
    ASSERT_EQ(part1->opacity(), 255);
    ASSERT_EQ(part3->opacity(), 255) << "both done in the same move";
    host().advance(0.1);
    std::vector<std::string> voices;
    for (const auto& s : eng::audio::history())
        if (s.started_at >= before && s.file.rfind("appreciation_sound_", 0) == 0) voices.push_back(s.file);
    EXPECT_EQ(voices, (std::vector<std::string>{eng::picture_name("appreciation_sound_%d.mp3", first),
                                                 eng::picture_name("appreciation_sound_%d.mp3", second)}));
}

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
