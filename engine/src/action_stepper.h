// Private: how running actions step. The ops of one record are walked in tree order by
// index, never by reference held across a step, as a closure may start actions and so
// move the arena.
#pragma once

#include <algorithm>
#include <iterator>

#include "eng/action.h"
#include "eng/log.h"
#include "scene_state.h"

namespace eng {

// Slack when comparing action time, so 30 frames of 1/60 s finish a 0.5 s action on
// frame 30 and not one frame later, also when the duration came as a float (0.1f is
// 0.10000000149 s).
inline constexpr double kTimeEpsilon = 1e-6;

// The point t of the way from `from` to `to` (t in 0..1), in double precision so float
// values land exactly at both ends.
inline double lerp(double from, double to, double t) { return from + (to - from) * t; }

// A recipe's insides, for the builders and the director's arena.
struct Action::Parts {
    static OpList& ops(Action& a) { return a.ops_; }
    static std::vector<std::function<void()>>& calls(Action& a) { return a.calls_; }
    static std::vector<std::vector<std::string>>& pictures(Action& a) { return a.pictures_; }

    static Action of(const ActionOp& op) {
        Action a;
        a.ops_.push_back(op);
        return a;
    }

    // Puts `part`'s ops at `at` in `into`, its closures and pictures after `into`'s own.
    static void splice(Action& into, size_t at, Action&& part) {
        const auto call_base = uint32_t(into.calls_.size());
        const auto picture_base = uint32_t(into.pictures_.size());
        for (ActionOp& op : part.ops_) {
            if (op.kind == OpKind::Call) op.slot += call_base;
            if (op.kind == OpKind::Animate) op.slot += picture_base;
        }
        into.ops_.insert(at, part.ops_.begin(), part.ops_.end());
        std::move(part.calls_.begin(), part.calls_.end(), std::back_inserter(into.calls_));
        std::move(part.pictures_.begin(), part.pictures_.end(), std::back_inserter(into.pictures_));
    }

    // `inner` under a new chain op at its head (an inner chain already at its longest
    // is logged and left as it is).
    static Action wrap(const ActionOp& head, Action&& inner) {
        if (inner.ops_.size() + 1 > ActionOp::kMostInAChain) {
            log::warn("Action", "a chain of more than 65535 steps cannot be wrapped again; left as it is");
            return std::move(inner);
        }
        Action out = of(head);
        out.ops_[0].span = uint16_t(1 + inner.ops_.size());
        splice(out, 1, std::move(inner));
        return out;
    }
};

// Steps the ops of one record; `record` is its index in the director's list.
class Stepper {
public:
    Stepper(Director::Impl& impl, size_t record, Node& target) : impl_(impl), record_(record), target_(target) {}

    // Starts the record's action.
    void start_action();
    // One frame of the record's action; true when it ended.
    bool step_action(double dt);

    // Takes start values from the target; also called again by repeats.
    void start(size_t i);
    // Advances by dt seconds; returns the time left over after finishing (0 if not done).
    double step(size_t i, double dt);

private:
    ActionRecord& record() { return impl_.actions[record_]; }
    // The leg a chain of sequences and repeats is in now, from the root, or kNoLeg.
    uint32_t find_leg(size_t root);
    ActionOp& op(size_t i) { return impl_.ops[i]; }
    // True once the action was stopped from outside while it ran (its node stopped it or
    // went away): chains test it after each inner step and end at once.
    bool halted() const { return impl_.actions[record_].dead(); }
    double step_timed(size_t i, double dt);
    // The timed op's progress t, through its ease (and the eases inside it).
    void update(size_t i, double t);
    void execute(size_t i);

    Director::Impl& impl_;
    size_t record_;
    Node& target_;
};

// The legs: what each takes from the node at its start and sets at progress t. `leg`
// points into the arena: a jump_to's data op follows it.
void start_leg(ActionOp* leg, Node& target);
void update_leg(ActionOp* leg, Node& target, double t, const Director::Impl& impl);

}  // namespace eng
