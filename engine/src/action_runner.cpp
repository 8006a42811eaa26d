// The actions phase of a frame: every running action steps once, in start order.
#include <algorithm>

#include "scene_state.h"

namespace eng {

void run_actions(Director::Impl& impl, double dt, uint64_t cutoff) {
    // By index and up to the size at the start: closures may start more actions.
    const size_t count = impl.actions.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<ActionSlot> slot = impl.actions[i];  // the action outlives its own step
        if (slot->dead || slot->serial >= cutoff || !slot->node->is_running()) continue;
        slot->action->step(dt);
        if (!slot->dead && slot->action->is_done()) {
            slot->dead = true;
            std::erase(slot->node->internals().actions, slot);
            slot->node = nullptr;
        }
    }
}

void Director::Impl::drop_dead() {
    std::erase_if(actions, [](const auto& s) { return s->dead; });
    std::erase_if(timers, [](const auto& s) { return s->dead; });
    std::erase_if(listeners, [](const auto& s) { return s->dead; });
}

}  // namespace eng
