// Runs the standard tween workload on the floor, the engine and tweeny, at 1x and 10x, in
// one process, and prints each frame cost as a ratio to the floor measured in the same run.
// Pin it to one core for figures worth comparing: taskset -c 2 ./workload_bench
//
// Rounds alternate between the three so a drift in the machine's speed hits all alike;
// each figure is the median over the rounds. The last line of each load checks that all
// three computed the same scene.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "workload.h"

namespace {

std::atomic<long long> g_allocations{0};

}  // namespace

// Every heap allocation of the process is counted.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

long long workload::allocations_so_far() { return g_allocations.load(std::memory_order_relaxed); }

namespace {

using workload::Runner;
using workload::Workload;

constexpr int kRounds = 7;
constexpr int kWarmupFrames = 60;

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

void run_load(int scale, int frames_per_round) {
    const Workload w = Workload::make(scale);
    std::vector<std::unique_ptr<Runner>> runners;
    runners.push_back(workload::make_floor(w));
    runners.push_back(workload::make_engine(w));
    runners.push_back(workload::make_tweeny(w));
    std::vector<Figures> figures(runners.size());

    for (auto& r : runners)
        for (int i = 0; i < kWarmupFrames; ++i) r->frame();
    for (int round = 0; round < kRounds; ++round)
        for (size_t k = 0; k < runners.size(); ++k)
            figures[k].round_ns.push_back(time_frames(*runners[k], frames_per_round, figures[k].frame_allocations));

    const int frames = kWarmupFrames + kRounds * frames_per_round;
    std::printf("standard tween workload %dx: %d nodes, %zu actions, %zu timers; median of %d rounds of %d frames\n",
                scale, w.nodes, w.actions.size(), w.timers.size(), kRounds, frames_per_round);
    const double floor_ns = figures[0].median();
    for (size_t k = 0; k < runners.size(); ++k) {
        const Figures& f = figures[k];
        const auto [lo, hi] = std::minmax_element(f.round_ns.begin(), f.round_ns.end());
        std::printf("  %-7s %6.2fx the floor  (%9.1f us a frame, rounds %.1f-%.1f; %5.1f ns an action; "
                    "%.2f allocations an action to build, %.2f a frame)\n",
                    runners[k]->name(), f.median() / floor_ns, f.median() / 1e3, *lo / 1e3, *hi / 1e3,
                    f.median() / double(w.actions.size()),
                    double(runners[k]->action_allocations()) / double(w.actions.size()),
                    double(f.frame_allocations) / (kRounds * frames_per_round));
    }
    const workload::Summary first = runners[0]->summary();
    bool agree = true;
    for (auto& r : runners) agree = agree && r->summary().agrees_with(first);
    std::printf("  after %d frames the three %s:\n", frames, agree ? "agree" : "DISAGREE");
    for (auto& r : runners) std::printf("    %-7s %s\n", r->name(), r->summary().describe().c_str());
    if (!agree) std::exit(1);
}

}  // namespace

int main() {
    // About a second of frames per round at each load.
    constexpr int kFramesAt1x = 300;
    constexpr int kFramesAt10x = 40;
    run_load(1, kFramesAt1x);
    run_load(10, kFramesAt10x);
    return 0;
}
