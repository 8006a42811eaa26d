// Every house with a character: once the Next button is up the character never turns sad
// again, whether the child leaves the screen alone or keeps tapping the finished house.
#include <string>

#include "eng/nodes.h"
#include "levels/common/character_anims.h"
#include "levels/level_table.h"
#include "player/level_players.h"
#include "support/game_fixture.h"

namespace kit_test {
namespace {

struct House {
    const char* name;
    int level;
};
void PrintTo(const House& h, std::ostream* os) { *os << h.name; }

const House kHouses[] = {{"TreeTrunk", 3}, {"Pumpkin", 4}, {"Shell", 5}, {"Mushroom", 6}, {"Flower", 8}};

constexpr double kLongerThanTwoIdleRounds = 25;  // seconds; the idle timer runs every 10 s
constexpr eng::Vec2 kEmptyLawn{600, 120};        // a tap on nothing in particular

class LevelEndIdleTest : public game_test::BareDeviceTest, public ::testing::WithParamInterface<House> {
protected:
    // Frames in which the character newly turned sad over `seconds`.
    int SadTurnsOver(double seconds) {
        int turns = 0;
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            host().step();
            const bool sad = IsSad();
            if (sad && !was_sad_) ++turns;
            was_sad_ = sad;
        }
        return turns;
    }
    static bool IsSad() {
        for (eng::SkeletonNode* s : eng::Host::find_all<eng::SkeletonNode>())
            if (s->current_animation(0) == kit::kSadAnim) return true;
        return false;
    }
    bool was_sad_ = false;
};

TEST_P(LevelEndIdleTest, NoSadFaceAfterTheNextButtonWithOrWithoutTouches) {
    const House& h = GetParam();
    LEVEL_NO = h.level;
    eng::director().run_with_scene(CreateLevelScene(h.level));
    host().step();
    Player p(host());
    ASSERT_TRUE(PlayLevel(p, h.level)) << p.failure();
    was_sad_ = IsSad();

    EXPECT_EQ(SadTurnsOver(kLongerThanTwoIdleRounds), 0) << "the idle timer fired after the level end";
    host().tap(kEmptyLawn);
    EXPECT_EQ(SadTurnsOver(kLongerThanTwoIdleRounds), 0) << "a tap on the finished house re-armed the idle timer";
    host().touch_down(kEmptyLawn);
    EXPECT_EQ(SadTurnsOver(kLongerThanTwoIdleRounds), 0) << "a finger held on the finished house";
    host().touch_up(kEmptyLawn);
    host().step();
}

INSTANTIATE_TEST_SUITE_P(Houses, LevelEndIdleTest, ::testing::ValuesIn(kHouses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit_test
