// The player: plays the game headless as a child would, through touches and waits only.
// It steps the host, reads the running scene to know where to touch next, and notes what
// the game did (screens, analytics, ad and host calls, sounds) in time order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "eng/host.h"

namespace eng { class Node; class Sprite; }
struct BridgeCall;

// One thing the player saw or did, at a simulated time.
struct PlayEntry {
    enum class Kind { Screen, Step, Touch, Analytics, Bridge, Sound, Log };
    double time = 0;  // simulated seconds since launch
    Kind kind = Kind::Step;
    std::string text;
};
const char* KindName(PlayEntry::Kind kind);

// Asked by a level player between two of its actions: true stops the play there (null: never).
using PlayStop = std::function<bool()>;

class Player {
public:
    // The longest any one step may wait, in simulated seconds, unless it names its own.
    static constexpr double kDefaultStepBound = 120;

    // Watches analytics as it is logged while the player lives.
    explicit Player(eng::Host& host, double step_bound = kDefaultStepBound);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    eng::Host& host() const { return host_; }
    double time() const { return host_.time(); }
    double step_bound() const { return step_bound_; }

    // ---- what the player reports ----
    // Every entry as it happens (null: none).
    void set_entry_sink(std::function<void(const PlayEntry&)> sink) { entry_sink_ = std::move(sink); }
    // Once per frame while a step waits: the screen, the step and the time (null: none).
    using ProgressFn = std::function<void(std::string_view screen, std::string_view step, double time)>;
    void set_progress(ProgressFn fn) { progress_ = std::move(fn); }
    // Adds an entry of the caller's own (the main run notes log lines this way).
    void note(PlayEntry::Kind kind, std::string text);

    // ---- steps and failure ----
    // Names what the player does now; failures and progress speak of it.
    void begin(std::string_view screen, std::string_view step);
    const std::string& screen() const { return screen_; }
    const std::string& step() const { return step_; }
    // Records "screen: step: why (at T s)" as the failure (the first one stays) and returns false.
    bool fail(std::string_view why);
    bool has_failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // ---- time ----
    void frame();  // one frame, then a look at what changed
    void wait(double seconds);  // whole frames
    // Steps until pred() holds. When `bound` seconds pass first, fails with "not <what>
    // within N s". The step bound caps every bound; a negative bound is the step bound.
    bool wait_until(const std::function<bool()>& pred, std::string_view what, double bound = -1);

    // ---- touches (design points) ----
    void tap_at(eng::Vec2 point);
    // Taps the centre of the node's box; fails when the node is missing or not on screen.
    bool tap(const eng::Node* node, std::string_view what);

    // ---- what is on screen ----
    // The first sprite of that picture that is shown with its centre inside the window.
    static eng::Sprite* find_on_screen(const std::string& picture);
    // Shown, with its centre inside the window and not under the ad banner's strip: what a
    // child can see and reach.
    static bool is_on_screen(const eng::Node* node);
    // The strip the ad banner covers at the top while it shows, design points (empty: none).
    static eng::Rect banner_strip() { return banner_strip_; }
    // Where the node's position is on the screen, in design points.
    static eng::Vec2 design_pos(const eng::Node* node);
    // The running screen as "main menu (MainScreen)", or the class of a level's layer.
    static std::string screen_name();

    // Notes what changed since the last look (every frame the player steps looks itself).
    void observe();
    // How many times the sound file was played since the engine's last reset; reads only
    // the sounds played since the last call.
    size_t heard(const std::string& file);

private:
    void emit(PlayEntry::Kind kind, std::string text);
    // Bridge calls and sounds have no observer: they are read in between.
    void read_bridge_and_sounds();

    eng::Host& host_;
    double step_bound_;
    std::function<void(const PlayEntry&)> entry_sink_;
    ProgressFn progress_;
    std::string screen_ = "launch";
    std::string step_ = "start";
    std::string failure_;
    const void* last_scene_ = nullptr;
    size_t seen_bridge_ = 0;
    uint64_t seen_sound_seq_ = 0;  // the last sound-record entry read
    int heard_sound_id_ = 0;  // the last sound counted by heard()
    std::unordered_map<std::string, size_t> times_heard_;
    // What the player saw of the banner in the bridge calls: shown, and its height.
    bool banner_shown_ = false;
    int banner_pixels_ = 0;
    void see_banner(const BridgeCall& call);
    static inline eng::Rect banner_strip_{};
};
