// The pumpkin house's player: from the level's first frame to its Next button, with touches
// and waits only. It picks up the tool that has come to rest in the tray, takes it to the
// pulsing rings (or the stone's shadow), searches around a ring until the tool works by
// itself, taps where the hand pulses, and paints under the arrows until the brush flies home.
#pragma once

#include "player/player.h"

bool PlayPumpkinHouse(Player& p, const PlayStop& stop = nullptr);

// The steps of the script (weeds, box lid, insects, ...): tests play the first few to reach
// a step, then touch it themselves.
inline constexpr int kPumpkinHouseSteps = 25;
int PumpkinHouseStepCount();
bool PlayPumpkinHouseSteps(Player& p, int count);
