// Running actions: a node's run/stop calls, the actions phase of a frame (every running
// action steps once, in start order) and the sweep of ended ones after the frame.
#include <algorithm>

#include "action_stepper.h"
#include "eng/log.h"

namespace eng {

namespace {

// A free slot of `slots` (or a new one) holding `value`.
template <class T>
uint32_t take_slot(std::deque<T>& slots, std::vector<uint32_t>& free, T&& value) {
    if (free.empty()) {
        slots.push_back(std::move(value));
        return uint32_t(slots.size() - 1);
    }
    const uint32_t k = free.back();
    free.pop_back();
    slots[k] = std::move(value);
    return k;
}

// Copies the recipe into the arena; its closures and pictures move into their slots.
uint32_t place_ops(Director::Impl& impl, Action& action) {
    const auto first = uint32_t(impl.ops.size());
    const OpList& ops = Action::Parts::ops(action);
    impl.ops.insert(impl.ops.end(), ops.begin(), ops.end());
    for (size_t i = first; i < impl.ops.size(); ++i) {
        ActionOp& op = impl.ops[i];
        if (op.kind == OpKind::Call)
            op.slot = take_slot(impl.calls, impl.free_calls, std::move(Action::Parts::calls(action)[op.slot]));
        else if (op.kind == OpKind::Animate)
            op.slot = take_slot(impl.pictures, impl.free_pictures,
                                std::move(Action::Parts::pictures(action)[op.slot]));
    }
    return first;
}

// The record started as `serial`, or null once it is swept.
ActionRecord* find_record(Director::Impl& impl, uint64_t serial) {
    auto it = std::lower_bound(impl.actions.begin(), impl.actions.end(), serial,
                               [](const ActionRecord& r, uint64_t s) { return r.serial < s; });
    return it != impl.actions.end() && it->serial == serial ? &*it : nullptr;
}

constexpr size_t kLookAhead = 24;

// Always inlined: GCC finds a function that only prefetches free of effects and deletes
// each call to it, prefetches and all.
[[gnu::always_inline]] inline void prefetch(const Director::Impl& impl, const ActionRecord& r) {
    if (r.dead()) return;
    r.node->prefetch_for_step();
    __builtin_prefetch(&impl.ops[r.first_op + (r.leg == ActionRecord::kNoLeg ? 0 : r.leg)]);
}

}  // namespace

void retire(ActionRecord& record) {
    if (record.dead()) return;
    ++retired_slots();
    --record.node->internals().running_actions;
    record.node = nullptr;
}

void RunningAction::set_tag(int tag) const {
    if (serial_ == 0) return;
    ActionRecord* r = find_record(Director::instance().impl(), serial_);
    if (r && !r->dead() && r->node == node_) r->tag = tag;
}

RunningAction Node::run_action(Action action) {
    if (!action) {
        log::warn("Node", "run_action: empty action ignored");
        return {};
    }
    Director::Impl& impl = Director::instance().impl();
    ActionRecord record;
    record.node = this;
    record.serial = impl.take_serial();
    record.tag = action.tag();
    record.op_count = uint32_t(action.ops().size());
    record.first_op = place_ops(impl, action);
    impl.actions.push_back(record);
    ++internals_->running_actions;
    Stepper(impl, impl.actions.size() - 1, *this).start_action();
    return {this, record.serial};
}

void Node::stop_all_actions() {
    if (internals_->running_actions == 0) return;
    for (ActionRecord& r : Director::instance().impl().actions)
        if (!r.dead() && r.node == this) retire(r);
    internals_->running_actions = 0;  // also for records a reset director dropped
}

void Node::stop_action(RunningAction action) {
    if (action.node() != this) return;
    if (ActionRecord* r = find_record(Director::instance().impl(), action.serial()); r && r->node == this) retire(*r);
}

void Node::stop_action_by_tag(int tag) {
    if (internals_->running_actions == 0) return;
    for (ActionRecord& r : Director::instance().impl().actions)
        if (!r.dead() && r.node == this && r.tag == tag) return retire(r);  // the first started
}

size_t Node::running_action_count() const { return internals_->running_actions; }

void clear_tree_actions(Node& root) {
    // One pass over the records, not one per node: a whole scene goes at once.
    auto busy = [](const Node& n, auto& self) -> bool {
        if (n.internals().running_actions > 0) return true;
        return std::any_of(n.children().begin(), n.children().end(), [&](const auto& c) { return self(*c, self); });
    };
    if (!busy(root, busy)) return;
    for (ActionRecord& r : Director::instance().impl().actions) {
        if (r.dead()) continue;
        for (const Node* n = r.node; n != nullptr; n = n->parent())
            if (n == &root) {
                retire(r);
                break;
            }
    }
}

void run_actions(Director::Impl& impl, double dt, uint64_t cutoff) {
    // By index and up to the size at the start: closures may start more actions. Records
    // are in start order, so those this frame's timers started are the last ones.
    size_t count = impl.actions.size();
    while (count > 0 && impl.actions[count - 1].serial >= cutoff) --count;
    for (size_t i = 0; i < count; ++i) {
        // A large scene outgrows the cache: ask for the legs and nodes ahead of time.
        if (i + kLookAhead < count) prefetch(impl, impl.actions[i + kLookAhead]);
        // The list drops records only after the frame, so a record outlives its own step
        // whatever the closures stop or remove.
        const ActionRecord& r = impl.actions[i];
        if (r.dead() || !r.node->is_running()) continue;
        if (Stepper(impl, i, *r.node).step_action(dt)) retire(impl.actions[i]);
    }
}

size_t& retired_slots() {
    static size_t count = 0;
    return count;
}

void Director::Impl::drop_dead() {
    // A frame in which nothing stopped sweeps nothing.
    if (retired_slots() == 0) return;
    retired_slots() = 0;

    // Closures of ended actions go last: what they hold may free nodes, which stop
    // their own actions in these lists.
    std::vector<std::function<void()>> closures;
    uint32_t kept = 0;
    size_t out = 0;
    for (size_t i = 0; i < actions.size(); ++i) {
        ActionRecord r = actions[i];
        if (r.dead()) {
            for (uint32_t k = r.first_op; k < r.first_op + r.op_count; ++k) {
                const ActionOp& op = ops[k];
                if (op.kind == OpKind::Call) {
                    closures.push_back(std::move(calls[op.slot]));
                    calls[op.slot] = nullptr;
                    free_calls.push_back(op.slot);
                } else if (op.kind == OpKind::Animate) {
                    pictures[op.slot].clear();
                    free_pictures.push_back(op.slot);
                }
            }
            continue;
        }
        // Records and their ops keep their order: both only move down.
        if (r.first_op != kept) std::copy(ops.begin() + r.first_op, ops.begin() + r.first_op + r.op_count, ops.begin() + kept);
        r.first_op = kept;
        kept += r.op_count;
        actions[out++] = r;
    }
    actions.resize(out);
    ops.resize(kept);
    closures.clear();

    std::erase_if(timers, [](const auto& s) { return s->dead; });
    std::erase_if(listeners, [](const auto& s) { return s->dead; });
}

void Director::Impl::end_actions() {
    for (ActionRecord& r : actions) retire(r);
    while (!calls.empty()) {
        auto closures = std::move(calls);
        calls.clear();
    }
}

}  // namespace eng
