/*
 * Looks a level number up in one constant table and hands control to that level's play function.
 * The three public functions share the same search, so they agree on which levels can be played.
 */
#include "player/level_players.h"

#include <string>

#include "player/acorn_house_player.h"
#include "player/flower_house_player.h"
#include "player/mushroom_house_player.h"
#include "player/pumpkin_house_player.h"
#include "player/shell_house_player.h"
#include "player/shoe_house_player.h"
#include "player/tree_trunk_house_player.h"
#include "player/watermelon_house_player.h"

// One line per level that has a player: {level, house, play function}.
namespace {

struct LevelPlayer {
    int level;
    const char* house;
    bool (*play)(Player&, const PlayStop&);
};

constexpr LevelPlayer kLevelPlayers[] = {
    {0, "no level", nullptr},  // keeps the table non-empty; level 0 has no player
    {1, "shoe house", PlayShoeHouse},
    {2, "acorn house", PlayAcornHouse},
    {3, "tree-trunk house", PlayTreeTrunkHouse},
    {4, "pumpkin house", PlayPumpkinHouse},
    {5, "shell house", PlayShellHouse},
    {6, "mushroom house", PlayMushroomHouse},
    {7, "watermelon house", PlayWatermelonHouse},
    {8, "flower house", PlayFlowerHouse},
};

// Rows with a null play pointer are passed over, so find(0) gives nullptr although level 0 has a
// row. A non-null result can therefore be called through play without another check.
const LevelPlayer* find(int level) {
    for (const LevelPlayer& entry : kLevelPlayers)
        if (entry.level == level && entry.play) return &entry;
    return nullptr;
}

}  // namespace

bool HasLevelPlayer(int level) { return find(level) != nullptr; }

std::string LevelHouseName(int level) {
    const LevelPlayer* entry = find(level);
    return entry ? entry->house : "level " + std::to_string(level);
}

bool PlayLevel(Player& p, int level, const PlayStop& stop) {
    const LevelPlayer* entry = find(level);
    if (!entry) {
        // fail() builds its message from the current screen and step, so the level is named first.
        p.begin("level " + std::to_string(level), "play");
        return p.fail("no player for this level");
    }
    return entry->play(p, stop);
}
