// Shared by the shoe house's tests: either scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh, and small readers of what it shows.
#pragma once

#include <gtest/gtest.h>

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
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view.h"
#include "levels/shoe_house/shoes_view_pr2.h"

namespace shoe_test {

inline void ResetGlobals() {
    LEVEL_NO = 0;
    soundbg = 0;
    ExitName.clear();
    NextName.clear();
    CoinPanal_ShoesView = nullptr;
    CoinPanal_ShoesViewPr2 = nullptr;
    vendrillRewardListener.store(nullptr);
    ClearBridgeCalls();
    SetSimulatedAnswers({});
}

inline int PlayCount(const std::string& file, double since = -1) {
    int n = 0;
    for (const auto& s : eng::audio::history())
        if (s.file == file && s.started_at > since) ++n;
    return n;
}

inline bool IsPlaying(const std::string& file) {
    for (const auto& s : eng::audio::playing())
        if (s.file == file) return true;
    return false;
}

inline std::vector<std::string> EventsLogged() {
    std::vector<std::string> out;
    for (const auto& r : eng::analytics::records())
        if (r.kind == eng::analytics::Record::Kind::Event) out.push_back(r.name);
    return out;
}

inline eng::Sprite* Pic(const std::string& picture) { return eng::Host::find_picture(picture); }
inline eng::Sprite* Pic(const char* pattern, int n) { return eng::Host::find_picture(eng::picture_name(pattern, n)); }

// A scene on its own, driven by touches in design points (= device pixels here).
class ShoeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        eng::HostOptions options;
        options.frame_size = {1024, 768};
        options.call_app_init = false;
        host_ = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
    }
    void TearDown() override {
        host_.reset();
        ResetGlobals();
    }

    ShoesView* OpenDig() {
        eng::director().run_with_scene(ShoesView::createScene());
        host_->step();
        return eng::Host::find_first<ShoesView>();
    }
    ShoesViewPr2* OpenHouse() {
        eng::director().run_with_scene(ShoesViewPr2::createScene());
        host_->step();
        return eng::Host::find_first<ShoesViewPr2>();
    }

    eng::Host& host() { return *host_; }
    void advance(double seconds) { host_->advance(seconds); }

    // Finger down on the node's centre, a frame.
    void down_on(const eng::Node* node) {
        finger_ = eng::Host::center_of(node);
        host_->touch_down(finger_);
        host_->step();
    }
    void move_to(eng::Vec2 p) {
        finger_ = p;
        host_->touch_move(p);
        host_->step();
    }
    void up() {
        host_->touch_up(finger_);
        host_->step();
    }

    std::unique_ptr<eng::Host> host_;
    eng::Vec2 finger_;
};

}  // namespace shoe_test
