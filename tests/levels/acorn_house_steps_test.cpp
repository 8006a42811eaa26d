// Steps of the acorn house at their edges: the acorns' order, the sticks' order, a piece on
// the wrong frame, a spray let go halfway.
#include "eng/audio.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "tests/levels/acorn_house_fixture.h"

namespace {

using eng::Host;
using eng::Vec2;

eng::Sprite* Acorn(int k) { return Host::find_picture(eng::picture_name(acorn::kAcornPicture, k)); }
eng::Sprite* Hand() { return Host::find_picture(acorn::kHandPicture); }

// Nothing can be tapped during the 4.9 s opening; acorns 4, 3, 2 then open, acorn 1 only
// once three have landed, and the hand always pulses over the next open one.
TEST_F(AcornHouseTest, AcornsOpenAfterTheOpeningAndAcornOneLast) {
    host_->advance(4.5);
    host_->tap(Host::center_of(Acorn(4)));
    EXPECT_FALSE(Acorn(4)->has_running_actions()) << "tapped during the opening";
    ASSERT_TRUE(host_->run_until([] { return Acorn(4)->tag() == acorn::kTagOpen; }, 1));
    EXPECT_NEAR(host_->time(), 4.9, 0.05);
    EXPECT_EQ(Hand()->position(), acorn::kAcornPoints[3]);
    host_->advance(0.3);
    EXPECT_NEAR(Hand()->scale(), 0.9f, 0.01f) << "the first pulse grows the hand from nothing";

    host_->tap(Host::center_of(Acorn(1)));
    EXPECT_FALSE(Acorn(1)->has_running_actions()) << "acorn 1 before the other three";
    for (int k : {4, 3, 2}) {
        host_->tap(Host::center_of(Acorn(k)));
        EXPECT_TRUE(Acorn(k)->has_running_actions()) << k;
        host_->advance(1.7);  // landed: the hint moves on
        if (k > 2) {
            EXPECT_EQ(Hand()->position(), acorn::kAcornPoints[k - 2]) << "after acorn " << k;
        }
        host_->advance(0.4);  // past the tap lock
    }
    EXPECT_EQ(Acorn(1)->tag(), acorn::kTagOpen);
    EXPECT_EQ(Hand()->position(), acorn::kAcornPoints[0]);
    host_->tap(Host::center_of(Acorn(1)));
    EXPECT_TRUE(Acorn(1)->has_running_actions());
    // The big acorn comes 2 s after the fourth landing and the knife a second later.
    ASSERT_TRUE(host_->run_until([&] { return Ready(1); }, 6));
    EXPECT_EQ(test_view().item_count(), 0);
}

// Sticks go strictly in order: only the outline the pick showed takes the stick; letting
// go hides that outline again.
TEST_F(AcornHouseTest, SticksGoInOrderAndTheOutlineFollowsThePick) {
    PlayUntil([&] { return Ready(3); });
    ASSERT_EQ(test_view().item_count(), 1);
    eng::Sprite* outline1 = Host::find_picture(eng::picture_name(acorn::kStickShadowPicture, 1));
    ASSERT_TRUE(TryPick(3));
    EXPECT_TRUE(outline1->is_visible());
    MoveTipTo(3, acorn::kStickPoints[1]);
    EXPECT_TRUE(test_view().is_dragging()) << "stick 2's outline took the first stick";
    Release();
    EXPECT_FALSE(outline1->is_visible());
    host_->advance(0.6);
    ASSERT_TRUE(TryPick(3));
    EXPECT_TRUE(outline1->is_visible());
    MoveTipTo(3, acorn::kStickPoints[0]);
    EXPECT_FALSE(test_view().is_dragging());
    host_->advance(0.35);
    EXPECT_EQ(outline1->picture(), eng::picture_name(acorn::kStickPicture, 1));
    EXPECT_EQ(test_view().item_count(), 2);
}

// A set piece goes only on a frame whose tag it needs: set piece 2 over frame 1 is ignored.
TEST_F(AcornHouseTest, SetPieceOnTheWrongFrameStaysInHand) {
    PlayUntil([&] { return Ready(9); });
    ASSERT_TRUE(TryPick(9));
    MoveTipTo(9, acorn::kGlueFramePoints[0]);
    EXPECT_TRUE(test_view().is_dragging());
    MoveTipTo(9, acorn::kGlueFramePoints[1]);
    EXPECT_FALSE(test_view().is_dragging());
    EXPECT_EQ(test_view().thumb(9)->tag(), acorn::kTagDone);
}

// A spray let go halfway keeps its colour and the meter's value; picked again it goes on,
// the meter stays where it is, and a finished layer takes no more.
TEST_F(AcornHouseTest, SprayLetGoHalfwayGoesOnFromThere) {
    PlayUntil([&] { return Ready(15); });
    eng::Sprite* layer = Host::find_picture("A_Color_Brown_1.png");
    eng::ProgressTimer* dial = nullptr;
    for (auto* t : Host::find_all<eng::ProgressTimer>())
        if (t->sprite() && t->sprite()->picture() == acorn::kMeterDialPicture) dial = t;
    ASSERT_NE(dial, nullptr);

    ASSERT_TRUE(TryPick(15));
    host_->advance(1.0);  // the meter slides in
    const Vec2 meter_at = dial->position();
    EXPECT_EQ(meter_at, (acorn::kMeterDialPos + Vec2{acorn::kMeterTravel, 0}));
    const auto rub = [&](int moves) {
        for (int i = 0; i < moves; ++i) MoveTipTo(15, acorn::kBrownPoints[0] + Vec2{i % 2 ? 4.f : -4.f, 0});
    };
    rub(100);
    EXPECT_EQ(layer->opacity(), 100);
    EXPECT_NEAR(dial->percentage(), 100 * acorn::kSprayMeterStep, 1e-3);
    Release();
    host_->advance(0.6);
    EXPECT_EQ(layer->opacity(), 100);
    EXPECT_NEAR(dial->percentage(), 100 * acorn::kSprayMeterStep, 1e-3);
    EXPECT_EQ(test_view().use_sprite(15)->picture(), acorn::kTools[14].thumb) << "the spray animation stopped";
    for (const auto& s : eng::audio::history())
        if (s.file == acorn::kSpraySound) {
            EXPECT_EQ(s.state, eng::audio::State::Stopped);
        }

    ASSERT_TRUE(TryPick(15));
    host_->advance(1.0);
    EXPECT_EQ(dial->position(), meter_at) << "a second pick does not move the meter";
    rub(151);
    EXPECT_EQ(layer->opacity(), 255);
    EXPECT_NEAR(dial->percentage(), 25.0, 1e-3);
    rub(20);
    EXPECT_EQ(layer->opacity(), 255);
    EXPECT_NEAR(dial->percentage(), 25.0, 1e-3) << "a finished layer took more";
    EXPECT_TRUE(test_view().is_dragging()) << "one layer is not the spray's whole work";
}

// The chainsaw's cut runs 4.1 s from its acceptance to the arrival of roof piece 1 in its
// slot; the acorn halves end off screen and the second backdrop goes.
TEST_F(AcornHouseTest, ChainsawCutToTheFirstRoofPiece) {
    PlayUntil([&] { return Ready(12); });
    ASSERT_TRUE(TryPick(12));
    MoveTipTo(12, acorn::kSawAcornTopPos);
    ASSERT_FALSE(test_view().is_dragging());
    const double accepted = host_->time();
    Release();
    ASSERT_TRUE(host_->run_until([&] { return Ready(13); }, 6));
    EXPECT_NEAR(host_->time() - accepted, 4.1, 2.5 * eng::Host::kFrame);
    const eng::Sprite* top = Host::find_picture(acorn::kSawAcornTopPicture);
    EXPECT_EQ(top->position(), acorn::kSawAcornTopPos + acorn::kSplitSlide);
    for (const eng::Sprite* backdrop : Host::find_pictures(acorn::kBlackScreenPicture))
        EXPECT_FALSE(backdrop->is_visible()) << "a dark backdrop is left";
}

// The level ends 1.3 s after vine 2 is accepted: the Next button, the end event.
TEST_F(AcornHouseTest, LevelEndsAfterTheSecondVine) {
    PlayUntil([&] { return Ready(19); });
    ASSERT_TRUE(TryPick(19));
    MoveTipTo(19, acorn::kDecorPoints[2]);
    ASSERT_FALSE(test_view().is_dragging());
    const double accepted = host_->time();
    Release();
    const auto next_shown = [] {
        for (const eng::Sprite* s : Host::find_pictures("next_button.png"))
            if (s->position() == eng::Vec2{137, 720}) return true;
        return false;
    };
    ASSERT_TRUE(host_->run_until(next_shown, 3));
    EXPECT_NEAR(host_->time() - accepted, acorn::kDropJump + acorn::kLevelEndWait, 2.5 * eng::Host::kFrame);
}

}  // namespace
