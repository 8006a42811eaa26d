#include "player/tree_trunk_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/sprite.h"
#include "levels/tree_trunk_house/tree_trunk_house_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"

namespace {

using eng::Host;
using eng::Vec2;
namespace tt = tree_trunk;

constexpr const char* kScreen = "tree-trunk house";
constexpr float kTrayMaxX = 350;              // a tool resting in the tray stands left of this
constexpr double kToolBound = 40;             // seconds for the next tool to come and rest
constexpr double kTargetBound = 10;           // seconds for the hint to show the target
constexpr double kRetryWait = 0.1;            // between two tries at a tool that did not come along
constexpr int kPickTries = 400;
constexpr int kDragTries = 12;                // drags per item before the player gives up
// When the tool does not take over at the target, the child scribbles around it in growing
// circles: this many points per circle, circles this far apart, up to this radius.
constexpr int kSearchPoints = 16;
constexpr float kSearchStep = 24;
constexpr float kSearchRadius = 264;
constexpr double kGlideWatch = 1.6;           // seconds the child watches the hand glide

// A tool of one of these pictures that has come into the tray and stands still there.
eng::Sprite* RestingInTray(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Player::is_on_screen(s) && s->opacity() > 0 && !s->has_running_actions() &&
                Host::center_of(s).x < kTrayMaxX)
                return s;
    return nullptr;
}

std::vector<std::string> Numbered(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(eng::picture_name(pattern, n));
    return names;
}

// A pulsing ring on screen.
eng::Sprite* ShownRing() {
    for (eng::Sprite* ring : Host::find_pictures(tt::kRingPicture))
        if (Player::is_on_screen(ring) && ring->opacity() > 0) return ring;
    return nullptr;
}

// The first shown sprite of these pictures at full opacity (an outline waiting for its piece).
eng::Sprite* ShownOutline(const std::vector<std::string>& pictures, bool full_opacity) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Player::is_on_screen(s) && (!full_opacity || s->opacity() == 255)) return s;
    return nullptr;
}

class TreeTrunkPlay {
public:
    explicit TreeTrunkPlay(Player& p) : p_(p), finger_(p) {}

    // Plays the first `steps` steps; with all twelve, waits for the Next button too.
    bool run(int steps) {
        const auto ring = [] { return ShownRing(); };
        const auto guide_line = [] { return ShownOutline(Numbered(tt::kGuideLinePattern, tt::kCuts), false); };
        const auto roof_slot = [] { return ShownOutline(Numbered(tt::kRoofShadowPattern, tt::kPlanks), false); };
        const auto stick_outline = [] { return ShownOutline(Numbered(tt::kStickOutlinePattern, tt::kSticks), false); };
        const auto stone_outline = [] { return ShownOutline(Numbered(tt::kStoneOutlinePattern, tt::kStones), true); };
        const std::function<bool()> script[kTreeTrunkSteps] = {
            [&] { return use_tool("shears", {tt::kShearsThumbPicture}, ring, 1); },
            [&] { return use_tool("chainsaw", {tt::kChainsawThumbPicture}, guide_line, tt::kCuts); },
            [&] { return use_tool("marker", {tt::kMarkerThumbPicture}, ring, tt::kWindows); },
            [&] { return use_tool("cutter drill", {tt::kCutterThumbPicture}, ring, tt::kWindows); },
            [&] { return glue_roof_edge(); },
            [&] { return use_tool("roof planks", Numbered(tt::kPlankThumbPattern, tt::kPlanks), roof_slot, tt::kPlanks); },
            [&] { return use_tool("glue on the windows", {tt::kGlueThumbPicture}, ring, tt::kWindows); },
            [&] { return use_tool("windows", Numbered(tt::kWindowThumbPattern, tt::kWindows), ring, tt::kWindows); },
            [&] { return use_tool("drill", {tt::kDrillThumbPicture}, ring, tt::kHoles); },
            [&] { return use_tool("sticks", Numbered(tt::kStickPattern, tt::kSticks), stick_outline, tt::kSticks); },
            [&] { return mow_the_lawn(); },
            [&] { return use_tool("stepping stones", Numbered(tt::kStonePattern, tt::kStones), stone_outline, tt::kStones); },
        };
        for (int i = 0; i < steps && i < kTreeTrunkSteps; ++i)
            if (!script[i]()) return false;
        if (steps < kTreeTrunkSteps) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Picks the tool up and drags it to the target until `items` items are done.
    bool use_tool(const char* what, const std::vector<std::string>& thumbs, const std::function<eng::Sprite*()>& target,
                  int items) {
        p_.begin(kScreen, what);
        const size_t start = p_.heard(tt::kAcceptSound);
        for (int tries = 0; p_.heard(tt::kAcceptSound) - start < static_cast<size_t>(items); ++tries) {
            if (tries >= items * kDragTries) return p_.fail("the tool never took over at its target");
            if (!pick_up(thumbs)) return false;
            eng::Sprite* goal = nullptr;
            if (!p_.wait_until([&] { return (goal = target()) != nullptr; }, "a target shown", kTargetBound)) {
                release();
                return false;
            }
            drag_until_accepted(Host::center_of(goal));
        }
        return true;
    }

    // The glue's target is shown only by the hand's glide: watch it first, then go there.
    bool glue_roof_edge() {
        p_.begin(kScreen, "glue on the roof edge");
        const size_t start = p_.heard(tt::kAcceptSound);
        for (int tries = 0; p_.heard(tt::kAcceptSound) == start; ++tries) {
            if (tries >= kDragTries) return p_.fail("the glue never took over at the roof edge");
            Vec2 goal;
            if (!watch_hand_glide(goal)) return false;
            if (!pick_up({tt::kGlueThumbPicture})) return false;
            drag_until_accepted(goal);
        }
        return true;
    }

    bool mow_the_lawn() {
        p_.begin(kScreen, "grass cutter");
        const size_t start = p_.heard(tt::kMowerSound);
        for (int tries = 0; p_.heard(tt::kMowerSound) == start; ++tries) {
            if (tries >= kPickTries) return p_.fail("the grass cutter never started");
            eng::Sprite* mower = nullptr;
            if (!p_.wait_until([&] { return (mower = RestingInTray({tt::kMowerPicture})) != nullptr; },
                               "the grass cutter resting", kToolBound))
                return false;
            p_.tap_at(Host::center_of(mower));
            p_.frame();
        }
        return true;
    }

    bool watch_hand_glide(Vec2& goal) {
        eng::Sprite* hand = nullptr;
        if (!p_.wait_until([&] {
                hand = Host::find_picture(tt::kHandPicture);
                return hand && Host::is_shown(hand) && hand->opacity() > 0 && kFingerReach.contains(Player::design_pos(hand));
            }, "the hand hint shown", kToolBound))
            return false;
        const Vec2 from = Player::design_pos(hand);
        goal = from;
        for (double t = 0; t < kGlideWatch; t += Host::kFrame) {
            p_.frame();
            const Vec2 at = Player::design_pos(hand);
            if (hand->opacity() > 0 && kFingerReach.contains(at) && at.distance(from) > goal.distance(from)) goal = at;
        }
        return true;
    }

    // Touches the resting tool until it comes along with the finger (its pick sound).
    bool pick_up(const std::vector<std::string>& thumbs) {
        for (int tries = 0; tries < kPickTries; ++tries) {
            eng::Sprite* tool = nullptr;
            if (!p_.wait_until([&] { return (tool = RestingInTray(thumbs)) != nullptr; }, "the tool resting in the tray",
                               kToolBound))
                return false;
            const size_t before = p_.heard(tt::kPickSound);
            finger_.down(Host::center_of(tool));
            if (p_.heard(tt::kPickSound) > before) return true;
            finger_.up();
            p_.wait(kRetryWait);
        }
        return p_.fail("the tool never came along with the finger");
    }

    // Drags to the target, then scribbles around it until the tool takes over; lifts the
    // finger either way (a tool that did not take over goes home by itself).
    bool drag_until_accepted(Vec2 target) {
        const size_t before = p_.heard(tt::kAcceptSound);
        auto accepted = [&] { return p_.heard(tt::kAcceptSound) > before; };
        bool done = finger_.slide_until(Finger::clamp(target), accepted);
        for (float r = kSearchStep; !done && r <= kSearchRadius; r += kSearchStep)
            for (int i = 0; !done && i <= kSearchPoints; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSearchPoints;
                done = finger_.slide_until(Finger::clamp(target + Vec2{r * std::cos(a), r * std::sin(a)}), accepted);
            }
        release();
        return done;
    }

    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
};

}  // namespace

bool PlayTreeTrunkHouse(Player& p) { return TreeTrunkPlay(p).run(kTreeTrunkSteps); }

bool PlayTreeTrunkHouseSteps(Player& p, int steps) { return TreeTrunkPlay(p).run(steps); }
