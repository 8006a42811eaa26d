#include "player/flower_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/sprite.h"
#include "levels/flower_house/flower_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"

namespace {

using eng::Host;
using eng::Vec2;
namespace fl = flower;

using Finder = std::function<eng::Sprite*()>;

constexpr const char* kScreen = "flower house";
constexpr float kTrayMaxX = 250;              // a tool resting in the tray stands left of this
constexpr double kToolBound = 40;             // seconds for the next tool to come and rest
constexpr double kTargetBound = 10;           // seconds for the target to show
constexpr double kRetryWait = 0.1;
constexpr int kPickTries = 400;
constexpr int kDragTries = 12;                // drags per item before the player gives up
constexpr int kSearchPoints = 16;             // the scribble around a target: points per circle,
constexpr float kSearchStep = 24;             // circles this far apart,
constexpr float kSearchRadius = 264;          // up to this radius
constexpr double kGlideWatch = 1.6;           // seconds the child watches the hand glide
constexpr float kRubReach = 70;               // half the length of a rub stroke
constexpr int kRubFrames = 3000;              // frames of rubbing before the player gives up


std::vector<std::string> Numbered(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(eng::picture_name(pattern, n));
    return names;
}

// The first sprite of these pictures that is on screen, seen (opacity above 0) and still.
eng::Sprite* Still(const std::vector<std::string>& pictures, float max_x, bool full_opacity = false) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Player::is_on_screen(s) && s->opacity() > 0 && (!full_opacity || s->opacity() == 255) &&
                !s->has_running_actions() && Host::center_of(s).x < max_x)
                return s;
    return nullptr;
}

Finder InTray(std::vector<std::string> pictures) {
    return [pictures = std::move(pictures)] { return Still(pictures, kTrayMaxX); };
}

// A sprite of these pictures shown at full opacity (a target waiting for its piece).
Finder Waiting(std::vector<std::string> pictures) {
    return [pictures = std::move(pictures)]() -> eng::Sprite* {
        for (const std::string& picture : pictures)
            for (eng::Sprite* s : Host::find_pictures(picture))
                if (Player::is_on_screen(s) && s->opacity() == 255) return s;
        return nullptr;
    };
}

eng::Sprite* ShownRing() {
    for (eng::Sprite* ring : Host::find_pictures(fl::kRingPicture))
        if (Player::is_on_screen(ring) && ring->opacity() > 0) return ring;
    return nullptr;
}

bool IsDone(const char* picture) {
    eng::Sprite* s = Host::find_picture(picture);
    return s && s->opacity() == 255;
}

class FlowerPlay {
public:
    explicit FlowerPlay(Player& p) : p_(p), finger_(p) {}

    bool run(int steps, const PlayStop& stop) {
        const Finder ring = [] { return ShownRing(); };
        const std::function<bool()> script[kFlowerHouseSteps] = {
            [&] { return use_tool("shears", InTray({fl::kShearThumbPicture}), ring, fl::kPopSound, 1); },
            [&] { return clear_litter(); },
            [&] { return tap_the_flower(); },
            [&] { return use_tool("tweezers", InTray({fl::kTweezersThumbPicture}), Waiting({fl::kBeetlePicture}),
                                  fl::kTweezersSound, 1); },
            [&] { return use_tool("marker", InTray({fl::kMarkerThumbPicture}),
                                  Waiting(Numbered(fl::kDoorMarkPattern, fl::kDoors)), fl::kMarkerSound, fl::kDoors); },
            [&] { return fit_doors(); },
            [&] { return use_tool("door steps", InTray(Numbered(fl::kDoorStepPattern, fl::kDoors)),
                                  Waiting(Numbered(fl::kDoorStepShadowPattern, fl::kDoors)), fl::kPopSound, fl::kDoors); },
            [&] { return use_tool("glue", InTray({fl::kGlueThumbPicture}), ring, fl::kGlueSound, 1); },
            [&] { return use_tool("lamp", InTray({fl::kLampThumbPicture}), ring, fl::kPopSound, 1); },
            [&] { return use_tool("firefly", InTray({fl::kFireflyThumbPicture}), ring, fl::kPopSound, 1); },
            [&] { return use_tool("leaves", InTray(Numbered(fl::kLeafThumbPattern, fl::kLeaves)),
                                  Waiting(Numbered(fl::kLeafShadowPattern, fl::kLeaves)), fl::kPopSound, fl::kLeaves); },
            [&] { return spray("colour spray", fl::kColourSprayThumbPicture, fl::kFlowerColourPicture); },
            [&] { return spray("flower spray", fl::kFlowerSprayThumbPicture, fl::kGroundFlowersPicture); },
            [&] { return use_tool("butterfly", InTray({fl::kMarkerThumbPicture}), ring, fl::kPopSound, 1); },
        };
        for (int i = 0; i < steps && i < kFlowerHouseSteps; ++i) {
            if (stop && stop()) return true;
            if (!script[i]()) return false;
        }
        if (steps < kFlowerHouseSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Picks the tool up and drags it to the target until `items` items are taken over.
    bool use_tool(const char* what, const Finder& tool, const Finder& target, const char* accept_sound, int items) {
        p_.begin(kScreen, what);
        const size_t start = p_.heard(accept_sound);
        for (int tries = 0; p_.heard(accept_sound) - start < static_cast<size_t>(items); ++tries) {
            if (tries >= items * kDragTries) return p_.fail("the tool never took over at its target");
            if (!pick_up(tool)) return false;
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
        p_.begin(kScreen, "litter");
        const Finder piece = [] { return Still(Numbered(fl::kWastePattern, fl::kLitter), 1e9f, true); };
        const size_t start = p_.heard(fl::kPopSound);
        for (int tries = 0; p_.heard(fl::kPopSound) - start < static_cast<size_t>(fl::kLitter); ++tries) {
            if (tries >= fl::kLitter * kDragTries) return p_.fail("a piece never went into the dustbin");
            if (!pick_up(piece)) return false;
            eng::Sprite* bin = Host::find_picture(fl::kDustbinFrontPicture);
            drag_until_accepted({Host::center_of(bin)}, fl::kPopSound);
        }
        return true;
    }

    bool tap_the_flower() {
        p_.begin(kScreen, "tap the flower");
        eng::Sprite* house = Host::find_picture(fl::kFlowerBackPicture);
        for (int tries = 0; !Host::is_shown(house); ++tries) {
            if (tries >= kPickTries) return p_.fail("the flower house never came up");
            eng::Sprite* flower = nullptr;
            if (!p_.wait_until([&] { return (flower = Player::find_on_screen(fl::kSmallFlowerPicture)) != nullptr; },
                               "the small flower", kToolBound))
                return false;
            p_.tap_at(Host::center_of(flower));
            if (!Host::is_shown(house)) p_.wait(kRetryWait);
        }
        return true;
    }

    // A door fits only its own opening: the child tries each traced opening in turn.
    bool fit_doors() {
        p_.begin(kScreen, "doors");
        const Finder door = InTray(Numbered(fl::kDoorThumbPattern, fl::kDoors));
        const size_t start = p_.heard(fl::kPopSound);
        for (int tries = 0; p_.heard(fl::kPopSound) - start < static_cast<size_t>(fl::kDoors); ++tries) {
            if (tries >= fl::kDoors * kDragTries) return p_.fail("a door never fitted");
            if (!pick_up(door)) return false;
            std::vector<Vec2> openings;
            for (const std::string& picture : Numbered(fl::kDoorCutPattern, fl::kDoors))
                if (eng::Sprite* cut = Player::find_on_screen(picture)) openings.push_back(Host::center_of(cut));
            drag_until_accepted(openings, fl::kPopSound);
        }
        return true;
    }

    // Rubs the sprayer over its target until the target shows in full. The colour goes on
    // the house; the flower bed is where the hand glides to.
    bool spray(const char* what, const char* thumb, const char* target_picture) {
        p_.begin(kScreen, what);
        for (int tries = 0; !IsDone(target_picture); ++tries) {
            if (tries >= kDragTries) return p_.fail("the spray never finished");
            Vec2 goal;
            if (!watch_hand_glide(goal)) return false;
            if (std::string(target_picture) == fl::kFlowerColourPicture)
                goal = Host::center_of(Host::find_picture(fl::kFlowerBackPicture));
            if (!pick_up(InTray({thumb}))) return false;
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

    bool watch_hand_glide(Vec2& goal) {
        eng::Sprite* hand = nullptr;
        // Two sprites share the hand's picture; the hint is the one that shows.
        if (!p_.wait_until([&] {
                for (eng::Sprite* s : Host::find_pictures(fl::kHandPicture))
                    if (Host::is_shown(s) && s->opacity() > 0 && kFingerReach.contains(Player::design_pos(s))) hand = s;
                return hand != nullptr;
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

    // Touches the tool until it comes along with the finger (its pick sound).
    bool pick_up(const Finder& find) {
        for (int tries = 0; tries < kPickTries; ++tries) {
            eng::Sprite* tool = nullptr;
            if (!p_.wait_until([&] { return (tool = find()) != nullptr; }, "the tool resting", kToolBound)) return false;
            const size_t before = p_.heard(fl::kPickSound);
            finger_.down(Host::center_of(tool));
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
        for (float r = kSearchStep; !done && r <= kSearchRadius; r += kSearchStep)
            for (int i = 0; !done && i <= kSearchPoints; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSearchPoints;
                done = slide_to(Finger::clamp(centre + Vec2{r * std::cos(a), r * std::sin(a)}), accepted);
            }
        release();
        return done;
    }

    bool slide_to(Vec2 point, const std::function<bool()>& accepted) { return finger_.slide_until(point, accepted); }

    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
};

}  // namespace

bool PlayFlowerHouse(Player& p, const PlayStop& stop) { return FlowerPlay(p).run(kFlowerHouseSteps, stop); }

bool PlayFlowerHouseSteps(Player& p, int steps) { return FlowerPlay(p).run(steps, nullptr); }
