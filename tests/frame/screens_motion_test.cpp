// How the frame screens move: the main menu's entrances, the level map's pop-ins and the
// loading screen's dots, read from the scene at the times the screens give them.
#include "frame/screens_fixture.h"

#include "eng/nodes.h"

namespace screens_test {
namespace {

// Every check here samples the scene at a screen time counted from EnteredAt(), so a test must
// visit its times in rising order: the clock can only be stepped forward.
class ScreensMotionTest : public ScreensTest {
protected:
    // Steps until `seconds` after the running screen came.
    void StepToScreenTime(double seconds) {
        // The comparison is in whole frames, so summed frame times cannot drift a step off. A
        // target already reached runs no frame at all.
        const long target = Frames(EnteredAt() + seconds);
        while (Frames(host_->time()) < target) player().frame();
    }
    // A missing picture is recorded as a failure and read as the origin, so the test goes on to
    // its other checks instead of crashing on null.
    static eng::Vec2 PositionOf(const char* picture) {
        const eng::Sprite* s = eng::Host::find_picture(picture);
        EXPECT_NE(s, nullptr) << picture;
        return s ? s->position() : eng::Vec2{};
    }
};

void ExpectAt(eng::Vec2 actual, eng::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// Title and play button each travel 1000 units up or down, one after the other: the title from y
// 1360 to 360 by 1 s, the button from -823 to 177 between 1 s and 2 s.
TEST_F(ScreensMotionTest, MainMenuTitleSlidesInThenTheButtonsRise) {
    Player& p = Launch();
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    const eng::SkeletonNode* title = eng::Host::find_first<eng::SkeletonNode>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->current_animation(0), "main_title_animation");
    EXPECT_TRUE(title->is_looping(0));
    ExpectAt(title->position(), {512, 1360}, "title above the screen");
    ExpectAt(PositionOf("QX_play_button.png"), {512, -823}, "play button below the screen");

    StepToScreenTime(1.0);
    ExpectAt(title->position(), {512, 360}, "title in after 1 s");
    ExpectAt(PositionOf("QX_play_button.png"), {512, -823}, "play button still waiting");
    // Halfway through the bob only its direction is checked; the exact place is checked again once
    // it is back.
    StepToScreenTime(1.5);
    EXPECT_LT(title->position().y, 360) << "the title bobs down first";
    StepToScreenTime(2.0);
    ExpectAt(title->position(), {512, 360}, "and back up");
    ExpectAt(PositionOf("QX_play_button.png"), {512, 177}, "play button risen at 2 s");
    ExpectAt(PositionOf("more_game_button.png"), {62, 59}, "more-games button risen at 2 s");
    EXPECT_EQ(CountSounds("MacroTool_Come.mp3"), 2) << "with the title and with the play button";
    StepToScreenTime(2.5);
    EXPECT_NEAR(eng::Host::find_picture("QX_play_button.png")->scale(), 1.1f, 1e-4) << "then it pulses";
}

TEST_F(ScreensMotionTest, LevelButtonsPopInOneAfterAnotherWithOneSoundEach) {
    Launch();
    ReachLevelMap();
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE("level button " + std::to_string(n));
        const eng::Sprite* button = eng::Host::find_picture("level_" + std::to_string(n) + ".png");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->anchor_point(), (eng::Vec2{0.5f, 1}));
        // Button 3, for example, is due at 0.9 s: it is read one frame before and two frames
        // after. Neighbours are 18 frames apart, so these windows never overlap and the sound
        // count must be exactly n.
        StepToScreenTime(n * 0.3 - 1.0 / 60);
        EXPECT_EQ(button->scale(), 0) << "not yet";
        StepToScreenTime(n * 0.3 + 2.0 / 60);
        EXPECT_GT(button->scale(), 0) << "popping from n x 0.3 s";
        EXPECT_EQ(CountSounds("Panel Entry.mp3"), n);
    }
    // The last pop starts at 2.4 s, so at 3.3 s even button 8 has had 0.9 s to reach full size.
    StepToScreenTime(8 * 0.3 + 0.9);
    for (int n = 1; n <= 8; ++n) {
        const eng::Sprite* button = eng::Host::find_picture("level_" + std::to_string(n) + ".png");
        EXPECT_FLOAT_EQ(button->scale(), 1.0f) << n;
    }
    StepToScreenTime(20);
    EXPECT_EQ(CountSounds("Panel Entry.mp3"), 8) << "the repeats hop and wiggle without the sound";
    // Button 1 hops again every 0.3 + 0.9 s: a wiggle is on at some frame of its next pop.
    const eng::Sprite* first = eng::Host::find_picture("level_1.png");
    bool wiggled = false;
    // 80 frames are about 1.33 s, longer than the 1.2 s repeat, so a whole cycle is covered
    // wherever it stands at 20 s. Rotation is read every frame because it may pass through zero.
    for (int f = 0; f < 80 && !wiggled; ++f) {
        player().frame();
        wiggled = first->rotation() != 0;
    }
    EXPECT_TRUE(wiggled);
}

TEST_F(ScreensMotionTest, LoadingDotsBlinkInTurnAndGoWhenTheCounterIsFull) {
    Player& p = Launch();
    ReachLevelMap();
    ASSERT_TRUE(OpenLevelFromMap(p, 1)) << p.failure();
    ASSERT_TRUE(p.wait_until(IsNextOnScreen, "Next on screen", 2)) << p.failure();
    ASSERT_TRUE(TapNext(p)) << p.failure();
    ASSERT_TRUE(p.wait_until(IsLoadingScreenOnScreen, "on the loading screen", 1)) << p.failure();
    // A dot that is hidden and one that is gone both read as '0'.
    auto shown = [] {
        std::string out;
        for (int k = 1; k <= 4; ++k) {
            const eng::Sprite* dot = eng::Host::find_picture("loading_0" + std::to_string(k) + ".png");
            out += dot && eng::Host::is_shown(dot) ? '1' : '0';
        }
        return out;
    };
    struct Moment {
        double at;
        const char* dots;  // dots 1..4 shown
    };
    // Dot 3 joins at 0.5 s and dot 4 at 1.0 s of every 1.5 s; all go at 10.8 s.
    for (const Moment m : {Moment{0.25, "1100"}, Moment{0.75, "1110"}, Moment{1.25, "1111"}, Moment{1.75, "1100"},
                           Moment{2.25, "1110"}, Moment{2.75, "1111"}, Moment{10.4, "1111"}, Moment{10.85, "0000"}}) {
        // 10.4 s is 1.4 s into the seventh round, hence all four dots. At 10.85 s a round still
        // running would give "1100", so "0000" proves the blinking has ended.
        SCOPED_TRACE(m.at);
        StepToScreenTime(m.at);
        EXPECT_EQ(shown(), m.dots);
    }
    // Taps on the screen do not hurry the level.
    player().tap_at({512, 384});
    ASSERT_TRUE(IsLoadingScreenOnScreen());
    // The tap fell in the half second between the full counter and the level; the level must still
    // come on exactly the frame of 11.3 s.
    StepToScreenTime(11.3 - 1.0 / 60);
    EXPECT_TRUE(IsLoadingScreenOnScreen());
    player().frame();
    EXPECT_TRUE(IsLevelOnScreen());
}

}  // namespace
}  // namespace screens_test
