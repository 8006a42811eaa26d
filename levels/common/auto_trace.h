// Auto-trace path: a scripted list of points that a marker, saw, cutter, glue or chalk tool
// follows by itself once it touches its outline.
#pragma once

#include <vector>

#include "eng/action.h"

namespace kit {

struct TracePoint {
    eng::Vec2 to{};
    double seconds = 0;
};

struct TracePath {
    eng::Vec2 start{};                 // the tool is put here first
    std::vector<TracePoint> points{};  // then moves through these in turn
    double jump_seconds = 0;         // > 0: reach the start by a jump instead of at once
    float jump_height = 0;
};

// The path as one step: place at (or jump to) the start, then the moves.
eng::Action trace_path(const TracePath& path);
// Seconds the path takes, the jump included.
double trace_seconds(const TracePath& path);

}  // namespace kit
