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
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "eng/node.h"

namespace eng {

class Action {
public:
    virtual ~Action() = default;
    // Takes start values from the target; also called again by repeats.
    virtual void start(Node* target);
    // Advances by dt seconds; returns the time left over after finishing (0 if not done).
    virtual double step(double dt) = 0;
    virtual bool is_done() const = 0;
    virtual double duration() const { return 0; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void set_tag(int t) { tag_ = t; }
    // True once the action was stopped from outside while it ran (its node stopped it or
    // went away); chains test it after each inner step and end at once.
    bool is_halted() const { return halt_ != nullptr && *halt_; }
    // Engine-internal: the flag that says the running action was stopped.
    void set_halt_flag(const bool* flag) { halt_ = flag; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
    const bool* halt_ = nullptr;
};

// Easing curves: pure functions of progress with both ends pinned.
enum class EaseKind {
    Linear,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    BounceOut,
};
struct EaseCurve {
    EaseKind kind = EaseKind::Linear;
    float period = 0.3f;  // elastic curves only
};
float ease(EaseCurve curve, float t);

namespace act {

ActionPtr move_to(double seconds, Vec2 to);
ActionPtr move_by(double seconds, Vec2 delta);
ActionPtr jump_to(double seconds, Vec2 to, float height, int jumps);
ActionPtr jump_by(double seconds, Vec2 delta, float height, int jumps);
// rotate_to turns the shortest way to the target angle, except that a target of whole
// turns (360, 720, -360 ...) spins that many turns; the start angle is first taken
// modulo 360, so "rotate to 720" repeated for ever spins for ever. See action_motion.cpp.
ActionPtr rotate_to(double seconds, float degrees);
ActionPtr rotate_by(double seconds, float degrees);
ActionPtr scale_to(double seconds, float s);
ActionPtr scale_to(double seconds, float sx, float sy);
ActionPtr scale_by(double seconds, float s);
ActionPtr scale_by(double seconds, float sx, float sy);
ActionPtr fade_in(double seconds);
ActionPtr fade_out(double seconds);
ActionPtr fade_to(double seconds, uint8_t opacity);
ActionPtr tint_to(double seconds, Color3B color);
ActionPtr delay(double seconds);
ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr remove_self();
ActionPtr place(Vec2 at);
// Progress timers only: percentage to the given value.
ActionPtr progress_to(double seconds, float percent);
ActionPtr progress_from_to(double seconds, float from, float to);
// Frame animation on a sprite: each picture for delay seconds, then the last one stays.
ActionPtr animate(std::vector<std::string> pictures, double delay_per_frame);

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
// times == -1 (or any negative) is taken as kRepeatForever.
ActionPtr repeat(ActionPtr inner, long long times);
ActionPtr repeat_forever(ActionPtr inner);
ActionPtr eased(EaseCurve curve, ActionPtr inner);

// Shorthands that read like the chains in the game code.
inline ActionPtr back_in(ActionPtr a) { return eased({EaseKind::BackIn}, std::move(a)); }
inline ActionPtr back_out(ActionPtr a) { return eased({EaseKind::BackOut}, std::move(a)); }
inline ActionPtr back_in_out(ActionPtr a) { return eased({EaseKind::BackInOut}, std::move(a)); }

template <class... A>
ActionPtr seq(A&&... steps) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(steps)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr together(A&&... parts) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(parts)), ...);
    return spawn(std::move(v));
}

}  // namespace act
}  // namespace eng
