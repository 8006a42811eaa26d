/*
 * Keeps named rectangles and tells which one holds a point. Where several overlap, the first name
 * in sorted order wins; an empty string means none.
 */
#include "eng/native_views.h"

#include <map>

namespace eng::native_views {
namespace {

std::map<std::string, PixelRect>& shown() {
    static std::map<std::string, PixelRect> views;
    return views;
}

}  // namespace

void show(const std::string& name, PixelRect rect) {
    // Negated so that a NaN size also hides the view.
    if (!(rect.width > 0 && rect.height > 0)) {
        hide(name);
        return;
    }
    shown()[name] = rect;
}

void hide(const std::string& name) { shown().erase(name); }

std::string at(Vec2 p) {
    for (const auto& [name, rect] : shown())
        if (rect.contains(p)) return name;
    return {};
}

void reset() { shown().clear(); }

}  // namespace eng::native_views
