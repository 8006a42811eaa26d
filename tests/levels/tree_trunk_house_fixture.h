// Shared by the tree-trunk house's tests: the scene opened on its own on a 1024 x 768
// device (one design unit a pixel) with the globals fresh, and small touch helpers.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "eng/host.h"
#include "eng/random.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"
#include "player/player.h"
#include "support/game_fixture.h"
#include "tests/levels/tree_trunk_house_test_view.h"

namespace tree_trunk_test {

namespace tt = tree_trunk;

using game_test::EventsLogged;
using game_test::LastPlayedAt;
using game_test::Logged;
using game_test::PlayCount;
using game_test::SceneNode;

// The scene on its own, driven by touches in design points (= device pixels here).
class TreeTrunkSceneTest : public game_test::BareDeviceTest {
protected:
    // Seconds from set-up until the shears can be picked: the opening (4.4 s), then the
    // arrival's hint (1 s) and unlock (0.2 s).
    static constexpr double kFirstToolReady = 4.4 + 1.2;

    void SetUp() override {
        BareDeviceTest::SetUp();
        eng::director().run_with_scene(TreeTrunkHouse_View::createScene());
        view_ = eng::Host::find_first<TreeTrunkHouse_View>();
        ASSERT_NE(view_, nullptr);
    }

public:  // rows of case tables reach the helpers too
    using BareDeviceTest::host;
    TreeTrunkHouse_View& view() { return *view_; }
    TreeTrunkHouseTestView test_view() const { return TreeTrunkHouseTestView(*view_); }
    int state() const { return test_view().step_state(); }
    int lock() const { return test_view().touch_lock(); }
    double now() const { return host_->time(); }

    static eng::Sprite* OnScreen(const std::string& picture) { return Player::find_on_screen(picture); }
    static eng::Vec2 At(const eng::Node* node) { return eng::Host::to_design(node->parent(), node->position()); }
    // A sprite of that picture resting in the tray (left of x 350, shown).
    static eng::Sprite* InTray(const std::string& picture) {
        for (eng::Sprite* s : eng::Host::find_pictures(picture))
            if (eng::Host::is_shown(s) && At(s).x > 0 && At(s).x < 350) return s;
        return nullptr;
    }

    // Down on the tool, moved so that the step's probe (at the given offset from the finger)
    // lands on the target point, up.
    void DragProbeTo(const eng::Node* tool, eng::Vec2 target, eng::Vec2 probe_offset = {0, 0}) {
        Down(tool);
        MoveTo(target - probe_offset);
        Up();
    }
    // Waits until the view reaches a step state (false after `bound` seconds).
    bool WaitState(int value, double bound = 30) {
        return host_->run_until([&] { return state() == value && lock() == 0; }, bound);
    }

    TreeTrunkHouse_View* view_ = nullptr;
};

}  // namespace tree_trunk_test
