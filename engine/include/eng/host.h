// The headless host and test driver: stands in for the device and its Android glue.
//
// It creates the app on a device frame of the caller's choice, steps frames at a fixed
// 1/60 s and sends touches as a device would. It only sends input and reads state: a
// test that plays a level never calls the game's own functions.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "eng/director.h"
#include "eng/sprite.h"

namespace eng {

struct HostOptions {
    Size frame_size{1920, 1080};
    std::string asset_folder;  // empty: none
    std::string data_folder;   // the store's folder; empty: a fresh temporary folder
    uint64_t seed = 1;
    bool call_app_init = true;  // run engine_app_init() and launch the application
};

class Host {
public:
    static constexpr double kFrame = 1.0 / 60;

    // Resets the engine (a fresh process), then launches.
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const HostOptions& options() const { return options_; }

    // ---- time ----
    void step();  // one frame of kFrame
    void advance(double seconds);  // whole frames, rounded to the nearest
    // Steps until pred() holds; false when timeout seconds pass first.
    bool run_until(const std::function<bool()>& pred, double timeout);
    double time() const;  // simulated seconds since launch

    // ---- lifecycle ----
    // As a phone does: going to the background cancels the fingers that are down (the
    // game's listeners get the cancel in the first frame after the return, as all input
    // waits for a frame), and what is sent while away reaches nobody.
    void enter_background();
    void enter_foreground();

    // ---- touches (design-space points; converted to device pixels as a device sends) ----
    // Finger 0 unless named. A touch that begins on a view the platform shows over the
    // game's (the ad banner) is that view's until it lifts: the game never sees it. The
    // game gets the moves and the lift only of a finger whose touch-down it got. A down
    // for a finger already down cancels that finger's old touch first, wherever it began.
    static constexpr int kFirstFinger = 0;
    void touch_down(Vec2 design_point, int finger = kFirstFinger);
    void touch_move(Vec2 design_point, int finger = kFirstFinger);
    void touch_up(Vec2 design_point, int finger = kFirstFinger);
    void touch_cancel(Vec2 design_point, int finger = kFirstFinger);
    // The back key: pressed and released (nothing while in the background).
    void press_back();
    // Every input the host sends, as it sends it (null: none); a recorder writes these down.
    enum class Input { Down, Move, Up, Cancel, Back, Background, Foreground };
    using InputObserver = std::function<void(Input kind, Vec2 design_point, int finger)>;
    void set_input_observer(InputObserver observer) { input_observer_ = std::move(observer); }
    // Touches that began on a platform view since launch.
    int native_view_touches() const { return native_view_touches_; }
    // Down, a frame, up, a frame.
    void tap(Vec2 design_point);
    // Down at the first point, moves along the path (steps of at most `step` design units,
    // a frame each), up at the last.
    void drag(const std::vector<Vec2>& path, float step = 20);
    // Down at from, back and forth to `to` `times` times, up.
    void rub(Vec2 from, Vec2 to, int times, float step = 20);
    // Points in a node's own space -> design space.
    static Vec2 to_design(const Node* node, Vec2 local);
    // Centre of a node's box in design space.
    static Vec2 center_of(const Node* node);

    // ---- queries over the running scene ----
    static Scene* scene();
    static std::vector<Node*> all_nodes();
    // Sprites of a picture under the running scene, in draw order; from the host's index
    // of sprites by picture, without a walk of the scene.
    static Sprite* find_picture(const std::string& picture);  // first in draw order, or null
    static std::vector<Sprite*> find_pictures(const std::string& picture);
    static Node* find_name(const std::string& name);
    // Nodes of a kind in draw order. The players ask many times a frame: the answer is
    // kept until a tree of nodes changes or another scene runs.
    template <class T>
    static std::vector<T*> find_all() {
        static std::vector<T*> kept;
        static uint64_t kept_at = 0;
        static const Scene* kept_for = nullptr;
        if (kept_at != Node::tree_changes() || kept_for != scene()) {
            kept.clear();
            for (Node* n : all_nodes())
                if (auto* t = dynamic_cast<T*>(n)) kept.push_back(t);
            kept_at = Node::tree_changes();
            kept_for = scene();
        }
        return kept;
    }
    template <class T>
    static T* find_first() {
        auto v = find_all<T>();
        return v.empty() ? nullptr : v.front();
    }
    static Rect world_box(const Node* node) { return node->world_box(); }
    // Shown on screen: this node and all its parents visible.
    static bool is_shown(const Node* node);
    // The shown nodes of the running scene in the order they are drawn: by global order,
    // then in tree order (children below 0 under their parent, the rest over it, equal
    // orders by arrival). A hidden node hides its children.
    static std::vector<Node*> drawn_nodes();
    // The opacity a node is drawn with, 0..255: its own times its parents'.
    static float drawn_opacity(const Node* node);

private:
    bool taken_by_native_view(int finger) const;
    // The finger's last point while the game has it down; null when it has not.
    Vec2* game_finger(int finger);
    // True, and counted, while in the background: the input goes nowhere.
    bool dropped_in_background();
    // A finger's up or cancel as sent: the banner's or the game's, as its touch-down went.
    void lift(Input kind, Vec2 p, int finger);
    // Ends the finger's touch where it began (the banner or the game), unsent and uncounted.
    void end_touch(Input kind, Vec2 p, int finger);
    // A down for a finger already down: its old touch is cancelled first.
    void end_stale_touch(int finger);
    void notify(Input kind, Vec2 point = {}, int finger = kFirstFinger) {
        if (input_observer_) input_observer_(kind, point, finger);
    }

    HostOptions options_;
    std::string temp_folder_;
    std::vector<int> native_view_fingers_;  // fingers that began on a platform view
    int native_view_touches_ = 0;
    struct FingerDown {
        int finger;
        Vec2 at;  // design space
    };
    std::vector<FingerDown> game_fingers_;  // fingers down on the game, as it was told
    bool in_background_ = false;
    int dropped_in_background_ = 0;  // inputs sent during this stay in the background
    InputObserver input_observer_;
};

}  // namespace eng
