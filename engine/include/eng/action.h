// Timed actions and easing.
//
// A chain reads top to bottom: seq(delay(1), call(...)) runs in order, spawn(...) runs
// together. Rules the game relies on:
// - an action counts as running from the moment run_action starts it;
// - actions of one node update in the order they were started, and the last write wins;
// - relative actions (move_by, jump_by) add their change step by step to the node's
//   current position, so they compose with each other and with set_position;
// - interval actions take their start values when they start; zero-duration actions
//   complete on their first step;
// - actions finishing in the same frame finish in the order they were started;
// - stopping a node's actions or removing the node from inside its own call() is safe.
//
// An Action is a recipe, a value: built by the act:: functions and moved into
// run_action, which copies its ops into the director's arena; a running action is a
// record there, not a chain of objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/action_op.h"
#include "eng/node.h"

namespace eng {

// Easing curves: pure functions of progress with both ends pinned.
struct EaseCurve {
    EaseKind kind = EaseKind::Linear;
    float period = 0.3f;  // elastic curves only
};
float ease(EaseCurve curve, float t);

class Action {
public:
    Action() = default;  // empty: runs as nothing
    Action(Action&&) noexcept = default;
    Action& operator=(Action&&) noexcept = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    explicit operator bool() const { return !ops_.empty(); }
    // Seconds from start to end (a repeat for ever: practically for ever).
    double duration() const;
    // The tag the running action gets, for stop_action_by_tag.
    int tag() const { return tag_; }
    void set_tag(int t) { tag_ = t; }

    // The engine's side: what the act:: functions and the director read and write.
    struct Parts;
    const OpList& ops() const { return ops_; }

private:
    friend struct Parts;
    OpList ops_;
    int tag_ = -1;
    // Closures of the call ops and pictures of the animate ops, in op order; an op's
    // `slot` says which.
    std::vector<std::function<void()>> calls_;
    std::vector<std::vector<std::string>> pictures_;
};

// Names one started action, to tag or stop it; it does nothing once the action is over.
class RunningAction {
public:
    RunningAction() = default;
    RunningAction(Node* node, uint64_t serial) : node_(node), serial_(serial) {}
    explicit operator bool() const { return serial_ != 0; }
    void set_tag(int tag) const;
    Node* node() const { return node_; }
    uint64_t serial() const { return serial_; }

private:
    Node* node_ = nullptr;
    uint64_t serial_ = 0;
};

namespace act {

Action move_to(double seconds, Vec2 to);
Action move_by(double seconds, Vec2 delta);
Action jump_to(double seconds, Vec2 to, float height, int jumps);
Action jump_by(double seconds, Vec2 delta, float height, int jumps);
// rotate_to turns the shortest way to the target angle, except that a target of whole
// turns (360, 720, -360 ...) spins that many turns; the start angle is first taken
// modulo 360, so "rotate to 720" repeated for ever spins for ever. See action_legs.cpp.
Action rotate_to(double seconds, float degrees);
Action rotate_by(double seconds, float degrees);
Action scale_to(double seconds, float s);
Action scale_to(double seconds, float sx, float sy);
Action scale_by(double seconds, float s);
Action scale_by(double seconds, float sx, float sy);
Action fade_in(double seconds);
Action fade_out(double seconds);
Action fade_to(double seconds, uint8_t opacity);
Action tint_to(double seconds, Color3B color);
Action delay(double seconds);
Action call(std::function<void()> fn);
Action show();
Action hide();
Action remove_self();
Action place(Vec2 at);
// Progress timers only: percentage to the given value.
Action progress_to(double seconds, float percent);
Action progress_from_to(double seconds, float from, float to);
// Frame animation on a sprite: each picture for delay seconds, then the last one stays.
Action animate(std::vector<std::string> pictures, double delay_per_frame);

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
// times == -1 (or any negative) is taken as kRepeatForever.
Action repeat(Action inner, long long times);
Action repeat_forever(Action inner);
// An ease over a chain or an instant is logged and runs uneased.
Action eased(EaseCurve curve, Action inner);

// Shorthands that read like the chains in the game code.
inline Action back_in(Action a) { return eased({EaseKind::BackIn}, std::move(a)); }
inline Action back_out(Action a) { return eased({EaseKind::BackOut}, std::move(a)); }
inline Action back_in_out(Action a) { return eased({EaseKind::BackInOut}, std::move(a)); }

// Chains built part by part, without a vector of parts.
Action begin_chain(OpKind kind);
void add_part(Action& chain, Action part);

template <class... A>
Action seq(A&&... steps) {
    Action chain = begin_chain(OpKind::Sequence);
    (add_part(chain, std::forward<A>(steps)), ...);
    return chain;
}
template <class... A>
Action together(A&&... parts) {
    Action chain = begin_chain(OpKind::Spawn);
    (add_part(chain, std::forward<A>(parts)), ...);
    return chain;
}

}  // namespace act
}  // namespace eng
