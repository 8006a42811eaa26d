#include "player/mushroom_house_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "levels/mushroom_house/mushroom_house_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"

namespace {

using eng::Host;
using eng::Vec2;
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
constexpr int kSearchPoints = 16;
constexpr float kSearchStep = 20;
constexpr float kSearchRadius = 200;
// Painting: the brush sweeps the house in rows this far apart, past its edges by the margin.
constexpr float kPaintRow = 36;
constexpr float kPaintMargin = 50;
constexpr int kPaintSweeps = 4;

std::vector<std::string> Numbered(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(eng::picture_name(pattern, n));
    return names;
}

bool Seen(const eng::Sprite* s) { return Player::is_on_screen(s) && s->opacity() > 0; }

// A tool or piece of these pictures that stands in the tray.
eng::Sprite* InTray(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Seen(s) && Host::center_of(s).x < kTrayMaxX) return s;
    return nullptr;
}

// A sprite of these pictures on screen, anywhere.
eng::Sprite* Shown(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Seen(s)) return s;
    return nullptr;
}

// A shadow that pulses: the place the piece in hand belongs.
eng::Sprite* Pulsing(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures)
        for (eng::Sprite* s : Host::find_pictures(picture))
            if (Player::is_on_screen(s) && s->has_running_actions()) return s;
    return nullptr;
}

int InvertedClips() {
    int n = 0;
    for (eng::ClippingNode* clip : Host::find_all<eng::ClippingNode>())
        if (clip->is_inverted()) ++n;
    return n;
}

using Finder = std::function<eng::Sprite*()>;

class MushroomPlay {
public:
    explicit MushroomPlay(Player& p) : p_(p), finger_(p) {}

    bool run(int steps, const PlayStop& stop) {
        const Finder marker = [] { return Shown({mh::kIndicationPicture}); };
        const Finder arrow = [] { return Shown({mh::kHintArrowPicture}); };
        const Finder trolley = [] { return Shown({mh::kTrolleyPicture}); };
        auto tray = [](std::vector<std::string> pictures) { return Finder([pictures] { return InTray(pictures); }); };
        auto pulsing = [](std::vector<std::string> pictures) { return Finder([pictures] { return Pulsing(pictures); }); };
        const auto trowel = tray({mh::kTrowelThumbPicture});
        const std::function<bool()> script[kMushroomSteps] = {
            [&] { return use_tool("trowel on the small mushrooms", trowel, marker, 2); },
            [&] { return tap_leaves(); },
            [&] { return use_tool("spray on the insects", tray({mh::kSprayThumbPicture}), marker, mh::kInsects); },
            [&] {
                return use_tool("stones into the trolley",
                                [] { return Shown(Numbered(mh::kGroundStonePattern, mh::kStones)); }, trolley, mh::kStones);
            },
            [&] { return use_tool("marker on the openings", tray({mh::kMarkerThumbPicture}), arrow, mh::kOpenings,
                                                  mh::kTraceJumpSound); },
            [&] {
                return use_tool("knife on the openings", tray({mh::kKnifeThumbPicture}), arrow, mh::kOpenings,
                                mh::kTraceJumpSound);
            },
            [&] {
                return use_tool("house pieces", tray(Numbered(mh::kHouseThumbPattern, mh::kOpenings)),
                                pulsing(Numbered(mh::kHouseShadowPattern, mh::kOpenings)), mh::kOpenings);
            },
            [&] { return use_tool("drill", tray({mh::kDrillThumbPicture}), marker, 2); },
            [&] { return use_tool("roof", tray({eng::picture_name(mh::kRoofPattern, 2)}), pulsing({eng::picture_name(mh::kRoofPattern, 1)}), 1); },
            [&] {
                return use_tool("steps", tray(Numbered(mh::kStepThumbPattern, mh::kStepsLaid)),
                                pulsing(Numbered(mh::kStepShadowPattern, mh::kStepsLaid)), mh::kStepsLaid);
            },
            [&] { return paint("first colour"); },
            [&] { return paint("second colour"); },
            [&] { return paint("third colour"); },
            [&] {
                return use_tool("chimney", tray({eng::picture_name(mh::kChimneyPattern, 2)}),
                                pulsing({eng::picture_name(mh::kChimneyPattern, 1)}), 1);
            },
            [&] {
                return use_tool("big mushrooms", tray(Numbered(mh::kBigThumbPattern, 2)), pulsing(Numbered(mh::kBigShadowPattern, 2)), 2);
            },
            [&] { return use_tool("trowel on the planting holes", trowel, marker, 2); },
            [&] { return use_tool("plants", tray(Numbered(mh::kPlantThumbPattern, 2)), marker, 2); },
            [&] { return use_tool("vine", tray({eng::picture_name(mh::kVinePattern, 2)}), pulsing({eng::picture_name(mh::kVinePattern, 1)}), 1); },
        };
        for (int i = 0; i < steps && i < kMushroomSteps; ++i) {
            if (stop && stop()) return true;
            if (!script[i]()) return false;
        }
        if (steps < kMushroomSteps || (stop && stop())) return true;
        p_.begin(kScreen, "wait for the Next button");
        return p_.wait_until([] { return IsNextOnScreen(); }, "the Next button on screen");
    }

private:
    // Picks the tool up and drags it to the target until `items` items are taken over.
    // The tool's taking over is heard: a pop, or the marker's and knife's jump onto the line.
    bool use_tool(const char* what, const Finder& tool, const Finder& target, int items,
                  const char* accept_sound = mh::kAcceptSound) {
        p_.begin(kScreen, what);
        accept_ = accept_sound;
        const size_t start = p_.heard(accept_);
        for (int tries = 0; p_.heard(accept_) - start < static_cast<size_t>(items); ++tries) {
            if (tries >= items * kDragTries) return p_.fail("the tool never took over at its target");
            if (!pick_up(tool)) return false;
            eng::Sprite* goal = nullptr;
            if (!p_.wait_until([&] { return (goal = target()) != nullptr; }, "a target shown", kTargetBound)) {
                release();
                return false;
            }
            drag_until_accepted(goal);
        }
        return true;
    }

    // Taps the leaves that still lie in the garden, one after another.
    bool tap_leaves() {
        p_.begin(kScreen, "tap the leaves away");
        const auto leaves = Numbered(mh::kLeafPattern, mh::kLeaves);
        auto lying = [&]() -> eng::Sprite* {
            for (const std::string& picture : leaves)
                for (eng::Sprite* s : Host::find_pictures(picture))
                    if (Player::is_on_screen(s) && s->opacity() == mh::kOpen) return s;
            return nullptr;
        };
        for (int tries = 0; lying() != nullptr; ++tries) {
            if (tries >= mh::kLeaves * kTapTries) return p_.fail("a leaf never came off");
            const size_t before = p_.heard(mh::kPickSound);
            p_.tap_at(Host::center_of(lying()));
            p_.frame();
            p_.wait(p_.heard(mh::kPickSound) > before ? kLeafWait : kRetryWait);
        }
        return true;
    }

    // Sweeps the brush over the house until the whole colour shows.
    bool paint(const char* what) {
        p_.begin(kScreen, what);
        const int done_before = InvertedClips();
        auto done = [&] { return InvertedClips() > done_before; };
        eng::Rect area = Host::world_box(Host::find_picture(eng::picture_name(mh::kPaintColourPattern, 1)));
        for (int sweep = 0; !done(); ++sweep) {
            if (sweep >= kPaintSweeps * 3) return p_.fail("the colour never showed whole");
            if (!pick_up([] { return InTray(Numbered(mh::kBrushPattern, mh::kPaintSets)); })) return false;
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

    // Touches the tool until it comes along with the finger (its pick sound).
    bool pick_up(const Finder& tool_finder) {
        for (int tries = 0; tries < kPickTries; ++tries) {
            eng::Sprite* tool = nullptr;
            if (!p_.wait_until([&] { return (tool = tool_finder()) != nullptr; }, "the tool in the tray", kToolBound))
                return false;
            const size_t before = p_.heard(mh::kPickSound);
            finger_.down(Host::center_of(tool));
            if (p_.heard(mh::kPickSound) > before) return true;
            finger_.up();
            p_.wait(kRetryWait);
        }
        return p_.fail("the tool never came along with the finger");
    }

    // Drags to the target (following it while it moves), then scribbles around it until the
    // tool takes over; lifts the finger either way.
    bool drag_until_accepted(eng::Sprite* goal) {
        const size_t before = p_.heard(accept_);
        auto accepted = [&] { return p_.heard(accept_) > before; };
        bool done = false;
        for (int chase = 0; !done && chase < 3; ++chase) done = slide_to(Finger::clamp(Host::center_of(goal)), accepted);
        for (float r = kSearchStep; !done && r <= kSearchRadius; r += kSearchStep)
            for (int i = 0; !done && i <= kSearchPoints; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSearchPoints;
                done = slide_to(Finger::clamp(Host::center_of(goal) + Vec2{r * std::cos(a), r * std::sin(a)}), accepted);
            }
        release();
        return done;
    }

    bool slide_to(Vec2 point, const std::function<bool()>& stop) { return finger_.slide_until(point, stop); }

    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
    const char* accept_ = mh::kAcceptSound;
};

}  // namespace

bool PlayMushroomHouse(Player& p, const PlayStop& stop) { return MushroomPlay(p).run(kMushroomSteps, stop); }

bool PlayMushroomHouseSteps(Player& p, int steps) { return MushroomPlay(p).run(steps, nullptr); }
