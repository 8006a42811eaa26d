// Rub step: each touch move over an open target changes its opacity by a fixed step until
// a threshold; a step that uses the meter also adds a fixed amount to it.
#pragma once

#include <cstdint>

#include "eng/node.h"
#include "levels/common/meter.h"

namespace kit {

struct RubStep {
    int opacity_step = -2;     // per move; negative washes away, positive fills in
    int done_at = 10;          // done once the opacity reaches this (<= for a negative step, >= else)
    uint8_t done_opacity = 0;  // set when done
    double meter_step = 0;     // added to the meter per move; 0: none
};

enum class RubResult { Closed, Rubbed, Done };

// Is the target still open to rubbing? (opacity strictly above done_at for a negative
// step, strictly below it for a positive one)
bool is_rub_open(const eng::Node* target, const RubStep& rub);

// One move over `target`: nothing if it is closed; else the opacity step (kept within
// 0..255) and the meter step, and on reaching the threshold the done opacity.
RubResult rub_once(eng::Node* target, const RubStep& rub, const HalfDialMeter* meter = nullptr);

}  // namespace kit
