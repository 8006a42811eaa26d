// The frame screens' clocks, to the frame: the splash's bar against the interstitial
// polls, the main menu's play button, the level map's TapLock, and the loading screen's
// counter with the rate-us request.
//
// A touch sent at time t (between frames) is dispatched at the start of the next frame,
// before that frame's timers and actions; what happens in the actions of a frame happens
// at the frame's end time. A screen's clock starts when it became the running scene (its
// time is EnteredAt()).
#include "frame/screens_fixture.h"

#include "eng/nodes.h"

namespace screens_test {
namespace {

class ScreensTimingTest : public ScreensTest {
protected:
    // Frames stepped since launch.
    long FrameNow() const { return Frames(host_->time()); }
    // Steps until `frame` (since launch) is the next one to run.
    void StepTo(long frame) {
        while (FrameNow() < frame - 1) player().frame();
    }
    // A tap sent once `frame` (since launch) has run: it is dispatched in the next one.
    void TapAfterFrame(long frame, eng::Vec2 at) {
        StepTo(frame + 1);
        host().touch_down(at);
        player().frame();
        host().touch_up(at);
        player().frame();
    }
    static eng::Vec2 CentreOfPicture(const std::string& picture) {
        const eng::Sprite* s = eng::Host::find_picture(picture);
        EXPECT_NE(s, nullptr) << picture;
        return s ? eng::Host::center_of(s) : eng::Vec2{};
    }
};

// ---- splash: the bar against the interstitial polls ----

struct SplashCase {
    const char* name;
    int polls_before_ready;  // -1: never ready
    double main_menu_at;     // seconds after launch
};
void PrintTo(const SplashCase& c, std::ostream* os) { *os << c.name; }

class SplashBarTest : public ScreensTimingTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashBarTest, MainMenuComesWhenTheBarIsFull) {
    const SplashCase& c = GetParam();
    Launch(c.polls_before_ready == 0 ? AdsReady() : NoAds());
    // The title holds the ticks back 2.5 s: no poll before 3.5 s, no tick before 3.1 s.
    const eng::ProgressTimer* bar = eng::Host::find_first<eng::ProgressTimer>();
    ASSERT_NE(bar, nullptr);
    StepTo(Frames(3.1));
    EXPECT_EQ(bar->percentage(), 0) << "no tick before 3.1 s";
    EXPECT_EQ(CountOps("isInterstitalADLoaded"), 0);
    player().frame();
    EXPECT_EQ(bar->percentage(), 1) << "the first tick at 3.1 s";

    long menu_frame = -1;
    for (long f = FrameNow(); f <= Frames(70) && menu_frame < 0; ++f) {
        if (c.polls_before_ready > 0 && CountOps("isInterstitalADLoaded") == c.polls_before_ready)
            SetSimulatedAnswers(AdsReady());
        player().frame();
        if (IsMainMenuOnScreen()) menu_frame = FrameNow();
    }
    EXPECT_EQ(menu_frame, Frames(c.main_menu_at));
    EXPECT_FALSE(RateUsManage) << "a first launch";
}

INSTANTIATE_TEST_SUITE_P(
    Polls, SplashBarTest,
    ::testing::Values(
        // 1 tick at 3.1 s, then 99 fast ticks of 0.05 s from the poll at 3.5 s.
        SplashCase{"ReadyAtTheFirstPoll", 0, 3.5 + 99 * 0.05},
        // 8 slow ticks by the fifth poll at 7.5 s (none coincides with it), then 92 fast ones.
        SplashCase{"ReadyAtTheFifthPoll", 4, 7.5 + 92 * 0.05},
        // 100 slow ticks of 0.6 s from 2.5 s: 62.5 s; a fast tick rate would come earlier.
        SplashCase{"NeverReady", -1, 2.5 + 100 * 0.6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTimingTest, SplashLabelShowsZeroThenTheTicksWithASpace) {
    Launch(NoAds());
    const eng::Label* label = eng::Host::find_first<eng::Label>();
    ASSERT_NE(label, nullptr);
    StepTo(Frames(2.5));
    EXPECT_FALSE(label->is_visible()) << "hidden until 2.5 s";
    player().frame();
    EXPECT_TRUE(label->is_visible());
    EXPECT_EQ(label->text(), "0%");
    StepTo(Frames(3.1) + 1);
    EXPECT_EQ(label->text(), "1 %");
}

// ---- main menu: the play button ----

struct PlayTapCase {
    const char* name;
    double tap_at;  // seconds after the main menu came
    bool opens;
};
void PrintTo(const PlayTapCase& c, std::ostream* os) { *os << c.name; }

class MainMenuPlayTest : public ScreensTimingTest, public ::testing::WithParamInterface<PlayTapCase> {};

TEST_P(MainMenuPlayTest, PlayButtonIsTakenOnlyOnceReady) {
    const PlayTapCase& c = GetParam();
    Player& p = Launch();
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    const long came = Frames(EnteredAt());
    const long tap_frame = came + Frames(c.tap_at);
    StepTo(tap_frame + 1);
    // Its box, wherever the rise has got it (below the screen this early).
    TapAfterFrame(tap_frame, CentreOfPicture(frame_pictures::kPlayButton));
    EXPECT_EQ(IsLevelMapOnScreen(), c.opens);
    EXPECT_EQ(CountSounds("bring2.mp3"), c.opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, MainMenuPlayTest,
    ::testing::Values(PlayTapCase{"WhileRising", 0.5, false},
                      // The tag turns 10 at 1.3 s.
                      PlayTapCase{"AFrameBeforeReady", 1.3 - 1.0 / 60, false},
                      // Ready, but still below the glass: the touch lands on the frame's edge.
                      PlayTapCase{"AtReadyYetBelowTheGlass", 1.3, false},
                      PlayTapCase{"OnTheGlassWhileRising", 1.8, true},
                      PlayTapCase{"LongAfter", 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTimingTest, PlayButtonOpensOneLevelMapForTwoTaps) {
    Player& p = Launch();
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    player().wait(2.0);
    const eng::Vec2 play = CentreOfPicture(frame_pictures::kPlayButton);
    player().tap_at(play);
    player().tap_at(play);
    EXPECT_TRUE(IsLevelMapOnScreen());
    EXPECT_EQ(CountSounds("bring2.mp3"), 1);
    EXPECT_EQ(screens_.size(), 3u);
}

// ---- level map: TapLock ----

struct MapTapCase {
    const char* name;
    double tap_at;  // seconds after the map came
    bool taken;
};
void PrintTo(const MapTapCase& c, std::ostream* os) { *os << c.name; }

class LevelMapTapLockTest : public ScreensTimingTest, public ::testing::WithParamInterface<MapTapCase> {};

TEST_P(LevelMapTapLockTest, LevelTapsWaitForTheLock) {
    const MapTapCase& c = GetParam();
    Launch();
    ReachLevelMap();
    const long tap_frame = Frames(EnteredAt() + c.tap_at);
    StepTo(tap_frame + 1);
    TapAfterFrame(tap_frame, CentreOfPicture("level_2.png"));
    EXPECT_EQ(CountSounds("magical_sound_5.mp3"), c.taken ? 1 : 0);
    EXPECT_EQ(LEVEL_NO, c.taken ? 2 : 0);
    if (!c.taken) return;
    // The pick bounce takes 0.4 s from the tap; then the level opens at once.
    const eng::Scene* map = eng::Host::scene();
    StepTo(tap_frame + Frames(0.4));
    EXPECT_EQ(eng::Host::scene(), map);
    player().frame();
    EXPECT_NE(eng::Host::scene(), map);
    EXPECT_EQ(FrameNow(), tap_frame + Frames(0.4));
    EXPECT_EQ(screens_.back(), std::string("level 2 ") + kLevelStandInScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, LevelMapTapLockTest,
    ::testing::Values(MapTapCase{"At3_4s", 3.4, false},
                      // TapLock turns 0 at 3.5 s.
                      MapTapCase{"AFrameBeforeTheLockOpens", 3.5 - 1.0 / 60, false},
                      MapTapCase{"At3_5s", 3.5, true},
                      MapTapCase{"At3_6s", 3.6, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTimingTest, TwoFastTapsOnTwoLevelButtonsOpenOnlyTheFirst) {
    Player& p = Launch();
    ReachLevelMap();
    StepTo(Frames(EnteredAt() + 3.6));
    player().tap_at(CentreOfPicture("level_5.png"));
    player().tap_at(CentreOfPicture("level_6.png"));
    EXPECT_EQ(LEVEL_NO, 5);
    EXPECT_EQ(eng::Host::find_picture("level_6.png")->tag(), -1) << "the second button stays open";
    EXPECT_EQ(eng::Host::find_picture("level_5.png")->tag(), 100);
    ASSERT_TRUE(p.wait_until([] { return IsLevelOnScreen(); }, "in level 5", 1)) << p.failure();
    EXPECT_EQ(eng::Host::find_first<LevelStandIn>()->level(), 5);
    EXPECT_EQ(CountSounds("magical_sound_5.mp3"), 1);
    EXPECT_EQ(CountOps("showInterstitialAds"), 1) << "one Change_Scene";
}

// ---- loading screen between levels: the counter and the rate-us request ----

struct RateUsCase {
    const char* name;
    bool rate_us_manage;
    int rate_game_calls;  // per visit
};
void PrintTo(const RateUsCase& c, std::ostream* os) { *os << c.name; }

class LoadingCounterTest : public ScreensTimingTest, public ::testing::WithParamInterface<RateUsCase> {
protected:
    // From the map into level `level`, then Next: the loading screen has just come.
    void ComeToLoadingScreenFrom(int level) {
        Player& p = player();
        if (!IsLevelOnScreen()) {
            ASSERT_TRUE(OpenLevelFromMap(p, level)) << p.failure();
        }
        ASSERT_TRUE(p.wait_until(IsNextOnScreen, "Next on screen", 2)) << p.failure();
        ASSERT_TRUE(TapNext(p)) << p.failure();
        while (!IsLoadingScreenOnScreen()) player().frame();
    }
};

TEST_P(LoadingCounterTest, OpensTheLevelAt11_3sAndAsksForRatingOncePerVisit) {
    const RateUsCase& c = GetParam();
    Launch();
    ReachLevelMap();
    RateUsManage = c.rate_us_manage;  // as the splash leaves it on a first or a later launch
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        ComeToLoadingScreenFrom(visit);
        const long came = Frames(EnteredAt());
        ClearBridgeCalls();
        long rate_frame = -1, level_frame = -1;
        for (long f = 0; f <= Frames(15) && level_frame < 0; ++f) {
            player().frame();
            if (rate_frame < 0 && CountOps("RateGame") > 0) rate_frame = FrameNow() - came;
            if (IsLevelOnScreen()) level_frame = FrameNow() - came;
        }
        // 0.7 s, then 0.1 s a percent: 100 at 10.7 s, found full at 10.8 s, opened 0.5 s later.
        EXPECT_EQ(level_frame, Frames(11.3));
        EXPECT_EQ(CountOps("RateGame"), c.rate_game_calls);
        // The tick that finds 51 % is the 52nd: 0.7 + 5.2 s.
        if (c.rate_game_calls) {
            EXPECT_EQ(rate_frame, Frames(5.9));
        }
        EXPECT_EQ(eng::Host::find_first<LevelStandIn>()->level(), visit + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(RateUs, LoadingCounterTest,
                         ::testing::Values(RateUsCase{"FirstLaunch", false, 0}, RateUsCase{"LaterLaunch", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingCounterTest, HiddenLabelCountsWithAPlainPercentSign) {
    Launch();
    ReachLevelMap();
    ComeToLoadingScreenFrom(1);
    const long came = Frames(EnteredAt());
    const eng::Label* label = eng::Host::find_first<eng::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "0");
    StepTo(came + Frames(0.8) + 1);
    EXPECT_EQ(label->text(), "  1%");
    StepTo(came + Frames(10.7) + 1);
    EXPECT_EQ(label->text(), "100%");
    EXPECT_FALSE(label->is_visible());
}

}  // namespace
}  // namespace screens_test
