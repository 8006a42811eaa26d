// The game's application object: GL attributes, the launch, background and foreground.
// The engine's start-up hook (engine_app_init) creates the single instance.
#pragma once

#include "eng/application.h"

namespace eng { class Node; }

class AppDelegate : public eng::Application {
public:
    void init_gl_context_attrs() override;
    bool did_finish_launching() override;
    void did_enter_background() override;
    void will_enter_foreground() override;

    // The banner squeeze on a level layer: once its vertical scale has left 1, never again.
    static void GetBannerHeight(eng::Node* node);
};

// The application object that engine_app_init made last, or null.
AppDelegate* CurrentAppDelegate();
