// The current-application record.
#include "eng/application.h"

namespace eng {

namespace {
Application* current = nullptr;
GLContextAttrs context_attrs;
}  // namespace

// A new application takes the record at once; the one it replaces gives it up only if
// it still holds it, so "new made, then old destroyed" keeps the new one current.
Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

void Application::set_gl_context_attrs(GLContextAttrs attrs) { context_attrs = attrs; }

GLContextAttrs Application::gl_context_attrs() { return context_attrs; }

}  // namespace eng
