/*
 * Builds the level map and turns a tap into a change of scene. init() creates the sprites, starts
 * their animations and opens the level taps after a delay; onTouchBegan() tests the buttons in a
 * fixed order and passes a level hit to pick_level(), which stores LEVEL_NO, plays a bounce and
 * ends in Change_Scene(). TapLock and a delay running on the background gate the level taps, while
 * the sponsor, home and more-games buttons do not wait for them.
 */
#include "screens/level_screen.h"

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
#include "screens/main_screen.h"

namespace {

// ---- tuning: positions in design units, times in seconds, in set-up order ----
constexpr const char* kScreenName = "LevelScreen";
constexpr const char* kVideoSponsorEvent = "LevelScreenYoutubeClick";

constexpr const char* kBackgroundPicture = "Leavel_bg.png";
constexpr eng::Vec2 kBackgroundPos{512, 384};

constexpr const char* kMoreGamesPicture = "more_game_button.png";
constexpr eng::Vec2 kMoreGamesPos{132, 720};
constexpr float kMoreGamesPulseScale = 0.9f;

constexpr const char* kHomePicture = "home_button.png";
constexpr eng::Vec2 kHomePos{47, 720};
constexpr float kHomeScale = 0.9f;
constexpr double kSquashStep = 0.1;  // each of the home button's six squash steps

constexpr const char* kPickParticleFile = "okicon.plist";
constexpr eng::Vec2 kPickParticleAway{512000, 384000};
constexpr float kPickParticleSeconds = 0.5f;
constexpr int kPickParticleOrder = 40;
constexpr eng::Vec2 kPickParticleBelowButton{0, 110};

// Level buttons hang from their top centre.
constexpr const char* kLevelButtonPattern = "level_%d.png";
constexpr eng::Vec2 kLevelButtonAnchor{0.5f, 1};
constexpr eng::Vec2 kLevelButtonPos[LevelScreen::kLevelCount] = {
    {114.37f, 604.16f}, {361.37f, 575.49f}, {608.37f, 580.61f}, {855.37f, 610.31f},
    {105.16f, 311.30f}, {355.16f, 280.58f}, {605.16f, 282.62f}, {855.16f, 313.35f},
};
// Button n pops first after n x 0.3 s, then every n x 0.3 s + the pop's 0.9 s.
constexpr double kPopStagger = 0.3;
constexpr double kPopGrow = 0.5;
constexpr float kPopJumpHeight = 10;
// 0.3 + 0.4 + 0.2 = 0.9 s, longer than the 0.5 s grow and hop, so the wiggle sets the length of a
// pop.
constexpr double kWiggle[] = {0.3, 0.4, 0.2};  // seconds to 5, -3 and 0 degrees
constexpr float kWiggleAngle[] = {5, -3, 0};
constexpr const char* kPopSound = "Panel Entry.mp3";

constexpr const char* kVideoSponsorPicture = "QX_youtube_button.png";
constexpr eng::Vec2 kVideoSponsorPos{790, 708};
constexpr int kVideoSponsorOrder = 12;
constexpr double kVideoSponsorWait = 1.0;

constexpr eng::Vec2 kIconAdAway{2000, 2000};
constexpr float kIconAdGlobalOrder = 99;
constexpr double kIconAdPulseHalf = 0.3;
constexpr double kIconAdPulseRest = 0.5;

// The last button starts at 8 x 0.3 = 2.4 s and finishes its first pop at 3.3 s, so taps open once
// all eight are at full size.
constexpr double kLevelTapsAfter = 3.5;
constexpr double kPickBlock = 1.0;  // on the background
constexpr double kPickBounceHalf = 0.2;
constexpr float kPickBounceScale = 1.1f;

constexpr float kPulseScale = 1.1f;

constexpr const char* kVideoSponsorSound = "chat.mp3";
constexpr const char* kButtonSound = "tapbutton.mp3";
constexpr const char* kPickSound = "magical_sound_5.mp3";

// Runs its parts side by side: the grow to full size, a hop that lands where it started and a
// wiggle that ends upright. In later rounds the button already has scale 1, so the hop and wiggle
// are what shows.
eng::Action pop(bool with_sound) {
    using namespace eng::act;
    std::vector<eng::Action> parts;
    parts.push_back(show());
    parts.push_back(back_out(scale_to(kPopGrow, 1.0f)));
    parts.push_back(jump_by(kPopGrow, {0, 0}, kPopJumpHeight, 1));
    parts.push_back(seq(rotate_to(kWiggle[0], kWiggleAngle[0]), rotate_to(kWiggle[1], kWiggleAngle[1]),
                        rotate_to(kWiggle[2], kWiggleAngle[2])));
    if (with_sound) parts.push_back(call([] { eng::audio::play(kPopSound); }));
    return spawn(std::move(parts));
}

}  // namespace

std::shared_ptr<eng::Scene> LevelScreen::createScene() { return eng::scene_with<LevelScreen>("LevelScreen"); }

bool LevelScreen::init() {
    using namespace eng::act;
    if (!Layer::init()) return false;

    eng::analytics::set_current_screen(kScreenName, kScreenName);
    eng::analytics::log_event(kScreenName);
    Vendrill::hideBannerAds();
    Vendrill::hideRectangleBanner();
    Vendrill::removeVendrillRewardListener();

    Background = add(eng::Sprite::create(kBackgroundPicture));
    Background->set_position(kBackgroundPos);

    MoreGamesButton = add(eng::Sprite::create(kMoreGamesPicture));
    MoreGamesButton->set_position(kMoreGamesPos);
    MoreGamesButton->run_action(PulseForever(kMoreGamesPulseScale));

    HomeButton = add(eng::Sprite::create(kHomePicture));
    HomeButton->set_position(kHomePos);
    HomeButton->set_scale(kHomeScale);

    // Made once, stopped and parked far off the screen; pick_level() restarts it and moves it to
    // the picked button.
    PickParticle = add(eng::ParticleSystem::create(kPickParticleFile), kPickParticleOrder);
    PickParticle->set_position(kPickParticleAway);
    PickParticle->stop_system();
    PickParticle->set_duration(kPickParticleSeconds);

    add_level_buttons();

    VideoSponsorButton = add(eng::Sprite::create(kVideoSponsorPicture), kVideoSponsorOrder);
    VideoSponsorButton->set_position(kVideoSponsorPos);
    VideoSponsorButton->set_scale(0);  // the first pulse grows it from nothing
    VideoSponsorButton->run_action(seq(delay(kVideoSponsorWait), PulseForever(kPulseScale)));

    ListenToTouches(this, /*swallow=*/false);
    // The engine's default key handlers: the back key does nothing here.
    add_keyboard_listener(eng::KeyboardListener::create());

    // Its own pulse has a rest; the map shows the icon ad without storing its centre.
    IconAd = AddIconAdPlaceholder(
        this, {.away = kIconAdAway,
               .pulse = repeat_forever(seq(scale_to(kIconAdPulseHalf, kPulseScale), scale_to(kIconAdPulseHalf, 1.0f),
                                           delay(kIconAdPulseRest))),
               .global_order = kIconAdGlobalOrder,
               .stores_centre = false});

    run_action(seq(delay(kLevelTapsAfter), call([this] { TapLock = kTapsOpen; })));
    return true;
}

// Button n waits n x 0.3 s before its first pop and again before each later one, so the buttons
// hop at different rates: button 1 every 0.3 + 0.9 = 1.2 s, button 8 every 2.4 + 0.9 = 3.3 s.
void LevelScreen::add_level_buttons() {
    using namespace eng::act;
    for (int n = 1; n <= kLevelCount; ++n) {
        eng::Sprite* button = add(eng::Sprite::create(eng::picture_name(kLevelButtonPattern, n)));
        button->set_scale(0);
        button->set_anchor_point(kLevelButtonAnchor);
        button->set_position(kLevelButtonPos[n - 1]);
        const double stagger = n * kPopStagger;
        button->run_action(seq(delay(stagger), pop(true),
                               repeat(seq(delay(stagger), pop(false)), static_cast<long long>(eng::kRepeatForever))));
        // No tag is set here: the tap test relies on a new sprite's tag being kButtonOpen.
        LevelButtons[n - 1] = button;
    }
}

void LevelScreen::store_touch(const eng::Touch& touch) {
    // The children's bounding boxes are in the layer's coordinates, so the touch has to be
    // converted before it is tested against them.
    TouchPos = convert_to_node_space(touch.location());
}

// The first branch that matches takes the tap, and the level buttons come last.
bool LevelScreen::onTouchBegan(eng::Touch& touch, eng::Event&) {
    using namespace eng::act;
    store_touch(touch);
    if (VideoSponsorButton->bounding_box().contains(TouchPos)) {
        eng::audio::play(kVideoSponsorSound);
        eng::analytics::log_event(kVideoSponsorEvent);
        AdSponsor::showVideoSponsorAds();
    } else if (HomeButton->bounding_box().contains(TouchPos) && !HomeButton->has_running_actions()) {
        eng::audio::play(kButtonSound);
        // The squash lasts 6 x 0.1 = 0.6 s. While it runs the test above fails, so a second tap
        // can't start another change to the menu.
        HomeButton->run_action(
            seq(SquashOnce(kSquashStep), call([] { eng::director().replace_scene(MainScreen::createScene()); })));
    } else if (MoreGamesButton->bounding_box().contains(TouchPos)) {
        eng::audio::play(kButtonSound);
        Vendrill::showMoreApps();
    } else if (TapLock == kTapsOpen) {
        // pick_level() changes TapLock, which ends the loop: one tap picks one level at most, the
        // lowest number where boxes overlap.
        for (int n = 1; n <= kLevelCount && TapLock == kTapsOpen; ++n) {
            const eng::Sprite* button = LevelButtons[n - 1];
            if (!Background->has_running_actions() && button->tag() == kButtonOpen &&
                button->bounding_box().contains(TouchPos))
                pick_level(n);
        }
    }
    return true;
}

// level_no must be 1 to kLevelCount, as it indexes LevelButtons at level_no - 1. TapLock is not
// opened again after this, so one visit picks one level at most.
void LevelScreen::pick_level(int level_no) {
    using namespace eng::act;
    eng::Sprite* button = LevelButtons[level_no - 1];
    TapLock = kLevelPicked;
    Background->run_action(delay(kPickBlock));
    // Stored before the bounce starts, because Change_Scene() reads it when the bounce ends.
    LEVEL_NO = level_no;
    button->set_tag(kButtonPicked);
    eng::audio::play(kPickSound);
    PickParticle->reset_system();
    // For button 1 at (114.37, 604.16) this gives (114.37, 494.16), below the anchor at its top
    // edge.
    PickParticle->set_position(button->position() - kPickParticleBelowButton);
    button->run_action(seq(back_out(scale_to(kPickBounceHalf, kPickBounceScale)),
                           back_out(scale_to(kPickBounceHalf, 1.0f)), call([this] { Change_Scene(); })));
}

void LevelScreen::Change_Scene() {
    if (LEVEL_NO == 0) return;
    // The ad calls come before the level is looked up, so they are made even when no scene is
    // found.
    Vendrill::showInterstitialAds();
    Vendrill::hideRectangleBanner();
    Vendrill::hideIconAd();
    Vendrill::showBannerAdsTop();
    if (auto scene = NewLevelScene(LEVEL_NO))
        eng::director().replace_scene(std::move(scene));
    else
        eng::log::warn("LevelScreen", "level " + std::to_string(LEVEL_NO) + " has no scene; the map stays");
}

void LevelScreen::onTouchMoved(eng::Touch& touch, eng::Event&) { store_touch(touch); }
void LevelScreen::onTouchEnded(eng::Touch& touch, eng::Event&) { store_touch(touch); }
