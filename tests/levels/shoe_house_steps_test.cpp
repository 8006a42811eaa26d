// The second shoe scene's mouse reactions, outlines and lace taps, driven by touches.
#include "tests/levels/shoe_house_fixture.h"

namespace shoe_test {
namespace {

using eng::Vec2;
namespace house = shoes::house;

// Plays the scene in simulated time and checks how it answers touches: which animation and sound
// the mouse is on, which outlines the saw accepts, and when the lace takes a tap. Tests open the
// house fresh or jump to a tool, touch, then advance the clock just past the moment a reaction is
// due. The order of touches and waits is therefore part of each check, and changing one wait
// shifts those after it.
class ShoeStepsTest : public ShoeSceneTest {
protected:
    static eng::SkeletonNode* Mouse() { return eng::Host::find_first<eng::SkeletonNode>(); }
};

TEST_F(ShoeStepsTest, MouseTurnsSadThreeSecondsAfterAnArrivalUnlessTheToolIsPicked) {
    OpenHouse();
    advance(3.05);
    EXPECT_EQ(PlayCount(house::kSadSound), 1);
    EXPECT_EQ(Mouse()->current_animation(0), "6_sad_animation");
}

TEST_F(ShoeStepsTest, PickReplacesThePendingSadReactionWithTheIdleLoop) {
    OpenHouse();
    // The pick comes at 1.7 s, before the sad reaction is due at 3 s. The next check is at 4.7 s,
    // when it would have sounded, yet only 3 s after the pick, so the 4 s idle laugh is still to
    // come; 2 s more brings it.
    advance(1.7);
    down_on(Pic(house::kToolThumb, house::kShower));
    advance(3);
    EXPECT_EQ(PlayCount(house::kSadSound), 0);
    EXPECT_EQ(Mouse()->current_animation(0), "1_normal_animation");
    advance(2);
    EXPECT_EQ(PlayCount(house::kLaughSound), 1) << "the idle loop laughs after 4 s";
    EXPECT_EQ(Mouse()->current_animation(0), "3_laugh_with_close_eyes_animation");
}

TEST_F(ShoeStepsTest, PickingTheMarkerDoesNotCancelTheWalk) {
    OpenHouse();
    ShoesViewPr2* view = eng::Host::find_first<ShoesViewPr2>();
    while (test_view(view).tool_no() < house::kMarker - 1) view->ToolCome(1);
    // Lets the tool before the marker settle, so that the waits below count from the marker's own
    // arrival.
    advance(2);
    view->ToolCome(1);
    advance(1.65);
    down_on(Pic(house::kToolThumb, house::kMarker));
    EXPECT_TRUE(IsPlaying(house::kWalkSound));
    advance(1.0);
    EXPECT_EQ(Mouse()->current_animation(0), "4_walk_animation") << "the walk goes on";
    EXPECT_GT(Mouse()->position().x, 300);
}

// Play brings the saw only once both outlines are drawn; brought in early, past the marker,
// it must still leave an undrawn outline alone.
TEST_F(ShoeStepsTest, SawBroughtBeforeTheMarkerCutsNoUndrawnOutline) {
    ShoesViewPr2* view = HouseAtTool(house::kSaw);
    drag_to(Pic(house::kToolThumb, house::kSaw), Pic(house::kDoorLine, 1)->position());
    EXPECT_EQ(test_view(view).step_state(), house::kSaw) << "an outline not yet drawn cannot be sawn";
    EXPECT_EQ(test_view(view).door_line(1)->tag(), house::kLineOpen);
    up();
}

TEST_F(ShoeStepsTest, SawCutsADrawnOutlineOnceAndTheSawnLineLosesItsArrow) {
    ShoesViewPr2* view = HouseWithDoorLinesDrawn();
    ASSERT_NE(view, nullptr);
    const eng::Sprite* line = test_view(view).door_line(2);
    drag_to(Pic(house::kToolThumb, house::kSaw), line->position());
    EXPECT_EQ(test_view(view).step_state(), shoe_step::kBusy);
    EXPECT_EQ(line->tag(), house::kLineSawn);
    up();
    // The saw must be back in its tray before the next drag, or the second pass would fail to pick
    // it up and prove nothing about the sawn line.
    ASSERT_TRUE(WaitsInTray(view, house::kSaw));
    drag_to(Pic(house::kToolThumb, house::kSaw), line->position());
    EXPECT_EQ(test_view(view).step_state(), house::kSaw) << "a sawn outline is not sawn again";
    EXPECT_EQ(test_view(view).item_count(), 1);
    up();
    advance(1);
    // Slot 0 stays null so that the index equals the outline's number; this relies on the arrows
    // being found in the order of their outlines.
    eng::Sprite* arrows[3] = {nullptr};
    int k = 1;
    for (eng::Sprite* a : eng::Host::find_pictures(house::kGlueArrow)) arrows[k++] = a;
    ASSERT_TRUE(arrows[1] && arrows[2]);
    down_on(Pic(house::kToolThumb, house::kSaw));
    EXPECT_TRUE(arrows[1]->is_visible()) << "the open outline's arrow jumps";
    EXPECT_FALSE(arrows[2]->is_visible()) << "the sawn outline's arrow stays hidden";
    up();
}

TEST_F(ShoeStepsTest, LaceTakesFourTapsEachAfterItSettlesThenTheHatComes) {
    ShoesViewPr2* view = HouseAtTool(house::kLacePiece);
    eng::Sprite* lace = Pic(house::kLace);
    drag_to(Pic(house::kToolThumb, house::kLacePiece), lace->position());
    up();
    ASSERT_EQ(lace->tag(), house::kLaceReady);
    host().tap(lace->position());
    EXPECT_EQ(test_view(view).item_count(), 0) << "no tap before the lace has landed";
    advance(0.6);
    ASSERT_TRUE(lace->is_visible());
    for (int tap = 1; tap <= house::kLaceTaps; ++tap) {
        SCOPED_TRACE(tap);
        host().tap(eng::Host::center_of(lace));
        // The count may already be back at 0 after the fourth tap, so 0 is read as kLaceTaps. An
        // ignored first tap still fails, because 0 then reads as the full number and not as 1.
        EXPECT_EQ(test_view(view).item_count() == 0 ? house::kLaceTaps : test_view(view).item_count(), tap);
        EXPECT_EQ(lace->picture(), eng::picture_name(house::kLaceTapped, tap));
        host().tap(eng::Host::center_of(lace));  // while it settles
        EXPECT_EQ(lace->picture(), eng::picture_name(house::kLaceTapped, tap)) << "ignored while settling";
        advance(0.65);
    }
    EXPECT_EQ(lace->tag(), house::kLaceSettling) << "no fifth tap";
    advance(1.5);
    EXPECT_EQ(test_view(view).tool_no(), house::kHat);
}

}  // namespace
}  // namespace shoe_test
