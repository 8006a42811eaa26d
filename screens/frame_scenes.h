// The frame's scene factories, as the launch, the panel and the popup open them.
#pragma once

#include <memory>

#include "eng/node.h"

std::shared_ptr<eng::Scene> CreateSplashScene();     // the first scene of the launch
std::shared_ptr<eng::Scene> CreateLevelMapScene();   // the level map
std::shared_ptr<eng::Scene> CreateLoadingScene();    // the loading screen between levels
