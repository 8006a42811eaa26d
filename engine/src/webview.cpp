#include <cmath>

#include "eng/director.h"
#include "eng/log.h"
#include "eng/ui.h"

namespace eng::ui {

namespace {

// Truncated towards zero; what is not a number, or out of the int range, becomes 0.
int to_pixels(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 2.0e9) {
        log::error("webview", "rectangle value out of range");
        return 0;
    }
    return int(v);
}

}  // namespace

ScreenRect webview_screen_rect(Vec2 center, Size size) {
    Director& director = Director::instance();
    const View* view = director.view();
    if (!view) {
        log::error("webview", "no view to convert a rectangle on");
        return {};
    }
    const Size frame = view->frame_size();
    const Size window = director.window_size();
    // The scales from the sizes themselves: a float scale such as 1600 / 768 would put
    // the screen's bottom edge a pixel short.
    const bool fitted = view->has_design_resolution() && window.width > 0 && window.height > 0;
    const double sx = fitted ? double(frame.width) / window.width : view->scale_x();
    const double sy = fitted ? double(frame.height) / window.height : view->scale_y();
    const double left = frame.width / 2.0 + (double(center.x) - size.width / 2.0 - window.width / 2.0) * sx;
    const double top = frame.height / 2.0 - (double(center.y) + size.height / 2.0 - window.height / 2.0) * sy;
    return {to_pixels(left), to_pixels(top), to_pixels(size.width * sx), to_pixels(size.height * sy)};
}

}  // namespace eng::ui
