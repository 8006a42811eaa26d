/*
 * Builds a modal layer over a paused level and carries out the player's answer. init() switches
 * the ads, then adds a blocker, the picture and the buttons at one global order. Button listeners
 * forward touches to the handlers, where Yes and No share Answered so that just the first of them
 * acts. The panel pauses the director and the audio before it creates this layer, so both answers
 * have to resume the director: Yes then replaces the scene, while No removes the layer and lets
 * the level go on.
 */
#include "screens/exit_popup.h"

#include "app/globals.h"
#include "bridge/vendrill.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/log.h"
#include "screens/frame_scenes.h"
#include "screens/frame_screen_parts.h"

namespace {

// Design units.
constexpr eng::Vec2 kPicturePos{512, 130};
constexpr eng::Vec2 kYesPos{900, 600};
constexpr eng::Vec2 kNoPos{900, 450};
constexpr eng::Vec2 kMorePos{900, 300};
// The popup's pictures are drawn for a portrait 768 x 1024 screen.
constexpr float kPictureDesignWidth = 768;
constexpr float kPictureDesignHeight = 1024;
constexpr float kOverLevelOrder = 100;  // global drawing order of everything on the popup
constexpr Vendrill::rectangleBannerPostion kBannerPlacement = Vendrill::BottomCenter;
// The value is handed to the SDK, so renumbering the enum stops the build here instead of moving
// the banner.
static_assert(kBannerPlacement == 4, "the SDK expects placement 4 for the popup's banner");

constexpr const char* kBlockerPicture = "black_screen_epjex.png";
constexpr const char* kPopupPicture = "exit_popup.png";
constexpr const char* kYesPicture = "yes_button.png";
constexpr const char* kNoPicture = "no_button.png";
constexpr const char* kMorePicture = "Exit_more_game_button.png";

// Hit areas when the app's pictures are not at hand (headless): the blocker covers the
// whole design space.
void RegisterPictureSizes() {
    eng::Pictures::instance().add_sizes({
        {kBlockerPicture, {1024, 768}},
        {kPopupPicture, {600, 420}},
        {kYesPicture, {200, 100}},
        {kNoPicture, {200, 100}},
        {kMorePicture, {200, 100}},
    });
}

// Scales each axis by its own factor, so positions follow the screen's shape.
eng::Vec2 Design(eng::Vec2 p) { return {p.x * POSX(), p.y * POSY()}; }

}  // namespace

std::shared_ptr<Exit_PopUp_Ad_View> Exit_PopUp_Ad_View::create() { return eng::create_node<Exit_PopUp_Ad_View>(); }

bool Exit_PopUp_Ad_View::init() {
    // Leaves before any ad call, so a failed base set-up does not disturb the banners.
    if (!Layer::init()) return false;
    // Sizes are registered before the buttons and the sprite that use these pictures are created.
    RegisterPictureSizes();

    WinSize = eng::director().window_size();
    // The axes scale separately, so the picture may be stretched: a 1024 x 768 window gives 1.33
    // across and 0.75 down.
    PicScale = {WinSize.width / kPictureDesignWidth, WinSize.height / kPictureDesignHeight};

    Vendrill::showRectangleBanner(kBannerPlacement);
    Vendrill::hideBannerAds();
    Vendrill::hideIconAd();
    Vendrill::removeVendrillRewardListener();

    // Swallows every touch that begins on it, so the level and the panel get none.
    auto blocker = eng::ui::Button::create(kBlockerPicture, kBlockerPicture);
    // Already in window units, so it does not go through Design().
    blocker->set_position(WinSize.width / 2, WinSize.height / 2);
    blocker->add_touch_event_listener([](eng::Node*, eng::ui::TouchEventType) {});
    blocker->set_global_order(kOverLevelOrder);
    // Added first: the picture and buttons share its global order and must come after it to lie on
    // top.
    Blocker = add(std::move(blocker));

    auto picture = eng::Sprite::create(kPopupPicture);
    picture->set_position(Design(kPicturePos));
    picture->set_scale(PicScale.x, PicScale.y);
    picture->set_global_order(kOverLevelOrder);
    PopupPicture = add(std::move(picture));

    YesButton = AddButton(kYesPicture, kYesPos, &Exit_PopUp_Ad_View::Yes_touchEvent);
    NoButton = AddButton(kNoPicture, kNoPos, &Exit_PopUp_Ad_View::No_touchEvent);
    MoreButton = AddButton(kMorePicture, kMorePos, &Exit_PopUp_Ad_View::More_touchEvent);

    ListenToTouches(this, false);
    return true;
}

// The member pointer picks the handler, so the three buttons share this set-up. The layer takes
// ownership of the button, and the pointer returned is only for access.
eng::ui::Button* Exit_PopUp_Ad_View::AddButton(const char* picture, eng::Vec2 at,
                                               void (Exit_PopUp_Ad_View::*on_touch)(eng::Node*,
                                                                                    eng::ui::TouchEventType)) {
    auto button = eng::ui::Button::create(picture, picture);
    button->set_position(Design(at));
    button->add_touch_event_listener(
        [this, on_touch](eng::Node* sender, eng::ui::TouchEventType type) { (this->*on_touch)(sender, type); });
    button->set_global_order(kOverLevelOrder);
    return add(std::move(button));
}

// Returns true to accept the touch, but these three handlers just record its position; the answers
// come from the button listeners.
bool Exit_PopUp_Ad_View::onTouchBegan(eng::Touch& touch, eng::Event& /*event*/) {
    TouchPos = convert_to_node_space(touch.location());
    return true;
}

void Exit_PopUp_Ad_View::onTouchMoved(eng::Touch& touch, eng::Event& /*event*/) {
    TouchPos = convert_to_node_space(touch.location());
}

void Exit_PopUp_Ad_View::onTouchEnded(eng::Touch& touch, eng::Event& /*event*/) {
    TouchPos = convert_to_node_space(touch.location());
}

// The layer stays attached after Yes, so the panel's is_popup_open() still holds and a Next pop
// thawed by the resume cannot choose another scene.
void Exit_PopUp_Ad_View::Yes_touchEvent(eng::Node* /*sender*/, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Began || Answered) return;
    Answered = true;
    eng::audio::stop_all();
    // Must happen before leaving, or the next scene would start paused. It also makes the panel's
    // on_exit() skip its own resume, which tests is_paused().
    eng::director().resume();
    Vendrill::showInterstitialAds();
    Vendrill::hideRectangleBanner();
    Vendrill::hideBannerAds();
    Vendrill::hideIconAd();
    eng::analytics::log_event(ExitName);
    // Has to follow stop_all(), which would otherwise silence the music just started. The new id
    // replaces soundbg for later loop checks.
    if (!eng::audio::is_loop(soundbg)) soundbg = eng::audio::play(kBackgroundMusic, true, kBackgroundMusicVolume);
    eng::director().replace_scene(CreateLevelMapScene());
}

void Exit_PopUp_Ad_View::No_touchEvent(eng::Node* /*sender*/, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Began || Answered) return;
    Answered = true;
    // Undoes the panel's pause_all(), so the level's sounds carry on where Yes would have stopped
    // them.
    eng::audio::resume_all();
    eng::director().resume();
    Vendrill::hideRectangleBanner();
    Vendrill::showBannerAdsTop();
    // Gone rather than parked off screen, so repeated visits leave nothing behind.
    auto keep_alive = shared_from_this();
    // The panel keeps only a weak pointer, so detaching can drop the last owner while this handler
    // is still running from a child button's listener; keep_alive holds the layer until the
    // return. Once detached, is_popup_open() is false and the panel can open a new popup.
    remove_from_parent();
}

// Does not look at or set Answered: the popup stays open, the level stays paused, and Yes or No
// can still follow.
void Exit_PopUp_Ad_View::More_touchEvent(eng::Node* /*sender*/, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Began) return;
    Vendrill::showMoreApps();
}
