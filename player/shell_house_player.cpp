/*
 * Plays the shell house level by running an ordered script of steps, each with a name, a test that
 * the scene is ready for it, and an action. The actions share one pattern: wait for a tool or
 * piece to rest in the tray, touch it until the pick sound is heard, carry it to a target read
 * from the scene, and lift the finger. Progress is read back from sprites and timers rather than
 * remembered, so a failed try is simply made again, up to a limit. When a later step already
 * shows, the current one ends as a success.
 */
#include "player/shell_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/host.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "levels/shell_house/shell_house_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"
#include "player/search.h"
#include "player/step_script.h"

namespace {

using eng::Host;
using eng::Vec2;
using search::Numbered;
namespace sh = shell;

constexpr const char* kScreen = "shell house";
constexpr float kTrayMaxX = 250;              // a tool resting in the tray stands left of this
constexpr double kToolBound = 40;             // seconds for the next tool to come and rest
constexpr double kTargetBound = 10;
constexpr double kRetryWait = 0.1;
constexpr int kPickTries = 200;
constexpr int kDragTries = 12;
constexpr int kRubFrames = 4000;              // per target, before the player gives up
constexpr float kRubSwing = 6;                // design units each side of the target's centre
constexpr float kRowStep = 20;                // the brush's rows while painting a region
constexpr int kPaintPasses = 4;
// Nine circles, from 24 to 216 design units in steps of 24.
constexpr search::Circles kScribble{.first_radius = 24, .radius_step = 24, .max_radius = 216, .points = 16};

// A sprite of these pictures that has come into the tray and stands still there.
eng::Sprite* RestingInTray(const std::vector<std::string>& pictures) {
    // Running actions mean the sprite is still on its way, so it is passed over until they end.
    // The pointer is good for this frame only.
    return search::First(pictures, [](const eng::Sprite& s) {
        return search::IsSeen(s) && !s.has_running_actions() && Host::center_of(&s).x < kTrayMaxX;
    });
}

// The first shown sprite of these pictures for which `ok` holds.
eng::Sprite* Shown(const std::vector<std::string>& pictures, const std::function<bool(const eng::Sprite&)>& ok) {
    return search::First(pictures, [&](const eng::Sprite& s) { return Player::is_on_screen(&s) && ok(s); });
}

const std::vector<std::string> kLitter = Numbered(shell::kGarbagePattern, shell::kGarbage);
// A piece counts as lying while its opacity is exactly kOpen; bin_litter() takes any other value
// as binned.
eng::Sprite* LyingLitter() { return Shown(kLitter, [](const eng::Sprite& s) { return s.opacity() == shell::kOpen; }); }

// The progress timers drawn with a picture of the pattern, by number.
eng::ProgressTimer* TimerOf(const char* pattern, int n) {
    const std::string picture = eng::picture_name(pattern, n);
    // The timer is recognised by the sprite it draws with, so one without a sprite is skipped.
    for (eng::ProgressTimer* t : Host::find_all<eng::ProgressTimer>())
        if (t->sprite() && t->sprite()->picture() == picture) return t;
    return nullptr;
}

// Holds the script and the actions its steps call. The steps capture `this`, so the object must
// stay where it is while the script runs.
class ShellPlay {
public:
    explicit ShellPlay(Player& p) : p_(p), finger_(p), script_(p, {.screen = kScreen, .look_bound = kToolBound}) {
        const auto mud = [](int k) { return Host::find_picture(eng::picture_name(sh::kMudPattern, k)); };
        const auto water = [](int k) { return Host::find_picture(eng::picture_name(sh::kWaterPattern, k)); };
        const auto sand = [](int k) { return Host::find_picture(eng::picture_name(sh::kSandPattern, k)); };
        // Gives a test that owns its copy of the picture list, so it can be called long after the
        // constructor has returned.
        const auto resting = [](std::vector<std::string> pictures) {
            return [pictures] { return RestingInTray(pictures) != nullptr; };
        };
        // The dustbin alone is not enough: with no litter lying about, this step does not count as
        // shown.
        script_.add({"litter into the dustbin", [=] { return resting({sh::kDustbinBackPicture})() && LyingLitter(); },
                     [this] { return bin_litter(); }});
        // The sand heap is both the place to rub and the thing to watch: it is done once its
        // opacity has fallen to done_at.
        script_.add({"blower", resting({sh::kBlowerThumbPicture}), [=, this] {
                         return rub(sh::kBlowerThumbPicture, sh::kSandHeaps, sand, sand,
                                    [](eng::Sprite* s) { return s->opacity() <= sh::kSandRub.done_at; });
                     }});
        // The place and the sign differ here: the finger rubs over mud spot k while the water
        // picture of the same number is watched until its opacity has risen to done_at.
        script_.add({"water spray", resting({sh::kSprayThumbPicture}), [=, this] {
                         return rub(sh::kSprayThumbPicture, sh::kMudSpots, mud, water,
                                    [](eng::Sprite* s) { return s->opacity() >= sh::kWetRub.done_at; });
                     }});
        // The same mud spots again, now rubbed until they are wholly faded out.
        script_.add({"towel", resting({sh::kTowelThumbPicture}), [=, this] {
                         return rub(sh::kTowelThumbPicture, sh::kMudSpots, mud, mud, [](eng::Sprite* s) { return s->opacity() == 0; });
                     }});
        // The outer lambda may capture by reference because it is called only inside this
        // constructor. The action it adds runs later and therefore copies the pictures and the
        // target.
        const auto tracer = [&](const char* what, const char* thumb, const char* use, Target target) {
            // Both pictures are accepted, since the tool may rest in the tray as its thumb or as
            // the picture it has in use.
            script_.add({what, resting({thumb, use}), [=, this] { return trace(thumb, use, target); }});
        };
        const auto pieces = [&](const char* what, std::vector<std::string> thumbs, int count, Target target) {
            script_.add({what, resting(thumbs), [=, this] { return drop(thumbs, count, target); }});
        };
        tracer("marker", sh::kMarkerThumbPicture, sh::kMarkerUsePicture, [](int k) { return marker_target(k); });
        tracer("cutter", sh::kCutterThumbPicture, sh::kCutterUsePicture, [](int k) { return cutter_target(k); });
        pieces("door step", {sh::kStepThumbPicture}, 1, [](int) { return Host::find_picture(sh::kStepShadowPicture); });
        tracer("glue", sh::kGlueThumbPicture, sh::kGlueUsePicture, [](int k) { return glue_target(k); });
        // The parts have no shadows of their own: part k goes to cut line k.
        pieces("parts", Numbered(sh::kPartThumbPattern, sh::kParts), sh::kParts, [](int k) {
            return static_cast<eng::Node*>(Host::find_picture(eng::picture_name(sh::kCutLinePattern, k)));
        });
        script_.add({"painting", resting(Numbered(sh::kBrushPattern, sh::kColours)), [this] { return paint(); }});
        pieces("stones", Numbered(sh::kStonePattern, sh::kStones), sh::kStones, shadow_of(sh::kStoneShadowPattern));
        pieces("leaf bunches", Numbered(sh::kLeafThumbPattern, sh::kLeaves), sh::kLeaves, shadow_of(sh::kLeafShadowPattern));
        pieces("path stones", Numbered(sh::kPathStonePattern, sh::kPathStones), sh::kPathStones,
               shadow_of(sh::kPathShadowPattern));
        pieces("chimney", {sh::kChimneyThumbPicture}, 1, [](int) { return Host::find_picture(sh::kChimneyShadowPicture); });
    }

    // Plays the first `steps` steps. Only a full run goes on to wait for the Next button; a
    // shorter one, or one told to stop, returns true at once, so a stop is not a failure.
    bool run(int steps, const PlayStop& stop) {
        if (!script_.run(stop, steps)) return false;
        if (steps < kShellHouseSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    using Target = std::function<eng::Node*(int)>;

    static std::function<eng::Node*(int)> shadow_of(const char* pattern) {
        return [pattern](int k) { return static_cast<eng::Node*>(Host::find_picture(eng::picture_name(pattern, k))); };
    }
    // The marker goes to an outline not marked yet, the cutter to one marked and not cut,
    // the glue to one not glued (null: that one is done).
    static eng::Node* marker_target(int k) {
        eng::Sprite* line = Host::find_picture(eng::picture_name(sh::kMarkerLinePattern, k));
        // The line's opacity tells whether the outline is still open, but the finger is sent to
        // the timer that draws the outline. cutter_target() uses the same timer with another test.
        return line && line->opacity() == sh::kOpen ? TimerOf(sh::kMarkOutlinePattern, k) : nullptr;
    }
    static eng::Node* cutter_target(int k) {
        eng::Sprite* cut = Host::find_picture(eng::picture_name(sh::kCutLinePattern, k));
        // Here a cut line that is not shown yet marks the outline as still to be cut.
        return cut && !Host::is_shown(cut) ? TimerOf(sh::kMarkOutlinePattern, k) : nullptr;
    }
    static eng::Node* glue_target(int k) {
        eng::ProgressTimer* glue = TimerOf(sh::kGlueAreaPattern, k);
        return glue && glue->percentage() == 0 ? glue : nullptr;
    }

    // Touches the resting sprite until it comes along with the finger (the pick sound) and
    // gives its picture (empty: the player failed). Sets moved_on_ instead (and gives an
    // empty picture) when the scene shows a later step: this one is over.
    std::string pick_up(const std::vector<std::string>& pictures) {
        // Cleared on each call, because the callers return moved_on_ when they get an empty
        // picture: true ends their step well, false passes the failure on.
        moved_on_ = false;
        for (int tries = 0; tries < kPickTries; ++tries) {
            if (!p_.wait_until([&] { return RestingInTray(pictures) || script_.is_later_step_shown(); },
                               "the tool resting in the tray", kToolBound))
                return {};
            // Must come before the tool is used: the wait may have ended for the later step alone,
            // with nothing resting in the tray. Past this line RestingInTray() has just held, so
            // the tool is not null.
            if ((moved_on_ = script_.is_later_step_shown())) return {};
            const eng::Sprite* tool = RestingInTray(pictures);
            // Copied before the touch, as the sprite is good for this frame only; callers find it
            // again by this name.
            const std::string picture = tool->picture();
            // The sound is counted before and after the touch, since earlier picks have been heard
            // as well. On success the finger stays down and the caller must lift it.
            const size_t before = p_.heard(sh::kPickSound);
            finger_.down(Host::center_of(tool));
            if (p_.heard(sh::kPickSound) > before) return picture;
            finger_.up();
            p_.wait(kRetryWait);
        }
        p_.fail("the tool never came along with the finger");
        return {};
    }

    // Slides to the goal, then scribbles around it in growing circles until done().
    bool drag_until(Vec2 goal, const std::function<bool()>& done) {
        // The goal is copied once, so a target that moves during the drag is not followed.
        return search::ScribbleAround(finger_, [goal] { return goal; }, kScribble, done);
    }

    // Litter pieces one by one into the dustbin that has come into the tray.
    bool bin_litter() {
        // The limit is shared by the pieces: each round handles one touch, whether it picks a
        // piece up or not.
        for (int tries = 0; tries < sh::kGarbage * kDragTries; ++tries) {
            if (!p_.wait_until([] { return RestingInTray({sh::kDustbinBackPicture}) != nullptr; }, "the dustbin", kToolBound))
                return false;
            // Looked up afresh each round, so a piece that missed the dustbin is found again. None
            // left means the step is done.
            const eng::Sprite* piece = LyingLitter();
            if (piece == nullptr) return true;
            const std::string picture = piece->picture();
            const size_t before = p_.heard(sh::kPickSound);
            finger_.down(Host::center_of(piece));
            // No new pick sound: the touch did not take the piece, so lift, wait a moment and look
            // again.
            if (p_.heard(sh::kPickSound) == before) {
                finger_.up();
                p_.wait(kRetryWait);
                continue;
            }
            const eng::Rect box = Host::world_box(RestingInTray({sh::kDustbinBackPicture}));
            // The result is not needed: binned or not, the finger lifts and the next round looks
            // at what still lies there.
            drag_until({box.mid_x(), box.max_y()}, [picture] {
                const eng::Sprite* s = Host::find_picture(picture);
                return !s || s->opacity() != sh::kOpen;
            });
            finger_.up();
        }
        return p_.fail("litter left outside the dustbin");
    }

    // Rubs the tool over each target (found by number) until done(target) holds.
    bool rub(const char* thumb, int targets, const std::function<eng::Sprite*(int)>& where,
             const std::function<eng::Sprite*(int)>& watch, const std::function<bool(eng::Sprite*)>& done) {
        // Each try picks the tool up anew and goes over the targets that are left, so work done in
        // an earlier try is kept.
        for (int tries = 0; tries < kDragTries; ++tries) {
            if (pick_up({thumb}).empty()) return moved_on_;
            for (int k = 1; k <= targets; ++k) {
                eng::Sprite* spot = where(k);
                eng::Sprite* state = watch(k);
                // Targets that are missing or already done are passed over.
                if (!spot || !state || done(state)) continue;
                const Vec2 c = Host::center_of(spot);
                finger_.slide(Finger::clamp(c));
                // Swings 6 units to one side and 6 to the other of the centre, one move at a time.
                // After kRubFrames moves the target is left for the next try.
                for (int f = 0; f < kRubFrames && !done(state); ++f)
                    finger_.move(Finger::clamp(c + Vec2{(f % 2) ? kRubSwing : -kRubSwing, 0}));
            }
            finger_.up();
            bool all = true;
            // Checked again with the finger up and fresh look-ups; a watched sprite that is gone
            // counts as done.
            for (int k = 1; k <= targets; ++k)
                if (watch(k) && !done(watch(k))) all = false;
            if (all) return true;
        }
        return p_.fail("the targets were never done");
    }

    // A tracing tool: touched to each open outline, it takes over and traces by itself.
    bool trace(const char* thumb, const char* use, const Target& target) {
        for (int tries = 0; tries < sh::kOutlines * kDragTries; ++tries) {
            eng::Node* goal = nullptr;
            // The lowest open outline is chosen before the tool is touched, so the step can end
            // without a pick when none is open.
            for (int k = 1; k <= sh::kOutlines && !goal; ++k) goal = target(k);
            if (goal == nullptr) return true;
            const Vec2 at = Host::center_of(goal);
            if (pick_up({thumb, use}).empty()) return moved_on_;
            // The tool has taken over once the sprite with its in-use picture runs actions of its
            // own. The same test turning false tells that it has finished.
            const auto working = [use] {
                const eng::Sprite* tool = Host::find_picture(use);
                return tool && tool->has_running_actions();
            };
            drag_until(at, working);
            finger_.up();
            // the tool traces and comes home by itself
            p_.wait_until([&] { return !working(); }, "the tool back home", kToolBound);
        }
        return p_.fail("an outline was never traced");
    }

    // Pieces dropped on their targets; the target of piece k is target(k).
    bool drop(const std::vector<std::string>& pieces, int count, const Target& target) {
        int placed = 0;
        for (int tries = 0; placed < count; ++tries) {
            // The limit covers the pieces together: 3 pieces would have 36 tries, however they are
            // shared out.
            if (tries >= count * kDragTries) return p_.fail("a piece was never taken at its place");
            const std::string piece = pick_up(pieces);
            if (piece.empty()) return moved_on_;
            // The piece's number is its position in the list plus one, so the third picture gives
            // k = 3. The lists must therefore be in the order of the targets' numbers; a single
            // piece is always 1.
            int k = 1;
            for (int n = 1; n <= static_cast<int>(pieces.size()); ++n)
                if (piece == pieces[static_cast<size_t>(n - 1)]) k = n;
            eng::Node* goal = nullptr;
            // The place may appear only once the piece is held, so it is awaited with the finger
            // still down.
            if (!p_.wait_until([&] { return (goal = target(k)) != nullptr; }, "the piece's place", kTargetBound)) {
                finger_.up();
                return false;
            }
            // A piece that has vanished or moves by its own actions has been accepted at its
            // place.
            const auto taken = [piece] {
                const eng::Sprite* s = Host::find_picture(piece);
                return !s || s->has_running_actions();
            };
            // Counts only pieces that were accepted; any other is lifted off here and picked up
            // again in the next round.
            if (drag_until(Host::center_of(goal), taken)) ++placed;
            finger_.up();
        }
        return true;
    }

    // Each pick of a brush shows the border of the region it paints; the child paints
    // over that region in rows until the border goes.
    bool paint() {
        const auto brushes = Numbered(sh::kBrushPattern, sh::kColours);
        const auto borders = Numbered(sh::kBorderPattern, sh::kRegions);
        // Only counts regions: which one is painted next follows from the brush in the tray and
        // the border it brings up, not from this number.
        for (int region = 0; region < sh::kRegions; ++region) {
            bool done = false;
            for (int tries = 0; !done && tries < kDragTries; ++tries) {
                if (pick_up(brushes).empty()) return moved_on_;
                eng::Sprite* border = Shown(borders, [](const eng::Sprite&) { return true; });
                if (border == nullptr) {
                    finger_.up();
                    return p_.fail("no border shown for the brush");
                }
                const eng::Node* layer = border->parent();
                // The box and the rows stay in the layer's coordinates; finger_for turns each
                // point into design units just before the move.
                const eng::Rect box = border->bounding_box();  // in the layer
                // Takes the point the brush tip should reach. The tip stands off from the finger
                // by kBrushTipOffset, so the offset is subtracted to find where the finger goes.
                const auto finger_for = [layer](Vec2 tip) {
                    return Finger::clamp(Host::to_design(layer, tip - sh::kBrushTipOffset));
                };
                const std::string border_picture = border->picture();
                // Looked up by name each time, since the border may be removed as well as hidden
                // when the region is finished.
                const auto gone = [border_picture] {
                    const eng::Sprite* b = Host::find_picture(border_picture);
                    return !b || !b->is_visible();
                };
                for (int pass = 0; pass < kPaintPasses && !done; ++pass) {
                    // Each pass starts a quarter row further on: 0, 5, 10 and 15 units. Later
                    // passes thus run between the rows already painted.
                    const float shift = kRowStep * static_cast<float>(pass) / kPaintPasses;
                    for (float y = box.min_y() + shift; y <= box.max_y() && !done; y += kRowStep) {
                        // Even rows run from min_x to max_x and odd rows back, so the brush turns
                        // at the edge instead of crossing the region without painting a new row.
                        const bool left = static_cast<int>((y - box.min_y()) / kRowStep) % 2 == 0;
                        const Vec2 a{left ? box.min_x() : box.max_x(), y};
                        const Vec2 b{left ? box.max_x() : box.min_x(), y};
                        // Once the border goes, the second slide is skipped and the loops end.
                        done = finger_.slide_until(finger_for(a), gone) || finger_.slide_until(finger_for(b), gone);
                    }
                }
                // Lifted after an unfinished try too, so that the next one can begin with a new
                // pick.
                finger_.up();
            }
            if (!done) return p_.fail("a region was never finished");
        }
        return true;
    }

    // The player is only referred to and must outlive this object. It stands first because the
    // finger and the script are built from it, and members are built in this order.
    Player& p_;
    Finger finger_;
    StepScript script_;
    bool moved_on_ = false;  // the last pick_up found a later step shown instead
};

}  // namespace

bool PlayShellHouse(Player& p, const PlayStop& stop) { return ShellPlay(p).run(kShellHouseSteps, stop); }

// A null stop means the steps run without being interrupted.
bool PlayShellHouseSteps(Player& p, int steps) { return ShellPlay(p).run(steps, nullptr); }
