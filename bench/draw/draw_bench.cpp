// Drawing the busiest frame of the whole game at 1920 x 1080 in software, with
// placeholders: the goal is at most 4 ms, a quarter of the 16.7 ms a 60 Hz frame has.
//
// The main run's players play every level once to find the frame with the most nodes to
// draw; a second, identical play stops at that frame and draws it over and over.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "eng/director.h"
#include "eng/host.h"
#include "eng/nodes.h"
#include "player/game_tour.h"
#include "player/player.h"
#include "render/renderer.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kGoalMs = 4;

// Shown nodes that put paint on the screen.
int drawn_nodes() {
    int n = 0;
    for (const eng::Node* node : eng::Host::all_nodes())
        if (eng::Host::is_shown(node) &&
            (dynamic_cast<const eng::Sprite*>(node) || dynamic_cast<const eng::Label*>(node) ||
             dynamic_cast<const eng::ProgressTimer*>(node) || dynamic_cast<const eng::DrawNode*>(node) ||
             dynamic_cast<const eng::ParticleSystem*>(node) || dynamic_cast<const eng::SkeletonNode*>(node)))
            ++n;
    return n;
}

struct Busiest {
    unsigned long long frame = 0;
    int nodes = -1;
    std::string where;
};

// Plays the whole game once; calls at_frame(player) once a frame while a step waits.
template <class Fn>
void play_game(Fn at_frame) {
    eng::Host host;  // 1920 x 1080, no asset folder: placeholders
    Player p(host);
    p.set_progress([&](std::string_view, std::string_view, double) { at_frame(p); });
    TourReport report;
    PlayGame(p, report);
}

Busiest find_busiest() {
    Busiest b;
    play_game([&](Player& p) {
        const int n = drawn_nodes();
        if (n > b.nodes) b = {eng::director().frame_count(), n, p.screen() + ": " + p.step()};
    });
    return b;
}

void BM_DrawBusiestFrame(benchmark::State& state) {
    const Busiest busiest = find_busiest();
    render::Renderer renderer;
    render::Image image;
    double total_ms = 0;
    long long draws = 0;
    bool drawn = false;
    play_game([&](Player&) {
        if (drawn || eng::director().frame_count() != busiest.frame) return;
        drawn = true;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            renderer.draw(eng::director(), {}, image);
            total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++draws;
        }
    });
    if (!drawn) {
        state.SkipWithError("the second play did not reach the busiest frame");
        return;
    }
    const double ms = total_ms / double(draws);
    state.counters["nodes"] = busiest.nodes;
    state.counters["ms_per_draw"] = ms;
    state.counters["share_of_16.7ms_frame_pct"] = 100 * ms / kFrameMs;
    state.SetLabel(busiest.where + (ms <= kGoalMs ? " (within the 4 ms goal)" : " (over the 4 ms goal)"));
}

BENCHMARK(BM_DrawBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
