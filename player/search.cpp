/*
 * Finds sprites by picture, watches the hint hand and moves the finger in circles, for the player
 * scripts to build on. What moves or may vanish is passed in as a callback and asked for again as
 * frames go by, so no sprite pointer is kept from one frame to the next.
 */
#include "player/search.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "eng/host.h"
#include "player/player.h"

namespace search {

using eng::Vec2;

eng::Sprite* First(const std::vector<std::string>& pictures, const SpriteTest& test) {
    // The order of the pictures decides before the order of the host's sprites: a match for the
    // second picture counts only when the first has none.
    for (const std::string& picture : pictures)
        if (eng::Sprite* s = First(picture, test)) return s;
    return nullptr;
}

eng::Sprite* First(const std::string& picture, const SpriteTest& test) {
    for (eng::Sprite* s : eng::Host::find_pictures(picture))
        if (test(*s)) return s;
    return nullptr;
}

bool IsSeen(const eng::Sprite& s) { return Player::is_on_screen(&s) && s.opacity() > 0; }

std::vector<std::string> Numbered(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(eng::picture_name(pattern, n));
    return names;
}


bool WatchGlide(Player& p, const std::function<eng::Sprite*()>& hand, double watch, double bound, Vec2& goal) {
    if (!p.wait_until([&] { return hand() != nullptr; }, "the hand hint shown", bound)) return false;
    // Where it was first seen, and the farthest point from there: what a child takes for
    // the glide's end when no fade comes.
    const Vec2 from = Player::design_pos(hand());
    Vec2 farthest = from;
    bool faded = false;
    const double start = p.time();
    // With watch 2 and bound 10, a fade after 1 second still watches to 2, and no fade watches on
    // to 10. Frames without a hand count too.
    for (double t = 0; t < watch || (!faded && p.time() - start < bound); t += eng::Host::kFrame) {
        p.frame();
        const eng::Sprite* h = hand();
        if (!h) continue;
        const Vec2 at = Player::design_pos(h);
        if (h->opacity() < 255) {
            // Only the first faded frame sets the goal; later ones may belong to a new glide.
            if (!faded) goal = at;
            faded = true;
        }
        if (at.distance(from) > farthest.distance(from)) farthest = at;
    }
    if (!faded) goal = farthest;
    return true;
}

namespace {

Vec2 on_circle(const Circles& c, float r, int i) {
    if (c.from_north) {
        const float a = static_cast<float>(i) * c.north_step;
        return {r * std::sin(a), -r * std::cos(a)};
    }
    // With 16 points, point 4 is a quarter turn: (0, r).
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(c.points);
    return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace

bool ScribbleAround(Finger& finger, const std::function<Vec2()>& centre, const Circles& circles,
                    const std::function<bool()>& done) {
    const auto go = [&](Vec2 to) {
        // Points beyond the reach land on its edge, so outer circles may run along it.
        to = Finger::clamp(to, circles.reach);
        if (circles.slide) return finger.slide_until(to, done);
        finger.move(to);
        return done();
    };
    if (circles.centre_first && go(centre())) return true;
    // Closed with 16 points runs i from 0 to 16, and point 16 falls on point 0 again.
    const int last = circles.closed ? circles.points : circles.points - 1;
    // radius_step must be above zero, or the radius would never pass the maximum.
    for (float r = circles.first_radius; r <= circles.max_radius; r += circles.radius_step)
        for (int i = 0; i <= last; ++i)
            if (go(centre() + on_circle(circles, r, i))) return true;
    return false;
}

}  // namespace search
