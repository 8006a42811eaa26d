// The flower house (level 8) played as a child plays it: it looks for the tool or piece
// that has come into the tray (or lies on the ground), picks it up, drags it to what the
// hint or the scene shows (a ring, an outline, a shadow, the hand's glide) and scribbles
// around there until the tool takes over; the sprayers are rubbed over their target.
#pragma once

#include "player/player.h"

// From the level's first frame until its Next button is on screen.
bool PlayFlowerHouse(Player& p, const PlayStop& stop = nullptr);

// The level's fourteen steps, in play order.
inline constexpr int kFlowerHouseSteps = 14;
// From the level's first frame through its first `steps` steps: returns once the last item
// of step `steps` has been taken over (tests start from there).
bool PlayFlowerHouseSteps(Player& p, int steps);
