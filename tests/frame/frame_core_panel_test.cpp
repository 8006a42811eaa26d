// The level-complete panel and the leave-level popup, played by taps on a stand-in level.
#include <algorithm>
#include <vector>

#include "tests/frame/frame_core_fixture.h"

namespace frame_test {
namespace {

using eng::Host;
namespace audio = eng::audio;

constexpr double kPop = 0.4;  // the buttons' pop before they act, seconds

// Counts exact matches, so a name that merely contains the item does not add to the result.
int Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

int CountPopups() { return static_cast<int>(Host::find_all<Exit_PopUp_Ad_View>().size()); }

class PanelTest : public FrameCoreTest {
protected:
    void SetUp() override {
        FrameCoreTest::SetUp();
        // The base SetUp has to come first, since it resets the globals that the level's init then
        // fills. No host exists yet, so this call also launches the game at 1920 x 1080.
        level_ = OpenStandInLevel();
        ASSERT_NE(level_, nullptr);
        ASSERT_NE(level_->panel(), nullptr);
        level_scene_ = eng::director().running_scene();
    }

    // Taps the level-map button and waits out its pop: the popup is then open.
    void OpenPopup() {
        host_->tap(kLevelMapButton);
        // The extra 0.1 s is a margin, so that the popup is open even if the pop ends a frame
        // late.
        host_->advance(kPop + 0.1);
        ASSERT_NE(Popup(), nullptr);
    }
    void TapButton(const eng::Node* button) { host_->tap(Host::center_of(button)); }
    bool LevelStillRunning() const { return eng::director().running_scene() == level_scene_; }

    StandInLevel* level_ = nullptr;
    // Used just to compare identity. The scene may already be destroyed when a test asks whether
    // it still runs, so do not dereference it.
    eng::Scene* level_scene_ = nullptr;
};

TEST_F(PanelTest, NextWaitsAboveTheScreenUntilTheLevelEnds) {
    host_->tap(kNextButtonShown);
    // Longer than the pop, so a tap that did reach the button would have changed the scene by now.
    host_->advance(1);
    EXPECT_TRUE(LevelStillRunning());
    EXPECT_EQ(Count(EventsLogged(), "AcornHouseViewNext"), 0);

    level_->panel()->Enter_Next_Btn();
    EXPECT_EQ(level_->panel()->next_button()->position(), kNextButtonShown);
    // A second call must leave the button at its shown place instead of moving it by the same
    // distance again.
    level_->panel()->Enter_Next_Btn();
    EXPECT_EQ(level_->panel()->next_button()->position(), kNextButtonShown);
}

// Replace_Next advances LEVEL_NO with 8 wrapping to 1.
struct LevelStep {
    int before;
    int after;
    const char* fault;
};
// Becomes part of the test name, as in From8To1, so the numbers must not be negative: a minus sign
// is not allowed there.
void PrintTo(const LevelStep& c, std::ostream* os) { *os << "From" << c.before << "To" << c.after; }

class NextLevelTest : public PanelTest, public ::testing::WithParamInterface<LevelStep> {};

TEST_P(NextLevelTest, NextAdvancesTheLevelLogsNextNameAndOpensTheLoadingScreen) {
    const LevelStep& c = GetParam();
    SCOPED_TRACE(c.fault);
    // Set after SetUp, which resets the globals, and before the tap, because the step is taken
    // from the value found when the pop ends.
    LEVEL_NO = c.before;
    level_->panel()->Enter_Next_Btn();
    TapButton(level_->panel()->next_button());
    host_->advance(kPop + 0.1);
    EXPECT_EQ(LEVEL_NO, c.after);
    EXPECT_EQ(Count(EventsLogged(), "AcornHouseViewNext"), 1);
    EXPECT_FALSE(LevelStillRunning());
    // The history covers everything since launch, including the music, so the sound is picked out
    // by file name. One tap must play it once.
    int taps = 0;
    for (const auto& sound : audio::history()) taps += sound.file == "tapbutton.mp3";
    EXPECT_EQ(taps, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevelTest,
                         ::testing::Values(LevelStep{8, 1, "the last level must wrap to the first"},
                                           LevelStep{3, 4, "a middle level must go on to the next"},
                                           LevelStep{0, 1, "no level chosen yet goes to level 1"}),
                         ::testing::PrintToStringParamName());

// The second tap falls inside the 0.4 s pop of the first. Waiting 2.5 s goes past the two seconds,
// so a delayed second action would show as LEVEL_NO 4 or as a second event.
TEST_F(PanelTest, TwoNextTapsWithinTwoSecondsGoOnOnce) {
    LEVEL_NO = 2;
    level_->panel()->Enter_Next_Btn();
    eng::Sprite* next = level_->panel()->next_button();
    TapButton(next);
    host_->advance(0.1);
    TapButton(next);
    host_->advance(2.5);
    EXPECT_EQ(LEVEL_NO, 3);
    EXPECT_EQ(Count(EventsLogged(), "AcornHouseViewNext"), 1);
}

TEST_F(PanelTest, LevelMapTapDuringItsPopIsIgnored) {
    host_->tap(kLevelMapButton);
    host_->advance(0.1);
    // This tap lands 0.1 s into the pop. If it counted, there would be a second tap sound and
    // possibly a second popup.
    host_->tap(kLevelMapButton);
    host_->advance(1);
    EXPECT_EQ(CountPopups(), 1);
    int taps = 0;
    for (const auto& s : audio::history()) taps += s.file == "tapbutton.mp3";
    EXPECT_EQ(taps, 1);
}

TEST_F(PanelTest, LevelMapTapPausesAudioAtOnceAndOpensThePopupAfterItsPop) {
    host_->tap(kLevelMapButton);
    // The two pauses come at different times: the audio stops with the tap, while the director
    // keeps running until the popup opens. Anything that ends the pop early must therefore bring
    // the audio back.
    EXPECT_EQ(audio::state(soundbg), audio::State::Paused);
    EXPECT_EQ(CountPopups(), 0);
    EXPECT_FALSE(eng::director().is_paused());
    host_->advance(kPop + 0.05);
    EXPECT_EQ(CountPopups(), 1);
    EXPECT_TRUE(eng::director().is_paused());
    // Its set-up: rectangle banner at placement 4, top banner and icon ad away.
    EXPECT_EQ(JavaMethodsCalled(),
              (std::vector<std::string>{"showRectangleBanner", "hideBanner", "showIconAd"}));
    // 4 is the value sent for BottomCenter. The last call uses the Java method showIconAd, but its
    // empty rectangle at the frame height means hide.
    EXPECT_EQ(BridgeCalls()[0].args, std::vector<int>{4});
    EXPECT_EQ(BridgeCalls()[2].args, (std::vector<int>{0, 1080, 0, 0}));
}

TEST_F(PanelTest, PopupPausesTheLevelButItsButtonsWork) {
    OpenPopup();
    // Read after the popup has opened, since the level still ticks during the pop. Two seconds
    // would add about twenty ticks if the level ran on.
    const int ticks = level_->ticks();
    host_->advance(2);
    EXPECT_EQ(level_->ticks(), ticks) << "the level's actions must stand still under the popup";

    // The popup's buttons have to answer while the director is paused, otherwise the player could
    // not leave the popup.
    TapButton(Popup()->more_button());
    EXPECT_EQ(Count(JavaMethodsCalled(), "moreApps"), 1);
    EXPECT_NE(Popup(), nullptr) << "more games leaves the popup open";
    EXPECT_TRUE(eng::director().is_paused());
}

TEST_F(PanelTest, BlockerSwallowsTapsMeantForTheLevelAndThePanel) {
    OpenPopup();
    const int touches = level_->touches();
    host_->tap({300, 300});
    host_->tap({600, 100});
    // The third tap is aimed at the panel's own button. If it got through, it would start another
    // pop and could open a second popup, which the wait of one second would reveal.
    host_->tap(kLevelMapButton);
    host_->advance(1);
    EXPECT_EQ(level_->touches(), touches);
    EXPECT_EQ(CountPopups(), 1);
}

TEST_F(PanelTest, NoResumesTheLevelAndRemovesThePopupAndASecondPopupWorks) {
    // The node count before the first visit is the baseline for all three rounds. A popup that was
    // hidden but kept would raise it, even if it no longer counted as open.
    const size_t nodes_before = Host::all_nodes().size();
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        OpenPopup();
        ClearBridgeCalls();
        TapButton(Popup()->no_button());
        host_->step();
        EXPECT_EQ(JavaMethodsCalled(), (std::vector<std::string>{"rectangleBannerHide", "bannerAdTop"}));
        EXPECT_FALSE(eng::director().is_paused());
        EXPECT_EQ(audio::state(soundbg), audio::State::Playing);
        EXPECT_EQ(CountPopups(), 0) << "No must not leave a parked popup behind";
        EXPECT_EQ(Host::all_nodes().size(), nodes_before);
        const int ticks = level_->ticks();
        host_->advance(0.5);
        EXPECT_GT(level_->ticks(), ticks);
    }
    // A fourth popup after three refusals: answering No must not leave a state behind that blocks
    // Yes.
    OpenPopup();
    TapButton(Popup()->yes_button());
    host_->step();
    EXPECT_FALSE(LevelStillRunning());
}

// Touches pile up in a slow frame (or while the app was away) and come in one frame: the
// first answer wins. Before, No after Yes showed the level's banner over the level map,
// covering its top row of level buttons.
TEST_F(PanelTest, YesAndNoInOneFrameAnswerOnce) {
    for (const bool yes_first : {true, false}) {
        SCOPED_TRACE(yes_first ? "Yes, then No" : "No, then Yes");
        // The round that starts with Yes leaves the level, so the next round needs a new one.
        // level_scene_ must be updated with it, or LevelStillRunning would compare with the old
        // scene.
        if (!LevelStillRunning()) {
            level_ = OpenStandInLevel();
            level_scene_ = eng::director().running_scene();
        }
        OpenPopup();
        ClearBridgeCalls();
        // Both centres are read before any touch is sent, because the first answer may remove the
        // popup and its buttons.
        const eng::Vec2 yes = Host::center_of(Popup()->yes_button()), no = Host::center_of(Popup()->no_button());
        for (const eng::Vec2 at : yes_first ? std::vector{yes, no} : std::vector{no, yes}) {
            // The touches are queued without a step between them, so both answers arrive in the
            // same frame.
            host_->touch_down(at);
            host_->touch_up(at);
        }
        host_->step();
        host_->step();
        EXPECT_EQ(LevelStillRunning(), !yes_first);
        const auto methods = JavaMethodsCalled();
        // The interstitial call belongs to Yes and the top banner call to No. Exactly one of the
        // two must appear, whichever button came first.
        EXPECT_EQ(std::count(methods.begin(), methods.end(), "interstitialAd"), yes_first ? 1 : 0);
        EXPECT_EQ(std::count(methods.begin(), methods.end(), "bannerAdTop"), yes_first ? 0 : 1)
            << "the level map shows no banner; back in the level, the level's banner";
    }
}

TEST_F(PanelTest, YesStopsAudioRestartsTheMusicLogsExitNameAndOpensTheLevelMap) {
    OpenPopup();
    const int old_music = soundbg;
    // Marks where the events of this tap begin, so that the first one after it can be checked by
    // index.
    const size_t events_before = EventsLogged().size();
    ClearBridgeCalls();
    TapButton(Popup()->yes_button());
    host_->step();

    EXPECT_EQ(audio::state(old_music), audio::State::Stopped);
    ASSERT_NE(soundbg, old_music);
    const audio::Sound& music = audio::history().back();
    EXPECT_EQ(music.id, soundbg);
    EXPECT_EQ(music.file, "background5.mp3");
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
    EXPECT_EQ(audio::state(soundbg), audio::State::Playing);
    // Yes must silence everything else too, so the new music is the one sound allowed to be
    // playing.
    for (const auto& s : audio::playing()) EXPECT_EQ(s.id, soundbg) << s.file << " still plays";

    // The popup's own calls come first; the level map's set-up makes its own after them.
    const auto methods = JavaMethodsCalled();
    // Stops the test if there are fewer than four calls, because begin() + 4 would then run past
    // the end.
    ASSERT_GE(methods.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 4),
              (std::vector<std::string>{"interstitialAd", "rectangleBannerHide", "hideBanner", "showIconAd"}));
    // Show and hide share the Java method showIconAd, so the method name alone cannot tell them
    // apart. The operation name proves that the ad is being hidden.
    EXPECT_EQ(BridgeCalls()[3].operation, "hideIconAd");
    const auto events = EventsLogged();
    ASSERT_GT(events.size(), events_before);
    EXPECT_EQ(events[events_before], "AcornHouseViewExit");
    EXPECT_EQ(Count(events, "AcornHouseViewExit"), 1);
    EXPECT_FALSE(eng::director().is_paused());
    EXPECT_FALSE(LevelStillRunning());
}

TEST_F(PanelTest, PopupButtonsActOnTouchBeganOnly) {
    OpenPopup();
    Exit_PopUp_Ad_View* popup = Popup();
    for (auto type : {eng::ui::TouchEventType::Moved, eng::ui::TouchEventType::Ended,
                      eng::ui::TouchEventType::Cancelled}) {
        // The handlers are called directly, since a simulated tap would also send the Began event
        // that makes them act.
        popup->Yes_touchEvent(popup->yes_button(), type);
        popup->No_touchEvent(popup->no_button(), type);
        popup->More_touchEvent(popup->more_button(), type);
    }
    host_->step();
    EXPECT_TRUE(LevelStillRunning());
    EXPECT_NE(Popup(), nullptr);
    EXPECT_EQ(Count(JavaMethodsCalled(), "moreApps"), 0);
}

// Levels 5 and 6 swallow every touch they claim; the panel sits above them and must still
// get its taps, and a level that does not swallow still gets every touch too.
struct ListenerCase {
    bool swallow;
    int panel_order;
    const char* fault;
};
// Gives test names such as SwallowingLevelPanelAt10. The flag and the order together keep the
// names unique.
void PrintTo(const ListenerCase& c, std::ostream* os) { *os << (c.swallow ? "Swallowing" : "Plain") << "LevelPanelAt" << c.panel_order; }

class PanelOverLevelListenerTest : public FrameCoreTest, public ::testing::WithParamInterface<ListenerCase> {};

TEST_P(PanelOverLevelListenerTest, PanelGetsItsTapsAndTheLevelGetsItsTouches) {
    const ListenerCase& c = GetParam();
    SCOPED_TRACE(c.fault);
    StandInLevel* level = OpenStandInLevel({.panel_order = c.panel_order, .swallow = c.swallow});
    // A point away from the panel's button comes first, to show that the level hears ordinary
    // touches. The next tap must reach both: the level's count goes to 2, and the panel opens its
    // popup after the pop.
    host_->tap({500, 300});
    EXPECT_EQ(level->touches(), 1);
    host_->tap(kLevelMapButton);
    EXPECT_EQ(level->touches(), 2) << "the panel must not swallow the level's touches";
    host_->advance(kPop + 0.1);
    EXPECT_EQ(CountPopups(), 1);
}

INSTANTIATE_TEST_SUITE_P(Listeners, PanelOverLevelListenerTest,
                         ::testing::Values(ListenerCase{true, 10, "a swallowing level (shell, mushroom) hides the panel"},
                                           ListenerCase{false, 200, "a plain level (watermelon, shoe) loses touches"},
                                           ListenerCase{false, 40, "the acorn house's order"}),
                         ::testing::PrintToStringParamName());

// ---- the mended faults ----

// The first shoe scene replaces itself; if that happens during the level-map pop, the popup
// must not open on the dying scene and the paused audio must come back.
TEST_F(PanelTest, SceneReplacedDuringThePopLeavesNothingPaused) {
    // This tap has already paused the audio, and the popup that would normally resume it never
    // opens. The panel has to undo the pause when its scene goes.
    host_->tap(kLevelMapButton);
    host_->advance(0.1);
    eng::director().replace_scene(MakeStandInScene());
    host_->advance(1);
    EXPECT_FALSE(LevelStillRunning());
    EXPECT_EQ(CountPopups(), 0);
    EXPECT_FALSE(eng::director().is_paused());
    EXPECT_EQ(audio::state(soundbg), audio::State::Playing);
}

TEST_F(PanelTest, ReplaceLevelDoesNothingWhileAReplacementIsPending) {
    host_->tap(kLevelMapButton);  // pauses the audio
    StandInLevel* next = nullptr;
    eng::director().replace_scene(MakeStandInScene({}, &next));
    ClearBridgeCalls();
    // Called directly to hit the narrow moment when a replacement has been requested but not yet
    // carried out. Opening a popup now would pause the director and show a banner over the scene
    // about to start.
    level_->panel()->Replace_Level();  // the pop ends in the same frame
    host_->step();
    EXPECT_EQ(CountPopups(), 0);
    EXPECT_EQ(Count(JavaMethodsCalled(), "showRectangleBanner"), 0) << "a popup's banner over the next scene";
    EXPECT_FALSE(eng::director().is_paused());
    EXPECT_EQ(audio::state(soundbg), audio::State::Playing);
    const int ticks = next->ticks();
    host_->advance(0.5);
    EXPECT_GT(next->ticks(), ticks) << "the next scene must not run paused";
}

TEST_F(PanelTest, SceneReplacedUnderAnOpenPopupDoesNotLeaveTheNextScenePaused) {
    OpenPopup();
    StandInLevel* next = nullptr;
    // Unlike a replacement during the pop, the director is already paused here and neither Yes nor
    // No will be tapped. The pause must end when the popup goes with its scene.
    eng::director().replace_scene(MakeStandInScene({}, &next));
    host_->step();
    EXPECT_FALSE(eng::director().is_paused());
    EXPECT_EQ(audio::state(soundbg), audio::State::Playing);
    const int ticks = next->ticks();
    host_->advance(0.5);
    EXPECT_GT(next->ticks(), ticks);
}

// Next tapped a few frames after the level-map button: its pop freezes under the popup and
// would end in the frame of Yes. Every offset is tried, so one of them lands on that frame.
TEST_F(PanelTest, NextTappedJustAfterTheLevelMapButtonDoesNotRunAfterYes) {
    for (int frames_later = 1; frames_later <= 4; ++frames_later) {
        SCOPED_TRACE(testing::Message() << "Next " << frames_later << " frames after the level-map button");
        // The Yes of the previous round has left the level, so each further round opens a new one.
        if (frames_later > 1) {
            level_ = OpenStandInLevel();
            level_scene_ = eng::director().running_scene();
        }
        LEVEL_NO = 5;
        level_->panel()->Enter_Next_Btn();
        // Read after Enter_Next_Btn has moved the button to its shown place. Before that, its
        // centre lies above the screen.
        const eng::Vec2 next = Host::center_of(level_->panel()->next_button());
        host_->touch_down(kLevelMapButton);
        host_->step();
        host_->touch_up(kLevelMapButton);
        // Runs frames_later - 1 extra frames. With 3, two frames pass here and the touch on Next
        // is delivered in the third frame after the one that took the level-map touch.
        for (int i = 1; i < frames_later; ++i) host_->step();
        host_->touch_down(next);
        host_->step();
        host_->touch_up(next);
        // Stops as soon as the popup exists instead of waiting a fixed time, so the rest of Next's
        // pop stays frozen and is still due when Yes is tapped.
        ASSERT_TRUE(host_->run_until([] { return Popup() != nullptr; }, 1));
        const size_t events_before = EventsLogged().size();
        TapButton(Popup()->yes_button());
        host_->advance(1);
        // If Next's frozen pop had finished after Yes, the level would be 6 and both event names
        // would be logged.
        EXPECT_EQ(LEVEL_NO, 5);
        const auto events = EventsLogged();
        // Events pile up over the rounds, so just those logged since this round's Yes are counted.
        const std::vector<std::string> since(events.begin() + static_cast<long>(events_before), events.end());
        EXPECT_EQ(Count(since, "AcornHouseViewNext"), 0);
        EXPECT_EQ(Count(since, "AcornHouseViewExit"), 1);
    }
}

TEST_F(PanelTest, NextIgnoredWhileThePopupIsOpenOrAReplacementIsPending) {
    LEVEL_NO = 5;
    level_->panel()->Enter_Next_Btn();
    OpenPopup();
    // Calls the end of Next's pop directly. With a popup open it must neither advance the level
    // nor request a scene.
    level_->panel()->Replace_Next();
    EXPECT_EQ(LEVEL_NO, 5);
    EXPECT_FALSE(eng::director().has_pending_scene());

    // Closing the popup first leaves the pending replacement as the one reason to ignore Next. No
    // step follows replace_scene, so the request is still waiting when Replace_Next runs.
    TapButton(Popup()->no_button());
    eng::director().replace_scene(MakeStandInScene());
    level_->panel()->Replace_Next();
    EXPECT_EQ(LEVEL_NO, 5);
    EXPECT_EQ(Count(EventsLogged(), "AcornHouseViewNext"), 0);
}

TEST_F(PanelTest, NextThenLevelMapWithinThePopGoesOnWithoutAPopup) {
    LEVEL_NO = 1;
    level_->panel()->Enter_Next_Btn();
    // Next's pop starts first and so ends first, taking the level from 1 to 2 and requesting the
    // new scene. The level-map pop then finds a replacement pending and opens nothing, but the
    // audio its tap paused must still resume.
    TapButton(level_->panel()->next_button());
    host_->tap(kLevelMapButton);
    host_->advance(1);
    EXPECT_EQ(LEVEL_NO, 2);
    EXPECT_EQ(CountPopups(), 0);
    EXPECT_FALSE(eng::director().is_paused());
    EXPECT_EQ(audio::state(soundbg), audio::State::Playing);
}

// A popup whose set-up fails is null: nothing is added and the level goes on.
class PanelWithBrokenPopup : public coin_panal {
protected:
    // Overriding the creation step forces the failure while the rest of the panel behaves as
    // usual.
    std::shared_ptr<eng::Layer> CreateExitPopup() override { return nullptr; }
};

TEST_F(PanelTest, PopupThatFailsToSetUpIsNotAddedAndTheLevelGoesOn) {
    auto made = eng::create_node<PanelWithBrokenPopup>();
    ASSERT_NE(made, nullptr);
    // The regular panel has to go first. Otherwise its own level-map button would answer the same
    // tap and open a real popup.
    level_->panel()->remove_from_parent();
    level_->add(std::move(made), 40);
    host_->step();
    std::vector<std::string> errors;
    // Collects error messages into a local vector, so the sink is removed again before the vector
    // goes out of scope. The failure must be logged once, not passed over in silence or repeated.
    eng::log::set_sink([&](eng::log::Priority p, const std::string&, const std::string& text) {
        if (p == eng::log::Priority::Error) errors.push_back(text);
    });
    host_->tap(kLevelMapButton);
    host_->advance(1);
    eng::log::set_sink(nullptr);
    EXPECT_EQ(CountPopups(), 0);
    EXPECT_FALSE(eng::director().is_paused());
    EXPECT_EQ(audio::state(soundbg), audio::State::Playing);
    EXPECT_EQ(errors.size(), 1u);
    const int ticks = level_->ticks();
    host_->advance(0.5);
    EXPECT_GT(level_->ticks(), ticks);
}

TEST_F(PanelTest, PanelHandlesAreClearedWhenThePanelGoes) {
    coin_panal* old_panel = level_->panel();
    // Puts the panel into a second slot besides the one its level filled. Cleanup must therefore
    // look for the panel's address in the slots, not clear just the usual one.
    coin_Flower = old_panel;  // any slot that still holds it
    StandInLevel* next = nullptr;
    // Building the next level already stores its new panel in Coin_Acorn_House_View while the old
    // panel still exists. When the old one is destroyed, it may clear just the slots that still
    // point to itself, or the new handle would be lost.
    eng::director().replace_scene(MakeStandInScene({}, &next));
    host_->advance(0.2);
    EXPECT_EQ(coin_Flower, nullptr) << "a handle to a destroyed panel is left dangling";
    EXPECT_EQ(Coin_Acorn_House_View, next->panel()) << "the new scene's handle must stay";
}

}  // namespace
}  // namespace frame_test
