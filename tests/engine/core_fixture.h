// A headless engine with a running scene on a 1024 x 768 design space, for the core's
// own tests.
#pragma once

#include <gtest/gtest.h>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/host.h"
#include "eng/node.h"

namespace core_test {

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HostOptions options;
        options.call_app_init = false;
        host = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
        scene = eng::Scene::create();
        eng::director().run_with_scene(scene);
    }
    void TearDown() override { host.reset(); }

    // A plain node added to the running scene.
    eng::Node* add_node(eng::Vec2 at = {}, eng::Size size = {}) {
        auto node = eng::Node::create();
        node->set_position(at);
        node->set_content_size(size);
        return scene->add(node);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->step();
    }

    std::unique_ptr<eng::Host> host;
    std::shared_ptr<eng::Scene> scene;
};

}  // namespace core_test
