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

// Only the drill's arrival sets the target markers' scale (0.7); the planting holes' arrivals
// show them as they are, where they used to be drawn at 1, 1.4 times too big.
TEST_F(MushroomSceneTest, PlantingHoleMarkersKeepTheDrillsScale) {
    Player p(host());
    std::vector<float> scales_on_holes;
    p.set_progress([&](std::string_view, std::string_view, double) {
        for (const eng::Sprite* marker : eng::Host::find_pictures(mh::kIndicationPicture)) {
            if (!eng::Host::is_shown(marker)) continue;
            for (int k = 1; k <= 2; ++k)
                if (marker->position() == test_view().plant_hole(k)->position()) scales_on_holes.push_back(marker->scale_x());
        }
    });
    ASSERT_TRUE(PlayMushroomHouse(p)) << p.failure();
    ASSERT_FALSE(scales_on_holes.empty()) << "no marker seen on a planting hole";
    for (float scale : scales_on_holes) EXPECT_FLOAT_EQ(scale, mh::kDrillMarkerScale);
}

}  // namespace
}  // namespace mushroom_test
