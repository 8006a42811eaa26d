// Shared by the flower house's tests: the scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh, and small touch helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "bridge/vendrill.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/host.h"
#include "levels/flower_house/flower_house_view.h"
#include "player/flower_house_player.h"
#include "player/player.h"

namespace flower_test {

namespace fl = flower;
namespace st = flower::step;

inline void ResetGlobals() {
    LEVEL_NO = 0;
    soundbg = 0;
    ExitName.clear();
    NextName.clear();
    coin_Flower = nullptr;
    vendrillRewardListener.store(nullptr);
    ClearBridgeCalls();
    SetSimulatedAnswers({});
}

// Plays of a sound since a simulated time (all when since < 0).
inline int PlayCount(const std::string& file, double since = -1) {
    int n = 0;
    for (const auto& s : eng::audio::history())
        if (s.file == file && s.started_at > since) ++n;
    return n;
}

inline std::vector<std::string> EventsLogged() {
    std::vector<std::string> out;
    for (const auto& r : eng::analytics::records())
        if (r.kind == eng::analytics::Record::Kind::Event) out.push_back(r.name);
    return out;
}

// The scene on its own, driven by touches in design points (= device pixels here).
class FlowerSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        eng::HostOptions options;
        options.frame_size = {1024, 768};
        options.call_app_init = false;
        host_ = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
        eng::director().run_with_scene(FlowerHouseView::createScene());
        view_ = eng::Host::find_first<FlowerHouseView>();
        ASSERT_NE(view_, nullptr);
    }
    void TearDown() override {
        host_.reset();
        ResetGlobals();
    }

public:  // rows of case tables reach the helpers too
    eng::Host& host() { return *host_; }
    FlowerHouseView& view() { return *view_; }
    int state() const { return view_->step_state(); }
    int lock() const { return view_->touch_lock(); }
    double now() const { return host_->time(); }

    static eng::Sprite* Find(const std::string& picture) { return eng::Host::find_picture(picture); }
    static eng::Sprite* OnScreen(const std::string& picture) { return Player::find_on_screen(picture); }
    static eng::Vec2 At(const eng::Node* node) { return eng::Host::to_design(node->parent(), node->position()); }

    // Plays the first `steps` steps through touches, as the main run does.
    void PlaySteps(int steps) {
        Player p(*host_);
        ASSERT_TRUE(PlayFlowerHouseSteps(p, steps)) << p.failure();
    }

    // Finger down on a node's centre (or a point), one frame.
    void Down(const eng::Node* node) { Down(eng::Host::center_of(node)); }
    void Down(eng::Vec2 at) {
        finger_ = at;
        host_->touch_down(at);
        host_->step();
    }
    // Finger moved in small steps to a point, a frame each.
    void MoveTo(eng::Vec2 to, float step = 10) {
        const eng::Vec2 from = finger_;
        const int n = std::max(1, static_cast<int>(from.distance(to) / step));
        for (int i = 1; i <= n; ++i) {
            finger_ = from + (to - from) * (static_cast<float>(i) / n);
            host_->touch_move(finger_);
            host_->step();
        }
    }
    // One move to a point, one frame.
    void MoveOnce(eng::Vec2 to) {
        finger_ = to;
        host_->touch_move(to);
        host_->step();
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
    void Up() {
        host_->touch_up(finger_);
        host_->step();
    }
    // Waits until the view is open for a pick in that state (false after `bound` seconds).
    bool WaitState(int value, double bound = 30) {
        return host_->run_until([&] { return state() == value && lock() == 0; }, bound);
    }

    std::unique_ptr<eng::Host> host_;
    FlowerHouseView* view_ = nullptr;
    eng::Vec2 finger_;
};

}  // namespace flower_test
