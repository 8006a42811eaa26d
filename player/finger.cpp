/*
 * Turns a drag into host touch events, running a frame after each so the game can respond before
 * the next one.
 */
#include "player/finger.h"

#include <algorithm>
#include <cmath>

using eng::Vec2;

Vec2 Finger::clamp(Vec2 p, const eng::Rect& reach) {
    // A touch on the banner's strip goes to the banner, not to the game.
    const eng::Rect strip = Player::banner_strip();
    const float top = strip.size.height > 0 ? std::min(reach.max_y(), strip.min_y() - kBannerMargin) : reach.max_y();
    // The inner max keeps the upper bound from dropping below the lower, which std::clamp does not
    // allow.
    return {std::clamp(p.x, reach.min_x(), reach.max_x()), std::clamp(p.y, reach.min_y(), std::max(reach.min_y(), top))};
}

void Finger::down(Vec2 point) {
    at_ = point;
    p_.host().touch_down(point);
    p_.frame();
}

void Finger::move(Vec2 point) {
    at_ = point;
    p_.host().touch_move(point);
    p_.frame();
}

void Finger::up() {
    p_.host().touch_up(at_);
    p_.frame();
}

bool Finger::slide_until(Vec2 to, const std::function<bool()>& done) {
    const Vec2 from = at_;
    // Rounding up keeps steps within step_: 30 points at 12 gives 3 steps of 10. A zero-length
    // slide still moves once.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / step_)));
    for (int i = 1; i <= steps; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        if (done()) return true;
    }
    return false;
}
