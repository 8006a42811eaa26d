// The shoe house (level 1) played as a child would: from the dig scene's first frame,
// with touches and waits only, reading the scene to know where to touch next, until the
// Next button is on screen (Next itself is not tapped).
#pragma once

#include "player/player.h"

bool PlayShoeHouse(Player& p, const PlayStop& stop = nullptr);
