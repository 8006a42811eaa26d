// Start-up: the app-init hook, the application object's launch, background and foreground.
#include "app/app_delegate.h"
#include "eng/application.h"
#include "tests/frame/frame_core_fixture.h"

namespace frame_test {
namespace {

using eng::Host;

class LaunchTest : public FrameCoreTest {};

TEST_F(LaunchTest, LaunchSetsUpTheEngineRecordsTheDeviceAndStartsTheMusic) {
    Launch({1920, 1080});
    eng::Director& director = eng::director();
    ASSERT_NE(director.view(), nullptr);
    EXPECT_FALSE(director.is_display_stats());
    EXPECT_DOUBLE_EQ(director.animation_interval(), 1.0 / 60);
    EXPECT_EQ(ResolutionSize, (eng::Size{1920, 1080}));
    EXPECT_FLOAT_EQ(Device_Resosultion_Height, 1080);
    EXPECT_TRUE(director.view()->has_design_resolution());
    EXPECT_EQ(director.view()->design_size(), (eng::Size{1024, 768}));
    EXPECT_EQ(director.window_size(), (eng::Size{1024, 768}));
    // The factors are 1 although the frame is 1920 x 1080: they follow the window size, which is
    // the 1024 x 768 design size once a design resolution is set.
    EXPECT_FLOAT_EQ(POSX(), 1);
    EXPECT_FLOAT_EQ(POSY(), 1);

    ASSERT_FALSE(eng::audio::history().empty());
    // The music must be the first sound since launch. soundbg has to keep its id, because the
    // panel tests find the music to pause, resume or stop through that global.
    const eng::audio::Sound& music = eng::audio::history().front();
    EXPECT_EQ(music.file, "background5.mp3");
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
    EXPECT_EQ(soundbg, music.id);
    EXPECT_NE(director.running_scene(), nullptr) << "the splash screen runs first";
    EXPECT_EQ(LEVEL_NO, 0);
}

TEST_F(LaunchTest, LaunchCreatesTheViewWhenTheEngineHasNone) {
    // This test goes without a Host, so it makes the two start-up calls itself: app-init provides
    // the application object, and did_finish_launching creates the view. The check for a null view
    // in between proves that app-init alone does not make one.
    eng::Director::reset();
    engine_app_init();
    ASSERT_EQ(eng::director().view(), nullptr);
    ASSERT_NE(CurrentAppDelegate(), nullptr);
    EXPECT_TRUE(CurrentAppDelegate()->did_finish_launching());
    ASSERT_NE(eng::director().view(), nullptr);
    EXPECT_EQ(eng::director().view()->title(), "Lumbrisk");
    EXPECT_EQ(Device_Resosultion_Height, eng::director().view()->frame_size().height);
    // TearDown has no host to destroy here, so the sound and the director state that the launch
    // left behind are reset by hand.
    eng::audio::reset();
    eng::Director::reset();
}

TEST_F(LaunchTest, GlContextAsksForRgba8Depth24Stencil8NoMultisampling) {
    Launch();
    ASSERT_NE(CurrentAppDelegate(), nullptr);
    CurrentAppDelegate()->init_gl_context_attrs();
    const eng::GLContextAttrs a = eng::Application::gl_context_attrs();
    EXPECT_EQ(a.red, 8);
    EXPECT_EQ(a.green, 8);
    EXPECT_EQ(a.blue, 8);
    EXPECT_EQ(a.alpha, 8);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
    EXPECT_EQ(a.multisampling, 0);
}

TEST_F(LaunchTest, AppInitLogsItsNameUnderMain) {
    std::vector<std::string> lines;
    // The sink captures the local vector by reference, so it must be removed before the test
    // returns. Filtering on priority and tag keeps other log output from breaking the exact
    // comparison below.
    eng::log::set_sink([&](eng::log::Priority p, const std::string& tag, const std::string& text) {
        if (p == eng::log::Priority::Debug && tag == "main") lines.push_back(text);
    });
    engine_app_init();
    eng::log::set_sink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"engine_app_init"});
}

// A second app-init must leave the engine a working application object, not a destroyed one.
TEST_F(LaunchTest, SecondAppInitLeavesAWorkingApplication) {
    // The second call comes while the application object of the first may still be registered, so
    // the engine's record and CurrentAppDelegate() could drift apart. Both must name the same
    // object afterwards.
    engine_app_init();
    engine_app_init();
    ASSERT_NE(CurrentAppDelegate(), nullptr);
    EXPECT_EQ(eng::Application::instance(), CurrentAppDelegate()) << "the engine's record must be the live object";
    Launch();  // the host's own app-init runs a third time and launches
    EXPECT_EQ(eng::Application::instance(), CurrentAppDelegate());
    EXPECT_NE(eng::director().running_scene(), nullptr);
}

TEST_F(LaunchTest, BackgroundOnlyStopsTheFrameLoopAndForegroundRestartsIt) {
    StandInLevel* level = OpenStandInLevel();
    // A value other than the launch value 0, so that a reset on the way to the background or back
    // would show.
    LEVEL_NO = 4;
    host_->advance(0.5);
    const size_t sounds = eng::audio::history().size();
    const int music = soundbg;

    host_->enter_background();
    EXPECT_FALSE(eng::director().is_animating());
    // Read after entering the background, so the next second must add nothing. The level ticks
    // about every 0.1 s, so a running loop would add roughly ten.
    const int ticks = level->ticks();
    host_->advance(1);
    EXPECT_EQ(level->ticks(), ticks) << "frames must do nothing while in the background";
    EXPECT_EQ(eng::audio::state(music), eng::audio::State::Playing) << "the game does not pause audio";

    host_->enter_foreground();
    EXPECT_TRUE(eng::director().is_animating());
    host_->advance(0.5);
    EXPECT_GT(level->ticks(), ticks);

    EXPECT_EQ(eng::audio::history().size(), sounds) << "no audio call of the game's own";
    EXPECT_EQ(eng::audio::state(music), eng::audio::State::Playing);
    EXPECT_EQ(LEVEL_NO, 4);
    EXPECT_EQ(soundbg, music);
}

// POSX and POSY follow the window: landscape divides by 1024 x 768, portrait by 768 x 1024.
struct LayoutCase {
    // In landscape, 1920 x 1080 gives 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625. In portrait
    // the divisors swap, so 1536 x 2048 gives 1536 / 768 = 2 and 2048 / 1024 = 2.
    eng::Size window;
    float posx, posy;
};

TEST(LayoutFactors, FollowTheWindowInBothOrientations) {
    const LayoutCase cases[] = {
        {{1024, 768}, 1, 1},
        {{2048, 1536}, 2, 2},
        {{1536, 2048}, 2, 2},
        {{1920, 1080}, 1.875f, 1.40625f},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
        // Each case starts from a new director whose view has no design resolution, so the factors
        // come from the frame size itself. The reset after the loop keeps the last view from
        // reaching later tests.
        eng::Director::reset();
        eng::director().set_view(std::make_unique<eng::View>("test"));
        eng::director().set_frame_size(c.window);
        EXPECT_FLOAT_EQ(POSX(), c.posx);
        EXPECT_FLOAT_EQ(POSY(), c.posy);
    }
    eng::Director::reset();
}

}  // namespace
}  // namespace frame_test
