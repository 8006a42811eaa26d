#include "player/shell_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "levels/shell_house/shell_house_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"

namespace {

using eng::Host;
using eng::Vec2;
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
constexpr int kSearchPoints = 16;
constexpr float kSearchStep = 24;
constexpr float kSearchRadius = 216;

std::vector<std::string> Numbered(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(eng::picture_name(pattern, n));
    return names;
}

// A sprite of these pictures that has come into the tray and stands still there.
eng::Sprite* RestingInTray(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Player::is_on_screen(s) && s->opacity() > 0 && !s->has_running_actions() &&
                Host::center_of(s).x < kTrayMaxX)
                return s;
    return nullptr;
}

// The first shown sprite of these pictures for which `ok` holds.
eng::Sprite* Shown(const std::vector<std::string>& pictures, const std::function<bool(eng::Sprite*)>& ok) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Player::is_on_screen(s) && ok(s)) return s;
    return nullptr;
}

// The progress timers drawn with a picture of the pattern, by number.
eng::ProgressTimer* TimerOf(const char* pattern, int n) {
    const std::string picture = eng::picture_name(pattern, n);
    for (eng::ProgressTimer* t : Host::find_all<eng::ProgressTimer>())
        if (t->sprite() && t->sprite()->picture() == picture) return t;
    return nullptr;
}

class ShellPlay {
public:
    explicit ShellPlay(Player& p) : p_(p), finger_(p) {}

    bool run(int steps, const PlayStop& stop) {
        const auto mud = [](int k) { return Host::find_picture(eng::picture_name(sh::kMudPattern, k)); };
        const auto water = [](int k) { return Host::find_picture(eng::picture_name(sh::kWaterPattern, k)); };
        const auto sand = [](int k) { return Host::find_picture(eng::picture_name(sh::kSandPattern, k)); };
        const std::function<bool()> script[kShellHouseSteps] = {
            [&] { return bin_litter(); },
            [&] {
                return rub("blower", sh::kBlowerThumbPicture, sh::kSandHeaps, sand, sand,
                           [](eng::Sprite* s) { return s->opacity() <= sh::kSandRub.done_at; });
            },
            [&] {
                return rub("water spray", sh::kSprayThumbPicture, sh::kMudSpots, mud, water,
                           [](eng::Sprite* s) { return s->opacity() >= sh::kWetRub.done_at; });
            },
            [&] {
                return rub("towel", sh::kTowelThumbPicture, sh::kMudSpots, mud, mud,
                           [](eng::Sprite* s) { return s->opacity() == 0; });
            },
            [&] { return trace("marker", sh::kMarkerThumbPicture, sh::kMarkerUsePicture, [](int k) { return marker_target(k); }); },
            [&] { return trace("cutter", sh::kCutterThumbPicture, sh::kCutterUsePicture, [](int k) { return cutter_target(k); }); },
            [&] { return drop("door step", {sh::kStepThumbPicture}, 1, [](int) { return Host::find_picture(sh::kStepShadowPicture); }); },
            [&] { return trace("glue", sh::kGlueThumbPicture, sh::kGlueUsePicture, [](int k) { return glue_target(k); }); },
            [&] {
                return drop("parts", Numbered(sh::kPartThumbPattern, sh::kParts), sh::kParts, [](int k) {
                    return static_cast<eng::Node*>(Host::find_picture(eng::picture_name(sh::kCutLinePattern, k)));
                });
            },
            [&] { return paint(); },
            [&] { return drop("stones", Numbered(sh::kStonePattern, sh::kStones), sh::kStones, shadow_of(sh::kStoneShadowPattern)); },
            [&] { return drop("leaf bunches", Numbered(sh::kLeafThumbPattern, sh::kLeaves), sh::kLeaves, shadow_of(sh::kLeafShadowPattern)); },
            [&] {
                return drop("path stones", Numbered(sh::kPathStonePattern, sh::kPathStones), sh::kPathStones,
                            shadow_of(sh::kPathShadowPattern));
            },
            [&] { return drop("chimney", {sh::kChimneyThumbPicture}, 1, [](int) { return Host::find_picture(sh::kChimneyShadowPicture); }); },
        };
        for (int i = 0; i < steps && i < kShellHouseSteps; ++i) {
            if (stop && stop()) return true;
            if (!script[i]()) return false;
        }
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
        return line && line->opacity() == sh::kOpen ? TimerOf(sh::kMarkOutlinePattern, k) : nullptr;
    }
    static eng::Node* cutter_target(int k) {
        eng::Sprite* cut = Host::find_picture(eng::picture_name(sh::kCutLinePattern, k));
        return cut && !Host::is_shown(cut) ? TimerOf(sh::kMarkOutlinePattern, k) : nullptr;
    }
    static eng::Node* glue_target(int k) {
        eng::ProgressTimer* glue = TimerOf(sh::kGlueAreaPattern, k);
        return glue && glue->percentage() == 0 ? glue : nullptr;
    }

    // Touches the resting sprite until it comes along with the finger (the pick sound).
    eng::Sprite* pick_up(const std::vector<std::string>& pictures) {
        for (int tries = 0; tries < kPickTries; ++tries) {
            eng::Sprite* tool = nullptr;
            if (!p_.wait_until([&] { return (tool = RestingInTray(pictures)) != nullptr; }, "the tool resting in the tray",
                               kToolBound))
                return nullptr;
            const size_t before = p_.heard(sh::kPickSound);
            finger_.down(Host::center_of(tool));
            if (p_.heard(sh::kPickSound) > before) return tool;
            finger_.up();
            p_.wait(kRetryWait);
        }
        p_.fail("the tool never came along with the finger");
        return nullptr;
    }

    // Slides to the goal, then scribbles around it in growing circles until done().
    bool drag_until(Vec2 goal, const std::function<bool()>& done) {
        bool ok = finger_.slide_until(Finger::clamp(goal), done);
        for (float r = kSearchStep; !ok && r <= kSearchRadius; r += kSearchStep)
            for (int i = 0; !ok && i <= kSearchPoints; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSearchPoints;
                ok = finger_.slide_until(Finger::clamp(goal + Vec2{r * std::cos(a), r * std::sin(a)}), done);
            }
        return ok;
    }

    // Litter pieces one by one into the dustbin that has come into the tray.
    bool bin_litter() {
        p_.begin(kScreen, "litter into the dustbin");
        const auto litter = Numbered(sh::kGarbagePattern, sh::kGarbage);
        for (int tries = 0; tries < sh::kGarbage * kDragTries; ++tries) {
            eng::Sprite* bin = nullptr;
            if (!p_.wait_until([&] { return (bin = RestingInTray({sh::kDustbinBackPicture})) != nullptr; }, "the dustbin",
                               kToolBound))
                return false;
            eng::Sprite* piece = Shown(litter, [](eng::Sprite* s) { return s->opacity() == sh::kOpen; });
            if (piece == nullptr) return true;
            const size_t before = p_.heard(sh::kPickSound);
            finger_.down(Host::center_of(piece));
            if (p_.heard(sh::kPickSound) == before) {
                finger_.up();
                p_.wait(kRetryWait);
                continue;
            }
            const eng::Rect box = Host::world_box(bin);
            drag_until({box.mid_x(), box.max_y()}, [piece] { return piece->opacity() != sh::kOpen; });
            finger_.up();
        }
        return p_.fail("litter left outside the dustbin");
    }

    // Rubs the tool over each target (found by number) until done(target) holds.
    bool rub(const char* what, const char* thumb, int targets, const std::function<eng::Sprite*(int)>& where,
             const std::function<eng::Sprite*(int)>& watch, const std::function<bool(eng::Sprite*)>& done) {
        p_.begin(kScreen, what);
        for (int tries = 0; tries < kDragTries; ++tries) {
            if (pick_up({thumb}) == nullptr) return false;
            for (int k = 1; k <= targets; ++k) {
                eng::Sprite* spot = where(k);
                eng::Sprite* state = watch(k);
                if (!spot || !state || done(state)) continue;
                const Vec2 c = Host::center_of(spot);
                finger_.slide(Finger::clamp(c));
                for (int f = 0; f < kRubFrames && !done(state); ++f)
                    finger_.move(Finger::clamp(c + Vec2{(f % 2) ? kRubSwing : -kRubSwing, 0}));
            }
            finger_.up();
            bool all = true;
            for (int k = 1; k <= targets; ++k)
                if (watch(k) && !done(watch(k))) all = false;
            if (all) return true;
        }
        return p_.fail("the targets were never done");
    }

    // A tracing tool: touched to each open outline, it takes over and traces by itself.
    bool trace(const char* what, const char* thumb, const char* use, const Target& target) {
        p_.begin(kScreen, what);
        for (int tries = 0; tries < sh::kOutlines * kDragTries; ++tries) {
            eng::Node* goal = nullptr;
            for (int k = 1; k <= sh::kOutlines && !goal; ++k) goal = target(k);
            if (goal == nullptr) return true;
            if (pick_up({thumb, use}) == nullptr) return false;
            eng::Sprite* tool = Host::find_picture(use);
            drag_until(Host::center_of(goal), [tool] { return tool && tool->has_running_actions(); });
            finger_.up();
            // the tool traces and comes home by itself
            p_.wait_until([tool] { return !tool->has_running_actions(); }, "the tool back home", kToolBound);
        }
        return p_.fail("an outline was never traced");
    }

    // Pieces dropped on their targets; the target of piece k is target(k).
    bool drop(const char* what, const std::vector<std::string>& pieces, int count, const Target& target) {
        p_.begin(kScreen, what);
        int placed = 0;
        for (int tries = 0; placed < count; ++tries) {
            if (tries >= count * kDragTries) return p_.fail("a piece was never taken at its place");
            eng::Sprite* piece = pick_up(pieces);
            if (piece == nullptr) return false;
            int k = 1;
            for (int n = 1; n <= static_cast<int>(pieces.size()); ++n)
                if (piece->picture() == pieces[static_cast<size_t>(n - 1)]) k = n;
            eng::Node* goal = nullptr;
            if (!p_.wait_until([&] { return (goal = target(k)) != nullptr; }, "the piece's place", kTargetBound)) {
                finger_.up();
                return false;
            }
            if (drag_until(Host::center_of(goal), [piece] { return piece->has_running_actions(); })) ++placed;
            finger_.up();
        }
        return true;
    }

    // Each pick of a brush shows the border of the region it paints; the child paints
    // over that region in rows until the border goes.
    bool paint() {
        p_.begin(kScreen, "painting");
        const auto brushes = Numbered(sh::kBrushPattern, sh::kColours);
        const auto borders = Numbered(sh::kBorderPattern, sh::kRegions);
        for (int region = 0; region < sh::kRegions; ++region) {
            bool done = false;
            for (int tries = 0; !done && tries < kDragTries; ++tries) {
                if (pick_up(brushes) == nullptr) return false;
                eng::Sprite* border = Shown(borders, [](eng::Sprite*) { return true; });
                if (border == nullptr) {
                    finger_.up();
                    return p_.fail("no border shown for the brush");
                }
                const eng::Node* layer = border->parent();
                const eng::Rect box = border->bounding_box();  // in the layer
                const auto finger_for = [layer](Vec2 tip) {
                    return Finger::clamp(Host::to_design(layer, tip - sh::kBrushTipOffset));
                };
                const auto gone = [border] { return !border->is_visible(); };
                for (int pass = 0; pass < kPaintPasses && !done; ++pass) {
                    const float shift = kRowStep * static_cast<float>(pass) / kPaintPasses;
                    for (float y = box.min_y() + shift; y <= box.max_y() && !done; y += kRowStep) {
                        const bool left = static_cast<int>((y - box.min_y()) / kRowStep) % 2 == 0;
                        const Vec2 a{left ? box.min_x() : box.max_x(), y};
                        const Vec2 b{left ? box.max_x() : box.min_x(), y};
                        done = finger_.slide_until(finger_for(a), gone) || finger_.slide_until(finger_for(b), gone);
                    }
                }
                finger_.up();
            }
            if (!done) return p_.fail("a region was never finished");
        }
        return true;
    }

    Player& p_;
    Finger finger_;
};

}  // namespace

bool PlayShellHouse(Player& p, const PlayStop& stop) { return ShellPlay(p).run(kShellHouseSteps, stop); }

bool PlayShellHouseSteps(Player& p, int steps) { return ShellPlay(p).run(steps, nullptr); }
