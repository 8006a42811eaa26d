// The first shoe scene: the trowel digs by itself from the first move that meets the sand,
// the mouse walks in, the bubbles pop and a white flash hands over to the second scene.
#include <algorithm>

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

}  // namespace
}  // namespace shoe_test
