// The buttons the frame screens share: the icon-ad placeholder, the video-sponsor button
// and the more-games buttons with what each does to the music; the map's home button.
#include "frame/screens_fixture.h"

#include "eng/nodes.h"

namespace screens_test {
namespace {

using Strings = std::vector<std::string>;

// The enumerators stand in the order a run meets the screens, and Reach plays through them in that
// order, stopping at the one asked for. A new screen therefore needs its own stop in Reach as well
// as a name in ScreenName, which supplies the printed names of the parameterised cases.
enum class Screen { Splash, MainMenu, LevelMap, Loading };

// The names end up in googletest case names by way of the PrintTo overloads, so they have to stay
// distinct and hold only letters, digits or underscores.
const char* ScreenName(Screen s) {
    switch (s) {
        case Screen::Splash: return "Splash";
        case Screen::MainMenu: return "MainMenu";
        case Screen::LevelMap: return "LevelMap";
        case Screen::Loading: return "Loading";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can still warn about an enumerator without a case.
    return "?";
}

class ScreensButtonsTest : public ScreensTest {
protected:
    // Plays from launch until `screen` has just come.
    void Reach(Screen screen) {
        // player() dereferences the fixture's pointer, so Launch has to run before Reach, even for
        // the splash, which needs no play at all.
        Player& p = player();
        if (screen == Screen::Splash) return;
        ASSERT_TRUE(PlaySplash(p)) << p.failure();
        if (screen == Screen::MainMenu) return;
        ASSERT_TRUE(PlayMainMenu(p)) << p.failure();
        if (screen == Screen::LevelMap) return;
        ASSERT_TRUE(OpenLevelFromMap(p, 1)) << p.failure();
        ASSERT_TRUE(p.wait_until(IsNextOnScreen, "Next on screen", 2)) << p.failure();
        ASSERT_TRUE(TapNext(p)) << p.failure();
    }
    // The icon-ad call that answered the screen's last icon-ad question.
    static const BridgeCall* IconCallAfterLastQuery() {
        // A single pass over the log: each new question drops the answer found so far, and only
        // the first show or hide after it is kept. For query, hide, query, show, hide the result
        // is the show. It is null if no question was asked or the last one has no answer yet. The
        // pointer leads into the log, so read it before the log is cleared.
        const auto& calls = BridgeCalls();
        const BridgeCall* found = nullptr;
        bool asked = false;
        for (const BridgeCall& c : calls) {
            if (c.operation == "isIconADLoaded") {
                asked = true;
                found = nullptr;
            } else if (asked && !found && (c.operation == "showIconAd" || c.operation == "hideIconAd")) {
                found = &c;
            }
        }
        return found;
    }
    void TapTwice(const char* picture) {
        const eng::Sprite* button = Player::find_on_screen(picture);
        ASSERT_NE(button, nullptr) << picture;
        player().tap_at(eng::Host::center_of(button));
        // No wait is put between the taps, so a button that locks itself after the first would
        // show one action instead of two.
        player().tap_at(eng::Host::center_of(button));
    }
};

// ---- icon-ad placeholder ----

struct IconAdCase {
    Screen screen;
    bool available;
    eng::Vec2 placeholder;
};
// googletest finds this by argument-dependent lookup and PrintToStringParamName turns it into the
// case name. Each screen appears twice in the list, so the suffix is what keeps names such as
// MainMenuWithIconAd and MainMenuWithoutIconAd apart; duplicates are rejected.
void PrintTo(const IconAdCase& c, std::ostream* os) {
    *os << ScreenName(c.screen) << (c.available ? "WithIconAd" : "WithoutIconAd");
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IconAdTest : public ScreensButtonsTest, public ::testing::WithParamInterface<IconAdCase> {};

TEST_P(IconAdTest, PlaceholderAndIconAdFollowTheAdSide) {
    const IconAdCase& c = GetParam();
    SimulatedAnswers answers = AdsReady();
    // Only the icon answer changes; the rest of the ad side stays ready, so a difference in the
    // result comes from the icon ad alone.
    if (!c.available) answers.isIconLoaded = "NO";
    Launch(answers);
    Reach(c.screen);
    const eng::Sprite* placeholder = eng::Host::find_picture("Ad_icon.png");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->position(), c.placeholder);
    // Checked in both cases: the pulse runs even when the placeholder is parked out of sight.
    EXPECT_TRUE(placeholder->has_running_actions()) << "it pulses";
    EXPECT_EQ(placeholder->local_order(), 10);
    if (c.screen == Screen::LevelMap) {
        EXPECT_EQ(placeholder->global_order(), 99);
    }
    const BridgeCall* call = IconCallAfterLastQuery();
    ASSERT_NE(call, nullptr);
    // 1920 x 1080: the 100 x 100 area centred at (940, 678) in device pixels, or nothing.
    EXPECT_EQ(call->operation, c.available ? "showIconAd" : "hideIconAd");
    // The 1024 x 768 design maps to the device by 1.875 across and 1.40625 down. Left is (940 -
    // 50) * 1.875 = 1668.75; top, counted from the upper edge, is (768 - 728) * 1.40625 = 56.25;
    // the size is 187.5 x 140.625. Fractions are cut off, giving 1668, 56, 187, 140. The area's
    // centre lies 10 units above the placeholder's position.
    EXPECT_EQ(call->args, c.available ? (std::vector<int>{1668, 56, 187, 140}) : (std::vector<int>{0, 1080, 0, 0}));
}

// Without an ad the placeholder is not removed but moved far outside the 1024 x 768 design area,
// and the map uses a different parking place from the other two screens.
INSTANTIATE_TEST_SUITE_P(
    Screens, IconAdTest,
    ::testing::Values(IconAdCase{Screen::MainMenu, true, {940, 668}}, IconAdCase{Screen::MainMenu, false, {44000, -350}},
                      IconAdCase{Screen::LevelMap, true, {940, 668}}, IconAdCase{Screen::LevelMap, false, {2000, 2000}},
                      IconAdCase{Screen::Loading, true, {940, 668}}, IconAdCase{Screen::Loading, false, {44000, -350}}),
    ::testing::PrintToStringParamName());

// ---- video-sponsor button: no lock, every tap acts ----

struct VideoSponsorCase {
    Screen screen;
    double wait;  // seconds on the screen before tapping
    const char* event;
};
void PrintTo(const VideoSponsorCase& c, std::ostream* os) { *os << ScreenName(c.screen); }

class VideoSponsorTest : public ScreensButtonsTest, public ::testing::WithParamInterface<VideoSponsorCase> {};

TEST_P(VideoSponsorTest, EveryTapOpensTheSponsorPageAndLogsTheScreensClick) {
    const VideoSponsorCase& c = GetParam();
    Launch();
    Reach(c.screen);
    player().wait(c.wait);
    // Cleared only after the wait, so calls made while reaching the screen do not count. Analytics
    // and sounds are not cleared, hence the baselines taken next.
    ClearBridgeCalls();
    const size_t analytics_from = eng::analytics::records().size();
    const int chats = CountSounds("chat.mp3");
    TapTwice("QX_youtube_button.png");
    EXPECT_EQ(AdOps(), (Strings{"showVideoSponsorAds", "showVideoSponsorAds"}));
    // AdOps leaves out banner height polls but front() reads the raw log, so the very first call
    // after the clear has to be the tap's own.
    EXPECT_EQ(BridgeCalls().front().java_method, "showVideoSponsorAdsMethod");
    EXPECT_EQ(AnalyticsSince(analytics_from), (Strings{std::string("event ") + c.event, std::string("event ") + c.event}));
    EXPECT_EQ(CountSounds("chat.mp3") - chats, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, VideoSponsorTest,
                         ::testing::Values(VideoSponsorCase{Screen::MainMenu, 0.1, "MainScreenYoutubeClick"},
                                           // it has no size before its pulse starts at 1 s
                                           VideoSponsorCase{Screen::LevelMap, 1.5, "LevelScreenYoutubeClick"},
                                           VideoSponsorCase{Screen::Loading, 0.1, "LoadingScreenYoutubeClick"}),
                         ::testing::PrintToStringParamName());

// The map's button grows from nothing once its pulse starts at 1 s: before that a tap on
// the very point where it will be finds a box with no area, which holds no point.
TEST_F(ScreensButtonsTest, MapVideoSponsorButtonTakesNoTapBeforeItHasASize) {
    // A fixed point lets both taps land on the same spot, so the button's size is what differs
    // between them.
    constexpr eng::Vec2 kVideoSponsorCentre{790, 708};
    Launch();
    Reach(Screen::LevelMap);
    ASSERT_EQ(eng::Host::find_picture("QX_youtube_button.png")->scale_x(), 0) << "the map came less than 1 s ago";
    ClearBridgeCalls();
    const int chats = CountSounds("chat.mp3");
    player().tap_at(kVideoSponsorCentre);
    EXPECT_EQ(AdOps(), Strings{}) << "a button of scale 0 opened the sponsor page";
    EXPECT_EQ(CountSounds("chat.mp3"), chats);
    player().wait(1.5);
    player().tap_at(kVideoSponsorCentre);
    EXPECT_EQ(AdOps(), Strings{"showVideoSponsorAds"}) << "once grown it opens the page";
}

// ---- more-games buttons and the music ----

enum class Music { Untouched, Restarted, Silenced };

struct MoreGamesCase {
    Screen screen;
    const char* picture;
    double wait;  // seconds on the screen before tapping (the main menu's button rises)
    const char* sound;
    Music music;
};
// The main menu is listed twice, with waits of 1.8 s and 2.1 s. The 2 s limit names the first
// MainMenuWhileRising and keeps the two case names distinct.
void PrintTo(const MoreGamesCase& c, std::ostream* os) {
    *os << ScreenName(c.screen) << (c.screen == Screen::MainMenu && c.wait < 2 ? "WhileRising" : "");
}

class MoreGamesTest : public ScreensButtonsTest, public ::testing::WithParamInterface<MoreGamesCase> {};

TEST_P(MoreGamesTest, OpensMoreAppsWithTheScreensSoundAndMusicRule) {
    const MoreGamesCase& c = GetParam();
    Launch();
    Reach(c.screen);
    player().wait(c.wait);
    // soundbg is replaced when the music restarts, so the old id is kept here to ask afterwards
    // what became of that sound.
    const int music = soundbg;
    ASSERT_TRUE(eng::audio::is_loop(music));
    ClearBridgeCalls();
    // Wherever it is: the main menu's button acts while it is still rising.
    const eng::Sprite* button = eng::Host::find_picture(c.picture);
    ASSERT_NE(button, nullptr);
    // A rising button may have its centre below the glass. The helper clamps it: a box from y =
    // -60 to 40 has its centre at -10 and is touched at y = 0.
    player().tap_at(TouchablePointOf(button));
    EXPECT_EQ(CountOps("showMoreApps"), 1);
    ASSERT_NE(LastSound(c.sound), nullptr) << c.sound;
    EXPECT_EQ(eng::audio::state(LastSound(c.sound)->id), eng::audio::State::Playing)
        << "the button's own sound comes after any stop";
    switch (c.music) {
        case Music::Untouched:
            EXPECT_EQ(soundbg, music);
            EXPECT_EQ(eng::audio::state(music), eng::audio::State::Playing);
            break;
        case Music::Restarted:
            // A restart is a new play with a new id, so the old sound must be stopped and the new
            // one must loop.
            EXPECT_NE(soundbg, music) << "from its beginning";
            EXPECT_EQ(eng::audio::state(music), eng::audio::State::Stopped);
            EXPECT_TRUE(eng::audio::is_loop(soundbg));
            break;
        case Music::Silenced: {
            EXPECT_EQ(eng::audio::state(music), eng::audio::State::Stopped);
            // Counted before moving on, so that any background play on the way through the loading
            // screen into the next level would raise the number.
            const int plays = CountSounds(kBackgroundMusic);
            ASSERT_TRUE(PlayLoadingScreen(player())) << player().failure();
            EXPECT_FALSE(eng::audio::is_loop(soundbg)) << "still off in the next level";
            EXPECT_EQ(CountSounds(kBackgroundMusic), plays);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MoreGamesTest,
    ::testing::Values(MoreGamesCase{Screen::Splash, "loading_button_more_games_.png", 1, "button_sound.mp3", Music::Restarted},
                      MoreGamesCase{Screen::MainMenu, "more_game_button.png", 2.1, "genral_click.mp3", Music::Untouched},
                      MoreGamesCase{Screen::MainMenu, "more_game_button.png", 1.8, "genral_click.mp3", Music::Untouched},
                      MoreGamesCase{Screen::LevelMap, "more_game_button.png", 0.1, "tapbutton.mp3", Music::Untouched},
                      MoreGamesCase{Screen::Loading, "more_game_button.png", 0.1, "button_tap.mp3", Music::Silenced}),
    ::testing::PrintToStringParamName());

// ---- the level map's home button and pick burst ----

TEST_F(ScreensButtonsTest, HomeButtonIgnoresTapsDuringItsSquashThenOpensTheMainMenu) {
    Launch();
    Reach(Screen::LevelMap);
    const eng::Sprite* home = Player::find_on_screen(frame_pictures::kHomeButton);
    ASSERT_NE(home, nullptr);
    // Both taps use the point measured before the squash, so the changing button cannot shift the
    // second one.
    const eng::Vec2 at = eng::Host::center_of(home);
    const int taps = CountSounds("tapbutton.mp3");
    // Read before the first tap, because the squash starts with that tap and the tolerance of 1e-9
    // s leaves no room for even one frame of 1/60 s.
    const double tapped_at = player().time();
    player().tap_at(at);
    player().tap_at(at);  // during the 0.6 s squash
    EXPECT_EQ(CountSounds("tapbutton.mp3") - taps, 1);
    EXPECT_TRUE(IsLevelMapOnScreen());
    ASSERT_TRUE(player().wait_until(IsMainMenuOnScreen, "in the main menu", 1)) << player().failure();
    EXPECT_NEAR(EnteredAt() - tapped_at, 0.6, 1e-9) << "six squash steps of 0.1 s from the tap";
}

TEST_F(ScreensButtonsTest, PickBurstsBelowThePickedButtonsTop) {
    Launch();
    Reach(Screen::LevelMap);
    player().wait(3.6);
    const eng::Sprite* button = eng::Host::find_picture("level_7.png");
    const auto* burst = eng::Host::find_first<eng::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    // The particle system exists before any pick but is idle, which shows that the tap is what
    // starts it.
    EXPECT_FALSE(burst->is_active());
    player().tap_at(eng::Host::center_of(button));
    EXPECT_TRUE(burst->is_active());
    // Both positions are compared as stored, without conversion to world coordinates: the burst
    // sits 110 units straight below the button's own position.
    EXPECT_EQ(burst->position(), (button->position() - eng::Vec2{0, 110}));
    EXPECT_EQ(LEVEL_NO, 7);
}

}  // namespace
}  // namespace screens_test
