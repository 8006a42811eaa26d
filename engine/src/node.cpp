// Nodes, layers and scenes: the tree, drawing order, transforms and boxes.
#include "eng/node.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "eng/log.h"
#include "eng/director.h"
#include "scene_state.h"

namespace eng {

namespace {

// Siblings draw by local order, then by arrival (arrival is private, so passed in).
bool draws_before(const std::shared_ptr<Node>& l, const std::shared_ptr<Node>& r, unsigned l_arrival,
                  unsigned r_arrival) {
    if (l->local_order() != r->local_order()) return l->local_order() < r->local_order();
    return l_arrival < r_arrival;
}

}  // namespace

namespace {

// The director's lists drop dead slots at the frame's end.
void clear_timers_and_listeners(Node& node) {
    Node::Internals& in = node.internals();
    for (auto& slot : in.timers) retire(*slot);
    for (auto& slot : in.listeners) retire(*slot);
    in.timers.clear();
    in.listeners.clear();
}

void clear_tree_timers_and_listeners(Node& node) {
    clear_timers_and_listeners(node);
    for (const auto& child : node.children()) clear_tree_timers_and_listeners(*child);
}

}  // namespace

void clear_tree_bindings(Node& node) {
    clear_tree_actions(node);
    clear_tree_timers_and_listeners(node);
}

void clear_node_bindings(Node& node) {
    node.stop_all_actions();
    clear_timers_and_listeners(node);
}

namespace {

uint64_t& tree_change_count() {
    static uint64_t count = 0;
    return count;
}

void note_tree_change() { ++tree_change_count(); }

}  // namespace

uint64_t Node::tree_changes() { return tree_change_count(); }

Node::Node() : internals_(std::make_unique<Internals>()) {}

Node::~Node() {
    note_tree_change();  // a new node may come at this one's address
    // Slots may still sit in the director's lists; marked dead, nothing reaches back here.
    clear_node_bindings(*this);
    leave_queue();
    for (auto& child : children_) {
        child->parent_ = nullptr;
        child->moved();
    }
}

std::shared_ptr<Node> Node::create() { return create_node<Node>(); }

Node* Node::add_child(std::shared_ptr<Node> child, int local_order) {
    if (!child) {
        log::warn("Node", "add_child: null child ignored");
        return nullptr;
    }
    if (child->parent_ != nullptr) {
        log::warn("Node", "add_child: the node already has a parent; ignored");
        return child.get();
    }
    if (child.get() == this) {
        log::warn("Node", "add_child: a node cannot be its own child; ignored");
        return child.get();
    }
    Node* raw = child.get();
    raw->parent_ = this;
    raw->moved();
    raw->local_order_ = local_order;
    raw->arrival_ = next_arrival_++;
    auto at = std::upper_bound(children_.begin(), children_.end(), child,
                               [](const std::shared_ptr<Node>& l, const std::shared_ptr<Node>& r) {
                                   return draws_before(l, r, l->arrival_, r->arrival_);
                               });
    children_.insert(at, std::move(child));
    note_tree_change();
    if (running_) raw->on_enter();
    return raw;
}

void Node::remove_from_parent() {
    if (parent_) parent_->remove_child(this);
}

void Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::shared_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::shared_ptr<Node> keep = *it;
    children_.erase(it);
    note_tree_change();
    if (keep->running_) keep->on_exit();
    clear_tree_bindings(*keep);
    keep->parent_ = nullptr;
    keep->moved();
    Director::instance().impl().graveyard.push_back(std::move(keep));
}

void Node::remove_all_children() {
    std::vector<std::shared_ptr<Node>> old;
    old.swap(children_);
    note_tree_change();
    auto& graveyard = Director::instance().impl().graveyard;
    for (auto& child : old) {
        if (child->running_) child->on_exit();
        clear_tree_bindings(*child);
        child->parent_ = nullptr;
        child->moved();
        graveyard.push_back(std::move(child));
    }
}

void Node::reorder_child(Node* child, int local_order) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::shared_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::shared_ptr<Node> moved = std::move(*it);
    children_.erase(it);
    child->local_order_ = local_order;
    child->arrival_ = next_arrival_++;  // a reordered node arrives anew among its equals
    // The newest arrival goes after every sibling of its order or below.
    auto at = std::upper_bound(children_.begin(), children_.end(), local_order,
                               [](int order, const std::shared_ptr<Node>& c) { return order < c->local_order(); });
    children_.insert(at, std::move(moved));
    note_tree_change();
}

void Node::set_local_order(int order) {
    if (order == local_order_) return;  // called on every touch move by some tools: no work
    if (parent_)
        parent_->reorder_child(this, order);
    else
        local_order_ = order;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::on_enter() {
    running_ = true;
    // A copy: an on_enter below may add or remove children.
    auto kids = children_;
    for (auto& child : kids)
        if (child->parent_ == this && !child->running_) child->on_enter();
}

void Node::on_exit() {
    auto kids = children_;
    for (auto& child : kids)
        if (child->parent_ == this && child->running_) child->on_exit();
    running_ = false;
}

void Node::set_running_tree(bool running) {
    if (running && !running_) on_enter();
    if (!running && running_) on_exit();
}

// ---- geometry ----

void Node::set_rotation(float degrees) {
    // Bit for bit: -0 and NaN are kept as given.
    if (std::bit_cast<uint32_t>(degrees) == std::bit_cast<uint32_t>(rotation_)) return;
    rotation_ = degrees;
    // Degrees clockwise with y up.
    const float rad = rotation_ * std::numbers::pi_v<float> / 180.0f;
    rotation_cos_ = std::cos(rad);
    rotation_sin_ = std::sin(rad);
    moved();
}

Affine Node::node_to_parent() const {
    const double cs = rotation_cos_, sn = rotation_sin_;
    const double ax = double(anchor_.x) * content_size_.width;
    const double ay = double(anchor_.y) * content_size_.height;
    Affine m;
    m.a = float(cs * scale_x_);
    m.b = float(-sn * scale_x_);
    m.c = float(sn * scale_y_);
    m.d = float(cs * scale_y_);
    // The anchor lands on the position; a node placed by its origin puts its origin
    // there and still turns about the anchor.
    double px = position_.x, py = position_.y;
    if (placed_by_origin_) {
        px += ax;
        py += ay;
    }
    m.tx = float(px - (double(m.a) * ax + double(m.c) * ay));
    m.ty = float(py - (double(m.b) * ax + double(m.d) * ay));
    return m;
}

// Kept world transforms. A move marks the node's whole branch stale at once, so a query
// trusts a node that is not stale without looking up its chain, and a touch handler that
// moves a node and then converts a point in the same frame gets the new place: the query
// works out what is stale, from the highest stale node above down. The pass starts from a
// queue of the nodes where stale branches begin (a stale node under a fresh parent, or a
// fresh one with stale children), so a frame costs what moved, not the size of the scene.
namespace {

// Outlives every node: a node may be freed after static objects are destroyed.
std::vector<const Node*>& pass_queue() {
    static auto& queue = *new std::vector<const Node*>();
    return queue;
}

}  // namespace

void Node::mark_stale() {
    if (!world_stale_) mark_branch_stale();
    if (!parent_ || !parent_->world_stale_) queue_for_pass();
}

void Node::mark_branch_stale() {
    world_stale_ = true;
    for (const auto& child : children_)
        if (!child->world_stale_) child->mark_branch_stale();  // a stale one's branch is already
}

void Node::queue_for_pass() const {
    if (queued_at_ >= 0) return;
    queued_at_ = int(pass_queue().size());
    pass_queue().push_back(this);
}

void Node::leave_queue() {
    if (queued_at_ < 0) return;
    auto& queue = pass_queue();
    queue[size_t(queued_at_)] = queue.back();
    queue.back()->queued_at_ = queued_at_;
    queue.pop_back();
    queued_at_ = -1;
}

void Node::work_out_world() const {
    world_ = parent_ ? parent_->world_.then_after(node_to_parent()) : node_to_parent();
    world_stale_ = false;
}

Affine Node::node_to_world() const {
    if (world_stale_) {
        if (parent_) (void)parent_->node_to_world();
        work_out_world();
        if (!children_.empty()) queue_for_pass();  // its children are still stale
    }
    return world_;
}

void Node::update_branch() const {
    for (const auto& child : children_) {
        if (!child->world_stale_) continue;
        child->work_out_world();
        child->update_branch();
    }
}

void Node::update_world_transforms() {
    auto& queue = pass_queue();
    // By index: working out a stale parent queues it at the end.
    for (size_t i = 0; i < queue.size(); ++i) {
        (void)queue[i]->node_to_world();
        queue[i]->update_branch();
    }
    for (const Node* n : queue) n->queued_at_ = -1;
    queue.clear();
}

Affine Node::world_to_node() const { return node_to_world().inverse(); }

Vec2 Node::convert_to_node_space(Vec2 world) const { return world_to_node().apply(world); }

Vec2 Node::convert_to_world_space(Vec2 local) const { return node_to_world().apply(local); }

Rect Node::bounding_box() const { return node_to_parent().apply(Rect(0, 0, content_size_.width, content_size_.height)); }

Rect Node::world_box() const { return node_to_world().apply(Rect(0, 0, content_size_.width, content_size_.height)); }

// ---- layers and scenes ----

Layer::Layer() {
    set_placed_by_origin(true);
    set_anchor_point({0.5f, 0.5f});
}

std::shared_ptr<Layer> Layer::create() { return create_node<Layer>(); }

bool Layer::init() {
    set_content_size(Director::instance().window_size());
    return true;
}

Scene::Scene() {
    set_placed_by_origin(true);
    set_anchor_point({0.5f, 0.5f});
    set_content_size(Director::instance().window_size());
}

std::shared_ptr<Scene> Scene::create() { return create_node<Scene>(); }

void log_empty_scene(const std::string& tag) { log::error(tag, "set-up failed; the scene stays empty"); }

}  // namespace eng
