// Shared by the shell house's tests: the scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh, and small touch helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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
#include "eng/random.h"
#include "levels/shell_house/shell_house.h"
#include "player/player.h"

namespace shell_test {

namespace sh = shell;

inline void ResetGlobals() {
    LEVEL_NO = 0;
    soundbg = 0;
    ExitName.clear();
    NextName.clear();
    Shell_HouseCoin = nullptr;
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

inline eng::Sprite* Picture(const std::string& name) { return eng::Host::find_picture(name); }
inline eng::Sprite* Numbered(const char* pattern, int k) { return Picture(eng::picture_name(pattern, k)); }

class ShellSceneTest : public ::testing::Test {
protected:
    // The opening (4.4 s), the slide and the unlock (0.7 s), and a frame to spare.
    static constexpr double kFirstToolReady = 4.4 + 0.7 + 0.05;

    void SetUp() override {
        ResetGlobals();
        eng::HostOptions options;
        options.frame_size = {1024, 768};
        options.call_app_init = false;
        host_ = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
        eng::director().run_with_scene(Shell_House::createScene());
        view_ = eng::Host::find_first<Shell_House>();
        ASSERT_NE(view_, nullptr);
    }
    void TearDown() override {
        host_.reset();
        ResetGlobals();
    }

public:
    eng::Host& host() { return *host_; }
    Shell_House& view() { return *view_; }
    int state() const { return view_->step_state(); }
    int lock() const { return view_->touch_lock(); }
    double now() const { return host_->time(); }

    void Down(const eng::Node* node) { Down(eng::Host::center_of(node)); }
    void Down(eng::Vec2 at) {
        finger_ = at;
        host_->touch_down(at);
        host_->step();
    }
    void MoveTo(eng::Vec2 to, float step = 10) {
        const eng::Vec2 from = finger_;
        const int n = std::max(1, static_cast<int>(from.distance(to) / step));
        for (int i = 1; i <= n; ++i) {
            finger_ = from + (to - from) * (static_cast<float>(i) / n);
            host_->touch_move(finger_);
            host_->step();
        }
    }
    // One move to the same point again, a frame.
    void Nudge(eng::Vec2 to) {
        finger_ = to;
        host_->touch_move(to);
        host_->step();
    }
    void Up() {
        host_->touch_up(finger_);
        host_->step();
    }
    void Wait(double seconds) { host_->advance(seconds); }
    bool WaitState(int value, double bound = 30) {
        return host_->run_until([&] { return state() == value && lock() == 0; }, bound);
    }

    std::unique_ptr<eng::Host> host_;
    Shell_House* view_ = nullptr;
    eng::Vec2 finger_;
};

}  // namespace shell_test
