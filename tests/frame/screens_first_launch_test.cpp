// "FirstTimeRateUs" over two launches of the app that share one data folder: the first
// records the launch and leaves the rate-us popup off; the second turns it on.
#include "frame/screens_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "eng/store.h"

namespace screens_test {
namespace {

class ScreensFirstLaunchTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        char pattern[] = "/tmp/lumbrisk_first_launch_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        data_folder_ = pattern;
    }
    void TearDown() override {
        ScreensTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(data_folder_, ec);
    }

    // A new process of the app on the shared data folder.
    Player& LaunchAgain() {
        eng::HostOptions options;
        options.data_folder = data_folder_;
        return Launch(AdsReady(), options);
    }

    // From the splash through a level into the loading screen and on to the next level;
    // the number of rate-us requests on the way.
    int RateUsRequestsOnTheWayToLevelTwo() {
        Player& p = player();
        ClearBridgeCalls();
        EXPECT_TRUE(PlayMainMenu(p)) << p.failure();
        EXPECT_TRUE(OpenLevelFromMap(p, 1)) << p.failure();
        EXPECT_TRUE(p.wait_until(IsNextOnScreen, "Next on screen", 2)) << p.failure();
        EXPECT_TRUE(TapNext(p)) << p.failure();
        EXPECT_TRUE(PlayLoadingScreen(p)) << p.failure();
        return CountOps("RateGame");
    }

    std::string data_folder_;
};

TEST_F(ScreensFirstLaunchTest, FirstLaunchStoresTheFlagAndTheSecondTurnsRateUsOn) {
    {
        SCOPED_TRACE("first launch");
        Player& p = LaunchAgain();
        EXPECT_FALSE(eng::store::get_bool("FirstTimeRateUs", false)) << "a fresh data folder";
        ASSERT_TRUE(PlaySplash(p)) << p.failure();
        EXPECT_TRUE(eng::store::get_bool("FirstTimeRateUs", false)) << "stored when the bar is full";
        EXPECT_FALSE(RateUsManage);
        EXPECT_EQ(RateUsRequestsOnTheWayToLevelTwo(), 0);
        EXPECT_FALSE(RateUsManage) << "stays off for the whole run";
    }
    {
        SCOPED_TRACE("second launch");
        Player& p = LaunchAgain();
        EXPECT_FALSE(RateUsManage) << "a new process starts with it off";
        p.wait(8.0);  // the bar is not full yet
        EXPECT_FALSE(RateUsManage);
        ASSERT_TRUE(PlaySplash(p)) << p.failure();
        EXPECT_TRUE(RateUsManage);
        EXPECT_TRUE(eng::store::get_bool("FirstTimeRateUs", false));
        EXPECT_EQ(RateUsRequestsOnTheWayToLevelTwo(), 1);
    }
}

// The splash's play button waits below the screen, out of a finger's reach: a touch sent
// to its box lands on the frame's edge, and the splash goes on.
TEST_F(ScreensFirstLaunchTest, PlayButtonBelowTheScreenIsOutOfReach) {
    Player& p = LaunchAgain();
    p.wait(3.0);
    const eng::Sprite* play = eng::Host::find_picture("loading_play_btn.png");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(Player::is_on_screen(play));
    p.tap_at(eng::Host::center_of(play));
    EXPECT_TRUE(IsSplashOnScreen());
    EXPECT_EQ(CountOps("ShowOverlayAD"), 0);
    EXPECT_EQ(CountSounds("button_sound.mp3"), 0);
    EXPECT_FALSE(eng::store::get_bool("FirstTimeRateUs", false));
}

}  // namespace
}  // namespace screens_test
