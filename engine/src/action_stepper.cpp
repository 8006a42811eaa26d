// Chains and instants: sequence, spawn, repeat and ease over the ops of one record.
#include <algorithm>

#include "action_stepper.h"

namespace eng {

void Stepper::start_action() {
    const uint32_t root = record().first_op;
    start(root);
    record().leg = find_leg(root);
}

bool Stepper::step_action(double dt) {
    const uint32_t root = record().first_op;
    if (const uint32_t leg = record().leg; leg != ActionRecord::kNoLeg) {
        // Most frames end no leg: the sequences and repeats above it would only pass the
        // time down and back, so the leg steps alone, with the same arithmetic.
        ActionOp& o = op(root + leg);
        const double elapsed = o.elapsed + dt;
        if (elapsed < o.seconds - kTimeEpsilon) {
            o.elapsed = elapsed;
            update(root + leg, elapsed / o.seconds);
            return false;
        }
    }
    step(root, dt);
    if (record().dead()) return false;
    if (op(root).done) return true;
    record().leg = find_leg(root);
    return false;
}

uint32_t Stepper::find_leg(size_t root) {
    size_t i = root;
    for (;;) {
        const ActionOp& o = op(i);
        if (o.done) return ActionRecord::kNoLeg;
        if (o.kind == OpKind::Sequence) {
            if (o.part >= o.span) return ActionRecord::kNoLeg;
            i += o.part;
        } else if (o.kind == OpKind::Repeat) {
            i += 1;
        } else {
            return is_timed(o.kind) ? uint32_t(i - root) : ActionRecord::kNoLeg;
        }
    }
}

void Stepper::start(size_t i) {
    ActionOp& o = op(i);
    o.done = false;
    o.elapsed = 0;
    switch (o.kind) {
        case OpKind::Sequence:
            o.part = 1;  // the first part follows its chain
            if (o.span > 1) start(i + 1);
            return;
        case OpKind::Spawn:
            for (size_t c = i + 1, end = i + o.span; c < end; c += op(c).span) start(c);
            return;
        case OpKind::Repeat:
            o.s.count = 0;
            o.done = o.span == 1 || o.p.times == 0;
            if (!o.done) start(i + 1);
            return;
        case OpKind::Ease: start(i + 1); return;
        default:
            if (is_timed(o.kind)) start_leg(&o, target_);
            return;
    }
}

double Stepper::step(size_t i, double dt) {
    if (op(i).done) return dt;
    switch (op(i).kind) {
        case OpKind::Sequence: {
            // Steps in turn; time left over when one ends goes to the next in the same frame.
            const size_t span = op(i).span;
            double left = dt;
            while (op(i).part < span) {
                const size_t current = i + op(i).part;
                left = step(current, left);
                if (halted()) return 0;  // a closure stopped us: touch nothing more
                if (!op(current).done) return 0;
                op(i).part += op(current).span;
                if (op(i).part < span) start(i + op(i).part);
            }
            op(i).done = true;
            return left;
        }
        case OpKind::Spawn: {
            // Parts together; done when the longest is.
            bool all_done = true;
            double left = dt;
            for (size_t c = i + 1, end = i + op(i).span; c < end; c += op(c).span) {
                if (op(c).done) continue;
                const double part_left = step(c, dt);
                if (halted()) return 0;
                if (op(c).done)
                    left = std::min(left, part_left);
                else
                    all_done = false;
            }
            if (!all_done) return 0;
            op(i).done = true;
            return left;
        }
        case OpKind::Repeat: {
            double left = dt;
            for (;;) {
                const double before = left;
                left = step(i + 1, left);
                if (halted()) return 0;
                if (!op(i + 1).done) return 0;
                if (++op(i).s.count >= op(i).p.times) {
                    op(i).done = true;
                    return left;
                }
                start(i + 1);
                // A round that took no time runs once a frame, never in an endless loop.
                if (left <= kTimeEpsilon || left >= before) return 0;
            }
        }
        default:
            if (is_timed(op(i).kind)) return step_timed(i, dt);
            op(i).done = true;
            if (!halted()) execute(i);
            return dt;
    }
}

double Stepper::step_timed(size_t i, double dt) {
    ActionOp& o = op(i);
    o.elapsed += dt;
    if (o.elapsed >= o.seconds - kTimeEpsilon) {
        o.done = true;
        const double left = o.elapsed - o.seconds;
        update(i, 1.0);
        return left > 0 ? left : 0;
    }
    update(i, o.elapsed / o.seconds);
    return 0;
}

void Stepper::update(size_t i, double t) {
    ActionOp& o = op(i);
    if (o.kind == OpKind::Ease) {
        update(i + 1, ease({o.ease, o.period}, float(t)));
        return;
    }
    update_leg(&o, target_, o.eased ? double(ease({o.ease, o.period}, float(t))) : t, impl_);
}

void Stepper::execute(size_t i) {
    const ActionOp& o = op(i);
    switch (o.kind) {
        case OpKind::Call: {
            // The slot stays put while the closure runs, whatever it starts or stops.
            const std::function<void()>& fn = impl_.calls[o.slot];
            if (fn) fn();
            return;
        }
        case OpKind::Show: target_.set_visible(true); return;
        case OpKind::Hide: target_.set_visible(false); return;
        // The node waits in the director's graveyard until the frame's end.
        case OpKind::RemoveSelf: target_.remove_from_parent(); return;
        case OpKind::Place: target_.set_position(Vec2{o.p.v.x, o.p.v.y}); return;
        default: return;
    }
}

}  // namespace eng
