// The level players, by level number. A level player takes the level over in any state
// (from its first frame, or where a burst of touches left it), finds the step to play from
// the scene and plays with touches and
// waits only until the level's Next button is on screen; it does not tap Next.
#pragma once

#include <string>

#include "player/player.h"

// The highest level number.
inline constexpr int kLastLevel = 8;

bool HasLevelPlayer(int level);
// The house's name for messages ("shoe house"), or "level N" without a player.
std::string LevelHouseName(int level);
// Plays the level from whatever state it is in to its Next button, or until stop() holds
// between two of the player's actions; fails (naming the level) when there is no player.
bool PlayLevel(Player& p, int level, const PlayStop& stop = nullptr);
