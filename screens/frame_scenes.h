// The frame's scene factories, as the launch, the panel and the popup open them, and the way
// the level map and the loading screen open a level.
#pragma once

#include <functional>
#include <memory>

#include "eng/node.h"

std::shared_ptr<eng::Scene> CreateSplashScene();     // the first scene of the launch
std::shared_ptr<eng::Scene> CreateLevelMapScene();   // the level map
std::shared_ptr<eng::Scene> CreateLoadingScene();    // the loading screen between levels

// The levels stand above the screens, so the game hands the screens its level table at
// start-up; a frame test may hand in stand-in levels the same way.
using LevelSceneFactory = std::function<std::shared_ptr<eng::Scene>(int level_no)>;
void SetLevelSceneFactory(LevelSceneFactory factory);
// The new scene for this level number, or null when there is none (or no factory is set).
std::shared_ptr<eng::Scene> NewLevelScene(int level_no);
