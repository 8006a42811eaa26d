// Rules of the mushroom house at their boundaries, and the faults it mends: a falling leaf
// is not taken twice, a returning trowel bounces once, a walk cut short stops its steps,
// arrivals and exits with numbers out of range do nothing.
#include "tests/levels/mushroom_house_fixture.h"

#include "player/mushroom_house_player.h"

namespace mushroom_test {
namespace {

// The bear as the scene holds it.
eng::SkeletonNode* SceneBear() {
    for (eng::SkeletonNode* s : eng::Host::find_all<eng::SkeletonNode>())
        if (s->json_file() == mh::kBearJson) return s;
    return nullptr;
}

eng::Sprite* InTray(const std::string& picture) {
    for (eng::Sprite* s : eng::Host::find_pictures(picture))
        if (eng::Host::is_shown(s) && s->position().x > 0 && s->position().x < 350) return s;
    return nullptr;
}

// The first tool comes 8.2 s after set-up and can be picked 1.2 s later, not before.
TEST_F(MushroomSceneTest, NothingIsPickedBeforeTheTrowelHasSettled) {
    host().advance(1);
    Down(eng::Vec2{108.74f, 71.308f});
    Up();
    EXPECT_EQ(state(), mh::step::kIdle) << "a touch during the walk-in changes nothing";
    host().advance(kFirstToolReady - 0.15 - now());
    eng::Sprite* trowel = InTray(mh::kTrowelThumbPicture);
    ASSERT_NE(trowel, nullptr);
    Down(trowel);
    EXPECT_EQ(state(), mh::step::kIdle) << "the slot reached, the pick value not yet set";
    Up();
    host().advance(0.2);
    Down(trowel);
    EXPECT_EQ(state(), mh::step::kTrowelInHand);
}

struct OutOfRange {
    const char* name;
    float value;
};
class MushroomNumberTest : public MushroomSceneTest, public ::testing::WithParamInterface<OutOfRange> {};

// A number outside the table or between two whole numbers is no arrival and no exit.
TEST_P(MushroomNumberTest, ArrivalAndExitIgnoreNumbersOutsideTheirTables) {
    host().advance(kFirstToolReady + 0.1);
    ASSERT_EQ(state(), mh::step::kTrowelPick);
    const size_t sounds = eng::audio::history().size();
    view().ToolCome(GetParam().value);
    view().ToolOut(GetParam().value == 23 ? 19 : GetParam().value);
    host().advance(1.5);
    EXPECT_EQ(state(), mh::step::kTrowelPick);
    EXPECT_EQ(test_view().item_count(), 0);
    size_t tool_sounds = 0;
    for (size_t i = sounds; i < eng::audio::history().size(); ++i)
        if (eng::audio::history()[i].file == mh::kToolComeSound) ++tool_sounds;
    EXPECT_EQ(tool_sounds, 0u) << "no thumb moved in or out";
}

INSTANTIATE_TEST_SUITE_P(Values, MushroomNumberTest,
                         ::testing::Values(OutOfRange{"Zero", 0}, OutOfRange{"PastTheLast", 23}, OutOfRange{"Fraction", 2.5f},
                                           OutOfRange{"Negative", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mend: a tapped leaf falls for 1 s but the next tap opens after 0.8 s; a tap on the falling
// leaf must not count it a second time (the step would end with a leaf left lying). By 0.8 s
// the leaf has fallen below the screen: no touch on screen reaches it, so the second tap is
// sent where the leaf is, off the screen, the only way to reach the fault.
TEST_F(MushroomSceneTest, AFallingLeafIsNotTakenASecondTime) {
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouseSteps(p, 1)) << p.failure();
    ASSERT_TRUE(WaitState(mh::step::kLeafTap));
    const eng::Sprite* leaf = test_view().leaf(1);
    host().tap(eng::Host::center_of(leaf));
    host().step();
    ASSERT_EQ(test_view().item_count(), 1);
    ASSERT_TRUE(WaitState(mh::step::kLeafTap, 1));
    ASSERT_TRUE(leaf->is_visible()) << "still falling";
    ASSERT_LT(eng::Host::center_of(leaf).y, 0) << "below the screen, out of a finger's reach";
    const int taps = PlayCount(mh::kPickSound);
    host().tap(eng::Host::center_of(leaf));
    host().step();
    EXPECT_EQ(test_view().item_count(), 1) << "the falling leaf is done already";
    EXPECT_EQ(PlayCount(mh::kPickSound), taps);
    EXPECT_EQ(state(), mh::step::kLeafTap);
}

// Tapping leaves 1 to 3 hides the right arrow after the third of them, whatever the order;
// leaves 4 and 5 hide the left one after the second. The taps go where the leaves lay; where
// two overlap, leaf 1 (drawn on top) is taken first.
TEST_F(MushroomSceneTest, LeafArrowsGoWhenTheirSideIsClear) {
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouseSteps(p, 1)) << p.failure();
    const int order[] = {3, 4, 1, 5, 2};
    const bool right_shown_after[] = {true, true, true, true, false};
    const bool left_shown_after[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_TRUE(WaitState(mh::step::kLeafTap, 10));
        host().tap(mh::kLeafAt[static_cast<size_t>(order[i] - 1)]);
        host().step();
        EXPECT_EQ(test_view().hint_arrow(1)->is_visible(), right_shown_after[i]);
        EXPECT_EQ(test_view().hint_arrow(2)->is_visible(), left_shown_after[i]);
    }
    EXPECT_TRUE(host().run_until([&] { return state() == mh::step::kSprayPick; }, 5)) << "the spray comes";
}

// Each insect adds exactly 10 to the dial: after the fifth it shows half the dial while the
// meter leaves, and it is empty again once the meter is out.
TEST_F(MushroomSceneTest, FiveInsectsFillTheHalfDial) {
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouseSteps(p, 3)) << p.failure();  // returns at the fifth insect
    host().advance(0.6);
    EXPECT_FLOAT_EQ(test_view().pbar_dial()->percentage(), 50.0f) << "five steps of 10";
    ASSERT_TRUE(host().run_until([&] { return !test_view().is_pbar_shown(); }, 5)) << "the meter leaves";
    EXPECT_FLOAT_EQ(test_view().pbar_dial()->percentage(), 50.0f) << "half the dial while it slides out";
    host().advance(2.2);
    EXPECT_FLOAT_EQ(test_view().pbar_dial()->percentage(), 0.0f) << "empty once out";
}

// Mend: the trowel comes back for the planting holes while its first bounce still runs; the
// new arrival replaces that bounce instead of stacking a second one.
TEST_F(MushroomSceneTest, TheReturningTrowelBouncesOnce) {
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouseSteps(p, 15)) << p.failure();
    ASSERT_TRUE(WaitState(mh::step::kDigPick));
    eng::Sprite* trowel = InTray(mh::kTrowelThumbPicture);
    ASSERT_NE(trowel, nullptr);
    EXPECT_EQ(trowel->running_action_count(), 1u) << "one bounce";
}

// Mend: the sad reaction that stops a walk where it stands (just set off from home) stops
// its footsteps too.
TEST_F(MushroomSceneTest, AWalkCutShortStopsItsFootsteps) {
    host().advance(kFirstToolReady + 0.1);
    view().unschedule(mh::kRandomTimer);
    for (int i = 0; i < 200 && test_view().random_anim_no() != 2; ++i) {
        SceneBear()->stop_all_actions();
        view().RandomAnimation(0);
    }
    ASSERT_EQ(test_view().random_anim_no(), 2) << "the bear set off";
    const int steps = test_view().walk_sound_id();
    ASSERT_EQ(eng::audio::state(steps), eng::audio::State::Playing);
    view().IdelAnimation(0);
    EXPECT_EQ(eng::audio::state(steps), eng::audio::State::Stopped);
    EXPECT_EQ(test_view().bear()->current_animation(0), kit::kSadAnim);
}

}  // namespace
}  // namespace mushroom_test
