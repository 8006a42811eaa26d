#include "screens/coin_panal.h"

#include "app/globals.h"
#include "eng/action.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/log.h"
#include "screens/exit_popup.h"
#include "screens/frame_scenes.h"

namespace {

// Design units unless noted.
constexpr eng::Vec2 kNextTimerPos{6000, 704};  // far off screen: only its delay matters
constexpr eng::Vec2 kNextHiddenPos{155, 1220};  // above the top edge until the level ends
constexpr eng::Vec2 kNextShownPos{137, 720};
constexpr eng::Vec2 kLevelMapPos{50, 720};
constexpr float kPulseScale = 1.1f;
constexpr double kPulseHalf = 0.5;        // seconds each way
constexpr float kPopScale = 1.1f;
constexpr double kPopHalf = 0.2;          // seconds each way
constexpr double kNextCooldown = 2.0;     // seconds in which further Next taps are ignored
constexpr int kPopupOrder = 100;
constexpr uint8_t kNextTappedOpacity = 254;
constexpr int kLastLevel = 8;

constexpr const char* kLevelMapPicture = "leval_button.png";
constexpr const char* kNextPicture = "next_button.png";
constexpr const char* kTapSound = "tapbutton.mp3";

// Hit areas when the app's pictures are not at hand (headless).
void RegisterPictureSizes() {
    eng::Pictures::instance().add_sizes({
        {kLevelMapPicture, {100, 100}},
        {kNextPicture, {120, 100}},
    });
}

eng::Vec2 Design(eng::Vec2 p) { return {p.x * POSX(), p.y * POSY()}; }

eng::Action Pop(std::function<void()> then) {
    using namespace eng::act;
    return seq(back_out(scale_to(kPopHalf, kPopScale)), back_out(scale_to(kPopHalf, 1.0f)), call(std::move(then)));
}

}  // namespace

std::shared_ptr<coin_panal> coin_panal::create() { return eng::create_node<coin_panal>(); }

coin_panal::~coin_panal() { ForgetPanel(this); }

bool coin_panal::init() {
    if (!Layer::init()) return false;
    RegisterPictureSizes();
    using namespace eng::act;

    auto timer = eng::Sprite::create(kNextPicture);
    timer->set_position(Design(kNextTimerPos));
    NextTimer = add(std::move(timer));

    auto next = eng::Sprite::create(kNextPicture);
    next->set_position(Design(kNextHiddenPos));
    next->run_action(repeat_forever(seq(scale_to(kPulseHalf, kPulseScale), scale_to(kPulseHalf, 1.0f))));
    NextButton = add(std::move(next));

    // Added after Next at the same order, so it is drawn over Next where they overlap.
    auto level_map = eng::Sprite::create(kLevelMapPicture);
    level_map->set_position(Design(kLevelMapPos));
    LevelMapButton = add(std::move(level_map));

    // Not swallowing: the level's own listener still gets every touch.
    auto listener = eng::TouchListener::create();
    listener->swallow = false;
    listener->on_began = [this](eng::Touch& t, eng::Event& e) { return onTouchesBegan(t, e); };
    listener->on_moved = [this](eng::Touch& t, eng::Event& e) { onTouchesMoved(t, e); };
    listener->on_ended = [this](eng::Touch& t, eng::Event& e) { onTouchesEnded(t, e); };
    add_touch_listener(std::move(listener));
    return true;
}

void coin_panal::on_exit() {
    // The level went before its popup could open, or while it was open but not by Yes:
    // give back the audio and the frame loop, or the next scene would run paused.
    if (AudioPausedByTap) {
        AudioPausedByTap = false;
        eng::audio::resume_all();
    }
    if (is_popup_open() && eng::director().is_paused()) {
        eng::director().resume();
        eng::audio::resume_all();
    }
    Layer::on_exit();
}

void coin_panal::Enter_Next_Btn() { NextButton->set_position(Design(kNextShownPos)); }

bool coin_panal::is_popup_open() const {
    auto popup = ExitPopup.lock();
    return popup && popup->parent() == this;
}

bool coin_panal::IsLeaving() const {
    const eng::Director& director = eng::director();
    return scene() == nullptr || scene() != director.running_scene() || director.has_pending_scene();
}

bool coin_panal::onTouchesBegan(eng::Touch& touch, eng::Event& /*event*/) {
    TouchPos = convert_to_node_space(touch.location());

    if (LevelMapButton->bounding_box().contains(TouchPos) && !LevelMapButton->has_running_actions()) {
        eng::audio::pause_all();
        AudioPausedByTap = true;
        eng::audio::play(kTapSound);
        LevelMapButton->run_action(Pop([this] { Replace_Level(); }));
    } else if (NextButton->bounding_box().contains(TouchPos) && !NextTimer->has_running_actions() &&
               !is_popup_open() && !eng::director().has_pending_scene()) {
        eng::audio::play(kTapSound);
        NextTimer->run_action(eng::act::delay(kNextCooldown));
        // The pulse keeps running underneath; the pop's later scale writes win.
        NextButton->run_action(Pop([this] { Replace_Next(); }));
    }
    return true;
}

void coin_panal::onTouchesMoved(eng::Touch& touch, eng::Event& /*event*/) {
    TouchPos = convert_to_node_space(touch.location());
}

void coin_panal::onTouchesEnded(eng::Touch& touch, eng::Event& /*event*/) {
    TouchPos = convert_to_node_space(touch.location());
}

std::shared_ptr<eng::Layer> coin_panal::CreateExitPopup() { return Exit_PopUp_Ad_View::create(); }

void coin_panal::Replace_Level() {
    // Pausing now would freeze the next scene; on_exit gives the tap's audio back.
    if (IsLeaving() || is_popup_open()) return;

    eng::audio::pause_all();
    eng::director().pause();
    auto popup = CreateExitPopup();
    if (!popup) {
        eng::log::error("coin_panal", "the leave-level popup could not be set up; the level goes on");
        AudioPausedByTap = false;
        eng::director().resume();
        eng::audio::resume_all();
        return;
    }
    AudioPausedByTap = false;  // from here the popup's Yes or No settles the audio
    ExitPopup = popup;
    add_child(std::move(popup), kPopupOrder);
}

void coin_panal::Replace_Next() {
    // A Next pop frozen under the popup must not run once Yes has chosen the level map.
    if (is_popup_open() || eng::director().has_pending_scene()) return;

    NextButton->set_opacity(kNextTappedOpacity);
    LEVEL_NO = LEVEL_NO == kLastLevel ? 1 : LEVEL_NO + 1;
    eng::analytics::log_event(NextName);
    eng::director().replace_scene(CreateLoadingScene());
}
