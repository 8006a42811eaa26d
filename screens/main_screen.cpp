/*
 * Builds the main menu, runs its entrance and answers taps. Set-up places the pictures, with the
 * title and two of the buttons out of their final places, then starts the entrances together; the
 * stagger comes from delays inside the action chains. The play button's tag links the two halves:
 * a delayed action sets it to ready, and the touch handler opens the level map only in that state
 * and then changes it. Touches are first converted to the layer's own space, where the buttons'
 * boxes are compared with them.
 */
#include "screens/main_screen.h"

#include "app/globals.h"
#include "bridge/ad_sponsor.h"
#include "bridge/vendrill.h"
#include "eng/action.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/log.h"
#include "screens/frame_screen_parts.h"
#include "screens/level_screen.h"

namespace {

// ---- tuning: positions in design units, times in seconds, in set-up order ----
constexpr const char* kScreenName = "MainScreen";
constexpr const char* kVideoSponsorEvent = "MainScreenYoutubeClick";

constexpr const char* kBackgroundPicture = "QX_Main_background.png";
constexpr eng::Vec2 kBackgroundPos{512, 384};

constexpr const char* kMoreGamesPicture = "more_game_button.png";
constexpr eng::Vec2 kMoreGamesStart{62, -941};  // rises to (62, 59)

constexpr eng::Vec2 kIconAdAway{44000, -350};

constexpr const char* kVideoSponsorPicture = "QX_youtube_button.png";
constexpr eng::Vec2 kVideoSponsorPos{924, 80};
constexpr int kVideoSponsorOrder = 12;

constexpr const char* kPlayPicture = "QX_play_button.png";
constexpr eng::Vec2 kPlayStart{512, -823};  // rises to (512, 177)

constexpr const char* kTitleSkeleton = "main_title.json";
constexpr const char* kTitleAtlas = "main_title.atlas";
constexpr const char* kTitleAnimation = "main_title_animation";
constexpr eng::Vec2 kTitleStart{512, 1360};  // slides down to (512, 360)

constexpr double kSlide = 1.0;
constexpr eng::Vec2 kTitleSlide{0, -1000};
constexpr eng::Vec2 kButtonRise{0, 1000};
constexpr double kButtonsWait = 1.0;
// The play button waits 1.0 s and rises for 1.0 s, so at 1.3 s it unlocks while still moving. A
// tap must still hit the box where the button is at that moment.
constexpr double kPlayReadyAfter = 1.3;
constexpr double kBobHalf = 0.5;
// The two bob moves are relative and must cancel out, or the title would drift a little further
// with each round.
constexpr eng::Vec2 kBobDown{0, -30};
constexpr eng::Vec2 kBobUp{0, 30};
constexpr float kPulseScale = 1.1f;

constexpr const char* kEntrySound = "MacroTool_Come.mp3";
constexpr const char* kPlaySound = "bring2.mp3";
constexpr const char* kMoreGamesSound = "genral_click.mp3";
constexpr const char* kVideoSponsorSound = "chat.mp3";

}  // namespace

std::shared_ptr<eng::Scene> MainScreen::createScene() { return eng::scene_with<MainScreen>("MainScreen"); }

bool MainScreen::init() {
    using namespace eng::act;
    if (!Layer::init()) return false;

    eng::analytics::set_current_screen(kScreenName, kScreenName);
    eng::analytics::log_event(kScreenName);
    Vendrill::hideBannerAds();
    Vendrill::removeVendrillRewardListener();

    Background = add(eng::Sprite::create(kBackgroundPicture));
    Background->set_position(kBackgroundPos);

    MoreGamesButton = add(eng::Sprite::create(kMoreGamesPicture));
    MoreGamesButton->set_position(kMoreGamesStart);

    IconAd = AddIconAdPlaceholder(this, {.away = kIconAdAway, .pulse = PulseForever(kPulseScale)});

    VideoSponsorButton = add(eng::Sprite::create(kVideoSponsorPicture), kVideoSponsorOrder);
    VideoSponsorButton->set_position(kVideoSponsorPos);
    VideoSponsorButton->set_scale(1);
    VideoSponsorButton->run_action(PulseForever(kPulseScale));

    PlayButton = add(eng::Sprite::create(kPlayPicture));
    PlayButton->set_position(kPlayStart);

    Title = add(eng::SkeletonNode::create(kTitleSkeleton, kTitleAtlas));
    Title->set_scale(1.0f);
    Title->set_animation(0, kTitleAnimation, true);
    Title->set_position(kTitleStart);

    // Entrances, all started now.
    Title->run_action(seq(call([] { eng::audio::play(kEntrySound); }), back_in_out(move_by(kSlide, kTitleSlide)),
                          repeat_forever(seq(move_by(kBobHalf, kBobDown), move_by(kBobHalf, kBobUp)))));
    // The wait equals the title's slide, so the buttons set off as the title arrives. The pulse
    // does not end, so it has to stay last in the chain.
    PlayButton->run_action(seq(delay(kButtonsWait), call([] { eng::audio::play(kEntrySound); }),
                               back_in_out(move_by(kSlide, kButtonRise)), PulseForever(kPulseScale)));
    MoreGamesButton->run_action(seq(delay(kButtonsWait), back_in_out(move_by(kSlide, kButtonRise)), PulseForever(kPulseScale)));
    // The unlocking runs as an action of the background because the play button's own chain is
    // still in its rise at 1.3 s.
    Background->run_action(seq(delay(kPlayReadyAfter), call([this] { PlayButton->set_tag(kPlayReady); })));

    ListenToTouches(this, /*swallow=*/true);
    return true;
}

void MainScreen::store_touch(const eng::Touch& touch) {
    TouchPos = convert_to_node_space(touch.location());
}

bool MainScreen::onTouchBegan(eng::Touch& touch, eng::Event&) {
    store_touch(touch);
    if (PlayButton->bounding_box().contains(TouchPos) && PlayButton->tag() == kPlayReady) {
        eng::audio::play(kPlaySound);
        // The lock is set before the scene is replaced. Replacement is deferred, so a second tap
        // could still reach this layer and would otherwise build another level screen.
        PlayButton->set_tag(kPlayTapped);
        eng::director().replace_scene(LevelScreen::createScene());
    }
    // The other buttons have no lock: every tap acts.
    if (MoreGamesButton->bounding_box().contains(TouchPos)) {
        eng::audio::play(kMoreGamesSound);
        Vendrill::showMoreApps();
    } else if (VideoSponsorButton->bounding_box().contains(TouchPos)) {
        eng::audio::play(kVideoSponsorSound);
        AdSponsor::showVideoSponsorAds();
        eng::analytics::log_event(kVideoSponsorEvent);
    }
    return true;
}

// Moves and releases just update the stored position; the buttons act on touch down.
void MainScreen::onTouchMoved(eng::Touch& touch, eng::Event&) { store_touch(touch); }
void MainScreen::onTouchEnded(eng::Touch& touch, eng::Event&) { store_touch(touch); }
