// Shared by the watermelon house's tests: the scene opened on its own on a 1024 x 768
// device (one design unit a pixel) with the globals fresh, and small touch helpers.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/director.h"
#include "eng/host.h"
#include "levels/watermelon_house/watermelon_view.h"
#include "player/player.h"
#include "player/watermelon_house_player.h"
#include "support/game_fixture.h"
#include "tests/levels/watermelon_house_test_view.h"

namespace watermelon_test {

namespace wm = watermelon;

using game_test::EventsLogged;
using game_test::Logged;
using game_test::PlayCount;
using game_test::SceneNode;

inline bool IsLooping(const std::string& file) {
    for (const auto& s : eng::audio::playing())
        if (s.file == file && s.loop) return true;
    return false;
}

class WatermelonSceneTest : public game_test::BareDeviceTest {
protected:
    // The puppy walks in for 2 s and rests 0.5 s before the first touch is taken.
    static constexpr double kOpening = 2.5;

    void SetUp() override {
        BareDeviceTest::SetUp();
        eng::director().run_with_scene(WaterMelon_View::createScene());
        view_ = eng::Host::find_first<WaterMelon_View>();
        ASSERT_NE(view_, nullptr);
    }

public:
    using BareDeviceTest::host;
    WaterMelon_View& view() { return *view_; }
    WatermelonHouseTestView test_view() const { return WatermelonHouseTestView(*view_); }
    int state() const { return test_view().step_state(); }
    int lock() const { return test_view().touch_lock(); }
    double now() const { return host_->time(); }

    static eng::Vec2 At(const eng::Node* node) { return eng::Host::to_design(node->parent(), node->position()); }

    // Waits until the view reaches a step state with input open (false after `bound` s).
    bool WaitState(int value, double bound = 30) {
        return host_->run_until([&] { return state() == value && lock() == 0; }, bound);
    }
    // Plays the first `steps` steps through the level's own player.
    void PlaySteps(int steps) {
        Player p(host());
        ASSERT_TRUE(PlayWatermelonHouseSteps(p, steps)) << p.failure();
    }
    // Picks the current tool from its thumb (the view must be in its pick state).
    void PickCurrent() { Down(test_view().tool_thumb(test_view().tool_no())); }

    WaterMelon_View* view_ = nullptr;
};

}  // namespace watermelon_test
