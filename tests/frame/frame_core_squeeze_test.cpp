// The banner squeeze: a level layer is squeezed once by the banner's share of the device
// height, as soon as a usable height is reported.
#include "tests/frame/frame_core_fixture.h"

namespace frame_test {
namespace {

using eng::Host;

class SqueezeTest : public FrameCoreTest {
protected:
    // A plain layer in the running scene of a launched game on a 1080-pixel-high device.
    eng::Layer* OpenLayer(float preset_scale_y = 1.0f) {
        Launch({1920, 1080});
        auto scene = eng::Scene::create();
        auto layer = eng::Layer::create();
        layer->set_scale_y(preset_scale_y);
        eng::Layer* raw = scene->add(std::move(layer));
        eng::director().replace_scene(std::move(scene));
        host_->step();
        return raw;
    }
    void Answer(const char* height) { SetSimulatedAnswers({.bannerHeight = std::string(height)}); }
};

TEST_F(SqueezeTest, SqueezesOnceAtTheFirstNonZeroHeight) {
    eng::Layer* layer = OpenLayer();
    Answer("0");
    viewScale(layer);
    EXPECT_FLOAT_EQ(layer->scale_y(), 1.0f);
    EXPECT_EQ(layer->anchor_point(), (eng::Vec2{0.5f, 0}));

    host_->advance(1.5);  // second answer: 0
    EXPECT_FLOAT_EQ(layer->scale_y(), 1.0f);
    Answer("150");
    host_->advance(1);
    const float squeezed = 1.0f - 150.0f / 1080.0f;
    EXPECT_FLOAT_EQ(layer->scale_y(), squeezed);
    Answer("80");
    host_->advance(1);
    EXPECT_FLOAT_EQ(layer->scale_y(), squeezed) << "the squeeze acts only once";
    host_->advance(5);
    EXPECT_FLOAT_EQ(layer->scale_y(), squeezed);
    EXPECT_FLOAT_EQ(layer->scale_x(), 1.0f);
}

TEST_F(SqueezeTest, LayerWithAPresetScaleIsNeverSqueezed) {
    eng::Layer* layer = OpenLayer(0.9f);
    Answer("150");
    viewScale(layer);
    host_->advance(3);
    EXPECT_FLOAT_EQ(layer->scale_y(), 0.9f);
    EXPECT_EQ(layer->anchor_point(), eng::Layer::create()->anchor_point()) << "not touched at all";
}

// Heights outside 0 <= h < device height are taken as no banner yet; a later usable one
// still squeezes.
TEST_F(SqueezeTest, UnusableHeightsAreIgnoredUntilAUsableOneComes) {
    const struct {
        const char* answer;
        const char* fault;
    } cases[] = {
        {"-20", "a negative height would stretch the level"},
        {"1080", "the whole device height makes the transform singular"},
        {"5000", "more than the device height turns the level upside down"},
        {"99999999999999999999", "a long digit string must not overflow into anything"},
        {"abc", "no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        eng::Layer* layer = OpenLayer();
        Answer(c.answer);
        viewScale(layer);
        host_->advance(2.5);
        EXPECT_FLOAT_EQ(layer->scale_y(), 1.0f);
        Answer("108");
        host_->advance(1);
        EXPECT_FLOAT_EQ(layer->scale_y(), 0.9f);
    }
}

TEST_F(SqueezeTest, NoAnswerAtAllLeavesTheLayerAlone) {
    eng::Layer* layer = OpenLayer();
    SetSimulatedAnswers({});
    viewScale(layer);
    host_->advance(2.5);
    EXPECT_FLOAT_EQ(layer->scale_y(), 1.0f);
}

TEST_F(SqueezeTest, TapsFollowTheSqueezedNextButton) {
    Launch({1920, 1080});
    Answer("150");
    StandInLevel* level = OpenStandInLevel();
    host_->advance(1.2);
    ASSERT_LT(level->scale_y(), 1.0f);
    LEVEL_NO = 3;
    level->panel()->Enter_Next_Btn();

    host_->tap(kNextButtonShown);  // where Next would be without the squeeze
    host_->advance(1);
    EXPECT_EQ(LEVEL_NO, 3) << "the unsqueezed position must miss";

    const eng::Vec2 squeezed = Host::center_of(level->panel()->next_button());
    EXPECT_LT(squeezed.y, kNextButtonShown.y - 50);
    host_->tap(squeezed);
    host_->advance(1);
    EXPECT_EQ(LEVEL_NO, 4) << "the squeezed position must hit";
}

// On a phone the banner is a view of its own over the top strip: what the squeeze brings
// under it (here the hidden Next button, on a 1024 x 768 device with a 300 px banner) is
// out of a finger's reach until the banner goes.
TEST_F(SqueezeTest, TheShownBannerTakesTheTouchesOnItsStrip) {
    Launch({1024, 768});
    Answer("300");
    StandInLevel* level = OpenStandInLevel({}, {1024, 768});
    Vendrill::showBannerAdsTop();
    host_->advance(1);
    ASSERT_FLOAT_EQ(level->scale_y(), 1.0f - 300.0f / 768.0f);
    const eng::Vec2 next = Host::center_of(level->panel()->next_button());
    ASSERT_GT(next.y, 768 - 300) << "the squeeze brings the hidden Next button into the strip";
    ASSERT_LT(next.y, 768);
    const int level_no = LEVEL_NO;

    host_->tap(next);
    host_->drag({{512, 700}, {512, 200}});  // begins on the banner, ends on the game
    host_->advance(1);
    EXPECT_EQ(level->touches(), 0);
    EXPECT_EQ(host_->native_view_touches(), 2);
    EXPECT_EQ(LEVEL_NO, level_no) << "the hidden Next button was tapped under the banner";
    EXPECT_EQ(Host::find_first<StandInLevel>(), level);

    host_->drag({{512, 300}, {512, 760}});  // begins on the game: the game keeps it
    EXPECT_EQ(level->touches(), 1);
    Vendrill::hideBannerAds();
    host_->tap({512, 760});
    EXPECT_EQ(level->touches(), 2) << "the strip is the game's again once the banner hides";
    EXPECT_EQ(host_->native_view_touches(), 2);
}

}  // namespace
}  // namespace frame_test
