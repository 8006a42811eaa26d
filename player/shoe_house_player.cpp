#include "player/shoe_house_player.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "eng/host.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "player/finger.h"
#include "player/frame_players.h"

namespace {

using eng::Host;
using eng::Node;
using eng::Sprite;
using eng::Vec2;
using eng::picture_name;
namespace dig = shoes::dig;
namespace house = shoes::house;

constexpr const char* kScreen = "shoe house";
constexpr eng::Rect kReach{4, 4, 1016, 760};  // where a finger can touch, design units
constexpr float kRubHalfWidth = 20;           // a rub goes this far either side
constexpr int kMaxRubMoves = 4000;            // per target
constexpr int kMaxActions = 300;              // picks and taps before the player gives up
constexpr double kToolBound = 30;             // seconds for the next tool to come
constexpr double kPickRetry = 0.1;            // seconds between tries to pick a tool
constexpr double kPickBound = 5;
constexpr double kMouseBound = 30;            // seconds from the dig to the shoe close-up

Vec2 Clamp(Vec2 p) { return Finger::clamp(p, kReach); }

Sprite* Shown(const std::string& picture) {
    for (Sprite* s : Host::find_pictures(picture))
        if (Host::is_shown(s)) return s;
    return nullptr;
}

Sprite* Any(const std::string& picture) { return Host::find_picture(picture); }

// Finds a sprite afresh each time it is asked: the player keeps no node across frames.
using Finder = std::function<Sprite*()>;

// A thumb that has come into the tray and rests there.
bool IsInTray(const Sprite* thumb) {
    return thumb && Player::is_on_screen(thumb) && !thumb->has_running_actions() && Host::center_of(thumb).x < 300;
}

Sprite* Hand() { return Any(shoes::kHandPicture); }
bool HandShown() {
    const Sprite* hand = Hand();
    return hand && Host::is_shown(hand) && hand->opacity() > 0 && kReach.contains(Host::center_of(hand));
}

class ShoePlay {
public:
    explicit ShoePlay(Player& p) : p_(p), finger_(p) {}

    bool run(const PlayStop& stop) { return dig_out_the_shoes() && build_the_house(stop); }

private:
    // ---- first scene ----
    // Nothing to dig once the close-up shows; the dig may also have started without this
    // player (the trowel then works on by itself).
    static bool in_close_up() { return Shown(house::kBackground) != nullptr; }

    bool dig_out_the_shoes() {
        if (in_close_up()) return true;
        p_.begin(kScreen, "wait for the trowel");
        if (!p_.wait_until([] { return IsInTray(Any(dig::kTrowelThumb)) || in_close_up(); }, "the trowel in the tray",
                           kToolBound + kMouseBound))
            return false;
        if (in_close_up()) return true;
        p_.begin(kScreen, "pick the trowel");
        const auto trowel_shown = [] {
            const Sprite* trowel = Any(dig::kTrowelUse);
            return trowel && Host::is_shown(trowel);
        };
        if (!pick(dig::kTrowelThumb, trowel_shown)) return false;
        p_.begin(kScreen, "dig the sand");
        const Sprite* sand = Any(picture_name(dig::kDugSand, 1));
        if (!sand) return p_.fail("the sand to dig is not there");
        // The trowel digs by itself once it meets the sand.
        slide_until(Host::center_of(sand), [] {
            const Sprite* trowel = Any(dig::kTrowelUse);
            return trowel && trowel->has_running_actions();
        });
        release();
        p_.begin(kScreen, "watch the mouse come");
        return p_.wait_until(in_close_up, "the shoe close-up", kMouseBound);
    }

    // ---- second scene ----
    bool build_the_house(const PlayStop& stop) {
        for (int action = 0; action < kMaxActions; ++action) {
            if (stop && stop()) return true;
            p_.begin(kScreen, "wait for the next tool");
            int tool = 0;
            if (!p_.wait_until([&] { return IsNextOnScreen() || lace_ready() || (tool = ready_tool()) != 0; },
                               "the next tool", kToolBound))
                return false;
            if (IsNextOnScreen()) return true;
            if (lace_ready()) {
                tap_lace();
                continue;
            }
            if (!use_tool(tool)) return false;
        }
        return p_.fail("the Next button did not come after " + std::to_string(kMaxActions) + " actions");
    }

    static constexpr int kHammer = 100;

    // The tool waiting in the tray: 1..18, the hammer, or 0.
    static int ready_tool() {
        for (int t = 1; t <= house::kToolCount; ++t)
            if (IsInTray(Any(picture_name(house::kToolThumb, t)))) return t;
        if (IsInTray(Any(house::kHammerThumb))) return kHammer;
        return 0;
    }

    // The hammer in hand keeps the last picture of its strike.
    static Sprite* hammer() {
        for (Sprite* s : Host::find_all<Sprite>())
            if (s->picture().rfind("pr2_hammer_use_", 0) == 0) return s;
        return nullptr;
    }

    static Sprite* lace() {
        for (Sprite* s : Host::find_all<Sprite>())
            if (Host::is_shown(s) && (s->picture() == house::kLace || s->picture().rfind("pr2_lace_change_", 0) == 0))
                return s;
        return nullptr;
    }

    // The hand pulses on the lace: it wants a tap.
    static bool lace_ready() {
        const Sprite* l = lace();
        return l && HandShown() && Host::world_box(l).contains(Host::center_of(Hand()));
    }

    void tap_lace() {
        const std::string before = lace()->picture();
        p_.begin(kScreen, "tap the lace");
        p_.tap_at(Host::center_of(lace()));
        // Not taken while the lace still settles from the last tap: look again.
        wait_quietly([&] { return !lace() || lace()->picture() != before; }, 1);
    }

    // Steps until pred() holds or `seconds` pass; a miss is no failure.
    bool wait_quietly(const std::function<bool()>& pred, double seconds) {
        const double until = p_.time() + seconds;
        while (!pred()) {
            if (p_.time() >= until) return false;
            p_.frame();
        }
        return true;
    }

    // Where the hand's glide fades out: the place the tool goes.
    std::optional<Vec2> glide_target() {
        const auto fading = [] { return HandShown() && Hand()->opacity() < 255; };
        if (!p_.wait_until(fading, "the hand's glide to its end", 4)) return std::nullopt;
        return Host::center_of(Hand());
    }

    bool use_tool(int t) {
        std::optional<Vec2> hinted;
        if (t == house::kNeedle || t == house::kLacePiece) {
            hinted = glide_target();
            if (!hinted) return false;
        }
        // By name only: a scene can end between two frames.
        const std::string thumb = t == kHammer ? house::kHammerThumb : picture_name(house::kToolThumb, t);
        const std::string use = picture_name(house::kToolUse, t);
        const Finder in_hand = [t, use] {
            if (t == kHammer) return hammer();
            // The spray's nozzle frames take turns while it sprays; one sent home keeps its last.
            Sprite* s = Any(use);
            return s || t != house::kCapSpray ? s : Any(house::kNozzleFrames[0]);
        };
        if (!Any(thumb) || !in_hand()) return p_.fail("the tool is not there");
        p_.begin(kScreen, "pick " + thumb);
        const auto picked = [&] {
            const Sprite* tool = in_hand();
            const Sprite* th = Any(thumb);
            return tool && Host::is_shown(tool) && th && !th->is_visible();
        };
        if (!pick(thumb, picked)) return false;
        p_.begin(kScreen, "use " + in_hand()->picture());
        switch (t) {
            case house::kShower: wash(); break;
            case house::kTowel: rub_each(house::kDrop, house::kDropCount, {0, 0}, [](const Node* d) { return d->opacity() > house::kDropDoneAt; }); break;
            case house::kBrush: rub_on(house::kPolish, {0, 0}, [](const Node* n) { return n->opacity() < house::kPolishDoneAt; }); break;
            case house::kCapSpray:
                // The colour goes on the hat; it deepens as the spray works.
                rub_on(house::kColorCap, {0, 0}, [](const Node* n) { return n->opacity() < house::kCapDoneAt; });
                break;
            case house::kMarker:
            case house::kSaw:
            case house::kGlue: trace_outline(t, in_hand); break;
            case house::kHat: drop_on(Shown(house::kHatShadow), in_hand); break;
            case kHammer: drop_on(last_stand(), in_hand); break;
            default:
                if (t >= house::kFirstPart && t <= house::kLastPart) {
                    drop_on(Any(picture_name(house::kPartShadow, t)), in_hand);
                } else if (hinted) {
                    slide_until(*hinted, [&] { return taken_from_finger(in_hand()); });
                }
                break;
        }
        release();
        return !p_.has_failed();
    }

    // The stand the hammer strikes: the later one standing in the house, found by the
    // house's pictures (the second stand once it stands, else the first).
    static Sprite* last_stand() {
        for (int t : {house::kSecondStand, house::kFirstStand}) {
            Sprite* stand = Any(picture_name(house::kToolUse, t));
            if (stand && Host::is_shown(stand)) return stand;
        }
        return nullptr;
    }

    // Touches the thumb until the tool comes into the hand.
    bool pick(const std::string& thumb, const std::function<bool()>& in_hand) {
        const double give_up = p_.time() + kPickBound;
        while (p_.time() < give_up) {
            const Sprite* th = Any(thumb);
            if (!th) break;
            finger_.down(Host::center_of(th));
            if (in_hand()) return true;
            finger_.up();
            p_.wait(kPickRetry);
        }
        return p_.fail("could not pick up " + thumb);
    }

    // The shower's water lands right of and below the finger: aim it at each mud patch.
    void wash() {
        const Node* layer = Any(house::kBackground)->parent();
        for (int j = 1; j <= house::kMudCount; ++j) {
            const std::string patch = picture_name(house::kMud, j);
            const Vec2 at_patch = layer->convert_to_node_space(Host::center_of(Any(patch)));
            const Vec2 finger = layer->convert_to_world_space(at_patch - house::kShowerProbeOffset);
            rub_at(finger, [&] {
                const Sprite* mud = Any(patch);
                return mud && mud->opacity() > house::kMudDoneAt;
            });
        }
    }

    void rub_each(const char* pattern, int count, Vec2 offset, bool (*open)(const Node*)) {
        for (int i = 1; i <= count; ++i) rub_on(picture_name(pattern, i), offset, open);
    }

    void rub_on(const std::string& target, Vec2 offset, bool (*open)(const Node*)) {
        if (!Any(target)) {
            p_.fail("nothing to rub");
            return;
        }
        rub_at(Host::center_of(Any(target)) - offset, [&] {
            const Sprite* t = Any(target);
            return t && open(t);
        });
    }

    // Rubs to and fro round `centre` while `open` holds.
    void rub_at(Vec2 centre, const std::function<bool()>& open) {
        if (!open()) return;
        slide_until(centre, [] { return false; });
        for (int moves = 0, side = 1; open(); ++moves, side = -side) {
            if (moves > kMaxRubMoves) {
                p_.fail("rubbing did not finish");
                return;
            }
            move(Clamp(centre + Vec2{side * kRubHalfWidth, 0}));
        }
    }

    // The marker draws the blinking outline; the saw and the glue go where the arrows jump.
    void trace_outline(int t, const Finder& tool) {
        Sprite* target = nullptr;
        for (int n = 1; n <= 2 && !target; ++n) {
            Sprite* s = t == house::kMarker ? Any(picture_name(house::kDoorLine, n)) : nullptr;
            if (t == house::kMarker && s && Host::is_shown(s) && s->picture() == picture_name(house::kDoorLine, n)) target = s;
        }
        if (t != house::kMarker)
            for (Sprite* arrow : Host::find_pictures(house::kGlueArrow))
                if (Host::is_shown(arrow)) {
                    target = arrow;
                    break;
                }
        drop_on(target, tool);
    }

    void drop_on(const Sprite* target, const Finder& tool) {
        if (!target) {
            p_.fail("no place to take " + (tool() ? tool()->picture() : std::string("the tool")) + " to");
            return;
        }
        slide_until(Host::center_of(target), [&] { return taken_from_finger(tool()); });
    }

    // The tool no longer follows the finger: the game took it on (a jump, a strike, a trace),
    // or it is gone.
    bool taken_from_finger(const Sprite* tool) const {
        return !tool || (Host::center_of(tool) - finger_.at()).length() > 1;
    }

    // ---- the finger ----
    void move(Vec2 point) { finger_.move(point); }
    void slide_until(Vec2 to, const std::function<bool()>& done) { finger_.slide_until(Clamp(to), done); }
    void release() { finger_.up(); }

    Player& p_;
    Finger finger_;
};

}  // namespace

bool PlayShoeHouse(Player& p, const PlayStop& stop) { return ShoePlay(p).run(stop); }
