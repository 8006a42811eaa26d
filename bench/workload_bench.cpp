// Runs the standard tween workload on the floor, the engine and tweeny, at 1x and 10x, in
// one process, and prints each frame cost as a ratio to the floor measured in the same run.
// Pin it to one core for figures worth comparing: taskset -c 2 ./workload_bench
// (--check: one short round, only to see that the three agree).
//
// Rounds alternate between the three so a drift in the machine's speed hits all alike;
// each figure is the median over the rounds. The last line of each load checks that all
// three computed the same scene.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "tests/support/allocation_count.h"
#include "workload.h"

// Every heap allocation of the process is counted (allocation_count replaces operator new).
long long workload::allocations_so_far() { return allocation_count::so_far(); }

namespace {

using workload::Runner;
using workload::Workload;

struct Plan {
    int rounds = 7;
    int warmup_frames = 60;
    int frames_at_1x = 300;  // a round: about a second of frames at each load
    int frames_at_10x = 40;
};

struct Figures {
    std::vector<double> round_ns;  // per frame, one per round
    long long frame_allocations = 0;
    double median() const {
        auto v = round_ns;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

double time_frames(Runner& r, int frames, long long& allocations) {
    const long long before = workload::allocations_so_far();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) r.frame();
    const auto end = std::chrono::steady_clock::now();
    allocations += workload::allocations_so_far() - before;
    return std::chrono::duration<double, std::nano>(end - start).count() / frames;
}

// The engine's budget: a steady frame allocates nothing, an action costs at most two
// allocations to build.
constexpr double kMostAllocationsAnAction = 2;

// False when the three disagree or the engine allocates past its budget.
bool run_load(int scale, int frames_per_round, const Plan& plan) {
    const Workload w = Workload::make(scale);
    std::vector<std::unique_ptr<Runner>> runners;
    runners.push_back(workload::make_floor(w));
    runners.push_back(workload::make_engine(w));
    runners.push_back(workload::make_tweeny(w));
    std::vector<Figures> figures(runners.size());

    for (auto& r : runners)
        for (int i = 0; i < plan.warmup_frames; ++i) r->frame();
    for (int round = 0; round < plan.rounds; ++round)
        for (size_t k = 0; k < runners.size(); ++k)
            figures[k].round_ns.push_back(time_frames(*runners[k], frames_per_round, figures[k].frame_allocations));

    const int frames = plan.warmup_frames + plan.rounds * frames_per_round;
    std::printf("standard tween workload %dx: %d nodes, %zu actions, %zu timers; median of %d rounds of %d frames\n",
                scale, w.nodes, w.actions.size(), w.timers.size(), plan.rounds, frames_per_round);
    const double floor_ns = figures[0].median();
    for (size_t k = 0; k < runners.size(); ++k) {
        const Figures& f = figures[k];
        const auto [lo, hi] = std::minmax_element(f.round_ns.begin(), f.round_ns.end());
        std::printf("  %-7s %6.2fx the floor  (%9.1f us a frame, rounds %.1f-%.1f; %5.1f ns an action; "
                    "%.2f allocations an action to build, %.2f a frame)\n",
                    runners[k]->name(), f.median() / floor_ns, f.median() / 1e3, *lo / 1e3, *hi / 1e3,
                    f.median() / double(w.actions.size()),
                    double(runners[k]->action_allocations()) / double(w.actions.size()),
                    double(f.frame_allocations) / (plan.rounds * frames_per_round));
    }
    const workload::Summary first = runners[0]->summary();
    bool agree = true;
    for (auto& r : runners) agree = agree && r->summary().agrees_with(first);
    std::printf("  after %d frames the three %s:\n", frames, agree ? "agree" : "DISAGREE");
    for (auto& r : runners) std::printf("    %-7s %s\n", r->name(), r->summary().describe().c_str());
    const bool within_budget = figures[1].frame_allocations == 0 &&
                               double(runners[1]->action_allocations()) <= kMostAllocationsAnAction * double(w.actions.size());
    if (!within_budget) std::printf("  the engine ALLOCATES past its budget\n");
    return agree && within_budget;
}

}  // namespace

// --check: a short run that only asks whether the three agree and the engine keeps its
// allocation budget (a test runs it).
int main(int argc, char** argv) {
    Plan plan;
    if (argc > 1 && std::string_view(argv[1]) == "--check") plan = {.rounds = 1, .warmup_frames = 0, .frames_at_1x = 400, .frames_at_10x = 10};
    const bool sound_1x = run_load(1, plan.frames_at_1x, plan);
    const bool sound_10x = run_load(10, plan.frames_at_10x, plan);
    return sound_1x && sound_10x ? 0 : 1;
}
