// What the players share when they look and when they search: the scene look-ups (the first
// sprite of some pictures that passes a test, numbered picture names), the hand's glide and the
// scribble in growing circles round a place until the game takes the tool over. Each player
// keeps its own pictures, tests, order and circle sizes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/sprite.h"
#include "eng/types.h"
#include "player/finger.h"
#include "player/player.h"

namespace search {

// ---- looking ----
using SpriteTest = std::function<bool(const eng::Sprite&)>;
// The first sprite of these pictures, pictures in the order given, that passes `test`
// (null: none). Good for this frame only: look again after the next.
eng::Sprite* First(const std::vector<std::string>& pictures, const SpriteTest& test);
eng::Sprite* First(const std::string& picture, const SpriteTest& test);
// Shown with its centre inside the window and not faded out.
bool IsSeen(const eng::Sprite& s);
// `pattern` with 1..count: "stone_%d.png" -> stone_1.png, stone_2.png, ...
std::vector<std::string> Numbered(const char* pattern, int count);

// ---- the hand's glide ----
// The hint hand glides from a tool to its place, fades out there, and starts again from the
// tool. Watches for `watch` seconds (longer while no fade was seen, up to `bound`) and gives
// where the hand faded: the glide's end, however far into the glide the hand was when first
// seen. `hand` finds the shown hand afresh each frame (null: not shown). False: the hand
// never showed.
bool WatchGlide(Player& p, const std::function<eng::Sprite*()>& hand, double watch, double bound, eng::Vec2& goal);

// ---- searching round a place ----
struct Circles {
    float first_radius = 24;  // design points
    float radius_step = 24;   // design points between two circles
    float max_radius = 264;   // design points; the last circle is at most this far out
    int points = 16;          // per circle
    bool closed = true;       // back to the circle's first point at its end
    bool slide = true;        // slide the finger from point to point; false: one move each
    bool centre_first = true; // go to the centre before the first circle
    eng::Rect reach = kFingerReach;  // every point is clamped into this, design points
    // The first point of each circle: east of the centre, turning towards +y; or north
    // (-y), turning towards +x, `north_step` radians a point.
    bool from_north = false;
    float north_step = 0;
};
// Goes to centre() (read again before every point, so a moving place is followed), then
// round it in growing circles, each point clamped to the reach; stops as soon as
// done() holds after a move and returns true (false: done() never held). Keeps the finger down.
bool ScribbleAround(Finger& finger, const std::function<eng::Vec2()>& centre, const Circles& circles,
                    const std::function<bool()>& done);

}  // namespace search
