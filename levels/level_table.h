// The scene factory of each level, by LEVEL_NO. Used by the level map and the loading
// screen between levels; other values open nothing.
#pragma once

#include <functional>
#include <memory>

#include "eng/node.h"

// The new scene for this level number, or null when there is none.
std::shared_ptr<eng::Scene> CreateLevelScene(int level_no);

// Tests put a stand-in scene in place of level 1..8 (null: the table's own again).
using LevelSceneFactory = std::function<std::shared_ptr<eng::Scene>()>;
void SetLevelSceneStandIn(int level_no, LevelSceneFactory factory);
