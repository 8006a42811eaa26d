// Shared by the mushroom house's tests: the scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh, and small touch helpers.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/host.h"
#include "eng/random.h"
#include "levels/mushroom_house/mushroom_house_view.h"
#include "player/player.h"
#include "support/game_fixture.h"
#include "tests/levels/mushroom_house_test_view.h"

namespace mushroom_test {

namespace mh = mushroom;

using game_test::EventsLogged;
using game_test::Logged;
using game_test::PlayCount;

// The scene on its own, driven by touches in design points (= device pixels here).
class MushroomSceneTest : public game_test::BareDeviceTest {
protected:
    // Seconds from set-up until the trowel can be picked: the opening (8.2 s), the slide
    // (1 s) and the settle (0.2 s).
    static constexpr double kFirstToolReady = 8.2 + 1.2;

    void SetUp() override {
        BareDeviceTest::SetUp();
        eng::director().run_with_scene(MashroomHouse::createScene());
        view_ = eng::Host::find_first<MashroomHouse>();
        ASSERT_NE(view_, nullptr);
    }

public:  // rows of case tables reach the helpers too
    using BareDeviceTest::host;
    MashroomHouse& view() { return *view_; }
    MushroomHouseTestView test_view() const { return MushroomHouseTestView(*view_); }
    int state() const { return test_view().step_state(); }
    double now() const { return host_->time(); }

    static eng::Sprite* OnScreen(const std::string& picture) { return Player::find_on_screen(picture); }
    static eng::Vec2 At(const eng::Node* node) { return eng::Host::to_design(node->parent(), node->position()); }

    bool WaitState(int value, double bound = 60) {
        return host_->run_until([&] { return state() == value; }, bound);
    }

    MashroomHouse* view_ = nullptr;
};

}  // namespace mushroom_test
