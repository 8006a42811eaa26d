// Views the platform shows over the game's own (an ad banner): on a phone a touch that
// begins inside one goes to that view and never reaches the game. The headless host keeps
// the same rule. Device pixels, origin top left.
#pragma once

#include <string>

#include "eng/types.h"

namespace eng::native_views {

struct PixelRect {
    float left = 0, top = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height; }
};

// Shows the named view there, or moves it; a view of no area is hidden.
void show(const std::string& name, PixelRect rect);
void hide(const std::string& name);
// The name of the shown view a touch at this point lands on; empty when none.
std::string at(Vec2 view_point);
// Drops every view (a fresh process).
void reset();

}  // namespace eng::native_views
