// Shared by the pumpkin house's tests: the scene opened on its own on a 1024 x 768 device
// (one design unit a pixel), or the whole game launched, with the globals fresh.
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
#include "levels/pumpkin_house/pumpkin_view.h"
#include "player/player.h"
#include "player/pumpkin_house_player.h"

namespace pumpkin_test {

inline void ResetGlobals() {
    LEVEL_NO = 0;
    soundbg = 0;
    ExitName.clear();
    NextName.clear();
    Coin_PumpkinView = nullptr;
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

inline std::vector<std::string> EventsLogged() {
    std::vector<std::string> out;
    for (const auto& r : eng::analytics::records())
        if (r.kind == eng::analytics::Record::Kind::Event) out.push_back(r.name);
    return out;
}

// The scene on its own, driven by touches in design points (= device pixels here).
class PumpkinSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        eng::HostOptions options;
        options.frame_size = {1024, 768};
        options.call_app_init = false;
        host_ = std::make_unique<eng::Host>(options);
        BeforeScene();
        eng::director().run_with_scene(PumpkinView::createScene());
        host_->step();
        view_ = eng::Host::find_first<PumpkinView>();
        ASSERT_NE(view_, nullptr);
    }
    void TearDown() override {
        host_.reset();
        ResetGlobals();
    }

    // Runs after the host is made and before the scene is built.
    virtual void BeforeScene() {}
    eng::Host& host() { return *host_; }
    // Plays the first `steps` steps of the level with touches, then waits until the next
    // tool can be taken (its pick value, unlocked).
    void PlayUpTo(int steps, int pick_value) {
        Player p(*host_);
        ASSERT_TRUE(PlayPumpkinHouseSteps(p, steps)) << p.failure();
        ASSERT_TRUE(host_->run_until([&] { return state() == pick_value && lock() == 0; }, 30))
            << "state " << state() << " lock " << lock();
    }
    PumpkinView& view() { return *view_; }
    int state() const { return view_->step_state(); }
    int lock() const { return view_->touch_lock(); }

    // Sprite of a picture that is on screen (null if none).
    static eng::Sprite* OnScreen(const std::string& picture) { return Player::find_on_screen(picture); }
    static eng::Vec2 At(const eng::Node* node) { return eng::Host::to_design(node->parent(), node->position()); }
    // The one particle system of a file standing at a place of the layer (null if none).
    static eng::ParticleSystem* ParticleAt(const std::string& file, eng::Vec2 at) {
        for (auto* ps : eng::Host::find_all<eng::ParticleSystem>())
            if (ps->file() == file && ps->position() == at) return ps;
        return nullptr;
    }
    // Picks up the tool resting in the tray with that picture; false if there is none.
    bool PickUp(const std::string& picture) {
        eng::Sprite* tool = OnScreen(picture);
        if (!tool) return false;
        host_->touch_down(At(tool));
        host_->step();
        return true;
    }
    // One move of the finger to a design point, one frame.
    void MoveTo(eng::Vec2 design) {
        host_->touch_move(design);
        host_->step();
    }
    void Release(eng::Vec2 design = {150, 650}) {
        host_->touch_up(design);
        host_->step();
    }

    std::unique_ptr<eng::Host> host_;
    PumpkinView* view_ = nullptr;
};

}  // namespace pumpkin_test

