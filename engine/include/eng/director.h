// The scene manager: one running scene, the frame loop, the view and its design resolution.
//
// One frame (step) runs, in this order: queued input; work posted from other threads;
// timers; actions; deferred changes (scene replacement, freeing of dropped nodes); then the
// world transforms of what moved (Node::update_world_transforms). Input counts as
// happening at the frame's start: what a touch starts runs in the same frame; timers and
// actions started by timers or actions first run in the next frame. Replacing the scene is
// deferred to the end of the frame: the caller's code goes on, the last replacement asked
// within one phase wins, the phases after it (timers, actions) no longer run, and the old
// scene's actions, timers and listeners never run again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/node.h"
#include "eng/touch.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

class View {
public:
    explicit View(std::string title) : title_(std::move(title)) {}
    const std::string& title() const { return title_; }
    Size frame_size() const { return frame_size_; }
    void set_frame_size(Size s) {
        frame_size_ = s;
        has_own_frame_ = true;
    }
    // True once a frame size was set on this view; else it takes the device's.
    bool has_own_frame_size() const { return has_own_frame_; }
    void set_design_resolution(Size design, ResolutionPolicy policy);
    bool has_design_resolution() const { return has_design_; }
    Size design_size() const { return design_; }
    // Device pixels per design unit (in double: 1600 / 768 must not lose a pixel).
    double scale_x() const;
    double scale_y() const;
    // View point (pixels, origin top left) -> design point (origin bottom left).
    Vec2 view_to_design(Vec2 view_point) const;
    Vec2 design_to_view(Vec2 design_point) const;

private:
    std::string title_;
    Size frame_size_{1920, 1080};
    bool has_own_frame_ = false;
    Size design_;
    bool has_design_ = false;
};

// Runs fn on the game thread at the start of the next frame (after that frame's input),
// in the order posted. Any thread may call it; the game's own code runs on the game
// thread only, so a report from another thread (the ad SDK's) is handed over this way.
// Nothing runs while the app is in the background: it waits for the next frame.
void post_to_game_thread(std::function<void()> fn);

class Director {
public:
    static Director& instance();
    ~Director();
    // Drops every scene, listener, timer, setting and posted work (a fresh process, for
    // tests).
    static void reset();

    View* view() const { return view_.get(); }
    // A view without a frame size of its own takes the device's (set_frame_size).
    void set_view(std::unique_ptr<View> view);
    // The device's frame in pixels (default 1920 x 1080), as the host reports it.
    void set_frame_size(Size frame);
    Size frame_size() const;
    bool is_display_stats() const { return display_stats_; }
    void set_display_stats(bool on) { display_stats_ = on; }
    double animation_interval() const { return interval_; }
    void set_animation_interval(double seconds) { interval_ = seconds; }
    // The window size in design units once a design resolution is set, else the frame size.
    Size window_size() const;

    Scene* running_scene() const { return running_.get(); }
    void run_with_scene(std::shared_ptr<Scene> scene);
    void replace_scene(std::shared_ptr<Scene> scene);  // deferred to the end of the frame
    bool has_pending_scene() const { return pending_ != nullptr; }

    // Freezes actions and timers; touch dispatch goes on. The first frame after resume
    // counts no paused time.
    void pause();
    void resume();
    bool is_paused() const { return paused_; }

    // Background / foreground: while stopped, frames do nothing.
    void stop_animation() { animating_ = false; }
    void start_animation() { animating_ = true; }
    bool is_animating() const { return animating_; }

    // Input from the device, in view coordinates; queued for the next frame.
    void touch_began(int id, Vec2 view_point);
    void touch_moved(int id, Vec2 view_point);
    void touch_ended(int id, Vec2 view_point);
    void touch_cancelled(int id, Vec2 view_point);
    void key_pressed(KeyCode key);
    void key_released(KeyCode key);

    // One frame of dt seconds.
    void step(double dt);
    unsigned long long frame_count() const { return frames_; }
    double time() const { return time_; }  // simulated seconds stepped so far

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Director();
    std::unique_ptr<View> view_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> pending_;
    bool display_stats_ = true;
    double interval_ = 1.0 / 60;
    bool paused_ = false;
    bool animating_ = true;
    unsigned long long frames_ = 0;
    double time_ = 0;
    std::unique_ptr<Impl> impl_;
};

// Shorthand for Director::instance().
inline Director& director() { return Director::instance(); }

}  // namespace eng
