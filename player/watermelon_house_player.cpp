#include "player/watermelon_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/sprite.h"
#include "levels/watermelon_house/watermelon_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"

namespace {

using eng::Host;
using eng::Vec2;
namespace wm = watermelon;

constexpr const char* kScreen = "watermelon house";
constexpr float kTrayMaxX = 350;              // a tool resting in the tray stands left of this
constexpr double kToolBound = 40;             // seconds for the next tool to come and rest
constexpr double kTargetBound = 10;           // seconds for a target to show
constexpr double kRetryWait = 0.1;
constexpr int kPickTries = 400;
constexpr int kDragTries = 12;
constexpr int kSearchPoints = 16;             // scribble circles around a target
constexpr float kSearchStep = 24;
constexpr float kSearchRadius = 264;
constexpr float kSweepRow = 40;               // rows of the whole-screen sweep
constexpr double kGlideWatch = 1.6;
constexpr float kRubRadius = 60;              // circles rubbed around a spot
constexpr int kRubMoves = 6000;               // moves before a rub gives up
constexpr double kLeafWait = 0.6;


std::string Thumb(int n) { return eng::picture_name(wm::kThumbPattern, n); }
std::string Use(int n) { return eng::picture_name(wm::kUsePattern, n); }

eng::Sprite* RestingInTray(const std::string& picture) {
    for (eng::Sprite* s : Host::find_pictures(picture))
        if (Player::is_on_screen(s) && s->opacity() > 0 && !s->has_running_actions() && Host::center_of(s).x < kTrayMaxX)
            return s;
    return nullptr;
}

// The first sprite of these pictures that is on screen.
eng::Sprite* Shown(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures)
        if (eng::Sprite* s = Player::find_on_screen(picture)) return s;
    return nullptr;
}

eng::Sprite* HandShown() {
    eng::Sprite* hand = Host::find_picture(wm::kHandPicture);
    const bool shown = hand && Host::is_shown(hand) && hand->opacity() > 0;
    return shown && kFingerReach.contains(Player::design_pos(hand)) ? hand : nullptr;
}

class WatermelonPlay {
public:
    explicit WatermelonPlay(Player& p) : p_(p), finger_(p) {}

    bool run(int steps, const PlayStop& stop) {
        const std::function<bool()> script[kWatermelonSteps] = {
            [&] { return tap_leaves(); },
            [&] { return towel(); },
            [&] { return knife(); },
            [&] { return spoon(); },
            [&] { return doorways("marker", wm::tool::kMarker, wm::kMarkerSound, false); },
            [&] { return doorways("second knife", wm::tool::kDoorKnife, wm::kKnifeSound, true); },
            [&] { return doorways("glue", wm::tool::kGlue, wm::kGlueSound, true); },
            [&] { return pieces(); },
            [&] { return spray(wm::tool::kFirstCan, 3); },
            [&] { return spray(wm::tool::kFirstCan + 1, 1); },
            [&] { return spray(wm::tool::kLastCan, 1); },
            [&] { return water(); },
            [&] { return slide(); },
        };
        for (int i = 0; i < steps && i < kWatermelonSteps; ++i) {
            if (stop && stop()) return true;
            if (!script[i]()) return false;
        }
        if (steps < kWatermelonSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Taps every leaf still on the watermelon, each until it flies off.
    bool tap_leaves() {
        p_.begin(kScreen, "tap the leaves away");
        if (!p_.wait_until([] { return HandShown() != nullptr; }, "the hand over the watermelon", kToolBound)) return false;
        for (int tries = 0; Player::find_on_screen(wm::kLeafPicture); ++tries) {
            if (tries > wm::kLeaves * kDragTries) return p_.fail("a leaf never came off");
            p_.tap_at(Host::center_of(Player::find_on_screen(wm::kLeafPicture)));
            p_.wait(kLeafWait);
        }
        return true;
    }

    bool towel() {
        p_.begin(kScreen, "towel");
        if (!pick_up(Thumb(wm::tool::kTowel))) return false;
        eng::Sprite* dirt = Player::find_on_screen(wm::kDirtPicture);
        if (!dirt) return p_.fail("no dirt to wipe");
        const bool done = rub_until(Host::center_of(dirt), [dirt] { return dirt->opacity() == 0; });
        release();
        return done || p_.fail("the dirt never came off");
    }

    // Along the blinking cut line from one end to the other.
    bool knife() {
        p_.begin(kScreen, "knife");
        const size_t before = p_.heard(wm::kKnifeSound);
        for (int tries = 0; p_.heard(wm::kKnifeSound) == before; ++tries) {
            if (tries >= kDragTries) return p_.fail("the knife never started its cut");
            if (!pick_up(Thumb(wm::tool::kKnife))) return false;
            eng::Sprite* line = nullptr;
            if (!p_.wait_until([&] { return (line = Player::find_on_screen(wm::kCutLinePicture)) != nullptr; },
                               "the cut line blinking", kTargetBound))
                return false;
            const eng::Rect box = Host::world_box(line);
            const auto cut = [&] { return p_.heard(wm::kKnifeSound) > before; };
            slide_to(Finger::clamp({box.min_x(), box.mid_y()}), cut) || slide_to(Finger::clamp({box.max_x(), box.mid_y()}), cut);
            release();
        }
        return true;
    }

    // Seven pieces: scoop where the hand shows, touch the spoon lying there to carry it to
    // the bowl; then tap the emptied half.
    bool spoon() {
        p_.begin(kScreen, "big spoon");
        for (int piece = 1; piece <= wm::kScoops; ++piece) {
            for (int tries = 0;; ++tries) {
                if (tries >= kDragTries) return p_.fail("the spoon never scooped");
                Vec2 goal;
                if (!watch_hand_glide(goal)) return false;
                if (!pick_up(Thumb(wm::tool::kSpoon))) return false;
                eng::Sprite* spoon = held(Use(wm::tool::kSpoon));
                if (drag_until(goal, [spoon] { return spoon && spoon->has_running_actions(); })) break;
            }
            if (!carry()) return false;
        }
        p_.begin(kScreen, "flip the emptied half");
        if (!p_.wait_until([] { return HandShown() != nullptr; }, "the hand over the emptied half", kToolBound)) return false;
        for (int tries = 0; !Player::find_on_screen(wm::kFlippedPicture); ++tries) {
            if (tries >= kPickTries) return p_.fail("the half never turned over");
            eng::Sprite* half = Player::find_on_screen(eng::picture_name(wm::kCloseUpPattern, 1));
            if (!half) return p_.fail("no half to tap");
            p_.tap_at(Host::center_of(half));
            p_.wait(kRetryWait);
        }
        return true;
    }

    bool carry() {
        eng::Sprite* spoon = nullptr;
        const size_t before = p_.heard(wm::kDropSound);
        for (int tries = 0; tries < kPickTries; ++tries) {
            if (!p_.wait_until([&] {
                    spoon = Player::find_on_screen(Use(wm::tool::kSpoon));
                    return spoon && !spoon->has_running_actions();
                }, "the spoon lying by the half", kToolBound))
                return false;
            finger_.down(Host::center_of(spoon));
            finger_.move(finger_.at() + Vec2{4, 0});
            const bool flies = spoon->has_running_actions();
            release();
            if (flies) return p_.wait_until([&] { return p_.heard(wm::kDropSound) > before; }, "the piece in the bowl", kTargetBound);
            p_.wait(kRetryWait);
        }
        return p_.fail("the spoon never flew to the bowl");
    }

    // Three doorways: a blinking line for the marker, an arrow for the knife and the glue.
    bool doorways(const char* what, int tool_no, const char* sound, bool follow_arrows) {
        p_.begin(kScreen, what);
        const size_t start = p_.heard(sound);
        for (int tries = 0; p_.heard(sound) - start < static_cast<size_t>(wm::kDoors); ++tries) {
            if (tries >= wm::kDoors * kDragTries) return p_.fail("the tool never traced a doorway");
            if (!pick_up(Thumb(tool_no))) return false;
            std::vector<std::string> marks;
            if (follow_arrows) {
                marks.push_back(wm::kArrowPicture);
            } else {
                for (int k = 1; k <= wm::kDoors; ++k) marks.push_back(eng::picture_name(wm::kDoorLinePattern, k));
            }
            eng::Sprite* mark = nullptr;
            if (!p_.wait_until([&] { return (mark = Shown(marks)) != nullptr; }, "a doorway shown", kTargetBound)) {
                release();
                return false;
            }
            const size_t before = p_.heard(sound);
            drag_until(Host::center_of(mark), [&] { return p_.heard(sound) > before; });
        }
        return true;
    }

    // Doorway pieces, steps and sticks where the hand glides; the hammer after each stick.
    bool pieces() {
        for (int n = wm::tool::kFirstDoorPiece; n <= wm::tool::kLastStepPiece; ++n) {
            p_.begin(kScreen, "piece " + std::to_string(n));
            if (!drop_where_shown(Thumb(n), wm::kLandSound1)) return false;
            if (n == wm::tool::kFirstStick || n == wm::tool::kSecondStick) {
                p_.begin(kScreen, "hammer after piece " + std::to_string(n));
                if (!drop_where_shown(wm::kHammerThumbPicture, wm::kWoodSound)) return false;
            }
        }
        return true;
    }

    bool drop_where_shown(const std::string& thumb, const char* sound) {
        const size_t before = p_.heard(sound);
        for (int tries = 0; p_.heard(sound) == before; ++tries) {
            if (tries >= kDragTries) return p_.fail("it never landed where the hand showed");
            Vec2 goal;
            if (!watch_hand_glide(goal)) return false;
            if (!pick_up(thumb)) return false;
            drag_until(goal, [&] { return p_.heard(sound) > before; });
        }
        return true;
    }

    // Rubs around each arrow until its balcony part is done (a burst each).
    bool spray(int tool_no, int parts) {
        p_.begin(kScreen, "spray can " + std::to_string(tool_no));
        // Only the bursts heard while rubbing count: a piece's burst may still come late.
        int done = 0;
        for (int tries = 0; done < parts; ++tries) {
            if (tries >= parts * kDragTries) return p_.fail("the spray never coloured a balcony");
            if (!pick_up(Thumb(tool_no))) return false;
            eng::Sprite* arrow = nullptr;
            if (!p_.wait_until([&] { return (arrow = Player::find_on_screen(wm::kArrowPicture)) != nullptr; },
                               "an arrow shown", kTargetBound)) {
                release();
                return false;
            }
            const size_t before = p_.heard(wm::kCompleteSound);
            if (rub_until(Player::design_pos(arrow), [&] { return p_.heard(wm::kCompleteSound) > before; })) ++done;
            release();
        }
        return true;
    }

    // The can is moved about over the beach until the water pours.
    bool water() {
        p_.begin(kScreen, "water can");
        const size_t before = p_.heard(wm::kWaterSound);
        if (!pick_up(Thumb(wm::tool::kWaterCan))) return false;
        const auto pours = [&] { return p_.heard(wm::kWaterSound) > before; };
        bool done = false;
        for (float y = kFingerReach.min_y(); !done && y <= kFingerReach.max_y(); y += kSweepRow) {
            done = slide_to({kFingerReach.min_x(), y}, pours) || slide_to({kFingerReach.max_x(), y}, pours);
        }
        release();
        return done || p_.fail("the water never poured");
    }

    bool slide() {
        p_.begin(kScreen, "slide");
        const size_t before = p_.heard(wm::kLandSound1);
        for (int tries = 0; p_.heard(wm::kLandSound1) == before; ++tries) {
            if (tries >= kDragTries) return p_.fail("the slide never landed");
            if (!pick_up(Thumb(wm::tool::kSlide))) return false;
            eng::Sprite* shadow = nullptr;
            if (!p_.wait_until([&] {
                    shadow = Host::find_picture(wm::kSlideShadowPicture);
                    return shadow && shadow->opacity() > 0;
                }, "the slide's shadow", kTargetBound)) {
                release();
                return false;
            }
            drag_until(Host::center_of(shadow), [&] { return p_.heard(wm::kLandSound1) > before; });
        }
        return true;
    }

    // ---- finger work ----
    bool watch_hand_glide(Vec2& goal) {
        eng::Sprite* hand = nullptr;
        if (!p_.wait_until([&] { return (hand = HandShown()) != nullptr; }, "the hand hint shown", kToolBound)) return false;
        const Vec2 from = Player::design_pos(hand);
        goal = from;
        for (double t = 0; t < kGlideWatch; t += Host::kFrame) {
            p_.frame();
            const Vec2 at = Player::design_pos(hand);
            if (hand->opacity() > 0 && kFingerReach.contains(at) && at.distance(from) > goal.distance(from)) goal = at;
        }
        return true;
    }

    static eng::Sprite* held(const std::string& picture) { return Player::find_on_screen(picture); }

    // Touches the resting thumb until the tool comes along with the finger (the tap sound).
    bool pick_up(const std::string& thumb) {
        for (int tries = 0; tries < kPickTries; ++tries) {
            eng::Sprite* tool = nullptr;
            if (!p_.wait_until([&] { return (tool = RestingInTray(thumb)) != nullptr; }, "the tool resting in the tray",
                               kToolBound))
                return false;
            const size_t before = p_.heard(wm::kTapSound);
            finger_.down(Host::center_of(tool));
            if (p_.heard(wm::kTapSound) > before) return true;
            finger_.up();
            p_.wait(kRetryWait);
        }
        return p_.fail("the tool never came along with the finger");
    }

    // Drags to the target, then scribbles around it in growing circles; lifts either way.
    bool drag_until(Vec2 target, const std::function<bool()>& accepted) {
        bool done = slide_to(Finger::clamp(target), accepted);
        for (float r = kSearchStep; !done && r <= kSearchRadius; r += kSearchStep)
            for (int i = 0; !done && i <= kSearchPoints; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSearchPoints;
                done = slide_to(Finger::clamp(target + Vec2{r * std::cos(a), r * std::sin(a)}), accepted);
            }
        release();
        return done;
    }

    // Rubs in circles around a spot, the circle wandering a little, until done.
    bool rub_until(Vec2 spot, const std::function<bool()>& done) {
        if (slide_to(Finger::clamp(spot), done)) return true;
        for (int move = 0; move < kRubMoves; ++move) {
            const float a = static_cast<float>(move) * 0.4f;
            const float wander = 0.5f + 0.5f * std::sin(static_cast<float>(move) * 0.01f);
            finger_.move(Finger::clamp(spot + Vec2{kRubRadius * wander * std::cos(a), kRubRadius * wander * std::sin(a)}));
            if (done()) return true;
        }
        return false;
    }

    bool slide_to(Vec2 point, const std::function<bool()>& accepted) { return finger_.slide_until(point, accepted); }

    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
};

}  // namespace

bool PlayWatermelonHouse(Player& p, const PlayStop& stop) { return WatermelonPlay(p).run(kWatermelonSteps, stop); }

bool PlayWatermelonHouseSteps(Player& p, int steps) { return WatermelonPlay(p).run(steps, nullptr); }
