#include "player/mushroom_house_player.h"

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
#include "levels/mushroom_house/mushroom_house_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"
#include "player/search.h"
#include "player/step_script.h"

namespace {

using eng::Host;
using eng::Vec2;
using search::Numbered;
namespace mh = mushroom;

constexpr const char* kScreen = "mushroom house";
constexpr float kTrayMaxX = 350;              // a tool in the tray stands left of this
constexpr double kToolBound = 40;             // seconds for the next tool to come
constexpr double kTargetBound = 10;           // seconds for the target to show
constexpr double kRetryWait = 0.1;            // between two tries at a tool that did not come along
constexpr int kPickTries = 400;
constexpr int kDragTries = 12;                // drags per item before the player gives up
constexpr int kTapTries = 60;                 // taps per leaf
constexpr double kLeafWait = 0.9;             // the child waits for the leaf to fall
// When the tool does not take over at the target, the child scribbles around it in growing
// circles: this many points per circle, circles this far apart, up to this radius.
constexpr search::Circles kScribble{.first_radius = 20, .radius_step = 20, .max_radius = 200, .points = 16};
constexpr int kChases = 3;                    // slides to a moving target before the scribble
// Painting: the brush sweeps the house in rows this far apart, past its edges by the margin.
constexpr float kPaintRow = 36;
constexpr float kPaintMargin = 50;
constexpr int kPaintSweeps = 4;

// A tool or piece of these pictures that stands in the tray.
eng::Sprite* InTray(const std::vector<std::string>& pictures) {
    return search::First(pictures, [](const eng::Sprite& s) { return search::IsSeen(s) && Host::center_of(&s).x < kTrayMaxX; });
}

// A sprite of these pictures on screen, anywhere.
eng::Sprite* Shown(const std::vector<std::string>& pictures) { return search::First(pictures, search::IsSeen); }

// A shadow that pulses: the place the piece in hand belongs.
eng::Sprite* Pulsing(const std::vector<std::string>& pictures) {
    return search::First(pictures, [](const eng::Sprite& s) { return Player::is_on_screen(&s) && s.has_running_actions(); });
}

// A small mushroom not dug out yet: it stands still on screen.
eng::Sprite* StandingSmallMushroom() {
    return search::First(Numbered(mh::kSmallMushroomPattern, mh::kSmallMushrooms),
                         [](const eng::Sprite& s) { return Player::is_on_screen(&s) && !s.has_running_actions(); });
}

// A leaf still lying in the garden (a falling one is no longer there to tap).
eng::Sprite* LyingLeaf() {
    return search::First(Numbered(mh::kLeafPattern, mh::kLeaves),
                         [](const eng::Sprite& s) { return Player::is_on_screen(&s) && s.opacity() == mh::kOpen; });
}

int InvertedClips() {
    int n = 0;
    for (eng::ClippingNode* clip : Host::find_all<eng::ClippingNode>())
        if (clip->is_inverted()) ++n;
    return n;
}

using Finder = std::function<eng::Sprite*()>;

const Finder kBrushes = [] { return InTray(Numbered(mh::kBrushPattern, mh::kPaintSets)); };
constexpr int kFirstColour = 10;  // the step number of the first colour
constexpr int kColours = 3;

class MushroomPlay {
public:
    explicit MushroomPlay(Player& p) : p_(p), finger_(p), script_(p, {.screen = kScreen, .look_bound = kToolBound}) {
        const Finder marker = [] { return Shown({mh::kIndicationPicture}); };
        const Finder arrow = [] { return Shown({mh::kHintArrowPicture}); };
        const Finder trolley = [] { return Shown({mh::kTrolleyPicture}); };
        auto tray = [](std::vector<std::string> pictures) { return Finder([pictures] { return InTray(pictures); }); };
        auto pulsing = [](std::vector<std::string> pictures) { return Finder([pictures] { return Pulsing(pictures); }); };
        const auto shows = [](Finder f) { return [f] { return f() != nullptr; }; };
        const auto tool = [&](const char* what, Finder in_tray, Finder target, int items,
                              const char* sound = mh::kAcceptSound) {
            script_.add({what, shows(in_tray), [=, this] { return use_tool(in_tray, target, items, sound); }});
        };
        // The trowel comes twice: for the small mushrooms while the leaves still lie, and for
        // the planting holes at the end.
        const auto trowel = tray({mh::kTrowelThumbPicture});
        script_.add({"trowel on the small mushrooms", [=] { return trowel() && LyingLeaf(); },
                     [=, this] { return use_tool(trowel, marker, 2); }});
        // The leaves lie from the start; they are next once no small mushroom stands (the
        // hint arrows show a little later).
        script_.add({"tap the leaves away", [=] { return LyingLeaf() && (arrow() || !StandingSmallMushroom()); },
                     [this] { return tap_leaves(); }});
        tool("spray on the insects", tray({mh::kSprayThumbPicture}), marker, mh::kInsects);
        const Finder stones = [] { return Shown(Numbered(mh::kGroundStonePattern, mh::kStones)); };
        // The stones lie from the start; they are next once the trolley comes.
        const auto trolley_comes = [] {
            return search::First(mh::kTrolleyPicture, [](const eng::Sprite& t) {
                return Host::is_shown(&t) && (t.has_running_actions() || Player::is_on_screen(&t));
            });
        };
        script_.add({"stones into the trolley", [=] { return stones() && trolley_comes(); },
                     [=, this] { return use_tool(stones, trolley, mh::kStones); }, shows(stones)});
        tool("marker on the openings", tray({mh::kMarkerThumbPicture}), arrow, mh::kOpenings, mh::kTraceJumpSound);
        tool("knife on the openings", tray({mh::kKnifeThumbPicture}), arrow, mh::kOpenings, mh::kTraceJumpSound);
        tool("house pieces", tray(Numbered(mh::kHouseThumbPattern, mh::kOpenings)),
             pulsing(Numbered(mh::kHouseShadowPattern, mh::kOpenings)), mh::kOpenings);
        tool("drill", tray({mh::kDrillThumbPicture}), marker, 2);
        tool("roof", tray({eng::picture_name(mh::kRoofPattern, 2)}), pulsing({eng::picture_name(mh::kRoofPattern, 1)}), 1);
        tool("steps", tray(Numbered(mh::kStepThumbPattern, mh::kStepsLaid)),
             pulsing(Numbered(mh::kStepShadowPattern, mh::kStepsLaid)), mh::kStepsLaid);
        script_.add({"first colour", shows(kBrushes), [this] { return paint(); }});
        tool("chimney", tray({eng::picture_name(mh::kChimneyPattern, 2)}), pulsing({eng::picture_name(mh::kChimneyPattern, 1)}), 1);
        tool("big mushrooms", tray(Numbered(mh::kBigThumbPattern, 2)), pulsing(Numbered(mh::kBigShadowPattern, 2)), 2);
        script_.add({"trowel on the planting holes", [=] { return trowel() && !LyingLeaf(); },
                     [=, this] { return use_tool(trowel, marker, 2); }});
        tool("plants", tray(Numbered(mh::kPlantThumbPattern, 2)), marker, 2);
        tool("vine", tray({eng::picture_name(mh::kVinePattern, 2)}), pulsing({eng::picture_name(mh::kVinePattern, 1)}), 1);
    }

    // Plays from the step the scene shows through step `steps` (the three colours count as
    // three); with all eighteen, waits for the Next button too.
    bool run(int steps, const PlayStop& stop) {
        // The script holds the colours as one step.
        const int limit = steps > kFirstColour ? std::max(kFirstColour + 1, steps - (kColours - 1)) : steps;
        colour_limit_ = steps > kFirstColour ? std::min(kColours, steps - kFirstColour) : 0;
        if (!script_.run(stop, limit)) return false;
        if (steps < kMushroomSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Picks the tool up and drags it to the target until `items` items are taken over.
    // The tool's taking over is heard: a pop, or the marker's and knife's jump onto the line.
    bool use_tool(const Finder& tool, const Finder& target, int items, const char* accept_sound = mh::kAcceptSound) {
        accept_ = accept_sound;
        const size_t start = p_.heard(accept_);
        for (int tries = 0; p_.heard(accept_) - start < static_cast<size_t>(items); ++tries) {
            if (tries >= items * kDragTries) return p_.fail("the tool never took over at its target");
            if (!pick_up(tool)) return false;
            if (moved_on_) return true;
            if (!p_.wait_until([&] { return target() != nullptr; }, "a target shown", kTargetBound)) {
                release();
                return false;
            }
            drag_until_accepted(target);
        }
        return true;
    }

    // Taps the leaves that still lie in the garden, one after another.
    bool tap_leaves() {
        for (int tries = 0; LyingLeaf() != nullptr; ++tries) {
            if (tries >= mh::kLeaves * kTapTries) return p_.fail("a leaf never came off");
            const size_t before = p_.heard(mh::kPickSound);
            p_.tap_at(Host::center_of(LyingLeaf()));
            p_.frame();
            p_.wait(p_.heard(mh::kPickSound) > before ? kLeafWait : kRetryWait);
        }
        return true;
    }

    // The colours one after another while a brush comes into the tray (up to the limit).
    bool paint() {
        static constexpr const char* kNames[kColours] = {"first colour", "second colour", "third colour"};
        for (int colour = 0; colour < colour_limit_; ++colour) {
            if (colour > 0) {
                p_.begin(kScreen, kNames[colour]);
                if (!p_.wait_until([&] { return kBrushes() || script_.is_later_step_shown(); }, "a brush in the tray",
                                   kToolBound))
                    return false;
                if (script_.is_later_step_shown()) return true;
            }
            if (!paint_one()) return false;
            if (moved_on_) return true;
        }
        return true;
    }

    // Sweeps the brush over the house until the whole colour shows.
    bool paint_one() {
        const int done_before = InvertedClips();
        auto done = [&] { return InvertedClips() > done_before; };
        eng::Rect area = Host::world_box(Host::find_picture(eng::picture_name(mh::kPaintColourPattern, 1)));
        for (int sweep = 0; !done(); ++sweep) {
            if (sweep >= kPaintSweeps * 3) return p_.fail("the colour never showed whole");
            if (!pick_up(kBrushes)) return false;
            if (moved_on_) return true;
            bool right = true;
            for (float y = area.min_y(); !done() && y <= area.max_y() + kPaintMargin; y += kPaintRow) {
                const float x0 = area.min_x() - kPaintMargin / 2, x1 = area.max_x() + kPaintMargin;
                slide_to(Finger::clamp({right ? x0 : x1, y}), done);
                slide_to(Finger::clamp({right ? x1 : x0, y}), done);
                right = !right;
            }
            release();
        }
        return true;
    }

    // Touches the tool until it comes along with the finger (its pick sound). Sets
    // moved_on_ instead when the scene shows a later step: this one is over.
    bool pick_up(const Finder& tool_finder) {
        moved_on_ = false;
        for (int tries = 0; tries < kPickTries; ++tries) {
            if (!p_.wait_until([&] { return tool_finder() || script_.is_later_step_shown(); }, "the tool in the tray",
                               kToolBound))
                return false;
            if ((moved_on_ = script_.is_later_step_shown())) return true;
            const size_t before = p_.heard(mh::kPickSound);
            finger_.down(Host::center_of(tool_finder()));
            if (p_.heard(mh::kPickSound) > before) return true;
            finger_.up();
            p_.wait(kRetryWait);
        }
        return p_.fail("the tool never came along with the finger");
    }

    // Drags to the target (following it while it moves), then scribbles around it until the
    // tool takes over; lifts the finger either way. The target is looked for afresh each move.
    bool drag_until_accepted(const Finder& target) {
        const size_t before = p_.heard(accept_);
        auto accepted = [&] { return p_.heard(accept_) > before; };
        Vec2 last = finger_.at();
        const auto centre = [&] {
            if (const eng::Sprite* goal = target()) last = Host::center_of(goal);
            return last;
        };
        bool done = false;
        for (int chase = 0; !done && chase < kChases - 1; ++chase) done = slide_to(Finger::clamp(centre()), accepted);
        if (!done) done = search::ScribbleAround(finger_, centre, kScribble, accepted);
        release();
        return done;
    }

    bool slide_to(Vec2 point, const std::function<bool()>& stop) { return finger_.slide_until(point, stop); }

    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
    StepScript script_;
    bool moved_on_ = false;  // the last pick_up found a later step shown instead
    int colour_limit_ = kColours;
    const char* accept_ = mh::kAcceptSound;
};

}  // namespace

bool PlayMushroomHouse(Player& p, const PlayStop& stop) { return MushroomPlay(p).run(kMushroomSteps, stop); }

bool PlayMushroomHouseSteps(Player& p, int steps) { return MushroomPlay(p).run(steps, nullptr); }
