// Plain empty scenes until the frame screens are built.
#include "screens/frame_scenes.h"

std::shared_ptr<eng::Scene> CreateSplashScene() { return eng::Scene::create(); }
std::shared_ptr<eng::Scene> CreateLevelMapScene() { return eng::Scene::create(); }
std::shared_ptr<eng::Scene> CreateLoadingScene() { return eng::Scene::create(); }
