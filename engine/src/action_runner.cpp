// The actions phase of a frame: every running action steps once, in start order.
#include <algorithm>

#include "scene_state.h"

namespace eng {

void run_actions(Director::Impl& impl, double dt, uint64_t cutoff) {
    // By index and up to the size at the start: closures may start more actions.
    const size_t count = impl.actions.size();
    for (size_t i = 0; i < count; ++i) {
        // A large scene outgrows the cache: ask for the next slots, their actions and
        // nodes ahead of time.
        if (i + 8 < count) __builtin_prefetch(impl.actions[i + 8].get());
        if (i + 4 < count) {
            const ActionSlot* ahead = impl.actions[i + 4].get();
            __builtin_prefetch(ahead->action.get());
            __builtin_prefetch(ahead->node);
        }
        // The list drops slots only after the frame, so the slot and its action outlive
        // their own step whatever the closures stop or remove.
        ActionSlot* slot = impl.actions[i].get();
        if (slot->dead || slot->serial >= cutoff || !slot->node->is_running()) continue;
        slot->action->step(dt);
        if (!slot->dead && slot->action->is_done()) {
            std::erase_if(slot->node->internals().actions, [slot](const auto& s) { return s.get() == slot; });
            retire(*slot);
        }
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
    std::erase_if(actions, [](const auto& s) { return s->dead; });
    std::erase_if(timers, [](const auto& s) { return s->dead; });
    std::erase_if(listeners, [](const auto& s) { return s->dead; });
}

}  // namespace eng
