// Shared by the frame-core tests: a host on a chosen device frame, the game's globals put
// back to their launch values, and a small stand-in level that embeds the level-complete
// panel the way every level scene does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/view_scale.h"
#include "bridge/bridge_log.h"
#include "bridge/vendrill.h"
#include "eng/action.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/host.h"
#include "eng/log.h"
#include "screens/coin_panal.h"
#include "screens/exit_popup.h"
#include "support/game_fixture.h"

namespace frame_test {

using game_test::ResetGameGlobals;

// What a level scene does with its panel, and little else: the prologue, a listener of
// its own (swallowing or not) that counts the touches it gets, and a ticking action that
// shows whether the level runs or is paused.
struct StandInSettings {
    int panel_order = 40;
    bool swallow = false;
    std::string exit_name = "AcornHouseViewExit";
    std::string next_name = "AcornHouseViewNext";
};

class StandInLevel : public eng::Layer {
public:
    explicit StandInLevel(StandInSettings settings) : settings_(std::move(settings)) {}

    bool init() override {
        if (!Layer::init()) return false;
        auto made = coin_panal::create();
        Coin_Acorn_House_View = made.get();
        if (made) panel_ = add(std::move(made), settings_.panel_order);
        viewScale(this);
        Vendrill::removeVendrillRewardListener();
        ExitName = settings_.exit_name;
        NextName = settings_.next_name;

        auto listener = eng::TouchListener::create();
        listener->swallow = settings_.swallow;
        listener->on_began = [this](eng::Touch&, eng::Event&) {
            ++touches_;
            return true;
        };
        add_touch_listener(std::move(listener));

        auto ticker = eng::Node::create();
        ticker_ = add(std::move(ticker));
        ticker_->run_action(eng::act::repeat_forever(
            eng::act::seq(eng::act::delay(0.1), eng::act::call([this] { ++ticks_; }))));
        return true;
    }

    coin_panal* panel() const { return panel_; }
    int touches() const { return touches_; }
    int ticks() const { return ticks_; }

private:
    StandInSettings settings_;
    coin_panal* panel_ = nullptr;
    eng::Node* ticker_ = nullptr;
    int touches_ = 0;
    int ticks_ = 0;
};

inline std::shared_ptr<eng::Scene> MakeStandInScene(StandInSettings settings = {}, StandInLevel** out = nullptr) {
    auto scene = eng::Scene::create();
    auto level = eng::create_node<StandInLevel>(std::move(settings));
    if (out) *out = level.get();
    scene->add(std::move(level));
    return scene;
}

// Java methods the bridge called since the last clear, in order.
inline std::vector<std::string> JavaMethodsCalled() {
    std::vector<std::string> out;
    for (const BridgeCall& c : BridgeCalls()) out.push_back(c.java_method);
    return out;
}

inline std::vector<std::string> OperationsCalled() {
    std::vector<std::string> out;
    for (const BridgeCall& c : BridgeCalls()) out.push_back(c.operation);
    return out;
}

using game_test::EventsLogged;

// A launched game on a device frame, with the globals fresh.
class FrameCoreTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameGlobals(); }
    void TearDown() override {
        host_.reset();
        ResetGameGlobals();
    }

    eng::Host& Launch(eng::Size frame = {1920, 1080}) {
        ResetGameGlobals();
        eng::HostOptions options;
        options.frame_size = frame;
        host_ = std::make_unique<eng::Host>(options);
        return *host_;
    }

    // Launches, then runs a stand-in level as the running scene.
    StandInLevel* OpenStandInLevel(StandInSettings settings = {}, eng::Size frame = {1920, 1080}) {
        if (!host_) Launch(frame);
        StandInLevel* level = nullptr;
        eng::director().replace_scene(MakeStandInScene(std::move(settings), &level));
        host_->step();
        ClearBridgeCalls();
        return level;
    }

    static Exit_PopUp_Ad_View* Popup() { return eng::Host::find_first<Exit_PopUp_Ad_View>(); }

    std::unique_ptr<eng::Host> host_;
};

// Design points of the panel's buttons.
inline constexpr eng::Vec2 kLevelMapButton{50, 720};
inline constexpr eng::Vec2 kNextButtonShown = game_test::kNextButtonPlace;

}  // namespace frame_test
