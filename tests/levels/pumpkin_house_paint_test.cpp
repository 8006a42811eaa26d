// The pumpkin house's paint steps: the meter's sum, the edge of a check point, the paint
// sound's guard, the bursts of a finished area, and the dots under the brush.
#include "tests/levels/pumpkin_house_fixture.h"

#include <cmath>

namespace pumpkin_test {
namespace {

using eng::Vec2;
namespace st = pumpkin::st;

constexpr int kFirstBrushStep = 19;  // steps of the level before the first brush

// The touch that puts the brush's probe centre on a point of the layer (no squeeze here).
Vec2 TouchFor(Vec2 probe_centre) { return probe_centre - pumpkin::kBrushProbe; }

eng::ProgressTimer* Dial() { return eng::Host::find_first<eng::ProgressTimer>(); }

TEST_F(PumpkinSceneTest, TheMeterCountsEachPointAndEndsAtHalfTheDial) {
    PlayUpTo(kFirstBrushStep, st::Brush1Pick);
    ASSERT_TRUE(PickUp("color_bucket_1_pvjex_2.png"));
    const auto& points = pumpkin::kFramePoints;
    float expected = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        MoveTo(TouchFor(points[i]));
        SCOPED_TRACE(i);
        while (expected < float(test_view().item_count()) * pumpkin::kMeterPerPoint - 1e-3f)
            expected += pumpkin::kMeterPerPoint;  // a move may count two close points
        EXPECT_FLOAT_EQ(Dial()->percentage(), expected);
        EXPECT_EQ(state(), st::Brush1InHand);
    }
    EXPECT_NEAR(Dial()->percentage(), 45.45f, 1e-3f) << "ten points of eleven";
    MoveTo(TouchFor(points.back()));
    EXPECT_EQ(Dial()->percentage(), pumpkin::kMeterFull) << "11 x 4.545 = 49.995 is set to exactly 50";
    EXPECT_EQ(state(), st::Brush2Pick);
    EXPECT_EQ(test_view().item_count(), 0);
    Release();
    eng::Sprite* meter = eng::Host::find_picture(pumpkin::kMeterBack);
    host().advance(0.5 + 0.3 + 0.05);
    EXPECT_FLOAT_EQ(meter->x(), pumpkin::kMeterOut.x) << "the meter leaves 0.5 s after the end";
    EXPECT_EQ(Dial()->percentage(), 0) << "and empties";
}

// A check point counts when the probe's box reaches it: the two boxes (40 x 40 each)
// count from the moment their edges touch.
TEST_F(PumpkinSceneTest, ACheckPointCountsFromTheEdgeOfTheProbe) {
    const struct {
        Vec2 offset;  // probe centre from check point 1
        bool counts;
        const char* fault;
    } cases[] = {
        {{-40, 0}, true, "edges that touch intersect"},
        {{-40.5f, 0}, false, "half a unit beyond the edge is a miss"},
        {{0, 40}, true, "the same above the point"},
        {{0, 40.5f}, false, "and just beyond it"},
    };
    PlayUpTo(kFirstBrushStep, st::Brush1Pick);
    eng::Sprite* brush = OnScreen("color_bucket_1_pvjex_2.png");
    ASSERT_NE(brush, nullptr);
    const Vec2 home = At(brush);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const int before = test_view().item_count();
        ASSERT_TRUE(host().run_until([&] { return lock() == 0 && state() == st::Brush1Pick; }, 2));
        host().touch_down(home);
        host().step();
        MoveTo(TouchFor(pumpkin::kFramePoints[0] + c.offset));
        EXPECT_EQ(test_view().item_count(), before + (c.counts ? 1 : 0));
        Release();
        if (c.counts) break;  // the point is painted now
    }
}

TEST_F(PumpkinSceneTest, ThePaintSoundStartsAtMostOncePerItsLength) {
    PlayUpTo(kFirstBrushStep, st::Brush1Pick);
    ASSERT_TRUE(PickUp("color_bucket_1_pvjex_2.png"));
    const double start = host().time();
    // Back and forth over the middle of the left frame for 5 s, painting at most 3 points.
    for (int i = 0; i < 300; ++i) MoveTo(TouchFor(i % 2 ? Vec2{381.5f, 430} : Vec2{385, 432}));
    std::vector<double> plays;
    for (const auto& s : eng::audio::history())
        if (s.file == "XW_Cream.mp3" && s.started_at >= start) plays.push_back(s.started_at);
    ASSERT_EQ(plays.size(), 3u) << "at 0, 2.04 and 4.08 s";
    for (size_t i = 1; i < plays.size(); ++i) EXPECT_GE(plays[i] - plays[i - 1], pumpkin::kPaintSoundGuard - 1e-9);
    Release();
}

// Mend: a finished area asks for one burst, not one per check point (five stacked
// "tool_complete.mp3" and four bursts that never played).
TEST_F(PumpkinSceneTest, AFinishedAreaBurstsOnce) {
    PlayUpTo(kFirstBrushStep, st::Brush1Pick);
    ASSERT_TRUE(PickUp("color_bucket_1_pvjex_2.png"));
    const double start = host().time();
    for (size_t i = 0; i < 5; ++i) MoveTo(TouchFor(pumpkin::kFramePoints[i]));
    host().advance(0.2);
    EXPECT_EQ(PlayCount("tool_complete.mp3", start), 1);
    int bursts = 0;
    for (auto* ps : eng::Host::find_all<eng::ParticleSystem>())
        if (ps->file() == pumpkin::kBurstFile && ps->position() == pumpkin::kPaintGroups[0].burst_a) ++bursts;
    EXPECT_EQ(bursts, 1);
    EXPECT_TRUE(OnScreen(pumpkin::kPaintGroups[0].picture_a)) << "the whole left frame shows at once";
    Release();
}

// The paint sound's guard runs on the praise timer: a burst while it runs sounds, but its
// praise voice is skipped and the count stays.
TEST_F(PumpkinSceneTest, ABurstDuringThePaintSoundSkipsItsPraise) {
    PlayUpTo(kFirstBrushStep, st::Brush1Pick);
    const int praised = test_view().praise_count();
    ASSERT_TRUE(PickUp("color_bucket_1_pvjex_2.png"));
    const double start = host().time();
    for (size_t i = 0; i < 5; ++i) MoveTo(TouchFor(pumpkin::kFramePoints[i]));  // under 0.1 s
    host().advance(0.2);
    EXPECT_EQ(PlayCount("tool_complete.mp3", start), 1);
    int voices = 0;
    for (const char* voice : pumpkin::kPraiseVoices) voices += PlayCount(voice, start);
    EXPECT_EQ(voices, 0);
    EXPECT_EQ(test_view().praise_count(), praised);
    Release();
}

// Mend: each burst restarts its own particles; the area's burst (0.1 s) and the step's
// final burst (0.5 s), asked for in the same move, both play.
TEST_F(PumpkinSceneTest, TwoBurstsInOneDelayBothPlay) {
    PlayUpTo(kFirstBrushStep, st::Brush1Pick);
    ASSERT_TRUE(PickUp("color_bucket_1_pvjex_2.png"));
    for (Vec2 point : pumpkin::kFramePoints) MoveTo(TouchFor(point));
    ASSERT_EQ(state(), st::Brush2Pick);
    eng::ParticleSystem* area = ParticleAt(pumpkin::kBurstFile, pumpkin::kPaintGroups[0].burst_b);
    eng::ParticleSystem* final_burst = ParticleAt(pumpkin::kBurstFile, pumpkin::kPaintGroups[0].burst_final);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(final_burst, nullptr);
    EXPECT_FALSE(area->is_active());
    host().advance(0.15);
    EXPECT_TRUE(area->is_active()) << "the area's own burst plays at 0.1 s";
    EXPECT_FALSE(final_burst->is_active()) << "the final one waits for its own delay";
    host().advance(0.4);
    EXPECT_TRUE(final_burst->is_active());
    Release();
}

// Mend: with the banner's squeeze the dots are drawn where the brush is on the layer, so
// the colour shows under the brush.
class PumpkinSqueezedTest : public PumpkinSceneTest {
protected:
    void BeforeScene() override {
        Device_Resosultion_Height = 768;
        SimulatedAnswers answers;
        answers.bannerHeight = "150";
        SetSimulatedAnswers(answers);
    }
};

TEST_F(PumpkinSqueezedTest, PaintDotsLandUnderTheBrush) {
    ASSERT_LT(view().scale_y(), 1.0f) << "the layer is squeezed";
    PlayUpTo(kFirstBrushStep, st::Brush1Pick);
    ASSERT_TRUE(PickUp("color_bucket_1_pvjex_2.png"));
    const Vec2 finger{420, 360};  // on the layer about 87 higher: over the left frame
    MoveTo(finger);
    eng::DrawNode* mask = nullptr;
    for (auto* clip : eng::Host::find_all<eng::ClippingNode>())
        if (auto* d = dynamic_cast<eng::DrawNode*>(clip->stencil()); d && !d->dots().empty()) mask = d;
    ASSERT_NE(mask, nullptr);
    const size_t before = mask->dots().size();
    MoveTo(finger + Vec2{10, 0});
    const Vec2 on_layer = view().convert_to_node_space(finger + Vec2{10, 0});
    ASSERT_GT(std::abs(on_layer.y - finger.y), 20) << "the squeeze matters here";
    ASSERT_EQ(mask->dots().size(), before + 10) << "one dot per design unit of the 10-unit stroke";
    EXPECT_EQ(mask->dots()[before].center, on_layer + pumpkin::kBrushProbe);
    EXPECT_TRUE(mask->covers(on_layer + pumpkin::kBrushProbe));
    Release();
}

}  // namespace
}  // namespace pumpkin_test
