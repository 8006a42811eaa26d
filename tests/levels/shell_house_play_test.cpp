// The shell house played through touches and time only, as a child plays it: from the level
// map's level 5 button to the Next button and on to the loading screen for level 6.
#include "tests/levels/shell_house_fixture.h"

#include "player/frame_players.h"
#include "player/shell_house_player.h"
#include "screens/coin_panal.h"

namespace shell_test {
namespace {

// The empty subclass gives these runs a suite name of their own, so the device list below applies
// to this suite alone and not to other tests built on the map fixture.
class ShellFromMapTest : public game_test::FromMapTest {};

TEST_P(ShellFromMapTest, LevelMapButtonToNextAndTheLoadingScreen) {
    Player& p = Launch();
    // An ASSERT inside a helper leaves only that helper; the wrapper ends this test as well, so
    // nothing below runs when the level did not open.
    ASSERT_NO_FATAL_FAILURE(OpenLevel(5));
    Shell_House* view = eng::Host::find_first<Shell_House>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 5);
    EXPECT_EQ(Shell_HouseCoin, eng::Host::find_first<coin_panal>()) << "the level holds its own panel";
    EXPECT_EQ(ExitName, "ShellHouseExit");
    EXPECT_EQ(NextName, "ShellHouseNext");

    ASSERT_TRUE(PlayShellHouse(p)) << p.failure();
    ExpectBannerSqueeze(view);
    // One copy serves both searches, so begin and end belong to the same container. The start
    // event must appear at least once, the end event exactly once.
    const auto events = EventsLogged();
    EXPECT_NE(std::find(events.begin(), events.end(), "ShellHouseStart"), events.end());
    EXPECT_EQ(std::count(events.begin(), events.end(), "ShellHouseEnd"), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectNextButtonAtItsPlace());

    ASSERT_NO_FATAL_FAILURE(TapNextToTheLoadingScreen(6));
    EXPECT_TRUE(game_test::Logged("ShellHouseNext"));
    // Holds only after the Next tap: earlier in this test the same global equals the panel found
    // in the scene.
    EXPECT_EQ(Shell_HouseCoin, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, ShellFromMapTest, ::testing::ValuesIn(game_test::kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished level leaves on screen: every step's sprites in their final pictures.
TEST_F(ShellSceneTest, PlaysOnItsOwnToTheNextButtonAndLeavesTheHouseBuilt) {
    Player p(host());
    ASSERT_TRUE(PlayShellHouse(p)) << p.failure();
    EXPECT_EQ(state(), sh::step::kLevelDone);
    // Cleared heaps stay in the scene at opacity 0, so they are found by picture and read, not
    // expected to be missing.
    for (int k = 1; k <= sh::kSandHeaps; ++k) EXPECT_EQ(Numbered(sh::kSandPattern, k)->opacity(), 0) << "sand " << k;
    for (int k = 1; k <= sh::kMudSpots; ++k) EXPECT_EQ(Numbered(sh::kMudPattern, k)->opacity(), 0) << "mud " << k;
    for (int k = 1; k <= sh::kOutlines; ++k) {
        EXPECT_TRUE(eng::Host::is_shown(Numbered(sh::kCutLinePattern, k))) << "opening " << k;
        EXPECT_TRUE(eng::Host::is_shown(Numbered(sh::kPartSetPattern, k))) << "part " << k;
    }
    EXPECT_TRUE(eng::Host::is_shown(Picture(sh::kStepSetPicture)));
    for (const eng::ClippingNode* clip : eng::Host::find_all<eng::ClippingNode>())
        EXPECT_TRUE(clip->is_inverted()) << "every region shows its whole colour";
    for (int k = 1; k <= sh::kLeaves; ++k) EXPECT_TRUE(eng::Host::is_shown(Numbered(sh::kLeafSetPattern, k)));
    EXPECT_TRUE(eng::Host::is_shown(Picture(sh::kChimneySetPicture)));
    EXPECT_EQ(PlayCount(sh::kCheerSound), 1);
    // Next is not tapped here, so the scene still stands and the global must still match the
    // level's panel.
    EXPECT_EQ(Shell_HouseCoin, test_view().panel());
}

}  // namespace
}  // namespace shell_test
