#include "player/tree_trunk_house_player.h"

#include <functional>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/sprite.h"
#include "levels/tree_trunk_house/tree_trunk_house_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"
#include "player/search.h"
#include "player/step_script.h"

namespace {

using eng::Host;
using eng::Vec2;
using search::Numbered;
namespace tt = tree_trunk;

constexpr const char* kScreen = "tree-trunk house";
constexpr float kTrayMaxX = 350;              // a tool resting in the tray stands left of this
constexpr double kToolBound = 40;             // seconds for the next tool to come and rest
constexpr double kTargetBound = 10;           // seconds for the hint to show the target
constexpr double kRetryWait = 0.1;            // between two tries at a tool that did not come along
constexpr int kPickTries = 400;
constexpr int kDragTries = 12;                // drags per item before the player gives up
// When the tool does not take over at the target, the child scribbles around it in growing
// circles, 24 design points apart up to 264 out, 16 points each.
constexpr search::Circles kScribble{.first_radius = 24, .radius_step = 24, .max_radius = 264, .points = 16};
constexpr double kGlideWatch = 1.6;           // seconds the child watches the hand glide

// A tool of one of these pictures that has come into the tray and stands still there.
eng::Sprite* RestingInTray(const std::vector<std::string>& pictures) {
    return search::First(pictures, [](const eng::Sprite& s) {
        return search::IsSeen(s) && !s.has_running_actions() && Host::center_of(&s).x < kTrayMaxX;
    });
}

// A pulsing ring on screen.
eng::Sprite* ShownRing() { return search::First(tt::kRingPicture, search::IsSeen); }

// The hint hand, shown within reach.
eng::Sprite* ShownHand() {
    return search::First(tt::kHandPicture, [](const eng::Sprite& h) {
        return Host::is_shown(&h) && h.opacity() > 0 && kFingerReach.contains(Player::design_pos(&h));
    });
}

// The first shown sprite of these pictures, at full opacity if asked (an outline waiting
// for its piece).
eng::Sprite* ShownOutline(const std::vector<std::string>& pictures, bool full_opacity) {
    return search::First(pictures, [full_opacity](const eng::Sprite& s) {
        return Player::is_on_screen(&s) && (!full_opacity || s.opacity() == 255);
    });
}

class TreeTrunkPlay {
public:
    explicit TreeTrunkPlay(Player& p) : p_(p), finger_(p), script_(p, {.screen = kScreen, .look_bound = kToolBound}) {
        const auto ring = [] { return ShownRing(); };
        const auto guide_line = [] { return ShownOutline(Numbered(tt::kGuideLinePattern, tt::kCuts), false); };
        const auto roof_slot = [] { return ShownOutline(Numbered(tt::kRoofShadowPattern, tt::kPlanks), false); };
        const auto stick_outline = [] { return ShownOutline(Numbered(tt::kStickOutlinePattern, tt::kSticks), false); };
        const auto stone_outline = [] { return ShownOutline(Numbered(tt::kStoneOutlinePattern, tt::kStones), true); };
        const auto resting = [](std::vector<std::string> thumbs) { return [thumbs] { return RestingInTray(thumbs) != nullptr; }; };
        // The two glue steps share the glue's picture: the second comes once planks lie on the roof.
        const auto roof_laid = [] { return ShownOutline(Numbered(tt::kRoofPlankPattern, tt::kPlanks), false) != nullptr; };
        const auto tool = [&](const char* what, std::vector<std::string> thumbs, std::function<eng::Sprite*()> target,
                              int items) {
            script_.add({what, resting(thumbs), [=, this] { return use_tool(thumbs, target, items); }});
        };
        tool("shears", {tt::kShearsThumbPicture}, ring, 1);
        tool("chainsaw", {tt::kChainsawThumbPicture}, guide_line, tt::kCuts);
        tool("marker", {tt::kMarkerThumbPicture}, ring, tt::kWindows);
        tool("cutter drill", {tt::kCutterThumbPicture}, ring, tt::kWindows);
        script_.add({"glue on the roof edge", [=] { return resting({tt::kGlueThumbPicture})() && !roof_laid(); },
                     [this] { return glue_roof_edge(); }});
        // A plank thumb may still rest in the tray once all are laid: the step is on while a
        // slot waits.
        const auto planks = Numbered(tt::kPlankThumbPattern, tt::kPlanks);
        script_.add({"roof planks", [=] { return resting(planks)() && roof_slot(); },
                     [=, this] { return use_tool(planks, roof_slot, tt::kPlanks); }});
        script_.add({"glue on the windows", [=] { return resting({tt::kGlueThumbPicture})() && roof_laid(); },
                     [=, this] { return use_tool({tt::kGlueThumbPicture}, ring, tt::kWindows); }});
        tool("windows", Numbered(tt::kWindowThumbPattern, tt::kWindows), ring, tt::kWindows);
        tool("drill", {tt::kDrillThumbPicture}, ring, tt::kHoles);
        tool("sticks", Numbered(tt::kStickPattern, tt::kSticks), stick_outline, tt::kSticks);
        script_.add({"grass cutter", resting({tt::kMowerPicture}), [this] { return mow_the_lawn(); }});
        tool("stepping stones", Numbered(tt::kStonePattern, tt::kStones), stone_outline, tt::kStones);
    }

    // Plays from the step the scene shows through step `steps`; with all twelve, waits for
    // the Next button too.
    bool run(int steps, const PlayStop& stop) {
        if (!script_.run(stop, steps)) return false;
        if (steps < kTreeTrunkSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Picks the tool up and drags it to the target until `items` items are done, or until
    // the scene shows a later step (some were done before this player looked).
    bool use_tool(const std::vector<std::string>& thumbs, const std::function<eng::Sprite*()>& target, int items) {
        const size_t start = p_.heard(tt::kAcceptSound);
        for (int tries = 0; p_.heard(tt::kAcceptSound) - start < static_cast<size_t>(items); ++tries) {
            if (tries >= items * kDragTries) return p_.fail("the tool never took over at its target");
            if (!pick_up(thumbs)) return false;
            if (moved_on_) return true;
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
        const size_t start = p_.heard(tt::kAcceptSound);
        for (int tries = 0; p_.heard(tt::kAcceptSound) == start; ++tries) {
            if (tries >= kDragTries) return p_.fail("the glue never took over at the roof edge");
            Vec2 goal;
            if (!search::WatchGlide(p_, ShownHand, kGlideWatch, kToolBound, goal)) return false;
            if (!pick_up({tt::kGlueThumbPicture})) return false;
            if (moved_on_) return true;
            drag_until_accepted(goal);
        }
        return true;
    }

    bool mow_the_lawn() {
        const size_t start = p_.heard(tt::kMowerSound);
        for (int tries = 0; p_.heard(tt::kMowerSound) == start; ++tries) {
            if (tries >= kPickTries) return p_.fail("the grass cutter never started");
            if (!p_.wait_until([&] { return RestingInTray({tt::kMowerPicture}) || script_.is_later_step_shown(); },
                               "the grass cutter resting", kToolBound))
                return false;
            if (script_.is_later_step_shown()) return true;
            p_.tap_at(Host::center_of(RestingInTray({tt::kMowerPicture})));
            p_.frame();
        }
        return true;
    }

    // Touches the resting tool until it comes along with the finger (its pick sound). Sets
    // moved_on_ instead when the scene shows a later step: this one is over.
    bool pick_up(const std::vector<std::string>& thumbs) {
        moved_on_ = false;
        for (int tries = 0; tries < kPickTries; ++tries) {
            if (!p_.wait_until([&] { return RestingInTray(thumbs) || script_.is_later_step_shown(); },
                               "the tool resting in the tray", kToolBound))
                return false;
            if ((moved_on_ = script_.is_later_step_shown())) return true;
            const size_t before = p_.heard(tt::kPickSound);
            finger_.down(Host::center_of(RestingInTray(thumbs)));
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
        const bool done = search::ScribbleAround(finger_, [target] { return target; }, kScribble, accepted);
        release();
        return done;
    }

    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
    StepScript script_;
    bool moved_on_ = false;  // the last pick_up found a later step shown instead
};

}  // namespace

bool PlayTreeTrunkHouse(Player& p, const PlayStop& stop) { return TreeTrunkPlay(p).run(kTreeTrunkSteps, stop); }

bool PlayTreeTrunkHouseSteps(Player& p, int steps) { return TreeTrunkPlay(p).run(steps, nullptr); }
