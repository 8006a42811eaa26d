// The frame played end to end through touches only: launch, splash, main menu, level map,
// a level, Next, the loading screen and the next level; and the way out of a level.
#include "eng/native_views.h"
#include "frame/screens_fixture.h"
#include "screens/level_screen.h"
#include "screens/loading_screen_complete.h"

namespace screens_test {
namespace {

using Strings = std::vector<std::string>;

class ScreensJourneyTest : public ScreensTest {};

TEST_F(ScreensJourneyTest, LaunchToALevelThenNextThroughTheLoadingScreenToTheNextLevel) {
    Player& p = Launch();
    EXPECT_EQ(LEVEL_NO, 0);
    const int launch_music = soundbg;
    ASSERT_TRUE(eng::audio::is_loop(launch_music));

    ReachLevelMap();
    EXPECT_EQ(LEVEL_NO, 0) << "nothing before the map chooses a level";
    EXPECT_EQ(soundbg, launch_music) << "the splash, menu and map leave the music alone";
    EXPECT_EQ(eng::audio::state(launch_music), eng::audio::State::Playing);

    ClearBridgeCalls();
    const size_t analytics_from = eng::analytics::records().size();
    ASSERT_TRUE(OpenLevelFromMap(p, 1)) << p.failure();
    EXPECT_EQ(LEVEL_NO, 1);
    ASSERT_TRUE(p.wait_until(IsNextOnScreen, "Next on screen", LevelStandIn::kLevelEndAfter + 0.5)) << p.failure();
    ASSERT_TRUE(TapNext(p)) << p.failure();
    EXPECT_EQ(LEVEL_NO, 2) << "Next advances the level before the loading screen";
    const double loading_came = EnteredAt();
    ASSERT_TRUE(PlayLoadingScreen(p)) << p.failure();
    EXPECT_EQ(LEVEL_NO, 2);
    const auto* level = eng::Host::find_first<LevelStandIn>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level(), 2);

    EXPECT_EQ(screens_, (Strings{"splash (loading_screen)", "main menu (MainScreen)", "level map (LevelScreen)",
                                 std::string("level 1 ") + kLevelStandInScreen, "loading screen (LoadingScreen_Complete)",
                                 std::string("level 2 ") + kLevelStandInScreen}));
    EXPECT_EQ(AdOps(), (Strings{
                           // the map opens level 1
                           "showInterstitialAds", "hideRectangleBanner", "hideIconAd", "showBannerAdsTop",
                           // the loading screen comes
                           "hideBannerAds", "showInterstitialAds", "isIconADLoaded", "showIconAd",
                           // its counter is full
                           "hideRectangleBanner", "showBannerAdsTop",
                           // it opens level 2
                           "hideIconAd",
                       }));
    EXPECT_EQ(AnalyticsSince(analytics_from),
              (Strings{"screen StandIn1", "event StandIn1Start", "event StandIn1Next", "screen LoadingScreenStart",
                       "event LoadingScreenStart", "screen LoadingScreenEnd", "event LoadingScreenEnd",
                       "screen StandIn2", "event StandIn2Start"}));

    // The loading screen stops everything and starts the music again from its beginning.
    EXPECT_NE(soundbg, launch_music);
    EXPECT_EQ(eng::audio::state(launch_music), eng::audio::State::Stopped);
    EXPECT_TRUE(eng::audio::is_loop(soundbg));
    const eng::audio::Sound* music = LastSound(kBackgroundMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->id, soundbg);
    EXPECT_FLOAT_EQ(music->volume, kBackgroundMusicVolume);
    EXPECT_NEAR(music->started_at, loading_came, 1e-9);
}

TEST_F(ScreensJourneyTest, NextAfterLevelEightLoadsLevelOne) {
    Player& p = Launch();
    ReachLevelMap();
    ASSERT_TRUE(OpenLevelFromMap(p, 8)) << p.failure();
    EXPECT_EQ(LEVEL_NO, 8);
    ASSERT_TRUE(p.wait_until(IsNextOnScreen, "Next on screen", 2)) << p.failure();
    ASSERT_TRUE(TapNext(p)) << p.failure();
    EXPECT_EQ(LEVEL_NO, 1);
    ASSERT_TRUE(PlayLoadingScreen(p)) << p.failure();
    const auto* level = eng::Host::find_first<LevelStandIn>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level(), 1);
    EXPECT_EQ(screens_.back(), std::string("level 1 ") + kLevelStandInScreen);
}

TEST_F(ScreensJourneyTest, LeavingALevelNoResumesItAndYesOpensTheLevelMap) {
    Player& p = Launch();
    ReachLevelMap();
    ASSERT_TRUE(OpenLevelFromMap(p, 3)) << p.failure();
    const int music = soundbg;

    ClearBridgeCalls();
    const size_t analytics_from = eng::analytics::records().size();
    ASSERT_TRUE(OpenLeavePopup(p)) << p.failure();
    EXPECT_EQ(eng::audio::state(music), eng::audio::State::Paused);
    EXPECT_TRUE(eng::director().is_paused());
    ASSERT_TRUE(AnswerLeavePopup(p, false)) << p.failure();
    EXPECT_FALSE(eng::director().is_paused());
    EXPECT_EQ(eng::audio::state(music), eng::audio::State::Playing) << "No resumes the music it paused";
    EXPECT_EQ(soundbg, music);

    ASSERT_TRUE(OpenLeavePopup(p)) << p.failure() << ": a second popup opens after No";
    ASSERT_TRUE(AnswerLeavePopup(p, true)) << p.failure();
    EXPECT_EQ(LEVEL_NO, 3) << "leaving keeps the level last chosen";

    EXPECT_EQ(AdOps(), (Strings{
                           "showRectangleBanner", "hideBannerAds", "hideIconAd",  // popup
                           "hideRectangleBanner", "showBannerAdsTop",             // No
                           "showRectangleBanner", "hideBannerAds", "hideIconAd",  // popup again
                           "showInterstitialAds", "hideRectangleBanner", "hideBannerAds", "hideIconAd",  // Yes
                           "hideBannerAds", "hideRectangleBanner", "isIconADLoaded", "showIconAd",  // level map
                       }));
    EXPECT_EQ(AnalyticsSince(analytics_from), (Strings{"event StandIn3Exit", "screen LevelScreen", "event LevelScreen"}));
    // Yes stops all audio and starts the music again.
    EXPECT_NE(soundbg, music);
    EXPECT_TRUE(eng::audio::is_loop(soundbg));
    EXPECT_EQ(eng::audio::state(music), eng::audio::State::Stopped);
    EXPECT_EQ(screens_.back(), "level map (LevelScreen)");
}

// A 300 px banner on a 1024 x 768 phone would hide the map's top row and its home button,
// and the map is never squeezed: it is never under the banner. Each button opens its level
// by a tap, the first on the road from the main menu, the rest on the road from a level
// whose popup's No had brought the banner up.
TEST_F(ScreensJourneyTest, UnderATallBannerEveryLevelButtonOfTheMapOpensItsLevel) {
    SimulatedAnswers answers = AdsReady();
    answers.bannerHeight = "300";
    eng::HostOptions phone;
    phone.frame_size = {1024, 768};
    Player& p = Launch(answers, phone);
    ReachLevelMap();
    constexpr eng::Vec2 kUnderTheBanner{512, 150};  // device pixels, origin top left
    for (int level = 1; level <= LevelScreen::kLevelCount; ++level) {
        SCOPED_TRACE("level button " + std::to_string(level));
        EXPECT_EQ(eng::native_views::at(kUnderTheBanner), "") << "the banner stands over the map";
        ASSERT_TRUE(OpenLevelFromMap(p, level)) << p.failure();
        EXPECT_EQ(screens_.back(), "level " + std::to_string(level) + " " + kLevelStandInScreen);
        ASSERT_TRUE(OpenLeavePopup(p) && AnswerLeavePopup(p, false)) << p.failure();
        EXPECT_EQ(eng::native_views::at(kUnderTheBanner), "banner") << "No brings the banner back";
        ASSERT_TRUE(OpenLeavePopup(p) && AnswerLeavePopup(p, true)) << p.failure();
    }
}

// The loading screen asks for the top banner when its bar is full and opens the level half a
// second later; it is no level, so it is not squeezed, and the banner stands over its top
// strip meanwhile. Under the tallest banner the main run plays with, nothing a child can tap
// is in that strip (the buttons answer taps until the level comes), and the level is
// squeezed from its first frame.
TEST_F(ScreensJourneyTest, TheLoadingScreensBannerCoversNoButtonAndTheLevelComesSqueezed) {
    constexpr int kBanner = 300;  // pixels, on a 768-pixel-high device: design units too
    SimulatedAnswers answers = AdsReady();
    answers.bannerHeight = std::to_string(kBanner);
    eng::HostOptions tablet;
    tablet.frame_size = {1024, 768};
    Player& p = Launch(answers, tablet);
    ReachLevelMap();
    ASSERT_TRUE(OpenLevelFromMap(p, 1)) << p.failure();
    ASSERT_TRUE(p.wait_until(IsNextOnScreen, "Next on screen", LevelStandIn::kLevelEndAfter + 0.5)) << p.failure();
    ASSERT_TRUE(TapNext(p)) << p.failure();
    ASSERT_TRUE(p.wait_until(IsLoadingScreenOnScreen, "the loading screen")) << p.failure();

    ClearBridgeCalls();
    ASSERT_TRUE(host().run_until([] { return CountOps("showBannerAdsTop") == 1; }, 12)) << "the bar fills";
    const double full_at = host().time();
    const auto* loading = eng::Host::find_first<LoadingScreen_Complete>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->scale_y(), 1.0f) << "only levels are squeezed";
    EXPECT_EQ(eng::native_views::at({512, kBanner - 1}), "banner");

    const float strip_bottom = 768 - kBanner;  // design units
    for (const char* button : {"more_game_button.png", "QX_youtube_button.png"}) {
        SCOPED_TRACE(button);
        const eng::Sprite* sprite = eng::Host::find_picture(button);
        ASSERT_NE(sprite, nullptr);
        EXPECT_LT(sprite->world_box().max_y(), strip_bottom) << "under the banner";
    }
    host().tap(eng::Host::center_of(eng::Host::find_picture("more_game_button.png")));
    EXPECT_EQ(CountOps("showMoreApps"), 1) << "the screen still answers taps";

    ASSERT_TRUE(host().run_until([] { return eng::Host::find_first<LevelStandIn>() != nullptr; }, 1));
    EXPECT_NEAR(host().time() - full_at, 0.5, 1.0 / 120);
    EXPECT_FLOAT_EQ(eng::Host::find_first<LevelStandIn>()->scale_y(), 1.0f - float(kBanner) / 768);
}

}  // namespace
}  // namespace screens_test
