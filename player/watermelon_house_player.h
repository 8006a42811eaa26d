// The watermelon house (level 7) played as a child plays it: it taps the leaves off, picks
// up each tool that comes into the tray, takes it where the hand, an arrow, a blinking line
// or a shadow shows, and rubs, drags or scribbles there until the tool takes over.
#pragma once

#include "player/player.h"

// From the level's first frame until its Next button is on screen.
bool PlayWatermelonHouse(Player& p, const PlayStop& stop = nullptr);

// The level's steps in play order: leaves, towel, knife, spoon (seven pieces and the flip),
// marker, second knife, glue, pieces and hammer, three spray cans, water, slide.
inline constexpr int kWatermelonSteps = 13;
// From the level's first frame through its first `steps` steps (tests start from there).
bool PlayWatermelonHouseSteps(Player& p, int steps);
