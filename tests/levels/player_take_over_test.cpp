// The players take a level over in a state a child's touches left it in: part of a step
// done, a tool sent back, a tool's last frame kept. Each state is reached through touches
// and time (a player stopped where a step begins, then a touch by hand), and a fresh player
// must play on from there to the Next button.
#include <functional>
#include <string>
#include <string_view>

#include "player/frame_players.h"
#include "player/shoe_house_player.h"
#include "player/tree_trunk_house_player.h"
#include "player/watermelon_house_player.h"
#include "tests/levels/shoe_house_fixture.h"
#include "tests/levels/tree_trunk_house_fixture.h"
#include "tests/levels/watermelon_house_fixture.h"

namespace {

struct StopHere {};

// A level's player, as the level table holds it.
using LevelPlay = bool (*)(Player&, const PlayStop&);

// Plays with `play` until, while the player waits, `here` holds for the step it names, and
// stops it there.
void PlayUntil(Player& p, const std::function<bool(std::string_view step)>& here, LevelPlay play) {
    p.set_progress([&here](std::string_view, std::string_view step, double) {
        if (here(step)) throw StopHere{};
    });
    try {
        play(p, nullptr);
        ADD_FAILURE() << "the player never got there: " << p.failure();
    } catch (const StopHere&) {
    }
    p.set_progress(nullptr);
}

// Until the player names `step`.
void PlayUntilStep(Player& p, const std::string& step, LevelPlay play) {
    PlayUntil(p, [step](std::string_view now) { return now == step; }, play);
}

// A fresh player, as the trials hand over, plays on from here to the Next button.
void ExpectPlayedToNext(eng::Host& host, LevelPlay play) {
    Player fresh(host);
    EXPECT_TRUE(play(fresh, nullptr)) << fresh.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace

namespace tree_trunk_test {
namespace {

// The last step's first stone laid by a child: the player lays the other two and waits
// for the Next button (it waited for a third stone of its own).
TEST_F(TreeTrunkSceneTest, PlayerLaysTheStonesLeftAfterAChildLaidOne) {
    Player p(host());
    ASSERT_TRUE(PlayTreeTrunkHouseSteps(p, kTreeTrunkSteps - 1)) << p.failure();
    ASSERT_TRUE(WaitState(tt::step::kStonePick));
    eng::Sprite* stone = InTray(eng::picture_name(tt::kStonePattern, 1));
    ASSERT_NE(stone, nullptr);
    const int accepts = PlayCount(tt::kAcceptSound);
    DragProbeTo(stone, tt::kStoneOutlinePositions[0]);
    ASSERT_EQ(PlayCount(tt::kAcceptSound), accepts + 1) << "the child's stone is laid";

    ExpectPlayedToNext(host(), PlayTreeTrunkHouse);
}

}  // namespace
}  // namespace tree_trunk_test

namespace watermelon_test {
namespace {

// The seven pieces scooped and the second half slid away with its holes: the emptied half
// waits for its tap, which the player knew only while the last hole was on screen.
TEST_F(WatermelonSceneTest, PlayerFlipsTheEmptiedHalfAfterTheOtherHalfLeft) {
    Player p(host());
    PlayUntilStep(p, "flip the emptied half", PlayWatermelonHouse);
    const std::string second_half = eng::picture_name(wm::kCloseUpPattern, 2);
    ASSERT_TRUE(host().run_until([&] { return Player::find_on_screen(second_half) == nullptr; }, 10));
    advance(1);
    ASSERT_EQ(Player::find_on_screen(eng::picture_name(wm::kHolePattern, wm::kScoops)), nullptr)
        << "the last hole left with the second half";

    ExpectPlayedToNext(host(), PlayWatermelonHouse);
}

// A child picks the hammer up and lets go before the blow: it goes back with no hand hint,
// and the player takes it to the stick just set (it waited for the hint).
TEST_F(WatermelonSceneTest, PlayerHammersTheStickAfterAChildSentTheHammerBack) {
    Player p(host());
    PlayUntilStep(p, "hammer after piece " + std::to_string(wm::tool::kFirstStick),
                  PlayWatermelonHouse);
    ASSERT_TRUE(host().run_until([&] { return test_view().hammer_state() == wm::hammer::kPick && lock() == 0; }, 10));
    const eng::Sprite* thumb = eng::Host::find_picture(wm::kHammerThumbPicture);
    ASSERT_NE(thumb, nullptr);
    host().tap(eng::Host::center_of(thumb));
    ASSERT_TRUE(host().run_until([&] { return test_view().hammer_state() == wm::hammer::kPick && lock() == 0; }, 3))
        << "the hammer is back and may be picked again";

    ExpectPlayedToNext(host(), PlayWatermelonHouse);
}

}  // namespace
}  // namespace watermelon_test

namespace shoe_test {
namespace {

namespace house = shoes::house;

// A child sprays the cap a little and lets go: the spray goes home keeping a nozzle frame,
// by whose picture the player did not know it.
TEST_F(ShoeSceneTest, PlayerTakesTheCapSprayBackWhateverItsNozzleFrame) {
    OpenDig();
    Player p(host());
    PlayUntil(p,
              [](std::string_view step) {
                  const ShoesViewPr2* scene = eng::Host::find_first<ShoesViewPr2>();
                  return step == "wait for the next tool" && scene && test_view(scene).tool_no() == house::kCapSpray;
              },
              PlayShoeHouse);
    const ShoesViewPr2* scene = eng::Host::find_first<ShoesViewPr2>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(host().run_until([&] { return test_view(scene).step_state() == shoe_step::kToolWaits; }, 5));
    eng::Sprite* thumb = Pic(house::kToolThumb, house::kCapSpray);
    drag_to(thumb, Pic(house::kColorCap)->position(), 8);
    for (int i = 0; i < 4; ++i) move_to(finger_ + eng::Vec2{i % 2 ? 6.0f : -6.0f, 0});
    up();
    const std::string use = eng::picture_name(house::kToolUse, house::kCapSpray);
    const std::string pressed = house::kNozzleFrames[0];
    ASSERT_TRUE(host().run_until(
        [&] { return thumb->is_visible() && !thumb->has_running_actions() && Pic(use) == nullptr && Pic(pressed); }, 5))
        << "the spray is home with its nozzle pressed";

    ExpectPlayedToNext(host(), PlayShoeHouse);
}

}  // namespace
}  // namespace shoe_test
