// The tree-trunk house (level 3) played as a child plays it: it looks for the tool that has
// come into the tray, picks it up, drags it to what the hint shows (a pulsing ring, the
// hand's glide, an outline) and scribbles around there until the tool takes over.
#pragma once

#include "player/player.h"

// From the step the scene shows until its Next button is on screen, or until stop() holds
// between two steps.
bool PlayTreeTrunkHouse(Player& p, const PlayStop& stop = nullptr);

// The level's twelve steps, in play order.
inline constexpr int kTreeTrunkSteps = 12;
// From the level's first frame through its first `steps` steps: returns once the last item
// of step `steps` has been taken over by its tool (tests start from there).
bool PlayTreeTrunkHouseSteps(Player& p, int steps);
