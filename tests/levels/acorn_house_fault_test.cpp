// The three mended faults of the acorn house, each shown through touches.
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "tests/levels/acorn_house_fixture.h"

namespace {

using eng::Vec2;

// A piece picked again during its 0.2 s return was hidden by the running return and could
// never be placed. Now the re-pick is refused, and the piece still goes on the frame.
TEST_F(AcornHouseTest, SetPieceCannotBeRepickedOnItsWayHome) {
    PlayUntil([&] { return Ready(8); });
    ASSERT_TRUE(TryPick(8));
    host_->advance(0.6);  // past the pick-up lock
    Release(ThumbPoint(8));
    host_->advance(0.1);
    EXPECT_FALSE(TryPick(8)) << "picked while its return still runs";
    Release(ThumbPoint(8));
    host_->advance(0.2);
    EXPECT_TRUE(test_view().thumb(8)->is_visible());
    // And the child can still place it.
    PlayUntil([&] { return Ready(9); });
    EXPECT_TRUE(test_view().use_sprite(8)->is_visible());
    EXPECT_EQ(test_view().use_sprite(8)->position(), acorn::kSetPiecePoints[0]);
}

// The same for the woodpecker, which is its own thumb: re-picked on its way home, its
// return would pull it out of the child's hand.
TEST_F(AcornHouseTest, WoodpeckerCannotBeRepickedOnItsWayHome) {
    PlayUntil([&] { return Ready(acorn::kWoodpeckerTool); });
    ASSERT_TRUE(TryPick(acorn::kWoodpeckerTool));
    host_->touch_move(ThumbPoint(acorn::kWoodpeckerTool) + Vec2{0, 60});
    host_->advance(0.6);
    Release(ThumbPoint(acorn::kWoodpeckerTool));
    host_->advance(0.1);
    EXPECT_FALSE(TryPick(acorn::kWoodpeckerTool)) << "picked while its return still runs";
    Release(ThumbPoint(acorn::kWoodpeckerTool));
    host_->advance(0.2);
    EXPECT_EQ(test_view().woodpecker()->position(), acorn::kWoodpeckerHome);
    EXPECT_TRUE(test_view().woodpecker()->is_visible());
    // Once home it is picked as before.
    EXPECT_TRUE(TryPick(acorn::kWoodpeckerTool));
}

// A finished spray kept tag -1 while it flew home for 0.2 s and could be picked again.
TEST_F(AcornHouseTest, FinishedSprayIsClosedAtOnce) {
    const eng::Sprite* brown1 = eng::Host::find_picture("A_Color_Brown_1.png");
    const eng::Sprite* brown2 = eng::Host::find_picture("A_Color_Brown_2.png");
    PlayUntil([&] { return brown1->opacity() == 255 && brown2->opacity() == 255; });
    const eng::Sprite* spray = test_view().use_sprite(15);
    ASSERT_TRUE(spray->has_running_actions()) << "the spray is still on its way home";
    EXPECT_EQ(test_view().thumb(15)->tag(), acorn::kTagDone);
    EXPECT_FALSE(TryPick(15)) << "picked again while it flies home";
    Release(ThumbPoint(15));
    ASSERT_TRUE(host_->run_until([&] { return !spray->is_visible(); }, 1));
    EXPECT_FALSE(test_view().is_dragging());
    // The yellow spray comes next and the brown one stays finished.
    PlayUntil([&] { return Ready(16); });
    EXPECT_EQ(test_view().thumb(15)->tag(), acorn::kTagDone);
}

// The chalk's powder kept emitting after the second line; now both lines leave it stopped
// and hidden.
TEST_F(AcornHouseTest, ChalkPowderStopsAfterEachLine) {
    const eng::ParticleSystem* powder = test_view().chalk_powder();
    PlayUntil([&] { return test_view().tool_no() == 5 && !test_view().is_dragging() && test_view().item_count() == 1; });
    ASSERT_TRUE(host_->run_until([&] { return Ready(5); }, 6));
    EXPECT_FALSE(powder->is_active());
    EXPECT_FALSE(powder->is_visible());
    PlayUntil([&] { return test_view().item_count() == 0 && test_view().thumb(5)->has_running_actions(); });  // gone out
    EXPECT_FALSE(powder->is_active());
    EXPECT_FALSE(powder->is_visible());
    EXPECT_FALSE(powder->is_emitting_visibly());
}

}  // namespace
