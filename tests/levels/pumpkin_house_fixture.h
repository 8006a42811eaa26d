// Shared by the pumpkin house's tests: the scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh.
#pragma once

#include <memory>
#include <string>

#include "eng/host.h"
#include "levels/pumpkin_house/pumpkin_view.h"
#include "player/player.h"
#include "player/pumpkin_house_player.h"
#include "support/game_fixture.h"
#include "tests/levels/pumpkin_house_test_view.h"

namespace pumpkin_test {

using game_test::EventsLogged;
using game_test::Logged;
using game_test::PlayCount;

// The scene on its own, driven by touches in design points (= device pixels here).
// No design resolution is set: on this frame the scene's points are the device's pixels.
class PumpkinSceneTest : public game_test::BareDeviceTest {
protected:
    PumpkinSceneTest() : BareDeviceTest({.exact_fit_design = false}) {}

    void SetUp() override {
        BareDeviceTest::SetUp();
        BeforeScene();
        eng::director().run_with_scene(PumpkinView::createScene());
        host_->step();
        view_ = eng::Host::find_first<PumpkinView>();
        ASSERT_NE(view_, nullptr);
    }

    // Runs after the host is made and before the scene is built.
    virtual void BeforeScene() {}
    // Plays the first `steps` steps of the level with touches, then waits until the next
    // tool can be taken (its pick value, unlocked).
    void PlayUpTo(int steps, int pick_value) {
        Player p(*host_);
        ASSERT_TRUE(PlayPumpkinHouseSteps(p, steps)) << p.failure();
        ASSERT_TRUE(host_->run_until([&] { return state() == pick_value && lock() == 0; }, 30))
            << "state " << state() << " lock " << lock();
    }
    PumpkinView& view() { return *view_; }
    PumpkinHouseTestView test_view() const { return PumpkinHouseTestView(*view_); }
    int state() const { return test_view().step_state(); }
    int lock() const { return test_view().touch_lock(); }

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

    PumpkinView* view_ = nullptr;
};

}  // namespace pumpkin_test

