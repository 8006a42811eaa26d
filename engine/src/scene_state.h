// Private bookkeeping of the scene core: the records of running actions and the slots
// that tie timers and listeners to their node, and the director's lists of them.
//
// A timer or listener slot is shared by its node and by the director's list. Stopping
// marks a slot or record dead; the lists drop dead entries after the frame, so an entry
// (and its closure) outlives any call that is still running inside it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/node.h"
#include "eng/touch.h"

namespace eng {

// A running action: its ops sit in the director's arena, [first_op, first_op + op_count),
// in start order like the records themselves.
struct ActionRecord {
    Node* node = nullptr;
    uint64_t serial = 0;  // start order, across all nodes
    uint32_t first_op = 0;
    uint32_t op_count = 0;
    // The leg the chain is in now, from first_op, when nothing else runs beside it (no
    // spawn on the way): a frame that does not end it steps it alone. kNoLeg otherwise.
    uint32_t leg = kNoLeg;
    int tag = -1;

    // Ended or stopped: the record no longer names a node.
    bool dead() const { return node == nullptr; }

    static constexpr uint32_t kNoLeg = ~0u;
};
// Two a cache line: a large scene's frame reads them all.
static_assert(sizeof(ActionRecord) == 32);

struct TimerSlot {
    Node* node = nullptr;
    std::string key;
    std::function<void(float)> fn;
    double interval = 0;
    double first_due = 0;  // seconds from scheduling to the first call
    unsigned long long calls_left = 0;  // kRepeatForever + 1 calls means for ever
    bool forever = false;
    double elapsed = 0;  // since scheduling, or since the last call
    bool fired_once = false;
    uint64_t serial = 0;
    bool dead = false;
};

struct ListenerSlot {
    std::shared_ptr<TouchListener> touch;
    std::shared_ptr<KeyboardListener> keys;
    Node* node = nullptr;
    uint64_t serial = 0;
    bool dead = false;
};

struct Node::Internals {
    uint32_t running_actions = 0;  // its live records in the director's list
    std::vector<std::shared_ptr<TimerSlot>> timers;    // in scheduling order
    std::vector<std::shared_ptr<ListenerSlot>> listeners;
};

struct InputEvent {
    enum class Kind { Began, Moved, Ended, Cancelled, KeyPressed, KeyReleased } kind;
    int id = 0;
    Vec2 view_point;
    KeyCode key = KeyCode::Other;
};

struct Director::Impl {
    // Running actions: records in start order, their ops side by side in one arena, and
    // the closures and picture lists of their call and animate ops in slots that stay
    // put (a closure may start actions while it runs).
    std::vector<ActionRecord> actions;
    std::vector<ActionOp> ops;
    std::deque<std::function<void()>> calls;
    std::vector<uint32_t> free_calls;
    std::deque<std::vector<std::string>> pictures;
    std::vector<uint32_t> free_pictures;
    std::vector<std::shared_ptr<TimerSlot>> timers;
    std::vector<std::shared_ptr<ListenerSlot>> listeners;
    uint64_t next_serial = 1;

    // Removed nodes wait here until the frame's end, so a closure that removes its own
    // node never frees the node under the running action.
    std::vector<std::shared_ptr<Node>> graveyard;

    std::deque<InputEvent> input;
    // One finger at a time: the id of the finger that is down, or -1.
    int active_finger = -1;
    std::vector<std::shared_ptr<ListenerSlot>> claimers;  // of the active finger
    Vec2 active_point;  // the active finger's last sane point, view pixels
    bool in_dispatch = false;

    Size device_frame{1920, 1080};

    uint64_t take_serial() { return next_serial++; }
    void drop_dead();
    // Before the director goes: every action ends and its closures are freed while the
    // nodes they reach still stand.
    void end_actions();
};

// How many slots were marked dead since the director's lists were last swept.
size_t& retired_slots();

// Marks a timer or listener slot dead and unties it from its node; the lists drop it
// after the frame.
template <class Slot>
void retire(Slot& slot) {
    if (!slot.dead) {
        slot.dead = true;
        ++retired_slots();
    }
    slot.node = nullptr;
}

// Marks an action record dead: its node no longer counts it; the list drops it after
// the frame.
void retire(ActionRecord& record);

// Marks every action, timer and listener of the node dead and forgets them (not its
// children's).
void clear_node_bindings(Node& node);

// The same for the node and everything under it: a removed subtree is cleaned.
void clear_tree_bindings(Node& node);
// Only the actions of the node and everything under it.
void clear_tree_actions(Node& root);

// The director's phases of one frame (director.cpp runs them in order). Timers and
// actions whose serial is at or past `cutoff` were started during this frame's timers
// or actions and wait for the next frame.
void dispatch_input(Director::Impl& impl, const View* view, Scene* running);
void run_timers(Director::Impl& impl, double dt, uint64_t cutoff);
void run_actions(Director::Impl& impl, double dt, uint64_t cutoff);

}  // namespace eng
