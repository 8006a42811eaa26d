// The whole game as the main run plays it: splash, main menu, level map, then every level
// that has a player, one after another through Next and the loading screen, until the road
// comes back to level 1 or reaches a level without a player (left by the level-map button).
// Every other level is opened from the map and left again; a level without a scene is
// tapped, and the tour goes home and back to the map.
#pragma once

#include <vector>

#include "player/player.h"

struct TourReport {
    std::vector<int> played;   // levels played to their Next button, in order
    std::vector<int> visited;  // levels opened and left at once
    std::vector<int> missing;  // level buttons that opened nothing
};

bool PlayGame(Player& p, TourReport& report);
