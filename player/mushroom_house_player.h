// The mushroom house (level 6) played as a child plays it: it waits for the tool or piece
// that has come into the tray, picks it up, drags it to what the level shows (a spinning
// marker, a bouncing arrow, a pulsing shadow, the trolley) and scribbles around there until
// the tool takes over; it taps the leaves away and paints by sweeping over the house.
#pragma once

#include "player/player.h"

// From the level's first frame until its Next button is on screen.
bool PlayMushroomHouse(Player& p, const PlayStop& stop = nullptr);

// The level's eighteen steps, in play order.
inline constexpr int kMushroomSteps = 18;
// From the level's first frame through its first `steps` steps (tests start from there).
bool PlayMushroomHouseSteps(Player& p, int steps);
