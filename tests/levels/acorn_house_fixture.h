// The acorn house opened on its own on a headless device, played by the child's player up
// to the moment a test wants; from there the test sends its own touches.
#pragma once

#include <functional>
#include <memory>

#include "eng/director.h"
#include "eng/host.h"
#include "levels/acorn_house/acorn_house_view.h"
#include "player/acorn_house_player.h"
#include "player/player.h"
#include "support/game_fixture.h"
#include "tests/levels/acorn_house_test_view.h"

// A phone-sized frame that shows the level's 1024 x 768 design space stretched over it.
class AcornHouseTest : public game_test::BareDeviceTest {
protected:
    AcornHouseTest() : BareDeviceTest({.frame = game_test::kPhoneFrame}) {}

    void SetUp() override {
        BareDeviceTest::SetUp();
        player_ = std::make_unique<Player>(*host_);
        eng::director().run_with_scene(Acorn_House_View::createScene());
        host_->step();
        for (const auto& child : eng::Host::scene()->children())
            if (auto* v = dynamic_cast<Acorn_House_View*>(child.get())) view_ = v;
    }
    void TearDown() override {
        player_.reset();
        BareDeviceTest::TearDown();
    }

    // Plays with the child's player until `stop` holds.
    void PlayUntil(const std::function<bool()>& stop) {
        ASSERT_TRUE(PlayAcornHouse(*player_, stop)) << player_->failure();
        ASSERT_TRUE(stop()) << "the level ended first";
    }

    // The thumb of `tool` rests in its slot, ready.
    bool Ready(int tool) const {
        const eng::Node* n = tool == acorn::kWoodpeckerTool ? static_cast<const eng::Node*>(test_view().woodpecker()) : test_view().thumb(tool);
        return n->is_visible() && n->tag() == acorn::kTagOpen && !n->has_running_actions() && n->x() > 0;
    }

    eng::Vec2 ThumbPoint(int tool) const {
        return tool == acorn::kWoodpeckerTool ? eng::Host::center_of(test_view().woodpecker()) : eng::Host::center_of(test_view().thumb(tool));
    }

    // Finger down on the tool's place and one frame: true when it is in hand now.
    bool TryPick(int tool) {
        host_->touch_down(ThumbPoint(tool));
        host_->step();
        return test_view().is_dragging() && test_view().tool_no() == tool;
    }

    // Moves the finger so that the held tool's tip (the drag probe) comes to `tip`.
    void MoveTipTo(int tool, eng::Vec2 tip) {
        const acorn::ToolRow& row = acorn::kTools[tool - 1];
        finger_ = tip - row.hold - row.probe;
        host_->touch_move(finger_);
        host_->step();
    }

    void Release() { Release(finger_); }

    void Release(eng::Vec2 at) {
        host_->touch_up(at);
        host_->step();
    }

    AcornHouseTestView test_view() const { return AcornHouseTestView(*view_); }

    std::unique_ptr<Player> player_;
    Acorn_House_View* view_ = nullptr;
    eng::Vec2 finger_;
};
