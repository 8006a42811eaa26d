// The pumpkin house played through touches and time only, as a child plays it: from the
// level map's level 4 button to the Next button and on to the loading screen for level 5.
// These tests only touch, wait and read the scene; they call none of the level's functions.
#include "tests/levels/pumpkin_house_fixture.h"

#include "player/frame_players.h"
#include "screens/coin_panal.h"
#include "player/pumpkin_house_player.h"

namespace pumpkin_test {
namespace {

struct Device {
    const char* name;
    const char* banner_height;  // what the ad SDK answers; null: no banner
};

class PumpkinFromMapTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

TEST_P(PumpkinFromMapTest, LevelMapButtonToNextAndTheLoadingScreen) {
    const Device device = GetParam();
    eng::HostOptions options;
    options.frame_size = {1920, 1080};
    eng::Host host(options);
    if (device.banner_height) {
        SimulatedAnswers answers;
        answers.bannerHeight = std::string(device.banner_height);
        SetSimulatedAnswers(answers);
    }
    Player p(host);
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    ASSERT_TRUE(PlayMainMenu(p)) << p.failure();
    ASSERT_TRUE(OpenLevelFromMap(p, 4)) << p.failure();
    PumpkinView* view = eng::Host::find_first<PumpkinView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 4);
    EXPECT_EQ(Coin_PumpkinView, eng::Host::find_first<coin_panal>()) << "the level keeps its panel's handle";

    ASSERT_TRUE(PlayPumpkinHouse(p)) << p.failure();
    if (device.banner_height) {
        EXPECT_FLOAT_EQ(view->scale_y(), 1.0f - 150.0f / 1080.0f) << "the squeeze moved every touch point";
    } else {
        EXPECT_FLOAT_EQ(view->scale_y(), 1.0f);
    }
    const auto events = EventsLogged();
    EXPECT_NE(std::find(events.begin(), events.end(), "PumpkinViewStart"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "PumpkinViewEnd"), events.end());
    eng::Sprite* next = Player::find_on_screen("next_button.png");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->position(), (eng::Vec2{137, 720}));

    ASSERT_TRUE(TapNext(p)) << p.failure();
    EXPECT_TRUE(IsLoadingScreenOnScreen());
    EXPECT_EQ(LEVEL_NO, 5);
    const auto after = EventsLogged();
    EXPECT_NE(std::find(after.begin(), after.end(), "PumpkinViewNext"), after.end());
    EXPECT_EQ(Coin_PumpkinView, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, PumpkinFromMapTest,
                         ::testing::Values(Device{"NoBanner", nullptr}, Device{"Banner150On1080", "150"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PumpkinSceneTest, PlaysOnItsOwnToTheNextButton) {
    Player p(host());
    ASSERT_TRUE(PlayPumpkinHouse(p)) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
}  // namespace pumpkin_test
