// The level players, by level number. A level player starts on the level's first frame
// (the scene the level map or the loading screen just opened) and plays with touches and
// waits only until the level's Next button is on screen; it does not tap Next.
#pragma once

#include <string>

#include "player/player.h"

// The highest level number.
inline constexpr int kLastLevel = 8;

bool HasLevelPlayer(int level);
// The house's name for messages ("shoe house"), or "level N" without a player.
std::string LevelHouseName(int level);
// Plays the level to its Next button; fails (naming the level) when there is no player.
bool PlayLevel(Player& p, int level);
