// The first shoe scene: the trowel digs by itself from the first move that meets the sand,
// the mouse walks in, the bubbles pop and a white flash hands over to the second scene.
#include <algorithm>

#include "screens/exit_popup.h"
#include "screens/level_screen.h"
#include "tests/levels/shoe_house_fixture.h"

namespace shoe_test {
namespace {

using eng::Vec2;
namespace dig = shoes::dig;

TEST_F(ShoeSceneTest, DigRunsItsTimelineToTheHandOver) {
    ShoesView* view = OpenDig();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(EventsLogged(), std::vector<std::string>{"ShoesViewStart"});
    EXPECT_EQ(NextName, "ShoesViewNext");
    EXPECT_EQ(ExitName, "ShoesViewExit");
    advance(1.2);

    eng::Sprite* trowel = Pic(dig::kTrowelUse);
    eng::Sprite* sand = Pic(dig::kDugSand, 1);
    ASSERT_FALSE(sand->is_visible()) << "hidden, yet its box is the target";
    down_on(Pic(dig::kTrowelThumb));
    const Vec2 start = finger_;
    int moves = 0;
    while (!trowel->has_running_actions() && moves < 100) {
        ++moves;
        move_to(start + (sand->position() - start) * (moves / 40.0f));
    }
    ASSERT_TRUE(trowel->has_running_actions()) << "the dig started";
    const double dug = host().time();
    EXPECT_LT(trowel->position().distance(dig::kDigFrom), 10) << "the dig begins at its own place";
    EXPECT_EQ(PlayCount(dig::kDigSound), 1);
    move_to({900, 700});
    up();
    EXPECT_NE(trowel->position(), (Vec2{900, 700})) << "later moves do nothing";
    EXPECT_EQ(PlayCount(dig::kReturnSound), 0) << "nor does the release";
    EXPECT_EQ(test_view(view).touch_lock(), ShoesView::kUsed);

    advance(0.5 - (host().time() - dug) + 0.02);
    EXPECT_FALSE(Pic(dig::kHeap, 1)->is_visible());
    EXPECT_TRUE(Pic(dig::kShoe, 1)->is_visible());
    EXPECT_TRUE(Pic(dig::kHeap, 2)->is_visible());
    advance(1.0);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Pic(dig::kShoe, k)->is_visible()) << k;
    EXPECT_FALSE(IsPlaying(dig::kDigSound)) << "the dig sound stops at the end of the dig";
    advance(3.0 - (host().time() - dug) + 0.05);
    EXPECT_TRUE(IsPlaying(dig::kWalkSound)) << "the mouse walks in once the trowel has gone";
    advance(3.6);
    EXPECT_FALSE(IsPlaying(dig::kWalkSound));
    EXPECT_EQ(eng::Host::find_first<eng::SkeletonNode>()->position(), (Vec2{199, 198}));
    EXPECT_EQ(PlayCount(dig::kBubbleSound), 0);
    advance(3.0);  // bubbles at 5.5 s and 5.9 s of the walk-in, then the flash
    EXPECT_EQ(PlayCount(dig::kBubbleSound), 2);
    eng::Sprite* flash = Pic("White_Screen_tolv_1024.png");
    ASSERT_NE(flash, nullptr);
    EXPECT_GT(flash->opacity(), 0) << "the white flash covers the hand-over";
    advance(1.0);
    EXPECT_NE(eng::Host::find_first<ShoesViewPr2>(), nullptr) << "the second scene runs";
    EXPECT_EQ(eng::Host::find_first<ShoesView>(), nullptr);
    const auto events = EventsLogged();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ShoesViewStart"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ShoesViewPr2Start"), 1);
}

// The level-map button tapped at every frame of the white flash: for some of them the popup
// opens with the 0.7 s hand-over one frame short, and its timer falls due in the frame of Yes.
TEST_F(ShoeSceneTest, YesDuringTheHandOverAlwaysLeadsToTheLevelMap) {
    constexpr eng::Vec2 kLevelMapButton{50, 720};
    constexpr int kFlashFrames = 42;  // the hand-over, 0.7 s
    for (int frames_in = 0; frames_in <= kFlashFrames; ++frames_in) {
        SCOPED_TRACE(testing::Message() << "level-map button " << frames_in << " frames into the flash");
        OpenDig();
        advance(1.2);
        eng::Sprite* trowel = Pic(dig::kTrowelUse);
        const Vec2 sand = Pic(dig::kDugSand, 1)->position();
        down_on(Pic(dig::kTrowelThumb));
        const Vec2 start = finger_;
        for (int moves = 1; !trowel->has_running_actions() && moves < 100; ++moves)
            move_to(start + (sand - start) * (moves / 40.0f));
        up();
        eng::Sprite* flash = Pic("White_Screen_tolv_1024.png");
        ASSERT_TRUE(host().run_until([&] { return flash->has_running_actions(); }, 20)) << "the flash begins";
        for (int i = 0; i < frames_in; ++i) host().step();
        if (eng::Host::find_first<ShoesView>() == nullptr) break;  // handed over before the tap
        host().tap(kLevelMapButton);
        if (!host().run_until([] { return eng::Host::find_first<Exit_PopUp_Ad_View>() != nullptr; }, 1)) continue;
        advance(2);  // the child thinks it over
        host().tap(eng::Host::center_of(eng::Host::find_first<Exit_PopUp_Ad_View>()->yes_button()));
        advance(1);
        EXPECT_NE(eng::Host::find_first<LevelScreen>(), nullptr);
        EXPECT_EQ(eng::Host::find_first<ShoesViewPr2>(), nullptr) << "the old scene's hand-over won over Yes";
    }
}

}  // namespace
}  // namespace shoe_test
