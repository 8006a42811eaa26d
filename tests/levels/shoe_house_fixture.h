// Shared by the shoe house's tests: either scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh, the second one also played by the child's
// player up to a moment a test wants, and small readers of what it shows.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/host.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view.h"
#include "levels/shoe_house/shoes_view_pr2.h"
#include "player/player.h"
#include "player/shoe_house_player.h"
#include "support/game_fixture.h"
#include "tests/levels/shoe_house_test_view.h"

namespace shoe_test {

using game_test::EventsLogged;
using game_test::IsPlaying;
using game_test::Logged;
using game_test::PlayCount;

inline eng::Sprite* Pic(const std::string& picture) { return eng::Host::find_picture(picture); }
inline eng::Sprite* Pic(const char* pattern, int n) { return eng::Host::find_picture(eng::picture_name(pattern, n)); }

// A scene on its own, driven by touches in design points (= device pixels here).
class ShoeSceneTest : public game_test::BareDeviceTest {
protected:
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

    // What the tests read of a scene's state.
    static ShoeDigTestView test_view(const ShoesView* scene) { return ShoeDigTestView(*scene); }
    static ShoeHouseTestView test_view(const ShoesViewPr2* scene) { return ShoeHouseTestView(*scene); }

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
    // Drags from the node's centre to `to`, a move a frame, without lifting.
    void drag_to(const eng::Node* from, eng::Vec2 to, int steps = 20) {
        down_on(from);
        const eng::Vec2 start = finger_;
        for (int i = 1; i <= steps; ++i) move_to(start + (to - start) * (static_cast<float>(i) / steps));
    }
    // The second scene with its tools brought in by their arrivals until `tool` waits in
    // the tray, unlocked.
    ShoesViewPr2* HouseAtTool(int tool) {
        ShoesViewPr2* view = OpenHouse();
        while (test_view(view).tool_no() < tool) view->ToolCome(1);
        advance(2);
        return view;
    }

    // The second scene played by the child's player, touches and time only, until `stop`
    // holds (checked between the player's actions); null, with the failure, if it never does.
    ShoesViewPr2* HousePlayedUntil(const std::function<bool()>& stop) {
        ShoesViewPr2* view = OpenHouse();
        Player p(*host_);
        if (!view || !PlayShoeHouse(p, stop) || !stop()) {
            ADD_FAILURE() << "the play did not come there: " << p.failure();
            return nullptr;
        }
        return view;
    }
    // The marker has drawn both door outlines; the saw has come and waits in the tray.
    ShoesViewPr2* HouseWithDoorLinesDrawn() {
        ShoesViewPr2* view = HousePlayedUntil([] {
            const ShoesViewPr2* v = eng::Host::find_first<ShoesViewPr2>();
            return v && test_view(v).door_line(1)->tag() == shoes::house::kLineDrawn &&
                   test_view(v).door_line(2)->tag() == shoes::house::kLineDrawn;
        });
        return view && WaitsInTray(view, shoes::house::kSaw) ? view : nullptr;
    }
    // The saw or the glue has traced its first outline and waits in the tray for the other.
    ShoesViewPr2* HouseAfterFirstOutline(int tool) {
        ShoesViewPr2* view = HousePlayedUntil([tool] {
            const eng::Sprite* in_hand = Pic(shoes::house::kToolUse, tool);
            return in_hand && in_hand->tag() == shoes::house::kToolUsedOnce;
        });
        return view && WaitsInTray(view, tool) ? view : nullptr;
    }
    // Steps until `tool` rests in the tray, thumb shown, input open; false (with a failure)
    // after kTrayBound.
    static constexpr double kTrayBound = 30;  // seconds
    bool WaitsInTray(const ShoesViewPr2* view, int tool) {
        const eng::Sprite* thumb = Pic(shoes::house::kToolThumb, tool);
        const bool came = thumb && host_->run_until(
                                       [&] {
                                           return test_view(view).tool_no() == tool &&
                                                  test_view(view).step_state() == shoe_step::kToolWaits &&
                                                  test_view(view).touch_lock() == shoe_lock::kFree &&
                                                  thumb->is_visible() && !thumb->has_running_actions();
                                       },
                                       kTrayBound);
        if (!came) ADD_FAILURE() << "tool " << tool << " did not come to rest in the tray";
        return came;
    }

    eng::Vec2 finger_;
};

}  // namespace shoe_test
