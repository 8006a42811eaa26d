#include "player/acorn_house_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "levels/acorn_house/acorn_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"
#include "player/search.h"

namespace {

using eng::Host;
using eng::Vec2;

constexpr const char* kScreen = "acorn house";
constexpr float kRubHalfWidth = 24;           // the rub goes this far either side
constexpr int kMaxActions = 400;              // taps and drags before the player gives up
constexpr double kHintBound = 30;             // seconds for the next hint to show
constexpr int kMaxRubMoves = 3000;            // per spray
// How a child tries round the hinted place: a touch at a time, on circles 8 design points
// apart up to 160 out, 16 touches each.
constexpr search::Circles kScribble{
    .first_radius = 8, .radius_step = 8, .max_radius = 160, .points = 16, .closed = false, .slide = false};

eng::Sprite* Hand() { return Host::find_picture(acorn::kHandPicture); }

bool HandShown() {
    const eng::Sprite* hand = Hand();
    return hand && Host::is_shown(hand) && hand->opacity() > 0 && kFingerReach.contains(Player::design_pos(hand));
}

// The tool tip that follows the finger: the one dot sprite at its own scale.
const eng::Node* Probe() {
    for (eng::Sprite* dot : Host::find_pictures(acorn::kDotPicture))
        if (dot->scale_x() == 1 && dot->scale_y() == 1) return dot;
    return nullptr;
}

// An acorn on screen under the pulsing hand.
eng::Sprite* PointedAcorn() {
    if (!HandShown()) return nullptr;
    const Vec2 at = Player::design_pos(Hand());
    return search::First(search::Numbered(acorn::kAcornPicture, acorn::kAcornCount), [at](const eng::Sprite& a) {
        return Player::is_on_screen(&a) && Host::world_box(&a).contains(at);
    });
}

struct ReadyTool {
    eng::Node* node = nullptr;
    std::string thumb;  // its picture; empty for the woodpecker
};

// The tool that has come into the tray and rests there.
std::optional<ReadyTool> FindReadyTool() {
    for (const acorn::ToolRow& row : acorn::kTools) {
        for (eng::Sprite* s : Host::find_pictures(row.thumb))
            if (Player::is_on_screen(s) && !s->has_running_actions() && Host::center_of(s).x < 300) return ReadyTool{s, row.thumb};
    }
    for (eng::SkeletonNode* bird : Host::find_all<eng::SkeletonNode>())
        if (bird->json_file() == acorn::kWoodpeckerJson && Player::is_on_screen(bird) && !bird->has_running_actions())
            return ReadyTool{bird, ""};
    return std::nullopt;
}

class AcornPlay {
public:
    explicit AcornPlay(Player& p) : p_(p), finger_(p) {}

    // Plays until the Next button is on screen, or until `stop` holds between two actions.
    bool run(const std::function<bool()>& stop) {
        p_.begin(kScreen, "wait for the first hint");
        const auto done = [&stop] { return IsNextOnScreen() || (stop && stop()); };
        for (int action = 0; action < kMaxActions; ++action) {
            if (done()) return true;
            if (!p_.wait_until([&] { return done() || PointedAcorn() || (HandShown() && FindReadyTool()); },
                               "a hint for the next step", kHintBound))
                return false;
            if (done()) return true;
            if (eng::Sprite* a = PointedAcorn()) {
                tap_acorn(a);
                continue;
            }
            if (!use_next_tool()) return false;
        }
        return p_.fail("the Next button did not come after " + std::to_string(kMaxActions) + " actions");
    }

private:
    void tap_acorn(const eng::Sprite* a) {
        const std::string picture = a->picture();
        p_.begin(kScreen, "tap " + picture);
        p_.tap_at(Host::center_of(a));
        const eng::Sprite* tapped = Host::find_picture(picture);
        if (tapped && !tapped->has_running_actions()) p_.wait(0.2);  // not yet: the last acorn is still falling
    }

    // Where the hand's glide fades out: the place the tool goes.
    std::optional<Vec2> glide_target() {
        const auto fading = [] {
            const eng::Sprite* hand = Hand();
            return HandShown() && hand->opacity() < 255;
        };
        if (!p_.wait_until(fading, "the hand's glide to its end", 3)) return std::nullopt;
        return Player::design_pos(Hand());
    }

    bool use_next_tool() {
        const std::optional<Vec2> target = glide_target();
        if (!target) return false;
        const std::optional<ReadyTool> tool = FindReadyTool();
        if (!tool) return true;  // it went meanwhile; look again
        p_.begin(kScreen, "use " + (tool->thumb.empty() ? std::string("the woodpecker") : tool->thumb));

        Vec2 finger = Host::center_of(tool->node);
        note_touch("down", finger);
        finger_.down(finger);
        // In hand when the tool's tip follows the finger.
        const Vec2 first = finger + Vec2{2, 2};
        finger_.move(first);
        const Vec2 tip_a = probe_at();
        finger = first + Vec2{2, 2};
        finger_.move(finger);
        const Vec2 tip_b = probe_at();
        if ((tip_b - tip_a - Vec2{2, 2}).length() > 0.5f) {
            release();
            p_.wait(0.3);  // not pickable yet
            return true;
        }
        const Vec2 offset = tip_b - finger;
        if (tool->thumb == acorn::kTools[14].thumb || tool->thumb == acorn::kTools[15].thumb) {
            const bool brown = tool->thumb == acorn::kTools[14].thumb;
            if (!spray(offset, brown ? acorn::kBrownLayerPicture : acorn::kYellowLayerPicture)) return false;
            release();
            return true;
        }
        // The tip where the hand pointed, then round about it until the tool takes.
        const Vec2 dest = Finger::clamp(*target - offset);
        finger_.slide(dest);
        search_around(dest, offset);  // if nothing takes it, the release sends it home
        release();
        return true;
    }

    // Still in hand: the tip keeps its place from the finger.
    bool tip_follows(Vec2 offset) const { return (probe_at() - (finger_.at() + offset)).length() < 0.5f; }

    // Small circles growing round `centre` until the tool is taken off the finger.
    bool search_around(Vec2 centre, Vec2 offset) {
        if (!tip_follows(offset)) return true;
        return search::ScribbleAround(finger_, [centre] { return centre; }, kScribble, [&] { return !tip_follows(offset); });
    }

    // Rubs each colour layer of the spray until it shows fully.
    bool spray(Vec2 offset, const char* layer_picture) {
        int moves = 0;
        for (int k = 1; k <= 2; ++k) {
            eng::Sprite* layer = Host::find_picture(eng::picture_name(layer_picture, k));
            if (!layer) return p_.fail(eng::picture_name(layer_picture, k) + " is not there");
            const Vec2 centre = Finger::clamp(Host::center_of(layer) - offset);
            finger_.slide(centre);
            for (int side = 1; layer->opacity() < acorn::kLayerFull; side = -side) {
                if (++moves > kMaxRubMoves) return p_.fail("the spray did not colour " + layer->picture());
                finger_.move(centre + Vec2{side * kRubHalfWidth, 0});
            }
        }
        return true;
    }

    Vec2 probe_at() const {
        const eng::Node* probe = Probe();
        return probe ? Player::design_pos(probe) : Vec2{};
    }

    void release() {
        note_touch("up", finger_.at());
        finger_.up();
    }

    void note_touch(const char* what, Vec2 at) {
        char text[48];
        std::snprintf(text, sizeof text, "%s (%.1f, %.1f)", what, at.x, at.y);
        p_.note(PlayEntry::Kind::Touch, text);
    }

    Player& p_;
    Finger finger_;
};

}  // namespace

bool PlayAcornHouse(Player& p, const PlayStop& stop) { return AcornPlay(p).run(stop); }
