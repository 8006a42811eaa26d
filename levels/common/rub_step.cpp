/*
 * Applies one touch move to a target, whose opacity is itself the progress, and reports how far it
 * got.
 */
#include "levels/common/rub_step.h"

#include <algorithm>

namespace kit {

bool is_rub_open(const eng::Node* target, const RubStep& rub) {
    int o = target->opacity();
    return rub.opacity_step < 0 ? o > rub.done_at : o < rub.done_at;
}

RubResult rub_once(eng::Node* target, const RubStep& rub, const HalfDialMeter* meter) {
    if (target == nullptr || !is_rub_open(target, rub)) return RubResult::Closed;
    // Worked out as int because a byte would wrap: 1 minus 2 gives 0 here, not 255.
    int o = std::clamp(static_cast<int>(target->opacity()) + rub.opacity_step, 0, 255);
    target->set_opacity(static_cast<uint8_t>(o));
    if (meter != nullptr && rub.meter_step != 0) meter->add(rub.meter_step);
    bool done = rub.opacity_step < 0 ? o <= rub.done_at : o >= rub.done_at;
    if (!done) return RubResult::Rubbed;
    // By default 12 drops to 10, counts as done and jumps to 0.
    target->set_opacity(rub.done_opacity);
    return RubResult::Done;
}

}  // namespace kit
