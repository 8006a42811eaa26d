// Building recipes: legs, instants and the chains that hold them.
#include <algorithm>
#include <utility>

#include "action_stepper.h"
#include "eng/log.h"

namespace eng {

// Actions are built here as flat lists of ops in which a parent comes directly before its
// children. An op's span counts itself and all that lies below it, so adding the span to an index
// gives the next sibling. The builders make small lists, chains splice those in behind a head op,
// and durations are found by walking the spans. The list stays in a fixed array while it fits and
// moves to the heap when it outgrows that, so the inserted range must not point into the list
// itself.
void OpList::insert(size_t at, const ActionOp* first, const ActionOp* last) {
    const size_t count = size_t(last - first);
    if (count == 0) return;
    if (size_ + count <= kInPlace) {
        // The old and new places overlap, so the tail is copied from its end; a forward copy would
        // overwrite ops not yet moved. With 3 ops and 2 inserted at index 1, ops 1 and 2 go to 3
        // and 4.
        std::copy_backward(here_.begin() + ptrdiff_t(at), here_.begin() + ptrdiff_t(size_),
                           here_.begin() + ptrdiff_t(size_ + count));
        std::copy(first, last, here_.begin() + ptrdiff_t(at));
    } else {
        // The first insert past the fixed array takes the existing ops along. size_ must still be
        // the old count here, which is why it grows last.
        if (!spilled()) heap_.assign(here_.begin(), here_.begin() + ptrdiff_t(size_));
        heap_.insert(heap_.begin() + ptrdiff_t(at), first, last);
    }
    size_ += count;
}

namespace {

// Works out the length of the subtree at index i. Take a sequence of a 1 s delay and a spawn of 2
// s and 3 s legs: the sequence has span 5, the delay sits at 1 and the spawn at 2 with span 3. The
// loop visits 1 and 2, then stops at 5, giving 1 + 3 = 4 s.
double duration_at(const ActionOp* ops, size_t i) {
    const ActionOp& op = ops[i];
    switch (op.kind) {
        case OpKind::Sequence: {
            double sum = 0;
            for (size_t c = i + 1; c < i + op.span; c += ops[c].span) sum += duration_at(ops, c);
            return sum;
        }
        case OpKind::Spawn: {
            double longest = 0;
            for (size_t c = i + 1; c < i + op.span; c += ops[c].span) longest = std::max(longest, duration_at(ops, c));
            return longest;
        }
        // A span of 1 means there is nothing to repeat. An endless repeat has no case of its own:
        // the inner length is multiplied by the kRepeatForever count.
        case OpKind::Repeat: return op.span > 1 ? duration_at(ops, i + 1) * double(op.p.times) : 0;
        default: return is_timed(op.kind) ? op.seconds : 0;
    }
}

ActionOp leg(OpKind kind, double seconds) {
    ActionOp op;
    op.kind = kind;
    // The comparison is false for NaN as well, so negative and NaN lengths both become 0.
    op.seconds = seconds > 0 ? seconds : 0;
    return op;
}

Action motion(OpKind kind, double seconds, Vec2 v) {
    ActionOp op = leg(kind, seconds);
    op.p.v = {v.x, v.y};
    return Action::Parts::of(op);
}

// A jump_to keeps the change it works out at its start in a data op after it.
Action jump(OpKind kind, double seconds, Vec2 v, float height, int jumps) {
    ActionOp op = leg(kind, seconds);
    op.p.v = {v.x, v.y};
    op.height = height;
    // Clamped before narrowing, because a plain cast would turn 65536 jumps into 0.
    op.jumps = uint16_t(std::clamp(jumps, 0, 65535));
    if (kind != OpKind::JumpTo) return Action::Parts::of(op);
    // Span 2 makes a walk over siblings step past the data op pushed below, so it is never taken
    // for a step of the chain.
    op.span = 2;
    ActionOp data;
    data.kind = OpKind::Data;
    Action a = Action::Parts::of(op);
    Action::Parts::ops(a).push_back(data);
    return a;
}

Action instant(OpKind kind) {
    ActionOp op;
    op.kind = kind;
    return Action::Parts::of(op);
}

}  // namespace

double Action::duration() const { return ops_.empty() ? 0 : duration_at(ops_.data(), 0); }

namespace act {

Action move_to(double seconds, Vec2 to) { return motion(OpKind::MoveTo, seconds, to); }
Action move_by(double seconds, Vec2 delta) { return motion(OpKind::MoveBy, seconds, delta); }
Action jump_to(double seconds, Vec2 to, float height, int jumps) {
    return jump(OpKind::JumpTo, seconds, to, height, jumps);
}
Action jump_by(double seconds, Vec2 delta, float height, int jumps) {
    return jump(OpKind::JumpBy, seconds, delta, height, jumps);
}
Action scale_to(double seconds, float s) { return motion(OpKind::ScaleTo, seconds, {s, s}); }
Action scale_to(double seconds, float sx, float sy) { return motion(OpKind::ScaleTo, seconds, {sx, sy}); }
Action scale_by(double seconds, float s) { return motion(OpKind::ScaleBy, seconds, {s, s}); }
Action scale_by(double seconds, float sx, float sy) { return motion(OpKind::ScaleBy, seconds, {sx, sy}); }
Action place(Vec2 at) {
    Action a = instant(OpKind::Place);
    Action::Parts::ops(a)[0].p.v = {at.x, at.y};
    return a;
}

Action rotate_to(double seconds, float degrees) {
    ActionOp op = leg(OpKind::RotateTo, seconds);
    op.p.degrees = degrees;
    return Action::Parts::of(op);
}
Action rotate_by(double seconds, float degrees) {
    ActionOp op = leg(OpKind::RotateBy, seconds);
    op.p.degrees = degrees;
    return Action::Parts::of(op);
}

Action fade_to(double seconds, uint8_t opacity) {
    ActionOp op = leg(OpKind::FadeTo, seconds);
    op.p.opacity = opacity;
    return Action::Parts::of(op);
}
Action fade_in(double seconds) { return fade_to(seconds, 255); }
Action fade_out(double seconds) { return fade_to(seconds, 0); }
Action tint_to(double seconds, Color3B color) {
    ActionOp op = leg(OpKind::TintTo, seconds);
    op.p.color = {color.r, color.g, color.b};
    return Action::Parts::of(op);
}

Action progress_to(double seconds, float percent) {
    ActionOp op = leg(OpKind::ProgressTo, seconds);
    op.p.progress = {0, percent};
    return Action::Parts::of(op);
}
Action progress_from_to(double seconds, float from, float to) {
    ActionOp op = leg(OpKind::ProgressFromTo, seconds);
    op.p.progress = {from, to};
    return Action::Parts::of(op);
}

Action animate(std::vector<std::string> pictures, double delay_per_frame) {
    // The delay is per picture, so 4 pictures at 0.1 s last 0.4 s. The count has to be read before
    // the list is moved away on the next line.
    Action a = Action::Parts::of(leg(OpKind::Animate, delay_per_frame * double(pictures.size())));
    Action::Parts::pictures(a).push_back(std::move(pictures));
    return a;
}

Action delay(double seconds) { return Action::Parts::of(leg(OpKind::Delay, seconds)); }

Action call(std::function<void()> fn) {
    Action a = instant(OpKind::Call);
    Action::Parts::calls(a).push_back(std::move(fn));
    return a;
}
Action show() { return instant(OpKind::Show); }
Action hide() { return instant(OpKind::Hide); }
Action remove_self() { return instant(OpKind::RemoveSelf); }

Action begin_chain(OpKind kind) {
    ActionOp head;
    head.kind = kind;
    return Action::Parts::of(head);
}

void add_part(Action& chain, Action part) {
    if (!part) return;  // an empty part is left out
    // Read before the part is moved into the chain.
    const size_t added = part.ops().size();
    // The limit keeps the head's span within its 16 bits. A part that would pass it is dropped
    // whole, leaving the chain as it was.
    if (chain.ops().size() + added > ActionOp::kMostInAChain) {
        log::warn("Action", "a chain of more than 65535 steps: the rest is left out");
        return;
    }
    Action::Parts::splice(chain, chain.ops().size(), std::move(part));
    // Appending changes the length, so the head's span is renewed after each part. It includes the
    // head: three single-op parts give 4.
    Action::Parts::ops(chain)[0].span = uint16_t(chain.ops().size());
}

Action sequence(std::vector<Action> steps) {
    Action chain = begin_chain(OpKind::Sequence);
    for (Action& s : steps) add_part(chain, std::move(s));
    return chain;
}

Action spawn(std::vector<Action> parts) {
    Action chain = begin_chain(OpKind::Spawn);
    for (Action& p : parts) add_part(chain, std::move(p));
    return chain;
}

Action repeat(Action inner, long long times) {
    ActionOp head;
    head.kind = OpKind::Repeat;
    // Any negative count means forever, while 0 stays 0 and gives a duration of 0.
    head.p.times = times < 0 ? kRepeatForever : static_cast<unsigned long long>(times);
    return Action::Parts::wrap(head, std::move(inner));
}

Action repeat_forever(Action inner) { return repeat(std::move(inner), -1); }

Action eased(EaseCurve curve, Action inner) {
    // An empty inner action has no root op to read, so a delay of zero length takes its place.
    if (!inner) return act::delay(0);
    inner.set_tag(-1);  // the ease is a new action: a tag on its inner one is not its own
    ActionOp& root = Action::Parts::ops(inner)[0];
    if (!is_timed(root.kind)) {
        log::warn("Action", "an ease wraps a chain, not a timed action; it runs uneased");
        return inner;
    }
    // A leg has room for one curve. A second ease on it, or an ease on an Ease op, goes into a new
    // op around it, so the curves nest and the first one is kept.
    if (root.kind != OpKind::Ease && !root.eased) {
        // The common case: the leg itself carries its ease.
        root.eased = true;
        root.ease = curve.kind;
        root.period = curve.period;
        return inner;
    }
    ActionOp head;
    head.kind = OpKind::Ease;
    head.ease = curve.kind;
    head.period = curve.period;
    // duration_at does not look inside an Ease, so the op carries the inner length itself. It is
    // copied before inner is moved, since root refers into it.
    head.seconds = root.seconds;
    return Action::Parts::wrap(head, std::move(inner));
}

}  // namespace act
}  // namespace eng
