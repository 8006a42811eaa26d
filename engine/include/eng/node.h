// The scene graph: nodes, layers and scenes.
//
// Ownership: a parent owns its children through shared pointers; game code keeps raw
// pointers to the nodes it built (they live as long as they stay in the graph). A node
// that is created but never added is freed by the caller's shared pointer.
// Actions, timers and listeners belong to their node and die with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/types.h"

namespace eng {

class Action;
class RunningAction;
class Scene;
class TouchListener;
class KeyboardListener;

// Largest repeat count: a repeat of -1 is taken as this, practically for ever.
inline constexpr unsigned kRepeatForever = 4294967295u;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> create();

    // Set-up hook of subclasses; returns false when set-up fails.
    virtual bool init() { return true; }

    // ---- tree ----
    // Adds at a local drawing order; equal orders keep arrival order. Returns the child.
    Node* add_child(std::shared_ptr<Node> child, int local_order = 0);
    template <class T>
    T* add(std::shared_ptr<T> child, int local_order = 0) {
        T* raw = child.get();
        add_child(std::move(child), local_order);
        return raw;
    }
    // Safe from inside the node's own actions, timers and touch handlers. A removed node
    // loses its actions, timers and listeners (and its children's); it is freed at the
    // end of the frame unless someone still holds it.
    void remove_from_parent();
    void remove_child(Node* child);
    void remove_all_children();
    void reorder_child(Node* child, int local_order);
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Scene* scene() const;  // the scene at the root of this node's chain, or null
    // Counts every change to any tree of nodes (a child added, removed or reordered, a node
    // freed): what was found in a tree holds while the count stays.
    static uint64_t tree_changes();
    // True while the node hangs under the scene the director runs.
    bool is_running() const { return running_; }

    int local_order() const { return local_order_; }
    void set_local_order(int order);  // also reorders in the parent
    float global_order() const { return global_order_; }
    void set_global_order(float order) { global_order_ = order; }

    // ---- geometry (design units; degrees clockwise; y up) ----
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void set_position(Vec2 p) { position_ = p; moved(); }
    void set_position(float x, float y) { set_position(Vec2{x, y}); }

    Vec2 anchor_point() const { return anchor_; }
    void set_anchor_point(Vec2 a) { anchor_ = a; moved(); }
    // Layers and scenes are placed by their origin, yet scale and rotate about their anchor.
    bool is_placed_by_origin() const { return placed_by_origin_; }
    void set_placed_by_origin(bool v) { placed_by_origin_ = v; moved(); }

    Size content_size() const { return content_size_; }
    virtual void set_content_size(Size s) { content_size_ = s; moved(); }

    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    float scale() const { return scale_x_; }
    void set_scale(float s) { set_scale(s, s); }
    void set_scale(float sx, float sy) { scale_x_ = sx; scale_y_ = sy; moved(); }
    void set_scale_x(float s) { set_scale(s, scale_y_); }
    void set_scale_y(float s) { set_scale(scale_x_, s); }

    float rotation() const { return rotation_; }
    void set_rotation(float degrees);  // its cosine and sine are worked out here, once

    bool is_visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    // 8-bit opacity, read back exactly as written (254 and 253 are state values in the game).
    uint8_t opacity() const { return opacity_; }
    virtual void set_opacity(uint8_t o) { opacity_ = o; }
    Color3B color() const { return color_; }
    void set_color(Color3B c) { color_ = c; }

    int tag() const { return tag_; }
    void set_tag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Transform from this node's space to its parent's space.
    Affine node_to_parent() const;
    // To world (design) space: the one kept on the node by the last world-transform pass
    // or query, worked out again first when this node or one above it has moved since.
    Affine node_to_world() const;
    Affine world_to_node() const;
    Vec2 convert_to_node_space(Vec2 world) const;
    Vec2 convert_to_world_space(Vec2 local) const;
    // Axis-aligned box of the transformed content rectangle, in the parent's space.
    // Hidden and transparent nodes keep theirs.
    Rect bounding_box() const;
    // The same box in world (design) space.
    Rect world_box() const;
    // The world-transform pass (the director runs it at each frame's end): works out the
    // world transform of every node that moved, or that hangs under one that moved, since
    // the last pass, parents first, and keeps it on the node.
    static void update_world_transforms();

    // ---- actions ----
    // Starts the action at once: the node counts as busy from this call on.
    RunningAction run_action(Action action);
    void stop_all_actions();
    void stop_action(RunningAction action);
    void stop_action_by_tag(int tag);  // the first running action with that tag
    size_t running_action_count() const;
    bool has_running_actions() const { return running_action_count() > 0; }

    // ---- timers ----
    // Runs fn repeat + 1 times (kRepeatForever: for ever): first after `delay` when it is
    // above 0, else after one interval; then every interval (0: once a frame). fn gets the
    // seconds waited for that call (the delay, then the interval). Timers wait while the
    // node is not under the running scene. Scheduling a key already in use restarts it
    // with the new values and puts it after the node's others.
    void schedule(const std::string& key, std::function<void(float)> fn, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    // Runs fn(delay) once after delay (0 or less: when timers next run); any timer of the
    // same key, repeating or not, is replaced.
    void schedule_once(const std::string& key, std::function<void(float)> fn, float delay);
    void unschedule(const std::string& key);  // unknown key: nothing
    void unschedule_all();
    bool is_scheduled(const std::string& key) const;

    // ---- input ----
    // Registers a listener with scene-graph priority for this node; several on one node
    // are asked in the order they were added.
    TouchListener* add_touch_listener(std::shared_ptr<TouchListener> listener);
    KeyboardListener* add_keyboard_listener(std::shared_ptr<KeyboardListener> listener);
    void remove_listeners();

    // Called when the node enters or leaves the running scene.
    virtual void on_enter();
    virtual void on_exit();

    // Internal: the engine's per-node bookkeeping.
    struct Internals;
    Internals& internals() const { return *internals_; }
    // Internal: asks for what an action's step reads and writes, ahead of the step (always
    // inlined, or the compiler drops the call as having no effect).
    [[gnu::always_inline]] void prefetch_for_step() const {
        // Every line from the head (its class, for the virtual setters, and its parent) to
        // the running flag: the place, shape, rotation and stale flags lie between.
        const auto* head = reinterpret_cast<const char*>(this);
        const auto* last = reinterpret_cast<const char*>(&running_);
        for (const char* line = head; line < last; line += 64) __builtin_prefetch(line);
        __builtin_prefetch(last);
    }

private:
    void set_running_tree(bool running);
    // A change to this node's place or shape, or a new parent: its kept world transform
    // and its whole branch's are stale. Inline, as actions call it on every step: most
    // calls find the node stale already, and queued or under a stale parent.
    void moved() {
        if (!world_stale_ || (queued_at_ < 0 && !(parent_ && parent_->world_stale_))) mark_stale();
    }
    void mark_stale();
    void mark_branch_stale();
    void work_out_world() const;  // from the parent's kept transform, which is up to date
    void update_branch() const;
    void queue_for_pass() const;
    void leave_queue();

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    unsigned arrival_ = 0;  // arrival order among siblings
    unsigned next_arrival_ = 0;
    int local_order_ = 0;
    float global_order_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    bool placed_by_origin_ = false;
    Size content_size_;
    float scale_x_ = 1, scale_y_ = 1;
    float rotation_ = 0;
    double rotation_cos_ = 1, rotation_sin_ = 0;
    // The kept world transform. Stale: world_ must be worked out again; a stale node's
    // children are all stale too. Queued at: this node's place in the pass's queue, -1 for
    // none.
    mutable Affine world_;
    mutable bool world_stale_ = true;
    mutable int queued_at_ = -1;
    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    std::string name_;
    std::unique_ptr<Internals> internals_;
};

// A full-window node placed by its origin (0, 0); the base of every screen and level.
class Layer : public Node {
public:
    Layer();
    static std::shared_ptr<Layer> create();
    bool init() override;
};

// The root of a screen; the director runs one at a time.
class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create();
};

// Builds a node of type T the way the game's factories do: construct, run init(); on
// failure the half-built node is dropped and null returned.
template <class T, class... Args>
std::shared_ptr<T> create_node(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    if (!node->init()) return nullptr;
    return node;
}

// Logs that a screen's layer could not be set up and its scene stays empty.
void log_empty_scene(const std::string& tag);

// A scene holding one layer of type T built by create_node; a failed set-up leaves the
// scene empty and is logged under `tag`.
template <class T>
std::shared_ptr<Scene> scene_with(const std::string& tag) {
    auto scene = Scene::create();
    if (auto layer = create_node<T>())
        scene->add_child(std::move(layer));
    else
        log_empty_scene(tag);
    return scene;
}

}  // namespace eng
