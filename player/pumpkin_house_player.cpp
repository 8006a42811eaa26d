#include "player/pumpkin_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/sprite.h"
#include "player/finger.h"
#include "player/frame_players.h"

namespace {

using eng::Host;
using eng::Sprite;
using eng::Vec2;

// What a child sees on this level.
constexpr const char* kRing = "INDICATION.png";
constexpr const char* kArrow = "hint.png";
constexpr const char* kHand = "hand_pointer.png";
constexpr float kTrayRight = 260;  // a tool at rest in the tray stands left of this (design x)

constexpr double kLook = 30;        // longest wait for the next thing to show, seconds
constexpr int kPickTries = 40;      // a pick refused (the game still busy) is tried again
constexpr int kWorkTries = 6;       // a tool that did not work is taken there again
constexpr float kDragStep = 20;     // design units per frame of a drag

bool is_resting_in_tray(const Sprite* s) {
    return s && Player::is_on_screen(s) && !s->has_running_actions() && Player::design_pos(s).x < kTrayRight;
}

Sprite* tool_in_tray(const std::string& picture) {
    for (Sprite* s : Host::find_pictures(picture))
        if (is_resting_in_tray(s)) return s;
    return nullptr;
}

// Shown hint sprites of a picture (rings and arrows pulse or bounce at their targets).
std::vector<Sprite*> shown(const std::string& picture) {
    std::vector<Sprite*> out;
    for (Sprite* s : Host::find_pictures(picture))
        if (Player::is_on_screen(s) && s->opacity() > 0) out.push_back(s);
    return out;
}

// Slides the finger a frame at a time; stops early once the tool works by itself.
bool glide_until_taken(const Sprite* tool, Finger& finger, Vec2 to) {
    return finger.slide_until(to, [tool] { return tool->has_running_actions(); });
}

// Touches the tool until the game lets it follow the finger.
bool pick_up(Player& p, const std::string& picture, Sprite*& tool, Finger& finger) {
    for (int attempt = 0; attempt < kPickTries; ++attempt) {
        if (!p.wait_until([&] { return (tool = tool_in_tray(picture)) != nullptr; }, picture + " in the tray", kLook))
            return false;
        finger.down(Player::design_pos(tool));
        finger.move(finger.at() + Vec2{4, 4});
        if (Player::design_pos(tool).distance(finger.at()) < 1) return true;
        finger.up();
        p.wait(0.2);
    }
    return p.fail("the game never let " + picture + " be picked up");
}

// Takes the tool to a target point and searches around it in widening circles.
bool use_at(Player& p, const std::string& picture, const std::function<std::optional<Vec2>()>& target) {
    for (int attempt = 0; attempt < kWorkTries; ++attempt) {
        Sprite* tool = nullptr;
        Finger finger(p, kDragStep);
        if (!pick_up(p, picture, tool, finger)) return false;
        const std::optional<Vec2> at = target();
        if (!at) {
            finger.up();
            return p.fail("no target shows for " + picture);
        }
        bool taken = glide_until_taken(tool, finger, *at);
        for (float radius = 40; !taken && radius <= 200; radius += 40)
            for (int a = 0; !taken && a <= 12; ++a) {
                const float angle = float(a) * 0.5236f;  // 30 degrees
                taken = glide_until_taken(tool, finger, *at + Vec2{radius * std::sin(angle), -radius * std::cos(angle)});
            }
        finger.up();
        if (taken) return true;
        p.wait(0.7);  // the tool goes home
    }
    return p.fail(picture + " never worked at its target");
}

std::optional<Vec2> first_ring() {
    const auto rings = shown(kRing);
    if (rings.empty()) return std::nullopt;
    return Player::design_pos(rings.front());
}

// A step whose rings show its targets: the tool is used until no ring is left.
bool use_on_rings(Player& p, const std::string& what, const std::string& picture, int items) {
    p.begin("pumpkin house", what);
    if (!p.wait_until([] { return !shown(kRing).empty(); }, "a ring for " + what, kLook)) return false;
    for (int item = 0; item < items; ++item) {
        if (!p.wait_until([] { return !shown(kRing).empty(); }, "a ring for " + what, kLook)) return false;
        if (!use_at(p, picture, first_ring)) return false;
        p.wait(0.5);
    }
    return true;
}

// The hand pulses over something to tap: tap there until it stops pulsing.
bool tap_where_hand_pulses(Player& p, const std::string& what) {
    p.begin("pumpkin house", what);
    Sprite* hand = nullptr;
    for (int attempt = 0; attempt < kPickTries; ++attempt) {
        if (!p.wait_until([&] {
                hand = Host::find_picture(kHand);
                return hand && Player::is_on_screen(hand) && hand->opacity() == 255 && shown(kRing).empty();
            }, "the hand over " + what, kLook))
            return false;
        p.wait(0.3);
        p.tap_at(Player::design_pos(hand));
        p.wait(0.2);
        if (hand->opacity() == 0) return true;
    }
    return p.fail("tapping " + what + " did nothing");
}

// Paints under both arrows: rows across each area until the brush flies home by itself.
bool paint(Player& p, const std::string& what, const std::string& brush) {
    p.begin("pumpkin house", what);
    for (int attempt = 0; attempt < kWorkTries; ++attempt) {
        if (!p.wait_until([] { return !shown(kArrow).empty(); }, "arrows over " + what, kLook)) return false;
        std::vector<Vec2> areas;
        for (Sprite* arrow : shown(kArrow)) areas.push_back(Player::design_pos(arrow));
        Sprite* tool = nullptr;
        Finger finger(p, kDragStep);
        if (!pick_up(p, brush, tool, finger)) return false;
        bool done = false;
        for (Vec2 arrow : areas)
            for (float y = arrow.y - 300; !done && y <= arrow.y + 20; y += 25) {
                done = glide_until_taken(tool, finger, {arrow.x - 140, y}) ||
                       glide_until_taken(tool, finger, {arrow.x + 180, y});
            }
        finger.up();
        if (done) return true;
        p.wait(0.7);
    }
    return p.fail(what + " never finished");
}

bool lay_stone(Player& p, int k) {
    p.begin("pumpkin house", "stone " + std::to_string(k));
    const std::string shadow = eng::picture_name("stone_1_use_shadow_pvjex_%d.png", k);
    auto target = [shadow]() -> std::optional<Vec2> {
        Sprite* s = Player::find_on_screen(shadow);
        if (!s || s->opacity() != 255) return std::nullopt;
        return Player::design_pos(s);
    };
    if (!p.wait_until([&] { return target().has_value(); }, "the shadow of stone " + std::to_string(k), kLook))
        return false;
    return use_at(p, eng::picture_name("stone_1_thumb_pvjex_%d.png", k), target);
}

// The level's steps in play order, each played with touches and waits only.
std::vector<std::function<bool(Player&)>> Steps() {
    std::vector<std::function<bool(Player&)>> steps;
    auto rings = [&](std::string what, std::string tool, int items) {
        steps.push_back([=](Player& p) { return use_on_rings(p, what, tool, items); });
    };
    rings("trim the weeds", "shear_thumb_pvjex.png", 2);
    steps.push_back([](Player& p) { return tap_where_hand_pulses(p, "the box lid"); });
    rings("catch the insects", "plucker_open_pvjex.png", 3);
    rings("cut the pumpkin", "knife_1_panel_pvjex.png", 2);
    steps.push_back([](Player& p) { return tap_where_hand_pulses(p, "the pumpkin"); });
    rings("draw the openings", "marker_thumb_pvjex.png", 3);
    rings("cut the openings", "knife_2_panel_pvjex.png", 3);
    for (int k = 1; k <= 7; ++k)
        rings("window piece " + std::to_string(k), eng::picture_name("Window_Jex_%d.png", k), 1);
    rings("cut the door hole", "knife_1_panel_pvjex.png", 1);
    rings("dig the holes", "pickaxe_thume_pvjex.png", 2);
    for (int k = 1; k <= 3; ++k) rings("stick " + std::to_string(k), eng::picture_name("stick_thumb_pvjex_%d.png", k), 1);
    const char* paints[] = {"paint the frames", "paint the glass", "paint the roof and door"};
    for (int g = 1; g <= 3; ++g) {
        const std::string what = paints[g - 1];
        const std::string brush = eng::picture_name("color_bucket_%d_pvjex_2.png", g);
        steps.push_back([=](Player& p) { return paint(p, what, brush); });
    }
    for (int k = 1; k <= 3; ++k) steps.push_back([k](Player& p) { return lay_stone(p, k); });
    return steps;
}

}  // namespace

int PumpkinHouseStepCount() { return int(Steps().size()); }

namespace {

bool play_steps(Player& p, int count, const PlayStop& stop) {
    const auto steps = Steps();
    for (int i = 0; i < count && i < int(steps.size()); ++i) {
        if (stop && stop()) return true;
        if (!steps[size_t(i)](p)) return false;
    }
    return true;
}

}  // namespace

bool PlayPumpkinHouseSteps(Player& p, int count) { return play_steps(p, count, nullptr); }

bool PlayPumpkinHouse(Player& p, const PlayStop& stop) {
    if (!play_steps(p, PumpkinHouseStepCount(), stop)) return false;
    if (stop && stop()) return true;
    p.begin("pumpkin house", "the Next button");
    return p.wait_until(IsNextOnScreen, "the Next button", kLook);
}
