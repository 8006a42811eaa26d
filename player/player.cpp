/*
 * Steps the host frame by frame and turns what happens into time-stamped entries for the sink.
 * Taps and waits go through frame(), which ends in observe(): that reads the bridge calls and
 * sounds added since the last look, then reports a changed scene. The bridge calls also keep the
 * banner strip current, which is_on_screen() takes away from the window. Failures are kept as text
 * and passed up as false.
 */
#include "player/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "bridge/vendrill.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/node.h"
#include "eng/sprite.h"

namespace {

// The design space that the window shows.
constexpr eng::Rect kWindow{0, 0, 1024, 768};

// What the frame screens are called in the transcript; levels go by their class.
struct ScreenTitle {
    const char* layer_class;
    const char* title;
};
// Matched against the exact demangled class name; a layer not listed here is reported as a level
// by screen_name().
constexpr ScreenTitle kScreenTitles[] = {
    {"loading_screen", "splash"},
    {"MainScreen", "main menu"},
    {"LevelScreen", "level map"},
    {"LoadingScreen_Complete", "loading screen"},
};

// The demangled buffer comes from malloc, hence std::free as the deleter. The returned string
// copies the text before the buffer goes; when demangling fails, the mangled name is used.
std::string class_name(const eng::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

std::string format_time(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", t);
    return text;
}

// Arguments, Java method and answer are added in that order. An operation "show" with arguments 1
// and 2, method "m" and answer "ok" reads: show(1, 2) -> m = "ok".
std::string describe(const BridgeCall& call) {
    std::string text = call.operation;
    if (!call.args.empty()) {
        text += "(";
        for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + std::to_string(call.args[i]);
        text += ")";
    }
    if (call.java_method.empty())
        text += " [no Java call]";
    else
        text += " -> " + call.java_method;
    if (call.answer) text += " = \"" + *call.answer + "\"";
    return text;
}

// Sounds go by the id they were played under, so a stop names the play it ends.
std::string describe(const eng::audio::Sound& sound) {
    char volume[16];
    std::snprintf(volume, sizeof volume, "%.2f", sound.volume);
    return "play #" + std::to_string(sound.id) + " " + sound.file + (sound.loop ? " (loop" : " (once") + ", volume " +
           volume + ")";
}

std::string describe(const eng::audio::Change& change) {
    using Kind = eng::audio::Change::Kind;
    const char* what = change.kind == Kind::Stop ? "stop" : change.kind == Kind::Pause ? "pause" : "resume";
    return std::string(what) + " #" + std::to_string(change.id) + " " + change.file;
}

}  // namespace

const char* KindName(PlayEntry::Kind kind) {
    switch (kind) {
        case PlayEntry::Kind::Screen: return "screen";
        case PlayEntry::Kind::Step: return "step";
        case PlayEntry::Kind::Touch: return "touch";
        case PlayEntry::Kind::Analytics: return "analytics";
        case PlayEntry::Kind::Bridge: return "bridge";
        case PlayEntry::Kind::Sound: return "sound";
        case PlayEntry::Kind::Log: return "log";
    }
    return "?";
}

Player::Player(eng::Host& host, double step_bound) : host_(host), step_bound_(step_bound) {
    banner_strip_ = {};
    // Pending bridge calls and sounds are emitted first, so they stand before the analytics record
    // in the transcript. The observer captures this, so the destructor must detach it.
    eng::analytics::set_observer([this](const eng::analytics::Record& r) {
        read_bridge_and_sounds();
        emit(PlayEntry::Kind::Analytics, (r.kind == eng::analytics::Record::Kind::Screen ? "screen " : "event ") + r.name);
    });
}

Player::~Player() {
    eng::analytics::set_observer(nullptr);
    // The strip is static and outlives the player; left set, it would go on hiding nodes from
    // is_on_screen().
    banner_strip_ = {};
}

// Height and visibility arrive in separate calls, in either order, so both are remembered and the
// strip is rebuilt from them after each call. It stays empty until the banner is shown, its height
// is positive and the view has a design resolution.
void Player::see_banner(const BridgeCall& call) {
    if (call.operation == "getBannerHeight" && call.answer) banner_pixels_ = ParseBannerHeight(call.answer->c_str());
    if (call.operation == "showBannerAdsTop") banner_shown_ = true;
    if (call.operation == "hideBannerAds") banner_shown_ = false;
    banner_strip_ = {};
    const eng::View* view = eng::director().view();
    if (!banner_shown_ || banner_pixels_ <= 0 || !view || !view->has_design_resolution()) return;
    // The strip's lower edge, from device pixels (origin top left) to design points (origin
    // bottom left).
    const float edge = view->view_to_design({0, static_cast<float>(banner_pixels_)}).y;
    // An edge at y = 700 gives a strip 68 high, up to the window's top at 768. An edge above the
    // window gives height 0, which is_on_screen() treats as no strip.
    banner_strip_ = {kWindow.min_x(), edge, kWindow.size.width, std::max(0.0f, kWindow.max_y() - edge)};
}

void Player::emit(PlayEntry::Kind kind, std::string text) {
    if (entry_sink_) entry_sink_(PlayEntry{time(), kind, std::move(text)});
}

void Player::note(PlayEntry::Kind kind, std::string text) {
    read_bridge_and_sounds();
    emit(kind, std::move(text));
}

void Player::begin(std::string_view screen, std::string_view step) {
    screen_ = screen;
    step_ = step;
    emit(PlayEntry::Kind::Step, screen_ + ": " + step_);
}

bool Player::fail(std::string_view why) {
    if (failure_.empty()) failure_ = screen_ + ": " + step_ + ": " + std::string(why) + " (at " + format_time(time()) + ")";
    return false;
}

void Player::frame() {
    host_.step();
    observe();
}

void Player::wait(double seconds) {
    // Rounded to the nearest frame, so a wait of less than half a frame steps none.
    const long frames = std::lround(seconds / eng::Host::kFrame);
    for (long i = 0; i < frames; ++i) frame();
}

bool Player::wait_until(const std::function<bool()>& pred, std::string_view what, double bound) {
    // With a step bound of 120, a bound of 10 stays 10, while 400 and -1 both become 120.
    bound = bound < 0 ? step_bound_ : std::min(bound, step_bound_);
    const long frames = std::lround(bound / eng::Host::kFrame);
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last frame before the wait fails.
    for (long i = 0; !pred(); ++i) {
        if (i >= frames) return fail("not " + std::string(what) + " within " + format_time(bound));
        frame();
        if (progress_) progress_(screen_, step_, time());
    }
    return true;
}

void Player::tap_at(eng::Vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "tap (%.1f, %.1f)", point.x, point.y);
    emit(PlayEntry::Kind::Touch, text);
    // As the host's tap does it, looking after each frame.
    host_.touch_down(point);
    // Touch down and touch up fall in different frames, so a tap takes two frames of simulated
    // time.
    frame();
    host_.touch_up(point);
    frame();
}

bool Player::tap(const eng::Node* node, std::string_view what) {
    if (!node) return fail(std::string(what) + " is not there");
    if (!is_on_screen(node)) return fail(std::string(what) + " is not on screen");
    tap_at(eng::Host::center_of(node));
    return true;
}

eng::Vec2 Player::design_pos(const eng::Node* node) { return eng::Host::to_design(node->parent(), node->position()); }

// Only the centre counts: a node partly under the banner or past the window's edge still passes
// while its centre is clear.
bool Player::is_on_screen(const eng::Node* node) {
    if (!node || !eng::Host::is_shown(node)) return false;
    const eng::Vec2 c = eng::Host::center_of(node);
    return kWindow.contains(c) && !(banner_strip_.size.height > 0 && banner_strip_.contains(c));
}

eng::Sprite* Player::find_on_screen(const std::string& picture) {
    for (eng::Sprite* sprite : eng::Host::find_pictures(picture))
        if (is_on_screen(sprite)) return sprite;
    return nullptr;
}

std::string Player::screen_name() {
    const eng::Scene* scene = eng::Host::scene();
    if (!scene) return "no scene";
    if (scene->children().empty()) return "empty scene";
    // The scene's first child is taken as the layer that names the screen.
    const std::string layer = class_name(*scene->children().front());
    for (const ScreenTitle& t : kScreenTitles)
        if (layer == t.layer_class) return std::string(t.title) + " (" + layer + ")";
    return "level " + std::to_string(LEVEL_NO) + " (" + layer + ")";
}

void Player::read_bridge_and_sounds() {
    const auto& calls = BridgeCalls();
    if (calls.size() < seen_bridge_) seen_bridge_ = calls.size();  // cleared or trimmed: go on from here
    for (; seen_bridge_ < calls.size(); ++seen_bridge_) {
        // The strip is updated before the entry goes out, so a sink that asks for it sees the
        // state after this call.
        see_banner(calls[seen_bridge_]);
        emit(PlayEntry::Kind::Bridge, describe(calls[seen_bridge_]));
    }
    if (eng::audio::last_seq() < seen_sound_seq_) seen_sound_seq_ = 0;  // the engine was reset
    // Plays and changes in the order they were called.
    for (const eng::audio::Entry& entry : eng::audio::record_after(seen_sound_seq_)) {
        emit(PlayEntry::Kind::Sound, entry.is_play ? describe(entry.sound) : describe(entry.change));
        seen_sound_seq_ = entry.seq;
    }
}

// Keeps its own position in the sound record, apart from the transcript's, so neither reading uses
// up the other's sounds. The result is a running total: callers compare two readings, and 3 before
// and 4 after an action means one new play.
size_t Player::heard(const std::string& file) {
    for (const eng::audio::Sound& sound : eng::audio::played_after(heard_sound_id_)) {
        heard_sound_id_ = sound.id;
        ++times_heard_[sound.file];
    }
    const auto it = times_heard_.find(file);
    return it == times_heard_.end() ? 0 : it->second;
}

void Player::observe() {
    // Between two analytics calls or log lines the bridge calls come before the sounds,
    // whatever their own order was.
    read_bridge_and_sounds();
    const eng::Scene* scene = eng::Host::scene();
    // Scenes are compared by address only; last_scene_ is never dereferenced, so it may outlive
    // its scene.
    if (scene != last_scene_) {
        last_scene_ = scene;
        emit(PlayEntry::Kind::Screen, screen_name());
    }
}
