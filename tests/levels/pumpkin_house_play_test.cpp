// The pumpkin house played through touches and time only, as a child plays it.
#include "tests/levels/pumpkin_house_fixture.h"

#include <cstdio>

#include "player/pumpkin_house_player.h"

namespace pumpkin_test {
namespace {

TEST_F(PumpkinSceneTest, PlaysOnItsOwnToTheNextButton) {
    Player p(host());
    const bool played = PlayPumpkinHouse(p);
    EXPECT_TRUE(played) << p.failure();
    EXPECT_EQ(state(), pumpkin::st::LevelOver);
    std::printf("played in %.1f s\n", p.time());
}

}  // namespace
}  // namespace pumpkin_test
