/*
 * Runs the splash from its title animation to the main menu. init() builds the screen, and the end
 * of the title's action calls start_ticks(), which schedules progress_done() to fill the bar and
 * AdLoad() to poll for an interstitial. AdLoad() can replace the tick with a faster one under the
 * same key; progress_done() cancels both at 100, records the launch and replaces the scene.
 * TickCount carries the progress across the change of speed.
 */
#include "screens/loading_screen.h"

#include <cstdio>

#include "app/globals.h"
#include "bridge/vendrill.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/log.h"
#include "screens/frame_screen_parts.h"
#include "eng/store.h"
#include "screens/main_screen.h"

namespace {

// ---- tuning: positions in design units, times in seconds, in set-up order ----
constexpr const char* kBackgroundPicture = "Loding_Screen_Landscape_Bg.png";
constexpr eng::Vec2 kBackgroundPos{512, 384};

constexpr const char* kTitlePicture = "Loding_Screen_Title.png";
constexpr eng::Vec2 kTitlePos{493.07f, 480.00f};
constexpr double kTitleWait = 1.0;
constexpr double kTitleFlipStep = 0.5;  // each of hold, narrow, widen

constexpr const char* kMoreGamesPicture = "loading_button_more_games_.png";
constexpr eng::Vec2 kMoreGamesPos{74, 70};
constexpr float kMoreGamesScale = 0.8f;
constexpr float kMoreGamesPulseScale = 0.7f;
constexpr float kMoreGamesTapScale = 0.9f;
constexpr float kMoreGamesTapBackScale = 1.0f;
constexpr double kMoreGamesTapHalf = 0.1;

constexpr const char* kBarFramePicture = "Loding_Screen_Progress_2.png";
constexpr eng::Vec2 kBarFramePos{512, 236};
constexpr const char* kBarPicture = "Loding_Screen_Progress_1.png";
constexpr eng::Vec2 kBarTopLeft{264.11f, 266.40f};

constexpr const char* kLabelFont = "GROBOLD.ttf";
constexpr float kLabelFontSize = 50;
constexpr eng::Vec2 kLabelPos{512, 295.20f};
// Equals the title's 1.0 + 3 x 0.5 = 2.5 s, so the label appears as the ticks start.
constexpr double kLabelShowAfter = 2.5;
constexpr double kLabelShrink = 0.5;

constexpr const char* kPlayPicture = "loading_play_btn.png";
constexpr eng::Vec2 kPlayPos{501.18f, -200};  // below the screen: never reachable

// A full bar takes 100 x 0.6 = 60 s at this rate and 100 x 0.05 = 5 s at the fast one.
constexpr float kSlowTick = 0.6f;  // one percent per tick
constexpr float kFastTick = 0.05f;  // once an interstitial is ready
constexpr float kAdPoll = 1.0f;
constexpr int kFullBar = 100;

constexpr const char* kTickKey = "progress_done";
constexpr const char* kAdPollKey = "AdLoad";
constexpr const char* kFirstLaunchKey = "FirstTimeRateUs";
constexpr const char* kButtonSound = "button_sound.mp3";

}  // namespace

std::shared_ptr<eng::Scene> loading_screen::createScene() { return eng::scene_with<loading_screen>("loading_screen"); }

bool loading_screen::init() {
    using namespace eng::act;
    if (!Layer::init()) return false;

    Background = add(eng::Sprite::create(kBackgroundPicture));
    Background->set_position(kBackgroundPos);

    Title = add(eng::Sprite::create(kTitlePicture));
    Title->set_position(kTitlePos);
    Title->set_scale(1);
    // The first step holds still (the title already has that scale); then it flips about
    // its vertical axis, and the bar starts ticking 2.5 s after the screen comes up.
    Title->run_action(seq(delay(kTitleWait), scale_to(kTitleFlipStep, 1, 1), scale_to(kTitleFlipStep, 0, 1),
                          scale_to(kTitleFlipStep, 1, 1), call([this] { start_ticks(); })));

    MoreGamesButton = add(eng::Sprite::create(kMoreGamesPicture));
    MoreGamesButton->set_position(kMoreGamesPos);
    MoreGamesButton->set_scale(kMoreGamesScale);
    MoreGamesButton->run_action(PulseForever(kMoreGamesPulseScale, kMoreGamesScale));

    BarFrame = add(eng::Sprite::create(kBarFramePicture));
    BarFrame->set_position(kBarFramePos);

    ProgressBar = add(eng::ProgressTimer::create(eng::Sprite::create(kBarPicture)));
    ProgressBar->set_type(eng::ProgressTimer::Type::Bar);
    // The anchor is the top left corner, so kBarTopLeft places that corner and not the centre.
    ProgressBar->set_anchor_point({0, 1});
    ProgressBar->set_midpoint({0, 1});  // fills from the left edge
    ProgressBar->set_bar_change_rate({1, 0});  // horizontally only
    ProgressBar->set_percentage(0);
    ProgressBar->set_position(kBarTopLeft);

    PercentLabel = add(eng::Label::create_with_ttf("0%", kLabelFont, kLabelFontSize));
    PercentLabel->set_text_color({255, 255, 255, 255});
    PercentLabel->set_position(kLabelPos);
    PercentLabel->set_visible(false);
    PercentLabel->run_action(seq(delay(kLabelShowAfter), show()));

    PlayButton = add(eng::Sprite::create(kPlayPicture));
    PlayButton->set_position(kPlayPos);
    PlayButton->set_scale(1);

    ListenToTouches(this, /*swallow=*/true);
    return true;
}

void loading_screen::start_ticks() {
    schedule(kTickKey, [this](float dt) { progress_done(dt); }, kSlowTick);
    schedule(kAdPollKey, [this](float dt) { AdLoad(dt); }, kAdPoll);
}

// Adds one percent per call and ignores the elapsed time, so the tick interval alone sets the
// speed. Until TickCount reaches 100 it returns early; the call that reaches 100 also does the
// leaving.
void loading_screen::progress_done(float) {
    ++TickCount;
    ProgressBar->set_percentage(static_cast<float>(TickCount));
    PercentLabel->set_scale(1);
    char text[16];
    std::snprintf(text, sizeof text, "%d %%", TickCount);
    PercentLabel->set_text(text);
    if (TickCount < kFullBar) return;

    // Both timers stop first, so no further tick counts past 100 or replaces the scene again.
    unschedule(kAdPollKey);
    unschedule(kTickKey);
    PercentLabel->run_action(eng::act::scale_to(kLabelShrink, 0));
    PercentLabel->set_visible(false);
    // Comes before the menu is created, so RateUsManage already has its value when
    // MainScreen::createScene() runs.
    note_launch();
    eng::director().replace_scene(MainScreen::createScene());
}

// Reads the stored flag before writing it: the launch that first stores it leaves RateUsManage
// alone, and a later launch that gets this far finds true and sets it.
void loading_screen::note_launch() {
    if (eng::store::get_bool(kFirstLaunchKey, false))
        RateUsManage = true;
    else
        eng::store::set_bool(kFirstLaunchKey, true);
}

// Does nothing until an interstitial is ready, then ends its own polling and speeds up the bar
// from where it stands. If the poll at 12 s succeeds, about 20 ticks are done and the other 80
// take 4 s, so the splash ends near 16 s after the ticks began.
void loading_screen::AdLoad(float) {
    if (!Vendrill::isInterstitalADLoaded()) return;
    unschedule(kAdPollKey);
    // The key is freed first, so that only the fast tick runs under it.
    unschedule(kTickKey);
    schedule(kTickKey, [this](float dt) { progress_done(dt); }, kFastTick);
}

void loading_screen::store_touch(const eng::Touch& touch) {
    TouchPos = convert_to_node_space(touch.location());
}

bool loading_screen::onTouchBegan(eng::Touch& touch, eng::Event&) {
    using namespace eng::act;
    store_touch(touch);
    if (PlayButton->bounding_box().contains(TouchPos)) {
        // Leaving early skips the first-launch record for this launch.
        Vendrill::ShowOverlayAD();
        eng::audio::play(kButtonSound);
        eng::director().replace_scene(MainScreen::createScene());
    } else if (MoreGamesButton->bounding_box().contains(TouchPos)) {
        // Stops the music too, so it comes before the button sound, which it would cut off; the
        // music is started again below if soundbg is no longer a loop.
        eng::audio::stop_all();
        eng::audio::play(kButtonSound);
        // Runs over the pulse, which goes on underneath.
        MoreGamesButton->run_action(
            seq(scale_to(kMoreGamesTapHalf, kMoreGamesTapScale), scale_to(kMoreGamesTapHalf, kMoreGamesTapBackScale)));
        Vendrill::showMoreApps();
        if (!eng::audio::is_loop(soundbg)) soundbg = eng::audio::play(kBackgroundMusic, true, kBackgroundMusicVolume);
    }
    return true;
}

void loading_screen::onTouchMoved(eng::Touch& touch, eng::Event&) { store_touch(touch); }
void loading_screen::onTouchEnded(eng::Touch& touch, eng::Event&) { store_touch(touch); }
