#include "player/flower_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/host.h"
#include "eng/sprite.h"
#include "levels/flower_house/flower_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"
#include "player/search.h"
#include "player/step_script.h"

namespace {

using eng::Host;
using eng::Vec2;
using search::Numbered;
namespace fl = flower;

using Finder = std::function<eng::Sprite*()>;

constexpr const char* kScreen = "flower house";
constexpr float kTrayMaxX = 250;              // a tool resting in the tray stands left of this
constexpr double kToolBound = 40;             // seconds for the next tool to come and rest
constexpr double kTargetBound = 10;           // seconds for the target to show
constexpr double kRetryWait = 0.1;
constexpr int kPickTries = 400;
constexpr int kDragTries = 12;                // drags per item before the player gives up
// The scribble round a target: circles 24 design points apart up to 264 out, 16 points each.
// The finger has been over the targets already.
constexpr search::Circles kScribble{
    .first_radius = 24, .radius_step = 24, .max_radius = 264, .points = 16, .centre_first = false};
constexpr double kGlideWatch = 1.6;           // seconds the child watches the hand glide
constexpr float kRubReach = 70;               // half the length of a rub stroke
constexpr int kRubFrames = 3000;              // frames of rubbing before the player gives up


// The first sprite of these pictures that is on screen, seen (opacity above 0) and still.
eng::Sprite* Still(const std::vector<std::string>& pictures, float max_x, bool full_opacity = false) {
    return search::First(pictures, [=](const eng::Sprite& s) {
        return search::IsSeen(s) && (!full_opacity || s.opacity() == 255) && !s.has_running_actions() &&
               Host::center_of(&s).x < max_x;
    });
}

Finder InTray(std::vector<std::string> pictures) {
    return [pictures = std::move(pictures)] { return Still(pictures, kTrayMaxX); };
}

// A sprite of these pictures shown at full opacity (a target waiting for its piece).
Finder Waiting(std::vector<std::string> pictures) {
    return [pictures = std::move(pictures)] {
        return search::First(pictures, [](const eng::Sprite& s) { return Player::is_on_screen(&s) && s.opacity() == 255; });
    };
}

eng::Sprite* ShownRing() { return search::First(fl::kRingPicture, search::IsSeen); }

// Two sprites share the hand's picture; the hint is the one that shows (the last of them).
eng::Sprite* ShownHand() {
    eng::Sprite* hand = nullptr;
    for (eng::Sprite* s : Host::find_pictures(fl::kHandPicture))
        if (Host::is_shown(s) && s->opacity() > 0 && kFingerReach.contains(Player::design_pos(s))) hand = s;
    return hand;
}

// The branch falls once cut (its shadow goes a moment later).
bool BranchCut() {
    const eng::Sprite* branch = Host::find_picture(fl::kBranchPicture);
    const eng::Sprite* shadow = Host::find_picture(fl::kBranchShadowPicture);
    return (branch && branch->has_running_actions()) || !shadow || !Host::is_shown(shadow);
}

const Finder kLitter = [] { return Still(Numbered(fl::kWastePattern, fl::kLitter), 1e9f, true); };

bool IsDone(const char* picture) {
    eng::Sprite* s = Host::find_picture(picture);
    return s && s->opacity() == 255;
}

class FlowerPlay {
public:
    explicit FlowerPlay(Player& p) : p_(p), finger_(p), script_(p, {.screen = kScreen, .look_bound = kToolBound}) {
        const Finder ring = [] { return ShownRing(); };
        const auto shows = [](Finder f) { return [f] { return f() != nullptr; }; };
        const auto tool = [&](const char* what, Finder in_tray, Finder target, const char* sound, int items) {
            script_.add({what, shows(in_tray), [=, this] { return use_tool(in_tray, target, sound, items); }});
        };
        tool("shears", InTray({fl::kShearThumbPicture}), ring, fl::kPopSound, 1);
        // The litter lies from the start; it is on once the shears have cut the branch.
        script_.add({"litter", [] { return kLitter() && BranchCut(); },
                     [this] { return clear_litter(); }});
        script_.add({"tap the flower", [] {
                         const eng::Sprite* house = Host::find_picture(fl::kFlowerBackPicture);
                         return Player::find_on_screen(fl::kSmallFlowerPicture) && !kLitter() &&
                                !(house && Host::is_shown(house));
                     },
                     [this] { return tap_the_flower(); }});
        tool("tweezers", InTray({fl::kTweezersThumbPicture}), Waiting({fl::kBeetlePicture}), fl::kTweezersSound, 1);
        // The marker comes twice: for the doors, and for the butterfly once the bed flowers.
        const Finder marker = InTray({fl::kMarkerThumbPicture});
        script_.add({"marker", [=] { return marker() && !IsDone(fl::kGroundFlowersPicture); },
                     [=, this] {
                         return use_tool(marker, Waiting(Numbered(fl::kDoorMarkPattern, fl::kDoors)), fl::kMarkerSound,
                                         fl::kDoors);
                     }});
        script_.add({"doors", shows(InTray(Numbered(fl::kDoorThumbPattern, fl::kDoors))), [this] { return fit_doors(); }});
        tool("door steps", InTray(Numbered(fl::kDoorStepPattern, fl::kDoors)),
             Waiting(Numbered(fl::kDoorStepShadowPattern, fl::kDoors)), fl::kPopSound, fl::kDoors);
        tool("glue", InTray({fl::kGlueThumbPicture}), ring, fl::kGlueSound, 1);
        tool("lamp", InTray({fl::kLampThumbPicture}), ring, fl::kPopSound, 1);
        tool("firefly", InTray({fl::kFireflyThumbPicture}), ring, fl::kPopSound, 1);
        tool("leaves", InTray(Numbered(fl::kLeafThumbPattern, fl::kLeaves)),
             Waiting(Numbered(fl::kLeafShadowPattern, fl::kLeaves)), fl::kPopSound, fl::kLeaves);
        const auto spray_step = [&](const char* what, const char* thumb, const char* target) {
            script_.add({what, shows(InTray({thumb})), [=, this] { return spray(thumb, target); }});
        };
        spray_step("colour spray", fl::kColourSprayThumbPicture, fl::kFlowerColourPicture);
        spray_step("flower spray", fl::kFlowerSprayThumbPicture, fl::kGroundFlowersPicture);
        script_.add({"butterfly", [=] { return marker() && IsDone(fl::kGroundFlowersPicture); },
                     [=, this] { return use_tool(marker, ring, fl::kPopSound, 1); }});
    }

    bool run(int steps, const PlayStop& stop) {
        if (!script_.run(stop, steps)) return false;
        if (steps < kFlowerHouseSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Picks the tool up and drags it to the target until `items` items are taken over, or
    // until the scene shows a later step (some were done before this player looked).
    bool use_tool(const Finder& tool, const Finder& target, const char* accept_sound, int items) {
        const size_t start = p_.heard(accept_sound);
        for (int tries = 0; p_.heard(accept_sound) - start < static_cast<size_t>(items); ++tries) {
            if (tries >= items * kDragTries) return p_.fail("the tool never took over at its target");
            if (!pick_up(tool)) return false;
            if (moved_on_) return true;
            eng::Sprite* goal = nullptr;
            if (!p_.wait_until([&] { return (goal = target()) != nullptr; }, "a target shown", kTargetBound)) {
                release();
                return false;
            }
            drag_until_accepted({Host::center_of(goal)}, accept_sound);
        }
        return true;
    }

    // Each piece on the ground goes into the dustbin.
    bool clear_litter() {
        const size_t start = p_.heard(fl::kPopSound);
        for (int tries = 0; p_.heard(fl::kPopSound) - start < static_cast<size_t>(fl::kLitter); ++tries) {
            if (tries >= fl::kLitter * kDragTries) return p_.fail("a piece never went into the dustbin");
            if (!pick_up(kLitter)) return false;
            if (moved_on_) return true;
            eng::Sprite* bin = Host::find_picture(fl::kDustbinFrontPicture);
            drag_until_accepted({Host::center_of(bin)}, fl::kPopSound);
        }
        return true;
    }

    bool tap_the_flower() {
        const auto house_up = [] {
            const eng::Sprite* house = Host::find_picture(fl::kFlowerBackPicture);
            return house && Host::is_shown(house);
        };
        for (int tries = 0; !house_up(); ++tries) {
            if (tries >= kPickTries) return p_.fail("the flower house never came up");
            eng::Sprite* flower = nullptr;
            if (!p_.wait_until([&] { return (flower = Player::find_on_screen(fl::kSmallFlowerPicture)) != nullptr; },
                               "the small flower", kToolBound))
                return false;
            p_.tap_at(Host::center_of(flower));
            if (!house_up()) p_.wait(kRetryWait);
        }
        return true;
    }

    // A door fits only its own opening: the child tries each traced opening in turn.
    bool fit_doors() {
        const Finder door = InTray(Numbered(fl::kDoorThumbPattern, fl::kDoors));
        const size_t start = p_.heard(fl::kPopSound);
        for (int tries = 0; p_.heard(fl::kPopSound) - start < static_cast<size_t>(fl::kDoors); ++tries) {
            if (tries >= fl::kDoors * kDragTries) return p_.fail("a door never fitted");
            if (!pick_up(door)) return false;
            if (moved_on_) return true;
            std::vector<Vec2> openings;
            for (const std::string& picture : Numbered(fl::kDoorCutPattern, fl::kDoors))
                if (eng::Sprite* cut = Player::find_on_screen(picture)) openings.push_back(Host::center_of(cut));
            drag_until_accepted(openings, fl::kPopSound);
        }
        return true;
    }

    // Rubs the sprayer over its target until the target shows in full. The colour goes on
    // the house; the flower bed is where the hand glides to.
    bool spray(const char* thumb, const char* target_picture) {
        for (int tries = 0; !IsDone(target_picture); ++tries) {
            if (tries >= kDragTries) return p_.fail("the spray never finished");
            Vec2 goal;
            if (!search::WatchGlide(p_, ShownHand, kGlideWatch, kToolBound, goal)) return false;
            if (std::string(target_picture) == fl::kFlowerColourPicture)
                goal = Host::center_of(Host::find_picture(fl::kFlowerBackPicture));
            if (!pick_up(InTray({thumb}))) return false;
            if (moved_on_) return true;
            slide_to(Finger::clamp(goal), [] { return false; });
            for (int frame = 0; frame < kRubFrames && !IsDone(target_picture); ++frame) {
                const float phase = static_cast<float>(frame % 24) / 24.0f;
                const float dx = kRubReach * std::sin(phase * 2 * std::numbers::pi_v<float>);
                finger_.move(Finger::clamp(goal + Vec2{dx, 0}));
            }
            release();
        }
        return true;
    }

    // Touches the tool until it comes along with the finger (its pick sound). Sets
    // moved_on_ instead when the scene shows a later step: this one is over.
    bool pick_up(const Finder& find) {
        moved_on_ = false;
        for (int tries = 0; tries < kPickTries; ++tries) {
            if (!p_.wait_until([&] { return find() || script_.is_later_step_shown(); }, "the tool resting", kToolBound))
                return false;
            if ((moved_on_ = script_.is_later_step_shown())) return true;
            const size_t before = p_.heard(fl::kPickSound);
            finger_.down(Host::center_of(find()));
            if (p_.heard(fl::kPickSound) > before) return true;
            finger_.up();
            p_.wait(kRetryWait);
        }
        return p_.fail("the tool never came along with the finger");
    }

    // Drags over the targets in turn, then scribbles around the first until the tool takes
    // over; lifts the finger either way (a tool that did not take over goes home by itself).
    bool drag_until_accepted(const std::vector<Vec2>& targets, const char* accept_sound) {
        const size_t before = p_.heard(accept_sound);
        auto accepted = [&] { return p_.heard(accept_sound) > before; };
        bool done = false;
        for (size_t i = 0; !done && i < targets.size(); ++i) done = slide_to(Finger::clamp(targets[i]), accepted);
        const Vec2 centre = targets.empty() ? finger_.at() : targets.front();
        if (!done) done = search::ScribbleAround(finger_, [centre] { return centre; }, kScribble, accepted);
        release();
        return done;
    }

    bool slide_to(Vec2 point, const std::function<bool()>& accepted) { return finger_.slide_until(point, accepted); }

    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
    StepScript script_;
    bool moved_on_ = false;  // the last pick_up found a later step shown instead
};

}  // namespace

bool PlayFlowerHouse(Player& p, const PlayStop& stop) { return FlowerPlay(p).run(kFlowerHouseSteps, stop); }

bool PlayFlowerHouseSteps(Player& p, int steps) { return FlowerPlay(p).run(steps, nullptr); }
