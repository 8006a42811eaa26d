// Shared by the shell house's tests: the scene opened on its own on a 1024 x 768 device
// (one design unit a pixel) with the globals fresh, and small touch helpers.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/host.h"
#include "eng/random.h"
#include "levels/shell_house/shell_house.h"
#include "player/player.h"
#include "support/game_fixture.h"
#include "tests/levels/shell_house_test_view.h"

namespace shell_test {

namespace sh = shell;

using game_test::EventsLogged;
using game_test::IsPlaying;
using game_test::PlayCount;

inline eng::Sprite* Picture(const std::string& name) { return eng::Host::find_picture(name); }
inline eng::Sprite* Numbered(const char* pattern, int k) { return Picture(eng::picture_name(pattern, k)); }

class ShellSceneTest : public game_test::BareDeviceTest {
protected:
    // The opening (4.4 s), the slide and the unlock (0.7 s), and a frame to spare.
    static constexpr double kFirstToolReady = 4.4 + 0.7 + 0.05;

    void SetUp() override {
        BareDeviceTest::SetUp();
        eng::director().run_with_scene(Shell_House::createScene());
        view_ = eng::Host::find_first<Shell_House>();
        ASSERT_NE(view_, nullptr);
    }

public:
    using BareDeviceTest::host;
    Shell_House& view() { return *view_; }
    ShellHouseTestView test_view() const { return ShellHouseTestView(*view_); }
    int state() const { return test_view().step_state(); }
    int lock() const { return test_view().touch_lock(); }
    double now() const { return host_->time(); }

    void Wait(double seconds) { host_->advance(seconds); }
    bool WaitState(int value, double bound = 30) {
        return host_->run_until([&] { return state() == value && lock() == 0; }, bound);
    }

    Shell_House* view_ = nullptr;
};

}  // namespace shell_test
