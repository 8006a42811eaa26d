// The game's start-up hook, and the one place that knows every layer: the screens get the
// level table, the application object the splash as its first scene.
#include "app/app_delegate.h"
#include "eng/application.h"
#include "eng/log.h"
#include "levels/level_table.h"
#include "screens/frame_scenes.h"

extern "C" void engine_app_init() {
    eng::log::debug("main", __func__);
    SetLevelSceneFactory(CreateLevelScene);
    StartAppDelegate(CreateSplashScene);
}
