// Timer nodes: a bare delay run on a node serves as a one-shot timer and as a busy test.
#pragma once

#include <functional>

#include "eng/action.h"
#include "eng/node.h"

namespace kit {

// Runs fn once on `timer` after `seconds`; the call dies with the node.
inline void after(eng::Node* timer, double seconds, std::function<void()> fn) {
    timer->run_action(eng::act::seq(eng::act::delay(seconds), eng::act::call(std::move(fn))));
}

// A timer node counts as busy while it runs any action.
inline bool is_busy(const eng::Node* timer) { return timer->has_running_actions(); }

// Makes the node busy for `seconds` (a cooldown or a lock) without doing anything at the end.
inline void hold_busy(eng::Node* timer, double seconds) { timer->run_action(eng::act::delay(seconds)); }

}  // namespace kit
