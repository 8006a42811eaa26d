// The frame's scene factories: the launch opens the splash, the leave-level popup's Yes the
// level map, and the level-complete panel's Next the loading screen between levels.
#include "screens/frame_scenes.h"

#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/loading_screen_complete.h"

namespace {

LevelSceneFactory& level_factory() {
    static LevelSceneFactory factory;
    return factory;
}

}  // namespace

std::shared_ptr<eng::Scene> CreateSplashScene() { return loading_screen::createScene(); }
std::shared_ptr<eng::Scene> CreateLevelMapScene() { return LevelScreen::createScene(); }
std::shared_ptr<eng::Scene> CreateLoadingScene() { return LoadingScreen_Complete::createScene(); }

void SetLevelSceneFactory(LevelSceneFactory factory) { level_factory() = std::move(factory); }

std::shared_ptr<eng::Scene> NewLevelScene(int level_no) {
    return level_factory() ? level_factory()(level_no) : nullptr;
}
