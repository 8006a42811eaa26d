// Shared by the frame and level tests: the game's globals put back to their launch values,
// readers of what the game sent out (sounds, analytics), a bare device that runs one scene,
// and the way a child comes to a level: launch on a device, splash, main menu, level map.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "bridge/vendrill.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/host.h"
#include "player/frame_players.h"
#include "player/fresh_process.h"
#include "player/player.h"
#include "screens/coin_panal.h"

namespace game_test {

// ---- the game's globals ----

// Every global of the game back to its value at process start (tests launch many times
// in one process).
using ::ResetGameGlobals;

// ---- what the game sent out ----

// Analytics events logged since launch, in order.
inline std::vector<std::string> EventsLogged() {
    std::vector<std::string> out;
    for (const auto& r : eng::analytics::records())
        if (r.kind == eng::analytics::Record::Kind::Event) out.push_back(r.name);
    return out;
}

inline bool Logged(const std::string& event) {
    const auto events = EventsLogged();
    return std::find(events.begin(), events.end(), event) != events.end();
}

// Plays of a sound since a simulated time in seconds (all when since < 0).
inline int PlayCount(const std::string& file, double since = -1) {
    int n = 0;
    for (const auto& s : eng::audio::history())
        if (s.file == file && s.started_at > since) ++n;
    return n;
}

// When a sound last started, in simulated seconds (-1: never).
inline double LastPlayedAt(const std::string& file) {
    double at = -1;
    for (const auto& s : eng::audio::history())
        if (s.file == file) at = s.started_at;
    return at;
}

inline bool IsPlaying(const std::string& file) {
    for (const auto& s : eng::audio::playing())
        if (s.file == file) return true;
    return false;
}

// ---- a bare device for one scene ----

// The level scenes' design space: 1024 x 768 points.
// The scene's own node behind a pointer that a level's test view reads, for a test that acts
// on that node as play could (the view itself hands out only const pointers).
template <class T>
T* SceneNode(const T* node) {
    for (T* n : eng::Host::find_all<T>())
        if (n == node) return n;
    return nullptr;
}

inline constexpr eng::Size kLevelDesignSize{1024, 768};

struct BareDeviceSettings {
    eng::Size frame{1024, 768};  // device pixels; at 1024 x 768 one design unit is a pixel
    bool exact_fit_design = true;  // stretch the level design space over the frame
};

// A host that launches no app: the test runs the scene it wants on it.
inline std::unique_ptr<eng::Host> MakeBareDevice(BareDeviceSettings settings = {}) {
    eng::HostOptions options;
    options.frame_size = settings.frame;
    options.call_app_init = false;
    auto host = std::make_unique<eng::Host>(options);
    if (settings.exact_fit_design)
        eng::director().view()->set_design_resolution(kLevelDesignSize, eng::ResolutionPolicy::ExactFit);
    return host;
}

// A bare device with the globals fresh before and after; subclasses open their scene.
class BareDeviceTest : public ::testing::Test {
protected:
    explicit BareDeviceTest(BareDeviceSettings settings = {}) : device_(settings) {}

    void SetUp() override {
        ResetGameGlobals();
        host_ = MakeBareDevice(device_);
    }
    void TearDown() override {
        host_.reset();
        ResetGameGlobals();
    }

    eng::Host& host() { return *host_; }
    void advance(double seconds) { host_->advance(seconds); }

public:
    // Finger down on a node's centre (or a point), one frame; free helpers of a test use them.
    void Down(const eng::Node* node) { Down(eng::Host::center_of(node)); }
    void Down(eng::Vec2 at) {
        finger_ = at;
        host_->touch_down(at);
        host_->step();
    }
    // Finger moved in small steps to a point, a frame each.
    void MoveTo(eng::Vec2 to, float step = 10) {
        const eng::Vec2 from = finger_;
        const int n = std::max(1, static_cast<int>(from.distance(to) / step));
        for (int i = 1; i <= n; ++i) {
            finger_ = from + (to - from) * (static_cast<float>(i) / n);
            host_->touch_move(finger_);
            host_->step();
        }
    }
    // One move to a point, one frame.
    void MoveOnce(eng::Vec2 to) {
        finger_ = to;
        host_->touch_move(to);
        host_->step();
    }
    // Finger lifted where it is, one frame.
    void Up() {
        host_->touch_up(finger_);
        host_->step();
    }

protected:
    std::unique_ptr<eng::Host> host_;
    eng::Vec2 finger_;  // where the finger of Down / MoveTo / MoveOnce is

private:
    BareDeviceSettings device_;
};

// ---- the player's steps, for a failed play ----

struct StepLogSettings {
    size_t keep = 40;                     // the last steps printed
    const char* trace_variable = nullptr;  // an environment variable that prints them always
};

// Keeps the player's steps, to print the last ones when a play fails.
class StepLog {
public:
    explicit StepLog(Player& p, StepLogSettings settings = {}) : settings_(settings) {
        p.set_entry_sink([this](const PlayEntry& e) {
            if (e.kind == PlayEntry::Kind::Step) steps_.push_back(std::to_string(e.time) + " " + e.text);
        });
    }
    void print_if(bool failed) const {
        if (!failed && !(settings_.trace_variable && std::getenv(settings_.trace_variable))) return;
        for (size_t i = steps_.size() > settings_.keep ? steps_.size() - settings_.keep : 0; i < steps_.size(); ++i)
            std::cerr << steps_[i] << "\n";
    }

private:
    StepLogSettings settings_;
    std::vector<std::string> steps_;
};

// ---- a level played from the level map ----

// A phone a level is played on from the map, told apart by the ad banner's height.
struct Device {
    const char* name;
    const char* banner_height;  // what the ad SDK answers; null: no banner
};
inline void PrintTo(const Device& d, std::ostream* os) { *os << d.name; }

inline const Device kDevices[] = {{"NoBanner", nullptr}, {"Banner150On1080", "150"}};
inline constexpr eng::Size kPhoneFrame{1920, 1080};
// Where the panel's Next button stands once the level is done, in design points.
inline constexpr eng::Vec2 kNextButtonPlace{137, 720};

// The whole game launched on each device of kDevices, played by a child's player up to
// a level of the map; the test plays the level and checks what it left.
class FromMapTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override { ResetGameGlobals(); }
    void TearDown() override {
        player_.reset();
        host_.reset();
        ResetGameGlobals();
    }

    // Launches the game on the device, its ad side answering with the case's banner.
    Player& Launch() {
        eng::HostOptions options;
        options.frame_size = kPhoneFrame;
        host_ = std::make_unique<eng::Host>(options);
        if (GetParam().banner_height) SetSimulatedAnswers({.bannerHeight = std::string(GetParam().banner_height)});
        player_ = std::make_unique<Player>(*host_);
        return *player_;
    }
    // Splash, main menu, then the map's button `level`, as a child plays them.
    void OpenLevel(int level) {
        Player& p = *player_;
        ASSERT_TRUE(PlaySplash(p)) << p.failure();
        ASSERT_TRUE(PlayMainMenu(p)) << p.failure();
        ASSERT_TRUE(OpenLevelFromMap(p, level)) << p.failure();
    }
    // The level's layer squeezed up by the banner on this device, or not at all.
    void ExpectBannerSqueeze(const eng::Node* layer) const {
        if (GetParam().banner_height) {
            EXPECT_FLOAT_EQ(layer->scale_y(), 1.0f - std::stof(GetParam().banner_height) / kPhoneFrame.height)
                << "the squeeze moved every touch point";
        } else {
            EXPECT_FLOAT_EQ(layer->scale_y(), 1.0f);
        }
    }
    // The panel's Next button on screen at its place.
    static void ExpectNextButtonAtItsPlace() {
        eng::Sprite* next = Player::find_on_screen(frame_pictures::kNextButton);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->position(), kNextButtonPlace);
    }
    // Next, on to the loading screen for the level after.
    void TapNextToTheLoadingScreen(int next_level) {
        ASSERT_TRUE(TapNext(*player_)) << player_->failure();
        EXPECT_TRUE(IsLoadingScreenOnScreen());
        EXPECT_EQ(LEVEL_NO, next_level);
    }

    Player& player() { return *player_; }

    std::unique_ptr<eng::Host> host_;
    std::unique_ptr<Player> player_;
};

}  // namespace game_test
