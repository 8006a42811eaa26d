// The scene manager and its frame.
#include "eng/director.h"

#include <mutex>
#include <vector>

#include "eng/log.h"
#include "scene_state.h"

namespace eng {

namespace {

std::unique_ptr<Director>& the_director() {
    static std::unique_ptr<Director> director;
    return director;
}

// Work handed to the game thread; apart from the director, as other threads reach it.
// A vector, as an empty one holds no memory: a frame with nothing posted allocates nothing.
struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Posted& posted() {
    static Posted p;
    return p;
}

// Runs what was posted before this frame; work posted meanwhile waits for the next.
void run_posted() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(posted().mutex);
        now.swap(posted().work);
    }
    for (auto& fn : now) fn();
}

}  // namespace

void post_to_game_thread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(posted().mutex);
    posted().work.push_back(std::move(fn));
}

// ---- view ----

void View::set_design_resolution(Size design, ResolutionPolicy) {
    if (design.width <= 0 || design.height <= 0) {
        log::warn("View", "design resolution must be positive; ignored");
        return;
    }
    design_ = design;
    has_design_ = true;
}

// Exact fit: the design space is stretched to the frame in both directions.
double View::scale_x() const { return has_design_ ? double(frame_size_.width) / design_.width : 1.0; }
double View::scale_y() const { return has_design_ ? double(frame_size_.height) / design_.height : 1.0; }

Vec2 View::view_to_design(Vec2 p) const {
    return {float(p.x / scale_x()), float((double(frame_size_.height) - p.y) / scale_y())};
}

Vec2 View::design_to_view(Vec2 p) const {
    return {float(p.x * scale_x()), float(double(frame_size_.height) - p.y * scale_y())};
}

// ---- director ----

Director::Director() : impl_(std::make_unique<Impl>()) {}

Director::~Director() { impl_->end_actions(); }

Director& Director::instance() {
    auto& d = the_director();
    if (!d) d.reset(new Director());
    return *d;
}

void Director::reset() {
    auto& d = the_director();
    // The new one is in place before the old one's nodes go: a destructor that asks for
    // the director gets the fresh one.
    std::unique_ptr<Director> old = std::move(d);
    d.reset(new Director());
    old.reset();
    std::lock_guard lock(posted().mutex);
    posted().work.clear();
}

void Director::set_view(std::unique_ptr<View> view) {
    if (view && !view->has_own_frame_size()) view->set_frame_size(impl_->device_frame);
    view_ = std::move(view);
}

void Director::set_frame_size(Size frame) {
    impl_->device_frame = frame;
    if (view_) view_->set_frame_size(frame);
}

Size Director::frame_size() const { return view_ ? view_->frame_size() : impl_->device_frame; }

Size Director::window_size() const {
    if (view_ && view_->has_design_resolution()) return view_->design_size();
    return frame_size();
}

void Director::run_with_scene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        log::warn("Director", "run_with_scene: null scene ignored");
        return;
    }
    if (running_) {
        replace_scene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    running_->on_enter();
}

void Director::replace_scene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        log::warn("Director", "replace_scene: null scene ignored");
        return;
    }
    if (scene == running_) return;
    pending_ = std::move(scene);  // the last replacement of a frame wins
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::touch_began(int id, Vec2 p) { impl_->input.push_back({InputEvent::Kind::Began, id, p}); }
void Director::touch_moved(int id, Vec2 p) { impl_->input.push_back({InputEvent::Kind::Moved, id, p}); }
void Director::touch_ended(int id, Vec2 p) { impl_->input.push_back({InputEvent::Kind::Ended, id, p}); }
void Director::touch_cancelled(int id, Vec2 p) { impl_->input.push_back({InputEvent::Kind::Cancelled, id, p}); }

void Director::key_pressed(KeyCode key) { impl_->input.push_back({InputEvent::Kind::KeyPressed, 0, {}, key}); }
void Director::key_released(KeyCode key) { impl_->input.push_back({InputEvent::Kind::KeyReleased, 0, {}, key}); }

void Director::step(double dt) {
    if (!animating_) return;  // in the background nothing runs, input waits
    if (!(dt > 0)) dt = 0;
    ++frames_;
    time_ += dt;

    // 1. Input queued since the last frame: it happens at the frame's start, so what a
    // touch starts runs in this frame already. Touches go on while paused.
    dispatch_input(*impl_, view_.get(), running_.get());
    // Then what other threads handed over since the last frame, in arrival order.
    run_posted();

    // 2. Timers, then 3. actions; both frozen while paused, so the first frame after a
    // resume counts only its own time. What these two phases start (at the frame's end)
    // waits for the next frame. Once a replacement is asked the old scene is on its way
    // out: its later phases are skipped, so nothing it still had due can choose another
    // scene over the one asked (a touch that resumes and leaves, then a due timer).
    if (!paused_) {
        const uint64_t cutoff = impl_->next_serial;
        if (!pending_) run_timers(*impl_, dt, cutoff);
        if (!pending_) run_actions(*impl_, dt, cutoff);
    }

    // 4. Deferred changes: the scene replacement, then freeing what was removed.
    if (pending_) {
        std::shared_ptr<Scene> old = std::move(running_);
        running_ = std::move(pending_);
        pending_ = nullptr;
        if (old) {
            old->on_exit();
            clear_tree_bindings(*old);  // its closures never run again
            impl_->graveyard.push_back(std::move(old));
        }
        running_->on_enter();
    }
    while (!impl_->graveyard.empty()) {
        auto dropped = std::move(impl_->graveyard);
        impl_->graveyard.clear();
        dropped.clear();  // destructors may remove more nodes
    }
    impl_->drop_dead();

    // 5. The world transforms of what moved, as the renderer and touches read them.
    Node::update_world_transforms();
}

}  // namespace eng
