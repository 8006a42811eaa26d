// Shared by the flower house's tests: the scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh, and small touch helpers.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/host.h"
#include "levels/flower_house/flower_house_view.h"
#include "player/flower_house_player.h"
#include "player/player.h"
#include "support/game_fixture.h"
#include "tests/levels/flower_house_test_view.h"

namespace flower_test {

namespace fl = flower;
namespace st = flower::step;

using game_test::EventsLogged;
using game_test::Logged;
using game_test::PlayCount;

// The scene on its own, driven by touches in design points (= device pixels here).
class FlowerSceneTest : public game_test::BareDeviceTest {
protected:
    void SetUp() override {
        BareDeviceTest::SetUp();
        eng::director().run_with_scene(FlowerHouseView::createScene());
        view_ = eng::Host::find_first<FlowerHouseView>();
        ASSERT_NE(view_, nullptr);
    }

public:  // rows of case tables reach the helpers too
    using BareDeviceTest::host;
    FlowerHouseView& view() { return *view_; }
    FlowerHouseTestView test_view() const { return FlowerHouseTestView(*view_); }
    int state() const { return test_view().step_state(); }
    int lock() const { return test_view().touch_lock(); }
    double now() const { return host_->time(); }

    static eng::Sprite* Find(const std::string& picture) { return eng::Host::find_picture(picture); }
    static eng::Sprite* OnScreen(const std::string& picture) { return Player::find_on_screen(picture); }
    static eng::Vec2 At(const eng::Node* node) { return eng::Host::to_design(node->parent(), node->position()); }

    // Plays the first `steps` steps through touches, as the main run does.
    void PlaySteps(int steps) {
        Player p(*host_);
        ASSERT_TRUE(PlayFlowerHouseSteps(p, steps)) << p.failure();
    }

    // Like MoveTo, but stops at the first frame after which done() holds; false if never.
    bool MoveUntil(eng::Vec2 to, const std::function<bool()>& done, float step = 10) {
        const eng::Vec2 from = finger_;
        const int n = std::max(1, static_cast<int>(from.distance(to) / step));
        for (int i = 1; i <= n; ++i) {
            finger_ = from + (to - from) * (static_cast<float>(i) / n);
            host_->touch_move(finger_);
            host_->step();
            if (done()) return true;
        }
        return false;
    }
    // Waits until the view is open for a pick in that state (false after `bound` seconds).
    bool WaitState(int value, double bound = 30) {
        return host_->run_until([&] { return state() == value && lock() == 0; }, bound);
    }

    FlowerHouseView* view_ = nullptr;
};

}  // namespace flower_test
