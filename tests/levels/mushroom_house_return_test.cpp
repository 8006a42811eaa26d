// The tool return, one row per kind of tool: released before its work is accepted, the tool
// goes home in 0.3 s and hides (the brush stays shown), its thumb shows again, the pick
// value returns after the row's delay, and the hand hint comes back where the level says.
#include "tests/levels/mushroom_house_fixture.h"

#include "player/mushroom_house_player.h"

namespace mushroom_test {
namespace {

struct ReturnCase {
    const char* name;
    int steps_before;        // steps played first
    int pick;                // the step's pick value
    const char* thumb;       // what the finger takes (thumb, stone or brush)
    const char* in_hand;     // the sprite that follows the finger (same as thumb for the brush)
    eng::Vec2 away;          // where the finger is lifted, off every target of the step
    double pick_after;       // s from the release until the pick value returns
    bool hint;               // the hand glides again after the release
};

// Each row names the fault it would catch: a tool left in the air, a thumb left hidden, a
// pick reopened too early (a re-pick during the return) or too late, a missing hint.
const ReturnCase kReturns[] = {
    {"Trowel", 0, mh::step::kTrowelPick, mh::kTrowelThumbPicture, mh::kTrowelUsePicture, {30, 20}, 0.3, true},
    {"Spray", 2, mh::step::kSprayPick, mh::kSprayThumbPicture, mh::kSprayUsePicture, {40, 700}, 0.3, true},
    {"Stone", 3, mh::step::kStonePick, "trolly_stone_1_Welka.png", "trolly_stone_1_Welka_Stone.png", {40, 700}, 0.3, true},
    {"Marker", 4, mh::step::kMarkerPick, mh::kMarkerThumbPicture, mh::kMarkerUsePicture, {40, 700}, 0.3, false},
    {"Knife", 5, mh::step::kKnifePick, mh::kKnifeThumbPicture, mh::kKnifeUsePicture, {40, 700}, 0.3, false},
    {"HousePiece", 6, mh::step::kHousePick, "HouseThumb_1_Welka.png", "HouseUse_1_Welka.png", {40, 700}, 0.5, false},
    {"Drill", 7, mh::step::kDrillPick, mh::kDrillThumbPicture, mh::kDrillUsePicture, {40, 700}, 0.3, false},
    {"Roof", 8, mh::step::kRoofPick, "roof_2_Welka.png", "roof_3_Welka.png", {40, 20}, 0.3, false},
    {"Step", 9, mh::step::kStepPick, "1_stepThumb_Welka.png", "step_use_1_Welka.png", {40, 700}, 0.5, false},
    {"Brush", 10, mh::step::kPaint1Pick, "1_Brush_Welka.png", "1_Brush_Welka.png", {40, 700}, 0.3, false},
    {"Chimney", 13, mh::step::kChimneyPick, "Chimni_2_Welka.png", "Chimni_3_Welka.png", {40, 700}, 0.3, true},
    {"BigMushroom", 14, mh::step::kBigPick, "Bmushroom_1_thumb_Welka.png", "Bmushroom_1_use_Welka.png", {40, 700}, 0.3, true},
    {"TrowelDigging", 15, mh::step::kDigPick, mh::kTrowelThumbPicture, mh::kTrowelUsePicture, {30, 20}, 0.3, true},
    {"Plant", 16, mh::step::kPlantPick, "1_plant_thumb_Welka.png", "1_plant_use_Welka.png", {40, 700}, 0.3, true},
    {"Vine", 17, mh::step::kVinePick, "2_vine_welka.png", "3_vine_welka.png", {40, 700}, 0.3, true},
};

class MushroomReturnTest : public MushroomSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

eng::Sprite* ShownSprite(const std::string& picture) {
    for (eng::Sprite* s : eng::Host::find_pictures(picture))
        if (eng::Host::is_shown(s) && s->position().x < 2000) return s;
    return nullptr;
}

TEST_P(MushroomReturnTest, ReleasedEarlyGoesHomeAndThePickComesBack) {
    const ReturnCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouseSteps(p, c.steps_before)) << p.failure();
    ASSERT_TRUE(WaitState(c.pick)) << "the step's tool came";
    eng::Sprite* thumb = ShownSprite(c.thumb);
    ASSERT_NE(thumb, nullptr);
    // Taken while it rests between two bounces (at its lowest), so the first move starts
    // from its slot.
    float rest_y = thumb->position().y;
    for (int f = 0; f < 160; ++f) {
        host().step();
        rest_y = std::min(rest_y, thumb->position().y);
    }
    ASSERT_TRUE(host().run_until([&] { return thumb->position().y == rest_y; }, 3));
    const eng::Vec2 home = thumb->position();
    Down(thumb);
    ASSERT_EQ(state(), c.pick + 1) << "picked up";
    MoveTo(c.away);
    ASSERT_EQ(state(), c.pick + 1) << "still in hand away from every target; home " << home.x << "," << home.y;
    eng::Sprite* tool = nullptr;
    for (eng::Sprite* s : eng::Host::find_pictures(c.in_hand))
        if (eng::Host::is_shown(s) && s->position().distance(c.away) < 1) tool = s;
    ASSERT_NE(tool, nullptr) << "the tool follows the finger";
    const int returns = PlayCount(mh::kToolComeSound);
    Up();
    EXPECT_EQ(state(), mh::step::kBusy) << "locked at the release: no re-pick during the return";
    EXPECT_EQ(PlayCount(mh::kToolComeSound), returns + 1) << "the return sound";
    host().advance(c.pick_after - 0.05);
    EXPECT_EQ(state(), mh::step::kBusy) << "the pick is not back before its delay";
    host().advance(0.1);
    EXPECT_EQ(state(), c.pick) << "the pick is back after its delay";
    EXPECT_LT(tool->position().distance(home), 0.5f) << "the tool is home";
    if (tool != thumb) {
        EXPECT_FALSE(tool->is_visible()) << "the tool in use hides";
        EXPECT_TRUE(thumb->is_visible()) << "its thumb shows again";
    } else {
        EXPECT_TRUE(tool->is_visible()) << "the brush stays shown";
    }
    EXPECT_EQ(test_view().hand_pointer()->has_running_actions(), c.hint) << "the hand hint after the release";
}

INSTANTIATE_TEST_SUITE_P(Tools, MushroomReturnTest, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.name); });

// The knife wiggles from its first cut on; picking it again stops the wiggle, which used to
// leave it tilted by up to 5 degrees, dragged still. Picked at each frame of a wiggle (0.2 s).
class KnifeWiggleTest : public MushroomSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(KnifeWiggleTest, TheKnifePickedAfterACutIsDraggedUpright) {
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouseSteps(p, 5)) << p.failure();
    ASSERT_TRUE(WaitState(mh::step::kKnifePick));
    Down(ShownSprite(mh::kKnifeThumbPicture));
    MoveTo(test_view().hint_arrow(1)->position());
    ASSERT_EQ(state(), mh::step::kBusy) << "the first opening is being cut";
    Up();
    ASSERT_TRUE(WaitState(mh::step::kKnifePick));
    for (int i = 0; i < GetParam(); ++i) host().step();
    Down(ShownSprite(mh::kKnifeThumbPicture));
    ASSERT_EQ(state(), mh::step::kKnifeInHand);
    MoveTo({40, 700});
    const eng::Sprite* knife = ShownSprite(mh::kKnifeUsePicture);
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->rotation(), 0) << "dragged tilted";
    Up();
}

INSTANTIATE_TEST_SUITE_P(FramesIntoAWiggle, KnifeWiggleTest, ::testing::Range(0, 12));

}  // namespace
}  // namespace mushroom_test
