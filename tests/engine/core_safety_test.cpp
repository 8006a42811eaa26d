// Closures, timers and touch handlers that tear down what runs them, in many mixes:
// nothing may touch a freed node (the sanitizer build checks) and nothing of a removed
// or replaced node may run afterwards.
#include <random>
#include <vector>

#include "core_fixture.h"
#include "eng/touch.h"

namespace core_test {
namespace {

namespace act = eng::act;

class CoreSafety : public CoreFixture {
protected:
    std::mt19937 rng{12345};
    int disruptions = 0;
    int replacements = 0;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Some node of the running scene, or the scene itself.
    eng::Node* any_node() {
        auto all = eng::Host::all_nodes();
        return all.empty() ? nullptr : all[size_t(pick(int(all.size())))];
    }

    // One disruptive thing, done from inside a closure, timer or handler.
    void disrupt() {
        eng::Node* n = any_node();
        if (!n) return;
        ++disruptions;
        switch (pick(8)) {
            case 0: if (n != eng::director().running_scene()) n->remove_from_parent(); break;
            case 1: n->stop_all_actions(); break;
            case 2: n->unschedule_all(); break;
            case 3: n->remove_listeners(); break;
            case 4: n->remove_all_children(); break;
            case 5: grow(n); break;
            case 6:
                if (pick(20) == 0) {
                    eng::director().replace_scene(make_scene());
                    ++replacements;
                }
                break;
            default: n->set_local_order(pick(5) - 2); break;
        }
    }

    // Hangs a few busy children under n.
    void grow(eng::Node* n) {
        for (int i = 0; i < 3; ++i) {
            auto child = eng::Node::create();
            child->set_content_size({1024, 768});
            eng::Node* c = n->add(child, pick(3) - 1);
            c->run_action(act::seq(act::delay(pick(10) / 60.0), act::call([this] { disrupt(); }),
                                   act::move_by(0.1, {1, 1}), act::call([this] { disrupt(); })));
            c->run_action(act::repeat_forever(act::seq(act::delay(0.05), act::call([this] { disrupt(); }))));
            c->schedule("t", [this](float) { disrupt(); }, 0.03f, 5);
            auto l = eng::TouchListener::create();
            l->swallow = pick(2) == 0;
            l->on_began = [this](eng::Touch&, eng::Event&) {
                disrupt();
                return true;
            };
            l->on_moved = [this](eng::Touch&, eng::Event&) { disrupt(); };
            l->on_ended = [this](eng::Touch&, eng::Event&) { disrupt(); };
            c->add_touch_listener(l);
        }
    }

    std::shared_ptr<eng::Scene> make_scene() {
        auto s = eng::Scene::create();
        grow(s.get());
        return s;
    }
};

TEST_F(CoreSafety, TearingDownFromInsideClosuresTimersAndHandlers) {
    grow(scene.get());
    for (int round = 0; round < 400; ++round) {
        if (eng::Host::all_nodes().size() < 4) grow(eng::director().running_scene());
        switch (pick(3)) {
            case 0: host->tap({float(pick(1024)), float(pick(768))}); break;
            case 1: host->drag({{10, 10}, {200, 300}}, 50); break;
            default: host->step(); break;
        }
    }
    // The mix did reach deep: many tear-downs, some of them whole scenes.
    EXPECT_GT(disruptions, 1000);
    EXPECT_GT(replacements, 2);
}

TEST_F(CoreSafety, NothingOfAReplacedSceneRunsAfterItGoes) {
    grow(scene.get());
    int late = 0;
    bool gone = false;
    for (eng::Node* n : eng::Host::all_nodes()) {
        n->run_action(act::repeat_forever(act::seq(act::delay(1.0 / 60), act::call([&] { late += gone; }))));
        n->schedule("late", [&](float) { late += gone; }, 0);
    }
    eng::director().replace_scene(eng::Scene::create());
    host->step();
    gone = true;
    host->advance(1);
    EXPECT_EQ(late, 0);
}

}  // namespace
}  // namespace core_test
