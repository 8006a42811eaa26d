// The acorn house's player: from the level's first frame to its Next button, with touches
// and waits only. It taps the acorn the hand pulses over, picks up the tool that has come
// into the tray, takes it to where the hand's glide fades out, and rubs each colour layer
// of a spray until it shows fully.
#pragma once

#include <functional>

#include "player/player.h"

// Stops early once `stop` holds between two of the child's actions (tests use it to reach
// one step through touches only).
bool PlayAcornHouse(Player& p, const PlayStop& stop = nullptr);
