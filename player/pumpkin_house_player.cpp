#include "player/pumpkin_house_player.h"

#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/sprite.h"
#include "player/finger.h"
#include "player/frame_players.h"
#include "player/search.h"
#include "player/step_script.h"

namespace {

using eng::Host;
using eng::Sprite;
using eng::Vec2;

constexpr const char* kScreen = "pumpkin house";

// What a child sees on this level.
constexpr const char* kRing = "INDICATION.png";
constexpr const char* kArrow = "hint.png";
constexpr const char* kHand = "hand_pointer.png";
constexpr float kTrayRight = 260;  // a tool at rest in the tray stands left of this (design x)

constexpr double kLook = 30;        // longest wait for the next thing to show, seconds
constexpr int kPickTries = 40;      // a pick refused (the game still busy) is tried again
constexpr int kWorkTries = 6;       // a tool that did not work is taken there again
constexpr float kDragStep = 20;     // design units per frame of a drag
// Where the tool does not work at once: circles of 40 to 200 design units round the
// target, twelve points each, from straight above; the whole window is in reach.
constexpr search::Circles kScribble{.first_radius = 40, .radius_step = 40, .max_radius = 200, .points = 12,
                                    .reach = {0, 0, 1024, 768}, .from_north = true, .north_step = 0.5236f};

bool is_resting_in_tray(const Sprite& s) {
    return Player::is_on_screen(&s) && !s.has_running_actions() && Player::design_pos(&s).x < kTrayRight;
}

Sprite* tool_in_tray(const std::string& picture) { return search::First(picture, is_resting_in_tray); }

// Shown hint sprites of a picture (rings and arrows pulse or bounce at their targets).
std::vector<Sprite*> shown(const std::string& picture) {
    std::vector<Sprite*> out;
    for (Sprite* s : Host::find_pictures(picture))
        if (search::IsSeen(*s)) out.push_back(s);
    return out;
}

constexpr float kInHand = 1;  // design units: the tool in hand stands this near the finger

// The tool in hand: the sprite under the finger (it changes its picture when picked).
Sprite* in_hand(Vec2 finger) {
    Sprite* found = nullptr;
    for (Sprite* s : Host::find_all<Sprite>())
        if (Host::is_shown(s) && Player::design_pos(s).distance(finger) < kInHand) found = s;  // the top one
    return found;
}

// What the child holds, by name and place: the tool works by itself once the sprite of
// that picture where the finger last took it has actions running.
struct Held {
    std::string picture;
    Vec2 at;
    void look(Vec2 finger) {
        if (const Sprite* s = in_hand(finger)) {
            picture = s->picture();
            at = finger;
        }
    }
    bool works() const {
        return search::First(picture, [this](const Sprite& s) {
            return s.has_running_actions() && Player::design_pos(&s).distance(at) < kInHandAfterMove;
        }) != nullptr;
    }
    static constexpr float kInHandAfterMove = 40;  // design units a tool moves in its first frame of work
};

std::optional<Vec2> first_ring() {
    const auto rings = shown(kRing);
    if (rings.empty()) return std::nullopt;
    return Player::design_pos(rings.front());
}

// The level's tools and pieces, as they come into the tray.
const char* const kShears = "shear_thumb_pvjex.png";
const char* const kPlucker = "plucker_open_pvjex.png";
const char* const kKnife = "knife_1_panel_pvjex.png";
const char* const kMarker = "marker_thumb_pvjex.png";
const char* const kOpeningKnife = "knife_2_panel_pvjex.png";
const char* const kPickaxe = "pickaxe_thume_pvjex.png";
const char* const kWindowPattern = "Window_Jex_%d.png";
const char* const kWindowInUsePattern = "WindowUse_Jex_%d.png";
const char* const kStickPattern = "stick_thumb_pvjex_%d.png";
const char* const kBrushPattern = "color_bucket_%d_pvjex_2.png";
const char* const kStonePattern = "stone_1_thumb_pvjex_%d.png";
const char* const kStoneShadowPattern = "stone_1_use_shadow_pvjex_%d.png";
constexpr int kWindows = 7, kSticks = 3, kPaints = 3, kStones = 3;

std::vector<std::string> all_tools() {
    std::vector<std::string> tools = {kShears, kPlucker, kKnife, kMarker, kOpeningKnife, kPickaxe};
    const std::pair<const char*, int> numbered[] = {
        {kWindowPattern, kWindows}, {kStickPattern, kSticks}, {kBrushPattern, kPaints}, {kStonePattern, kStones}};
    for (const auto& [pattern, count] : numbered)
        for (const std::string& name : search::Numbered(pattern, count)) tools.push_back(name);
    return tools;
}

// The hand pulses at full opacity over something to tap, while no ring shows and no tool
// rests in the tray.
bool hand_pulses() {
    static const std::vector<std::string> tools = all_tools();
    const Sprite* hand = Host::find_picture(kHand);
    return hand && Player::is_on_screen(hand) && hand->opacity() == 255 && shown(kRing).empty() &&
           !search::First(tools, is_resting_in_tray);
}

// The last window piece is in its place (out of the tray, in its picture in use): the
// knife's second step is next.
bool windows_in() {
    return search::First(eng::picture_name(kWindowInUsePattern, kWindows), [](const Sprite& s) {
        return Player::is_on_screen(&s) && Player::design_pos(&s).x >= kTrayRight;
    }) != nullptr;
}

class PumpkinPlay {
public:
    explicit PumpkinPlay(Player& p) : p_(p), script_(p, {.screen = kScreen, .look_bound = kLook}) {
        const auto resting = [](std::string picture) { return [picture] { return tool_in_tray(picture) != nullptr; }; };
        const auto rings = [&](std::string what, std::string tool, int items, std::function<bool()> current = nullptr) {
            if (!current) current = resting(tool);
            script_.add({what, current, [=, this] { return use_on_rings(what, tool, items); }});
        };
        const auto tap = [&](std::string what) {
            script_.add({what, hand_pulses, [=, this] { return tap_where_hand_pulses(what); }});
        };
        rings("trim the weeds", kShears, 2);
        tap("the box lid");
        rings("catch the insects", kPlucker, 3);
        // The same knife cuts the pumpkin, and the door hole once the windows are in.
        rings("cut the pumpkin", kKnife, 2, [=] { return resting(kKnife)() && !windows_in(); });
        tap("the pumpkin");
        rings("draw the openings", kMarker, 3);
        rings("cut the openings", kOpeningKnife, 3);
        for (int k = 1; k <= kWindows; ++k)
            rings("window piece " + std::to_string(k), eng::picture_name(kWindowPattern, k), 1);
        rings("cut the door hole", kKnife, 1, [=] { return resting(kKnife)() && windows_in(); });
        rings("dig the holes", kPickaxe, 2);
        for (int k = 1; k <= kSticks; ++k) rings("stick " + std::to_string(k), eng::picture_name(kStickPattern, k), 1);
        const char* paints[kPaints] = {"paint the frames", "paint the glass", "paint the roof and door"};
        for (int g = 1; g <= kPaints; ++g) {
            const std::string what = paints[g - 1];
            const std::string brush = eng::picture_name(kBrushPattern, g);
            script_.add({what, resting(brush), [=, this] { return paint(what, brush); }});
        }
        for (int k = 1; k <= kStones; ++k)
            script_.add({"stone " + std::to_string(k), resting(eng::picture_name(kStonePattern, k)),
                         [=, this] { return lay_stone(k); }});
    }

    int size() const { return script_.size(); }

    bool run(int count, const PlayStop& stop) {
        if (!script_.run(stop, count)) return false;
        if (count < size() || (stop && stop())) return true;
        p_.begin(kScreen, "the Next button");
        return p_.wait_until(IsNextOnScreen, "the Next button", kLook);
    }

private:
    // Touches the tool until the game lets it follow the finger. Sets moved_on_ instead when
    // the scene shows a later step: this one is over.
    bool pick_up(const std::string& picture, Finger& finger) {
        moved_on_ = false;
        for (int attempt = 0; attempt < kPickTries; ++attempt) {
            if (!p_.wait_until([&] { return tool_in_tray(picture) || script_.is_later_step_shown(); },
                               picture + " in the tray", kLook))
                return false;
            if ((moved_on_ = script_.is_later_step_shown())) return true;
            finger.down(Player::design_pos(tool_in_tray(picture)));
            finger.move(finger.at() + Vec2{4, 4});
            if (in_hand(finger.at())) return true;
            finger.up();
            p_.wait(0.2);
        }
        return p_.fail("the game never let " + picture + " be picked up");
    }

    // Takes the tool to a target point and searches around it in widening circles.
    bool use_at(const std::string& picture, const std::function<std::optional<Vec2>()>& target) {
        for (int attempt = 0; attempt < kWorkTries; ++attempt) {
            Finger finger(p_, kDragStep);
            if (!pick_up(picture, finger)) return false;
            if (moved_on_) return true;
            const std::optional<Vec2> at = target();
            if (!at) {
                finger.up();
                return p_.fail("no target shows for " + picture);
            }
            Held held;
            held.look(finger.at());
            const bool taken = search::ScribbleAround(finger, [&] { return *at; }, kScribble, [&] {
                if (held.works()) return true;
                held.look(finger.at());
                return false;
            });
            finger.up();
            if (taken) return true;
            p_.wait(0.7);  // the tool goes home
        }
        return p_.fail(picture + " never worked at its target");
    }

    // A step whose rings show its targets: the tool is used until no ring is left.
    bool use_on_rings(const std::string& what, const std::string& picture, int items) {
        const auto ring_or_later = [this] { return !shown(kRing).empty() || script_.is_later_step_shown(); };
        if (!p_.wait_until(ring_or_later, "a ring for " + what, kLook)) return false;
        for (int item = 0; item < items; ++item) {
            if (!p_.wait_until(ring_or_later, "a ring for " + what, kLook)) return false;
            if (script_.is_later_step_shown()) return true;
            if (!use_at(picture, first_ring)) return false;
            if (moved_on_) return true;
            p_.wait(0.5);
        }
        return true;
    }

    // The hand pulses over something to tap: tap there until it stops pulsing.
    bool tap_where_hand_pulses(const std::string& what) {
        const auto hand_shown = [] {
            const Sprite* hand = Host::find_picture(kHand);
            return hand && Player::is_on_screen(hand) && hand->opacity() == 255 && shown(kRing).empty();
        };
        for (int attempt = 0; attempt < kPickTries; ++attempt) {
            if (!p_.wait_until(hand_shown, "the hand over " + what, kLook)) return false;
            p_.wait(0.3);
            const Sprite* hand = Host::find_picture(kHand);
            if (!hand) continue;
            p_.tap_at(Player::design_pos(hand));
            p_.wait(0.2);
            hand = Host::find_picture(kHand);
            if (!hand || hand->opacity() == 0) return true;
        }
        return p_.fail("tapping " + what + " did nothing");
    }

    // Paints under both arrows: rows across each area until the brush flies home by itself.
    bool paint(const std::string& what, const std::string& brush) {
        for (int attempt = 0; attempt < kWorkTries; ++attempt) {
            if (!p_.wait_until([] { return !shown(kArrow).empty(); }, "arrows over " + what, kLook)) return false;
            std::vector<Vec2> areas;
            for (Sprite* arrow : shown(kArrow)) areas.push_back(Player::design_pos(arrow));
            Finger finger(p_, kDragStep);
            if (!pick_up(brush, finger)) return false;
            if (moved_on_) return true;
            Held held;
            held.look(finger.at());
            const auto taken = [&] {
                if (held.works()) return true;
                held.look(finger.at());
                return false;
            };
            bool done = false;
            for (Vec2 arrow : areas)
                for (float y = arrow.y - 300; !done && y <= arrow.y + 20; y += 25) {
                    done = finger.slide_until({arrow.x - 140, y}, taken) || finger.slide_until({arrow.x + 180, y}, taken);
                }
            finger.up();
            if (done) return true;
            p_.wait(0.7);
        }
        return p_.fail(what + " never finished");
    }

    bool lay_stone(int k) {
        const std::string shadow = eng::picture_name(kStoneShadowPattern, k);
        auto target = [shadow]() -> std::optional<Vec2> {
            Sprite* s = Player::find_on_screen(shadow);
            if (!s || s->opacity() != 255) return std::nullopt;
            return Player::design_pos(s);
        };
        if (!p_.wait_until([&] { return target().has_value(); }, "the shadow of stone " + std::to_string(k), kLook))
            return false;
        return use_at(eng::picture_name(kStonePattern, k), target);
    }

    Player& p_;
    StepScript script_;
    bool moved_on_ = false;  // the last pick_up found a later step shown instead
};

}  // namespace

int PumpkinHouseStepCount() { return kPumpkinHouseSteps; }

bool PlayPumpkinHouseSteps(Player& p, int count) { return PumpkinPlay(p).run(count, nullptr); }

bool PlayPumpkinHouse(Player& p, const PlayStop& stop) { return PumpkinPlay(p).run(kPumpkinHouseSteps, stop); }
