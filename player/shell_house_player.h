// The shell house (level 5) played as a child plays it: it waits for the tool that has
// come into the tray, picks it up and drags, rubs or paints with it where the scene shows
// (the litter, the sand and mud, the outlines, the shadows, the shown border), until the
// step is done.
#pragma once

#include "player/player.h"

// From the level's first frame until its Next button is on screen.
bool PlayShellHouse(Player& p, const PlayStop& stop = nullptr);

// The level's fourteen steps, in play order.
inline constexpr int kShellHouseSteps = 14;
// From the level's first frame through its first `steps` steps (tests start from there).
bool PlayShellHouseSteps(Player& p, int steps);
