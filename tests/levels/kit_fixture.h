// Shared by the kit's tests: a bare running scene with one layer on a 1024 x 768 device,
// into which a test puts the few nodes a kit piece works on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "eng/audio.h"
#include "eng/director.h"
#include "eng/host.h"
#include "eng/nodes.h"

namespace kit_test {

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HostOptions options;
        options.frame_size = {1024, 768};
        options.call_app_init = false;
        host_ = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
        auto scene = eng::Scene::create();
        layer_ = scene->add(eng::Layer::create());
        eng::director().run_with_scene(std::move(scene));
        host_->step();
    }
    void TearDown() override { host_.reset(); }

    eng::Sprite* sprite(const std::string& picture, eng::Vec2 at = {}) {
        auto s = eng::Sprite::create(picture);
        s->set_position(at);
        return layer_->add(std::move(s));
    }
    void advance(double seconds) { host_->advance(seconds); }
    static int plays(const std::string& file) {
        int n = 0;
        for (const auto& s : eng::audio::history())
            if (s.file == file) ++n;
        return n;
    }

    std::unique_ptr<eng::Host> host_;
    eng::Layer* layer_ = nullptr;
};

// Positions compared to a tenth of a design unit.
inline void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.1f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.1f) << what;
}

}  // namespace kit_test
