// The game's application object: GL attributes, the launch, background and foreground.
// The engine's start-up hook (engine_app_init) creates the single instance.
#pragma once

#include <functional>
#include <memory>

#include "eng/application.h"

namespace eng { class Node; class Scene; }

class AppDelegate : public eng::Application {
public:
    // The launch runs the scene this makes (the screens stand above the app).
    using SceneFactory = std::function<std::shared_ptr<eng::Scene>()>;
    explicit AppDelegate(SceneFactory first_scene) : first_scene_(std::move(first_scene)) {}

    void init_gl_context_attrs() override;
    bool did_finish_launching() override;
    void did_enter_background() override;
    void will_enter_foreground() override;

    // The banner squeeze on a level layer: once its vertical scale has left 1, never again.
    static void GetBannerHeight(eng::Node* node);

private:
    SceneFactory first_scene_;
};

// Makes the single application object, the old one going first; the start-up hook calls it.
void StartAppDelegate(AppDelegate::SceneFactory first_scene);

// The application object that engine_app_init made last, or null.
AppDelegate* CurrentAppDelegate();
