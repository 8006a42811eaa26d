// Shared by the frame-screen tests: a launched game with a player, stand-in levels handed to
// the screens in place of the level table, and readers of what the game sent out (ad calls, analytics, sounds).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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
#include "screens/coin_panal.h"
#include "screens/frame_scenes.h"
#include "player/frame_players.h"
#include "player/player.h"
#include "support/game_fixture.h"

namespace screens_test {

// Where a finger can touch a node: the point of its box nearest its centre that is on the
// glass (a button rising from below shows its top first). The engine moves a touch past
// the frame's edge onto it, so a box wholly off screen cannot be touched at all.
inline eng::Vec2 TouchablePointOf(const eng::Node* node) {
    constexpr eng::Rect kGlass{0, 0, 1024, 768};
    const eng::Rect box = node->world_box();
    auto nearest = [](float mid, float lo, float hi) { return std::min(std::max(mid, lo), hi); };
    return {nearest(box.mid_x(), std::max(box.min_x(), kGlass.min_x()), std::min(box.max_x(), kGlass.max_x())),
            nearest(box.mid_y(), std::max(box.min_y(), kGlass.min_y()), std::min(box.max_y(), kGlass.max_y()))};
}

using game_test::ResetGameGlobals;

// A level as the frame sees one: the set-up prologue of every level scene, then its level
// end (Next on screen) a second later.
class LevelStandIn : public eng::Layer {
public:
    static constexpr double kLevelEndAfter = 1.0;  // seconds

    explicit LevelStandIn(int level) : level_(level) {}
    bool init() override {
        if (!Layer::init()) return false;
        panel_ = add(coin_panal::create(), 40);
        viewScale(this);
        Vendrill::removeVendrillRewardListener();
        const std::string base = "StandIn" + std::to_string(level_);
        eng::analytics::set_current_screen(base, base);
        eng::analytics::log_event(base + "Start");
        ExitName = base + "Exit";
        NextName = base + "Next";
        run_action(eng::act::seq(eng::act::delay(kLevelEndAfter), eng::act::call([this] { panel_->Enter_Next_Btn(); })));
        return true;
    }
    int level() const { return level_; }

private:
    int level_;
    coin_panal* panel_ = nullptr;
};

inline std::shared_ptr<eng::Scene> MakeLevelStandIn(int level) {
    auto scene = eng::Scene::create();
    scene->add(eng::create_node<LevelStandIn>(level));
    return scene;
}

inline constexpr const char* kLevelStandInScreen = "(screens_test::LevelStandIn)";

// The ad side with every ad ready.
inline SimulatedAnswers AdsReady() { return {.isIconLoaded = "YES", .isLoadinterstitialAd = "YES", .bannerHeight = "0"}; }
// The ad side with no ad at all.
inline SimulatedAnswers NoAds() { return {.isIconLoaded = "NO", .isLoadinterstitialAd = "NO", .bannerHeight = "0"}; }

// Bridge operations since the last clear, without the banner squeeze's once-a-second poll.
inline std::vector<std::string> AdOps() {
    std::vector<std::string> out;
    for (const BridgeCall& c : BridgeCalls())
        if (c.operation != "getBannerHeight") out.push_back(c.operation);
    return out;
}

inline int CountOps(const std::string& operation) {
    int n = 0;
    for (const BridgeCall& c : BridgeCalls()) n += c.operation == operation;
    return n;
}

// Analytics since record `from`, as "screen X" / "event Y".
inline std::vector<std::string> AnalyticsSince(size_t from) {
    std::vector<std::string> out;
    const auto& records = eng::analytics::records();
    for (size_t i = from; i < records.size(); ++i)
        out.push_back((records[i].kind == eng::analytics::Record::Kind::Screen ? "screen " : "event ") + records[i].name);
    return out;
}

inline int CountSounds(const std::string& file) { return game_test::PlayCount(file); }

inline const eng::audio::Sound* LastSound(const std::string& file) {
    const eng::audio::Sound* last = nullptr;
    for (const auto& s : eng::audio::history())
        if (s.file == file) last = &s;
    return last;
}

// Frames of 1/60 s in a time, rounded: the tests speak of times, the host steps frames.
inline long Frames(double seconds) { return std::lround(seconds * 60); }

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameGlobals(); }
    void TearDown() override {
        player_.reset();
        host_.reset();
        SetLevelSceneFactory(nullptr);
        ResetGameGlobals();
    }

    // Launches the game with the ad side's answers; the player notes each screen entered.
    Player& Launch(SimulatedAnswers answers = AdsReady(), eng::HostOptions options = {}) {
        player_.reset();
        host_.reset();
        ResetGameGlobals();
        SetSimulatedAnswers(std::move(answers));
        host_ = std::make_unique<eng::Host>(options);
        // After the launch, which hands the screens the level table: stand-ins instead.
        SetLevelSceneFactory([](int n) { return n >= 1 && n <= 8 ? MakeLevelStandIn(n) : nullptr; });
        player_ = std::make_unique<Player>(*host_);
        player_->set_entry_sink([this](const PlayEntry& e) {
            if (e.kind == PlayEntry::Kind::Screen) {
                screens_.push_back(e.text);
                entered_at_.push_back(e.time);
            }
        });
        player_->observe();
        return *player_;
    }

    eng::Host& host() { return *host_; }
    Player& player() { return *player_; }
    // Simulated time at which the running screen came.
    double EnteredAt() const { return entered_at_.empty() ? 0 : entered_at_.back(); }
    // Steps one frame at a time until the named screen is entered; its time, or -1.
    double StepUntil(bool (*on_screen)(), double bound) {
        for (long i = 0; i < Frames(bound); ++i) {
            if (on_screen()) return EnteredAt();
            player_->frame();
        }
        return on_screen() ? EnteredAt() : -1;
    }
    // Splash, then main menu, then the level map, as a child plays them.
    void ReachLevelMap() {
        ASSERT_TRUE(PlaySplash(player())) << player().failure();
        ASSERT_TRUE(PlayMainMenu(player())) << player().failure();
    }

    std::unique_ptr<eng::Host> host_;
    std::unique_ptr<Player> player_;
    std::vector<std::string> screens_;
    std::vector<double> entered_at_;
};

}  // namespace screens_test
