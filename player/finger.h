// One finger on the glass, in design points: it touches down, slides in straight steps of
// one frame each, and lifts; it remembers where it is. The level players drag with it.
#pragma once

#include <functional>

#include "eng/types.h"
#include "player/player.h"

// Where a child's finger can touch, design points: the window less a thin margin.
inline constexpr eng::Rect kFingerReach{6, 6, 1012, 756};

class Finger {
public:
    static constexpr float kDefaultStep = 12;  // design points per frame while sliding

    static constexpr float kBannerMargin = 6;  // design points a finger keeps below the banner

    // The point moved to the nearest place inside `reach` and below the banner's strip.
    static eng::Vec2 clamp(eng::Vec2 p, const eng::Rect& reach = kFingerReach);

    explicit Finger(Player& p, float step = kDefaultStep) : p_(p), step_(step) {}

    eng::Vec2 at() const { return at_; }
    void down(eng::Vec2 point);  // touch down there, one frame
    void move(eng::Vec2 point);  // one frame
    void up();                   // lift where it is, one frame
    // Slides from where it is to `to` in steps of at most the step length, a frame each;
    // stops after the first step at which done() holds and returns true (false: never held).
    bool slide_until(eng::Vec2 to, const std::function<bool()>& done);
    void slide(eng::Vec2 to) { slide_until(to, [] { return false; }); }

private:
    Player& p_;
    float step_;
    eng::Vec2 at_;
};
