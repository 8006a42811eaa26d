// One frame step of a busy scene: nodes running looping actions and timers.
//
// The base load is 2,000 nodes, 5,000 actions and 200 timers; the argument multiplies
// it. "per_node" is the frame's time divided by the node count: flat across loads
// means the frame grows linearly.
#include <benchmark/benchmark.h>

#include <memory>

#include "eng/action.h"
#include "eng/host.h"
#include "eng/sprite.h"

namespace {

namespace act = eng::act;

constexpr int kNodes = 2000;
constexpr int kActions = 5000;
constexpr int kTimers = 200;

struct BusyScene {
    explicit BusyScene(int load) {
        eng::HostOptions options;
        options.call_app_init = false;
        host = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
        auto scene = eng::Scene::create();
        // Nodes sit in layers of 100 under the scene, as a level's pieces do.
        std::vector<eng::Node*> nodes;
        eng::Node* layer = nullptr;
        for (int i = 0; i < kNodes * load; ++i) {
            if (i % 100 == 0) layer = scene->add(eng::Layer::create());
            auto sprite = eng::Sprite::create_empty();
            sprite->set_content_size({40, 40});
            sprite->set_position(float(i % 1024), float(i % 768));
            nodes.push_back(layer->add(sprite, i % 7));
        }
        for (int i = 0; i < kActions * load; ++i) {
            eng::Node* n = nodes[size_t(i) % nodes.size()];
            switch (i % 3) {
                case 0:
                    n->run_action(act::repeat_forever(act::seq(act::move_by(1, {10, 0}), act::move_by(1, {-10, 0}))));
                    break;
                case 1:
                    n->run_action(act::repeat_forever(act::rotate_by(2, 360)));
                    break;
                default:
                    n->run_action(act::repeat(act::seq(act::back_out(act::scale_to(0.5, 1.1f)),
                                                       act::scale_to(0.5, 1), act::call([] {})),
                                              -1));
                    break;
            }
        }
        for (int i = 0; i < kTimers * load; ++i)
            nodes[size_t(i) * 7 % nodes.size()]->schedule("tick", [this](float) { ++ticks; }, 0.1f);
        eng::director().run_with_scene(scene);
        node_count = nodes.size();
    }
    std::unique_ptr<eng::Host> host;
    size_t node_count = 0;
    long ticks = 0;
};

void BM_FrameStep(benchmark::State& state) {
    BusyScene busy(int(state.range(0)));
    for (auto _ : state) busy.host->step();
    benchmark::DoNotOptimize(busy.ticks);
    state.counters["nodes"] = double(busy.node_count);
    state.counters["per_node"] = benchmark::Counter(double(busy.node_count),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)->Arg(1)->Arg(2)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
