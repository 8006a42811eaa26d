// The shoe house played through touches and time only, as a child plays it: from the level
// map's level 1 button through the dig and the eighteen tools to the Next button, and on to
// the loading screen for level 2.
#include "player/frame_players.h"
#include "screens/coin_panal.h"
#include "player/shoe_house_player.h"
#include "tests/levels/shoe_house_fixture.h"

namespace shoe_test {
namespace {

using game_test::StepLog;

// Adds nothing to its base; it gives the suite a name of its own, so that the device list below
// can be instantiated for it.
class ShoeFromMapTest : public game_test::FromMapTest {};

TEST_P(ShoeFromMapTest, LevelOneButtonToNextAndTheLoadingScreen) {
    Player& p = Launch();
    StepLog log(p);
    // A fatal assertion inside a helper returns only from that helper, so the wrapper is what ends
    // the test here, before the scene lookup that depends on the level being open.
    ASSERT_NO_FATAL_FAILURE(OpenLevel(1));
    ShoesView* dig = eng::Host::find_first<ShoesView>();
    ASSERT_NE(dig, nullptr);
    EXPECT_EQ(LEVEL_NO, 1);
    EXPECT_EQ(CoinPanal_ShoesView, eng::Host::find_first<coin_panal>()) << "the scene's own panel";

    // With no stop condition the play runs on through both scenes. The result is kept so that the
    // step log can be printed before the assertion leaves the test.
    const bool played = PlayShoeHouse(p);
    log.print_if(!played);
    ASSERT_TRUE(played) << p.failure();

    // The hand-over has replaced the dig scene by now, so `dig` must not be used from here on.
    ShoesViewPr2* house = eng::Host::find_first<ShoesViewPr2>();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(CoinPanal_ShoesView, nullptr) << "the dig scene's panel went with it";
    EXPECT_EQ(CoinPanal_ShoesViewPr2, eng::Host::find_first<coin_panal>());
    ExpectBannerSqueeze(house);
    EXPECT_EQ(eng::Host::find_picture(shoes::house::kColorCap)->opacity(), 255) << "the hat is sprayed";
    // Counts cannot be negative, so a zero sum means that neither scene played its return sound.
    EXPECT_EQ(PlayCount(shoes::house::kReturnSound) + PlayCount(shoes::dig::kReturnSound), 0)
        << "every tool did its work at the first try";
    EXPECT_EQ(PlayCount(shoes::house::kStrikeSound), 4) << "two strikes, each knocking twice";
    for (const char* e : {"ShoesViewStart", "ShoesViewPr2Start", "ShoesViewPr2End"}) EXPECT_TRUE(Logged(e)) << e;
    EXPECT_FALSE(Logged("ShoesViewEnd")) << "the dig scene logs no end";
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    // This leaves the scene, so everything read through `house` has to come before it.
    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(2));
    EXPECT_TRUE(Logged("ShoesViewPr2Next"));
    EXPECT_EQ(CoinPanal_ShoesViewPr2, nullptr) << "the panel went with the scene";
    EXPECT_FALSE(IsPlaying("sand_step.mp3")) << "no footsteps left looping";
}

INSTANTIATE_TEST_SUITE_P(Devices, ShoeFromMapTest, ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts straight at the dig scene on the bare device, without the map, so a failure here as well
// points to the scenes themselves.
TEST_F(ShoeSceneTest, PlaysOnItsOwnToTheNextButton) {
    OpenDig();
    Player p(host());
    StepLog log(p);
    const bool played = PlayShoeHouse(p);
    log.print_if(!played);
    ASSERT_TRUE(played) << p.failure();
    EXPECT_TRUE(IsNextOnScreen());
}

}  // namespace
}  // namespace shoe_test
