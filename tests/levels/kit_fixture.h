// Shared by the kit's tests: a bare running scene with one layer on a 1024 x 768 device,
// into which a test puts the few nodes a kit piece works on.
#pragma once

#include <string>

#include "eng/director.h"
#include "eng/host.h"
#include "eng/nodes.h"
#include "support/game_fixture.h"

namespace kit_test {

class KitTest : public game_test::BareDeviceTest {
protected:
    void SetUp() override {
        BareDeviceTest::SetUp();
        auto scene = eng::Scene::create();
        layer_ = scene->add(eng::Layer::create());
        eng::director().run_with_scene(std::move(scene));
        host_->step();
    }

    eng::Sprite* sprite(const std::string& picture, eng::Vec2 at = {}) {
        auto s = eng::Sprite::create(picture);
        s->set_position(at);
        return layer_->add(std::move(s));
    }
    static int plays(const std::string& file) { return game_test::PlayCount(file); }

    eng::Layer* layer_ = nullptr;
};

// Positions compared to a tenth of a design unit.
inline void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.1f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.1f) << what;
}

}  // namespace kit_test
