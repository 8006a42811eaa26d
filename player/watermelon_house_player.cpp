#include "player/watermelon_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/host.h"
#include "eng/sprite.h"
#include "levels/watermelon_house/watermelon_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"
#include "player/search.h"
#include "player/step_script.h"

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
// Scribble circles round a target: 24 design points apart up to 264 out, 16 points each.
constexpr search::Circles kScribble{.first_radius = 24, .radius_step = 24, .max_radius = 264, .points = 16};
constexpr int kPieceTries = 200;              // looks at the tray during the pieces step
constexpr float kSweepRow = 40;               // rows of the whole-screen sweep
constexpr double kGlideWatch = 1.6;
constexpr float kRubRadius = 60;              // circles rubbed around a spot
constexpr int kRubMoves = 6000;               // moves before a rub gives up
constexpr double kLeafWait = 0.6;
constexpr double kHammerHintWait = 4;         // seconds for the hand to show from the hammer


std::string Thumb(int n) { return eng::picture_name(wm::kThumbPattern, n); }
std::string Use(int n) { return eng::picture_name(wm::kUsePattern, n); }

constexpr int kHammerPiece = -1;

eng::Sprite* RestingInTray(const std::string& picture) {
    return search::First(picture, [](const eng::Sprite& s) {
        return search::IsSeen(s) && !s.has_running_actions() && Host::center_of(&s).x < kTrayMaxX;
    });
}

// In the tray, resting or still sliding in.
eng::Sprite* InTray(const std::string& picture) {
    return search::First(picture, [](const eng::Sprite& s) { return search::IsSeen(s) && Host::center_of(&s).x < kTrayMaxX; });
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

// The spoon's phases: it lies by the half with a piece, or the emptied half waits for its tap.
bool SpoonLies() {
    const eng::Sprite* spoon = Player::find_on_screen(Use(wm::tool::kSpoon));
    return spoon && !spoon->has_running_actions();
}
// The last hole of the seven shows once the spoon has scooped them all; soon after, the
// second half slides away with its holes and the emptied first half stays alone.
bool AllScooped() {
    const auto shown = [](const char* pattern, int n) { return Player::find_on_screen(eng::picture_name(pattern, n)) != nullptr; };
    return shown(wm::kHolePattern, wm::kScoops) ||
           (shown(wm::kHolePattern, 1) && shown(wm::kCloseUpPattern, 1) && !shown(wm::kCloseUpPattern, 2));
}
bool HalfWaitsForTap() {
    return AllScooped() && !Player::find_on_screen(Use(wm::tool::kSpoon)) && Player::find_on_screen(eng::picture_name(wm::kCloseUpPattern, 1)) &&
           !Player::find_on_screen(wm::kFlippedPicture);
}

// The stick the hammer drives in: the second once it is set, else the first.
eng::Sprite* LastStickSet() {
    if (eng::Sprite* second = Player::find_on_screen(Use(wm::tool::kSecondStick))) return second;
    return Player::find_on_screen(Use(wm::tool::kFirstStick));
}

// The doorway piece, step or stick in the tray (its tool number), else the hammer resting
// there (unless it has just struck and goes), or 0.
int PieceInTray(bool hammer_struck = false) {
    for (int n = wm::tool::kFirstDoorPiece; n <= wm::tool::kLastStepPiece; ++n)
        if (InTray(Thumb(n))) return n;
    if (!hammer_struck && RestingInTray(wm::kHammerThumbPicture)) return kHammerPiece;
    return 0;
}

class WatermelonPlay {
public:
    explicit WatermelonPlay(Player& p) : p_(p), finger_(p), script_(p, {.screen = kScreen, .look_bound = kToolBound}) {
        const auto resting = [](int tool) { return [tool] { return RestingInTray(Thumb(tool)) != nullptr; }; };
        script_.add({"tap the leaves away", [] { return Player::find_on_screen(wm::kLeafPicture) != nullptr; },
                     [this] { return tap_leaves(); }});
        script_.add({"towel", resting(wm::tool::kTowel), [this] { return towel(); }});
        script_.add({"knife", resting(wm::tool::kKnife), [this] { return knife(); }});
        script_.add({"big spoon", [=] { return resting(wm::tool::kSpoon)() || SpoonLies() || HalfWaitsForTap(); },
                     [this] { return spoon(); }});
        script_.add({"marker", resting(wm::tool::kMarker),
                     [this] { return doorways(wm::tool::kMarker, wm::kMarkerSound, false); }});
        script_.add({"second knife", resting(wm::tool::kDoorKnife),
                     [this] { return doorways(wm::tool::kDoorKnife, wm::kKnifeSound, true); }});
        script_.add({"glue", resting(wm::tool::kGlue), [this] { return doorways(wm::tool::kGlue, wm::kGlueSound, true); }});
        script_.add({"piece " + std::to_string(wm::tool::kFirstDoorPiece), [] { return PieceInTray() != 0; },
                     [this] { return pieces(); }});
        const auto can = [&](int tool, int parts) {
            script_.add({"spray can " + std::to_string(tool), resting(tool), [=, this] { return spray(tool, parts); }});
        };
        can(wm::tool::kFirstCan, 3);
        can(wm::tool::kFirstCan + 1, 1);
        can(wm::tool::kLastCan, 1);
        script_.add({"water can", resting(wm::tool::kWaterCan), [this] { return water(); }});
        script_.add({"slide", resting(wm::tool::kSlide), [this] { return slide(); }});
    }

    bool run(int steps, const PlayStop& stop) {
        if (!script_.run(stop, steps)) return false;
        if (steps < kWatermelonSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Taps every leaf still on the watermelon, each until it flies off; the hand shows when
    // the leaves may be tapped (and stops once one is gone).
    bool tap_leaves() {
        const auto leaves_lying = [] {
            int n = 0;
            for (const eng::Sprite* leaf : Host::find_pictures(wm::kLeafPicture)) n += Player::is_on_screen(leaf);
            return n;
        };
        if (!p_.wait_until([&] { return HandShown() || leaves_lying() < wm::kLeaves; }, "the hand over the watermelon",
                           kToolBound))
            return false;
        for (int tries = 0; Player::find_on_screen(wm::kLeafPicture); ++tries) {
            if (tries > wm::kLeaves * kDragTries) return p_.fail("a leaf never came off");
            p_.tap_at(Host::center_of(Player::find_on_screen(wm::kLeafPicture)));
            p_.wait(kLeafWait);
        }
        return true;
    }

    bool towel() {
        if (!pick_up(Thumb(wm::tool::kTowel))) return false;
        if (moved_on_) return true;
        eng::Sprite* dirt = Player::find_on_screen(wm::kDirtPicture);
        if (!dirt) return p_.fail("no dirt to wipe");
        const bool done = rub_until(Host::center_of(dirt), [] {
            const eng::Sprite* d = Host::find_picture(wm::kDirtPicture);
            return !d || d->opacity() == 0;
        });
        release();
        return done || p_.fail("the dirt never came off");
    }

    // Along the blinking cut line from one end to the other.
    bool knife() {
        const size_t before = p_.heard(wm::kKnifeSound);
        for (int tries = 0; p_.heard(wm::kKnifeSound) == before; ++tries) {
            if (tries >= kDragTries) return p_.fail("the knife never started its cut");
            if (!pick_up(Thumb(wm::tool::kKnife))) return false;
            if (moved_on_) return true;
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
    // the bowl; then tap the emptied half. Each look decides which of these comes now.
    bool spoon() {
        for (int tries = 0; !Player::find_on_screen(wm::kFlippedPicture); ++tries) {
            if (script_.is_later_step_shown()) return true;
            if (tries >= wm::kScoops * kDragTries * kPickTries) return p_.fail("the spoon never finished");
            if (SpoonLies()) {
                if (!carry()) return false;
                if (AllScooped()) p_.begin(kScreen, "flip the emptied half");
            } else if (HalfWaitsForTap()) {
                if (!flip()) return false;
            } else if (RestingInTray(Thumb(wm::tool::kSpoon))) {
                if (!scoop()) return false;
            } else {
                p_.frame();
            }
        }
        return true;
    }

    bool scoop() {
        for (int tries = 0;; ++tries) {
            if (tries >= kDragTries) return p_.fail("the spoon never scooped");
            Vec2 goal;
            if (!watch_hand_glide(goal)) return false;
            if (!pick_up(Thumb(wm::tool::kSpoon))) return false;
            if (moved_on_) return true;
            const auto scooped = [] {
                const eng::Sprite* spoon = held(Use(wm::tool::kSpoon));
                return spoon && spoon->has_running_actions();
            };
            if (drag_until(goal, scooped)) return true;
        }
    }

    bool flip() {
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
        const size_t before = p_.heard(wm::kDropSound);
        for (int tries = 0; tries < kPickTries; ++tries) {
            if (!p_.wait_until(SpoonLies, "the spoon lying by the half", kToolBound)) return false;
            finger_.down(Host::center_of(held(Use(wm::tool::kSpoon))));
            finger_.move(finger_.at() + Vec2{4, 0});
            const eng::Sprite* spoon = held(Use(wm::tool::kSpoon));
            const bool flies = spoon && spoon->has_running_actions();
            release();
            if (flies) return p_.wait_until([&] { return p_.heard(wm::kDropSound) > before; }, "the piece in the bowl", kTargetBound);
            p_.wait(kRetryWait);
        }
        return p_.fail("the spoon never flew to the bowl");
    }

    // Three doorways: a blinking line for the marker, an arrow for the knife and the glue.
    bool doorways(int tool_no, const char* sound, bool follow_arrows) {
        const size_t start = p_.heard(sound);
        for (int tries = 0; p_.heard(sound) - start < static_cast<size_t>(wm::kDoors); ++tries) {
            if (tries >= wm::kDoors * kDragTries) return p_.fail("the tool never traced a doorway");
            if (!pick_up(Thumb(tool_no))) return false;
            if (moved_on_) return true;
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
    // The child names the piece it expects next and plays the one the tray shows.
    bool pieces() {
        int expected = wm::tool::kFirstDoorPiece;
        bool hammer_next = false;
        int last = 0;
        bool struck = false;  // the hammer struck and has not gone yet
        for (int tries = 0; !script_.is_later_step_shown(); ++tries) {
            if (tries >= kPieceTries) return p_.fail("the pieces never ended");
            if (expected > wm::tool::kLastStepPiece && !hammer_next) return true;
            if (tries > 0)  // the script named the first
                p_.begin(kScreen, hammer_next ? "hammer after piece " + std::to_string(last) : "piece " + std::to_string(expected));
            int shown = 0;
            if (!p_.wait_until([&] { return (shown = PieceInTray(struck)) != 0 || script_.is_later_step_shown(); },
                               "a piece in the tray", kToolBound))
                return false;
            if (shown == 0) return true;
            const bool hammer = shown == kHammerPiece;
            if (hammer != hammer_next || (!hammer && shown != expected))
                p_.begin(kScreen, hammer ? "hammer after piece " + std::to_string(last) : "piece " + std::to_string(shown));
            if (hammer) {
                if (!drop_where_shown(wm::kHammerThumbPicture, wm::kWoodSound)) return false;
                hammer_next = false;
                struck = true;
                continue;
            }
            if (!drop_where_shown(Thumb(shown), wm::kLandSound1)) return false;
            last = shown;
            expected = shown + 1;
            struck = false;
            hammer_next = shown == wm::tool::kFirstStick || shown == wm::tool::kSecondStick;
        }
        return true;
    }

    bool drop_where_shown(const std::string& thumb, const char* sound) {
        const size_t before = p_.heard(sound);
        for (int tries = 0; p_.heard(sound) == before; ++tries) {
            if (tries >= kDragTries) return p_.fail("it never landed where the hand showed");
            if (!InTray(thumb)) return true;  // landed before this player looked
            Vec2 goal;
            if (thumb == wm::kHammerThumbPicture && !hammer_hint_shown() && LastStickSet()) {
                // A hammer sent back shows no hint: it goes to the stick just set.
                goal = Host::center_of(LastStickSet());
            } else if (!watch_hand_glide(goal)) {
                return false;
            }
            if (!pick_up(thumb)) return false;
            if (moved_on_) return true;
            drag_until(goal, [&] { return p_.heard(sound) > before; });
        }
        return true;
    }

    // Rubs around each arrow until its balcony part is done (a burst each).
    bool spray(int tool_no, int parts) {
        // Only the bursts heard while rubbing count: a piece's burst may still come late.
        int done = 0;
        for (int tries = 0; done < parts; ++tries) {
            if (tries >= parts * kDragTries) return p_.fail("the spray never coloured a balcony");
            if (!pick_up(Thumb(tool_no))) return false;
            if (moved_on_) return true;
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
        const size_t before = p_.heard(wm::kWaterSound);
        if (!pick_up(Thumb(wm::tool::kWaterCan))) return false;
        if (moved_on_) return true;
        const auto pours = [&] { return p_.heard(wm::kWaterSound) > before; };
        bool done = false;
        for (float y = kFingerReach.min_y(); !done && y <= kFingerReach.max_y(); y += kSweepRow) {
            done = slide_to({kFingerReach.min_x(), y}, pours) || slide_to({kFingerReach.max_x(), y}, pours);
        }
        release();
        return done || p_.fail("the water never poured");
    }

    bool slide() {
        const size_t before = p_.heard(wm::kLandSound1);
        for (int tries = 0; p_.heard(wm::kLandSound1) == before; ++tries) {
            if (tries >= kDragTries) return p_.fail("the slide never landed");
            if (!pick_up(Thumb(wm::tool::kSlide))) return false;
            if (moved_on_) return true;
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
    // The hand glides from the hammer to its stick only when the hammer comes, never after
    // it was sent back: looked for a short while.
    bool hammer_hint_shown() {
        const double until = p_.time() + kHammerHintWait;
        p_.wait_until([&] { return HandShown() || p_.time() >= until; }, "the hand hint shown", kToolBound);
        return HandShown() != nullptr;
    }

    // Where the glide fades out, however far into its glide the hand was when first seen.
    bool watch_hand_glide(Vec2& goal) { return search::WatchGlide(p_, HandShown, kGlideWatch, kToolBound, goal); }

    static eng::Sprite* held(const std::string& picture) { return Player::find_on_screen(picture); }

    // Touches the resting thumb until the tool comes along with the finger (the tap sound).
    // Sets moved_on_ instead when the scene shows a later step: this one is over.
    bool pick_up(const std::string& thumb) {
        moved_on_ = false;
        for (int tries = 0; tries < kPickTries; ++tries) {
            if (!p_.wait_until([&] { return RestingInTray(thumb) || script_.is_later_step_shown(); },
                               "the tool resting in the tray", kToolBound))
                return false;
            if ((moved_on_ = script_.is_later_step_shown())) return true;
            const size_t before = p_.heard(wm::kTapSound);
            finger_.down(Host::center_of(RestingInTray(thumb)));
            if (p_.heard(wm::kTapSound) > before) return true;
            finger_.up();
            p_.wait(kRetryWait);
        }
        return p_.fail("the tool never came along with the finger");
    }

    // Drags to the target, then scribbles around it in growing circles; lifts either way.
    bool drag_until(Vec2 target, const std::function<bool()>& accepted) {
        const bool done = search::ScribbleAround(finger_, [target] { return target; }, kScribble, accepted);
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
    StepScript script_;
    bool moved_on_ = false;  // the last pick_up found a later step shown instead
};

}  // namespace

bool PlayWatermelonHouse(Player& p, const PlayStop& stop) { return WatermelonPlay(p).run(kWatermelonSteps, stop); }

bool PlayWatermelonHouseSteps(Player& p, int steps) { return WatermelonPlay(p).run(steps, nullptr); }
