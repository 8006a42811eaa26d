// The pumpkin house played through touches and time only, as a child plays it: from the
// level map's level 4 button to the Next button and on to the loading screen for level 5.
// These tests only touch, wait and read the scene; they call none of the level's functions.
#include "tests/levels/pumpkin_house_fixture.h"

#include "player/frame_players.h"
#include "screens/coin_panal.h"
#include "player/pumpkin_house_player.h"

namespace pumpkin_test {
namespace {

class PumpkinFromMapTest : public game_test::FromMapTest {};

TEST_P(PumpkinFromMapTest, LevelMapButtonToNextAndTheLoadingScreen) {
    Player& p = Launch();
    ASSERT_NO_FATAL_FAILURE(OpenLevel(4));
    PumpkinView* view = eng::Host::find_first<PumpkinView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 4);
    EXPECT_EQ(Coin_PumpkinView, eng::Host::find_first<coin_panal>()) << "the level keeps its panel's handle";

    ASSERT_TRUE(PlayPumpkinHouse(p)) << p.failure();
    ExpectBannerSqueeze(view);
    EXPECT_TRUE(Logged("PumpkinViewStart"));
    EXPECT_TRUE(Logged("PumpkinViewEnd"));
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(5));
    EXPECT_TRUE(Logged("PumpkinViewNext"));
    EXPECT_EQ(Coin_PumpkinView, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, PumpkinFromMapTest, ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PumpkinSceneTest, PlaysOnItsOwnToTheNextButton) {
    Player p(host());
    ASSERT_TRUE(PlayPumpkinHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
}  // namespace pumpkin_test
