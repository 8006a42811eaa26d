// The timers phase of a frame: per-node timers fire in the order they were scheduled.
#include <algorithm>

#include "action_stepper.h"
#include "scene_state.h"

namespace eng {

void run_timers(Director::Impl& impl, double dt, uint64_t cutoff) {
    // By index and up to the size at the start: callbacks may schedule more.
    const size_t count = impl.timers.size();
    for (size_t i = 0; i < count; ++i) {
        // The list drops slots only after the frame: the slot outlives its callback.
        TimerSlot* slot = impl.timers[i].get();
        if (slot->dead || slot->serial >= cutoff || !slot->node->is_running()) continue;
        slot->elapsed += dt;
        while (!slot->dead) {
            const double due = slot->fired_once ? slot->interval : slot->first_due;
            if (slot->elapsed < due - kTimeEpsilon) break;
            // Keep the remainder so long repeats keep their timing.
            slot->elapsed = std::max(0.0, slot->elapsed - due);
            slot->fired_once = true;
            const bool last = !slot->forever && --slot->calls_left == 0;
            if (last) {
                // Gone before the call, so the callback may schedule the same key anew.
                std::erase_if(slot->node->internals().timers, [slot](const auto& s) { return s.get() == slot; });
                retire(*slot);
            }
            slot->fn(float(due));
            if (due <= kTimeEpsilon) break;  // an interval of 0 fires once a frame
        }
    }
}

}  // namespace eng
