// The application object that the host calls at launch and on background / foreground.
#pragma once

namespace eng {

struct GLContextAttrs {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
    int multisampling = 0;
};

class Application {
public:
    Application();  // becomes the current application
    virtual ~Application();  // clears the record only if it is still the current one
    // The current application, or null.
    static Application* instance();

    virtual void init_gl_context_attrs() {}
    virtual bool did_finish_launching() = 0;
    virtual void did_enter_background() {}
    virtual void will_enter_foreground() {}

    static void set_gl_context_attrs(GLContextAttrs attrs);
    static GLContextAttrs gl_context_attrs();
};

}  // namespace eng

// The library's start-up hook: the host calls it once when the library is loaded.
// The game defines it.
extern "C" void engine_app_init();
