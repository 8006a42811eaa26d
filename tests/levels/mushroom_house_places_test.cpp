// A piece counts only over its own place: held over another piece's shadow or the other
// plant's hole it stays in hand, and lifting the finger there sends it home.
#include "tests/levels/mushroom_house_fixture.h"

#include <vector>

#include "player/mushroom_house_player.h"

namespace mushroom_test {
namespace {

struct WrongPlace {
    const char* name;
    int steps_before;
    int pick;
    const char* thumb;
    std::vector<eng::Vec2> path;  // finger path after the pick, clear of the piece's own place
};

// Each row names the fault: a piece dropped on a place that is not its own.
const WrongPlace kWrongPlaces[] = {
    {"HouseDoorOverAWindowShadow", 6, mh::step::kHousePick, "HouseThumb_1_Welka.png", {{300, 330}}},
    {"FirstBigMushroomOverTheSecondShadow", 14, mh::step::kBigPick, "Bmushroom_1_thumb_Welka.png", {{260, 239}}},
    {"FirstPlantOverTheSecondHole", 16, mh::step::kPlantPick, "1_plant_thumb_Welka.png", {{67, 400}, {779, 400}, {779, 40}}},
};

class MushroomWrongPlaceTest : public MushroomSceneTest, public ::testing::WithParamInterface<WrongPlace> {};

TEST_P(MushroomWrongPlaceTest, StaysInHandAndGoesHome) {
    const WrongPlace& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayMushroomHouseSteps(p, c.steps_before)) << p.failure();
    ASSERT_TRUE(WaitState(c.pick));
    eng::Sprite* thumb = OnScreen(c.thumb);
    ASSERT_NE(thumb, nullptr);
    const int pops = PlayCount(mh::kAcceptSound);
    Down(thumb);
    ASSERT_EQ(state(), c.pick + 1);
    for (eng::Vec2 point : c.path) MoveTo(point);
    EXPECT_EQ(state(), c.pick + 1) << "still in hand";
    EXPECT_EQ(PlayCount(mh::kAcceptSound), pops) << "nothing dropped";
    Up();
    EXPECT_EQ(state(), mh::step::kBusy);
    EXPECT_TRUE(WaitState(c.pick, 1)) << "home, and the piece can be picked again";
}

INSTANTIATE_TEST_SUITE_P(Pieces, MushroomWrongPlaceTest, ::testing::ValuesIn(kWrongPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mushroom_test
