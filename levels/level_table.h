// The scene factory of each level, by LEVEL_NO. The game hands it to the screens at
// start-up, for the level map and the loading screen between levels; other values open nothing.
#pragma once

#include <memory>

#include "eng/node.h"

// The new scene for this level number, or null when there is none.
std::shared_ptr<eng::Scene> CreateLevelScene(int level_no);
