/*
 * Turns a trace path into one action sequence and adds up its running time under the same jump
 * test.
 */
#include "levels/common/auto_trace.h"

namespace kit {

using namespace eng;

Action trace_path(const TracePath& path) {
    std::vector<Action> steps;
    if (path.jump_seconds > 0)
        steps.push_back(act::jump_to(path.jump_seconds, path.start, path.jump_height, 1));
    else
        steps.push_back(act::place(path.start));
    for (const TracePoint& p : path.points) steps.push_back(act::move_to(p.seconds, p.to));
    return act::sequence(std::move(steps));
}

double trace_seconds(const TracePath& path) {
    // A zero or negative jump time adds nothing; a 0.5 second jump with moves of 1 and 2 gives
    // 3.5.
    double total = path.jump_seconds > 0 ? path.jump_seconds : 0;
    for (const TracePoint& p : path.points) total += p.seconds;
    return total;
}

}  // namespace kit
