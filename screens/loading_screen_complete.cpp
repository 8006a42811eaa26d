/*
 * Plays a timed loading screen and then opens the level in LEVEL_NO. init() makes the ad calls,
 * restarts the music, builds the sprites and schedules progressbar_fill_start(), which starts
 * progress_done() as a repeating tick; at 100 that tick stops itself and schedules Open_Level(),
 * which asks NewLevelScene() for the scene. The count follows a timer and measures no loading
 * work. LEVEL_NO is read here and not set, so the level must have been chosen before the count
 * ends.
 */
#include "screens/loading_screen_complete.h"

#include <cstdio>
#include <string>

#include "app/globals.h"
#include "bridge/ad_sponsor.h"
#include "bridge/vendrill.h"
#include "eng/action.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/log.h"
#include "screens/frame_scenes.h"
#include "screens/frame_screen_parts.h"

namespace {

// ---- tuning: positions in design units, times in seconds, in set-up order ----
constexpr const char* kStartScreen = "LoadingScreenStart";
constexpr const char* kEndScreen = "LoadingScreenEnd";
constexpr const char* kVideoSponsorEvent = "LoadingScreenYoutubeClick";

constexpr const char* kBackgroundPicture = "QX_Loading_bg.png";
constexpr eng::Vec2 kBackgroundPos{512, 384};

constexpr const char* kLoadingSkeleton = "loading.json";
constexpr const char* kLoadingAtlas = "loading.atlas";
constexpr const char* kLoadingAnimationName = "loading_animation";
constexpr eng::Vec2 kLoadingAnimationPos{512, 220};

constexpr const char* kMoreGamesPicture = "more_game_button.png";
constexpr eng::Vec2 kMoreGamesPos{77, 68};
constexpr float kMoreGamesPulseScale = 0.9f;
constexpr float kMoreGamesTapScale = 0.9f;
constexpr double kMoreGamesTapHalf = 0.1;

constexpr eng::Vec2 kIconAdAway{44000, -350};

constexpr const char* kVideoSponsorPicture = "QX_youtube_button.png";
constexpr eng::Vec2 kVideoSponsorPos{924, 80};
constexpr int kVideoSponsorOrder = 12;
constexpr float kVideoSponsorScale = 0.5f;  // the first pulse grows it from here

// The counter and its holder have no picture: nothing of them is seen.
constexpr eng::Vec2 kCounterHolderStart{-500, 100};
constexpr eng::Vec2 kCounterHolderEnd{512, 100};
constexpr double kCounterHolderWait = 0.5;
constexpr double kCounterHolderMove = 0.2;
constexpr float kCounterHolderElasticPeriod = 0.3f;

constexpr const char* kLabelFont = "arial.ttf";
constexpr float kLabelFontSize = 37;
constexpr eng::Vec2 kLabelPos{512, 150};
constexpr eng::Vec2 kLabelShadowOffset{2, -2};
constexpr int kLabelOutlineWidth = 2;

// Four pictures on one another: dot 3 joins at 0.5 s and dot 4 at 1.0 s of each 1.5 s.
constexpr const char* kDotPattern = "loading_0%d.png";
constexpr eng::Vec2 kDotPos{512, 65};
// In each loop the two delays add up to this period, 0.5 + 1.0 and 1.0 + 0.5, which keeps dots 3
// and 4 in step.
constexpr double kDotPeriod = 1.5;
constexpr double kDot3Join = 0.5;
constexpr double kDot4Join = 1.0;

// Equals the counter holder's 0.5 s wait plus its 0.2 s slide, so counting starts as the holder
// arrives.
constexpr float kCounterStartAfter = 0.7f;
// 100 ticks bring the count to 100 and the 101st finds it full, so the level opens about 0.7 +
// 10.1 + 0.5 = 11.3 s after the screen is set up.
constexpr float kCounterTick = 0.1f;  // one percent per tick
constexpr float kRateUsAbove = 50;  // percent
constexpr float kCounterFull = 100;
constexpr float kOpenLevelAfter = 0.5f;

constexpr float kPulseScale = 1.1f;

constexpr const char* kFillStartKey = "progressbar_fill_start";
constexpr const char* kTickKey = "progress_done";
constexpr const char* kOpenLevelKey = "Open_Level";
constexpr const char* kMoreGamesSound = "button_tap.mp3";
constexpr const char* kVideoSponsorSound = "chat.mp3";

}  // namespace

std::shared_ptr<eng::Scene> LoadingScreen_Complete::createScene() { return eng::scene_with<LoadingScreen_Complete>("LoadingScreen_Complete"); }

bool LoadingScreen_Complete::init() {
    using namespace eng::act;
    if (!Layer::init()) return false;

    Vendrill::hideBannerAds();
    Vendrill::showInterstitialAds();
    Vendrill::removeVendrillRewardListener();
    eng::analytics::set_current_screen(kStartScreen, kStartScreen);
    eng::analytics::log_event(kStartScreen);

    // The music starts again from its beginning on every visit.
    eng::audio::stop_all();
    if (!eng::audio::is_loop(soundbg)) soundbg = eng::audio::play(kBackgroundMusic, true, kBackgroundMusicVolume);

    Background = add(eng::Sprite::create(kBackgroundPicture));
    Background->set_position(kBackgroundPos);

    LoadingAnimation = add(eng::SkeletonNode::create(kLoadingSkeleton, kLoadingAtlas));
    LoadingAnimation->set_scale(1.0f);
    LoadingAnimation->set_animation(0, kLoadingAnimationName, true);
    LoadingAnimation->set_position(kLoadingAnimationPos);

    MoreGamesButton = add(eng::Sprite::create(kMoreGamesPicture));
    MoreGamesButton->set_position(kMoreGamesPos);
    MoreGamesButton->run_action(PulseForever(kMoreGamesPulseScale));

    // Keeps the default stores_centre, so a loaded icon ad also has its centre written to
    // StoreiconadX and StoreiconadY, which the level map avoids.
    IconAd = AddIconAdPlaceholder(this, {.away = kIconAdAway, .pulse = PulseForever(kPulseScale)});

    VideoSponsorButton = add(eng::Sprite::create(kVideoSponsorPicture), kVideoSponsorOrder);
    VideoSponsorButton->set_position(kVideoSponsorPos);
    VideoSponsorButton->set_scale(kVideoSponsorScale);
    VideoSponsorButton->run_action(PulseForever(kPulseScale));

    add_counter();

    PercentLabel = add(eng::Label::create_with_ttf("0", kLabelFont, kLabelFontSize));
    PercentLabel->set_position(kLabelPos);
    PercentLabel->set_text_color({255, 255, 255, 255});
    PercentLabel->bold = true;
    PercentLabel->has_shadow = true;
    PercentLabel->shadow_color = {0, 0, 0, 255};
    PercentLabel->shadow_offset = kLabelShadowOffset;
    PercentLabel->italic = true;
    PercentLabel->has_outline = true;
    PercentLabel->outline_color = {255, 255, 255, 255};
    PercentLabel->outline_size = kLabelOutlineWidth;
    PercentLabel->set_visible(false);

    add_loading_dots();

    ListenToTouches(this, /*swallow=*/true);

    schedule_once(kFillStartKey, [this](float dt) { progressbar_fill_start(dt); }, kCounterStartAfter);
    return true;
}

// The percentage inside Progress is the count itself: progress_done() reads it, adds one and
// writes it back, so there is no separate counter. As a child of the holder, Progress moves with
// it.
void LoadingScreen_Complete::add_counter() {
    using namespace eng::act;
    eng::Sprite* holder = add(eng::Sprite::create_empty());
    holder->set_position(kCounterHolderStart);
    holder->run_action(seq(delay(kCounterHolderWait),
                           eased({eng::EaseKind::ElasticInOut, kCounterHolderElasticPeriod},
                                 move_to(kCounterHolderMove, kCounterHolderEnd))));
    Progress = holder->add(eng::ProgressTimer::create(eng::Sprite::create_empty()));
    Progress->set_type(eng::ProgressTimer::Type::Bar);
    Progress->set_midpoint({0, 1});
    Progress->set_bar_change_rate({1, 0});
    Progress->set_percentage(0);
}

void LoadingScreen_Complete::add_loading_dots() {
    using namespace eng::act;
    // The code after the loop uses indexes 0 to 3, so LoadingDots must hold at least four.
    for (int k = 1; k <= static_cast<int>(LoadingDots.size()); ++k) {
        eng::Sprite* dot = add(eng::Sprite::create(eng::picture_name(kDotPattern, k)));
        dot->set_position(kDotPos);
        dot->set_scale(1);
        dot->set_visible(false);
        LoadingDots[k - 1] = dot;
    }
    // Dots 1 and 2 stay visible; dots 3 and 4 join them and hide together at the end of each
    // round, so the picture goes from two to three to four and back to two.
    LoadingDots[0]->set_visible(true);
    LoadingDots[1]->run_action(repeat_forever(seq(show(), delay(kDotPeriod))));
    LoadingDots[2]->run_action(
        repeat_forever(seq(delay(kDot3Join), show(), delay(kDotPeriod - kDot3Join), hide())));
    LoadingDots[3]->run_action(
        repeat_forever(seq(delay(kDot4Join), show(), delay(kDotPeriod - kDot4Join), hide())));
}

// Runs once; its repeating tick goes on until progress_done() removes the key.
void LoadingScreen_Complete::progressbar_fill_start(float) {
    schedule(kTickKey, [this](float dt) { progress_done(dt); }, kCounterTick);
}

// One tick either counts up by one and returns, or, on finding 100, runs the closing steps. The
// rate-us request can come in the same tick as a count.
void LoadingScreen_Complete::progress_done(float) {
    float p = Progress->percentage();
    // p is the count before this tick's step, so the request can first come at 51, on the 52nd
    // tick, and then only if RateUsManage is set.
    if (p > kRateUsAbove && RateUsManage && !RateUsShown) {
        RateUsShown = true;  // once per visit
        AdSponsor::RateGame();
        // Read afresh, so that any change made during RateGame() is kept.
        p = Progress->percentage();
    }
    if (p < kCounterFull) {
        Progress->set_percentage(p + 1);
        // The label stays hidden; "%%" is the percent sign.
        char text[32];
        // The width of three pads short numbers, so 7 gives two spaces and then 7%.
        std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(Progress->percentage()));
        PercentLabel->set_text(text);
        return;
    }
    // The actions stop before the dot is hidden, because a running loop would show it again.
    for (eng::Sprite* dot : LoadingDots) {
        dot->stop_all_actions();
        dot->set_visible(false);
    }
    // Without this the closing steps would repeat at the next tick and schedule the level again.
    unschedule(kTickKey);
    // With LEVEL_NO 0 the banner calls are skipped, but Open_Level() is still scheduled.
    if (LEVEL_NO != 0) {
        Vendrill::hideRectangleBanner();
        Vendrill::showBannerAdsTop();
    }
    schedule_once(kOpenLevelKey, [this](float dt) { Open_Level(dt); }, kOpenLevelAfter);
}

void LoadingScreen_Complete::Open_Level(float) {
    Vendrill::hideIconAd();
    eng::analytics::set_current_screen(kEndScreen, kEndScreen);
    eng::analytics::log_event(kEndScreen);
    // A null scene, as when no factory is set, leaves this screen up and logs a warning. The end
    // event above has been sent by then.
    if (auto scene = NewLevelScene(LEVEL_NO))
        eng::director().replace_scene(std::move(scene));
    else
        eng::log::warn("LoadingScreen_Complete", "level " + std::to_string(LEVEL_NO) + " has no scene; the screen stays");
}

void LoadingScreen_Complete::store_touch(const eng::Touch& touch) {
    TouchPos = convert_to_node_space(touch.location());
}

bool LoadingScreen_Complete::onTouchBegan(eng::Touch& touch, eng::Event&) {
    using namespace eng::act;
    store_touch(touch);
    if (MoreGamesButton->bounding_box().contains(TouchPos)) {
        Vendrill::showMoreApps();
        // The music stays off until a screen restarts it.
        eng::audio::stop_all();
        // Played after stop_all(), which would otherwise cut it off.
        eng::audio::play(kMoreGamesSound);
        MoreGamesButton->run_action(seq(scale_to(kMoreGamesTapHalf, kMoreGamesTapScale), scale_to(kMoreGamesTapHalf, 1.0f)));
    } else if (VideoSponsorButton->bounding_box().contains(TouchPos)) {
        eng::audio::play(kVideoSponsorSound);
        AdSponsor::showVideoSponsorAds();
        eng::analytics::log_event(kVideoSponsorEvent);
    }
    return true;
}

void LoadingScreen_Complete::onTouchMoved(eng::Touch& touch, eng::Event&) { store_touch(touch); }
void LoadingScreen_Complete::onTouchEnded(eng::Touch& touch, eng::Event&) { store_touch(touch); }
