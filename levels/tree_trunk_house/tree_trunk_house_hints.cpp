// Level 3 hints: the dispatcher that shows the child what to do next, and its three
// gestures (the hand's glide, the hand's tap, a pulsing ring).
#include "app/globals.h"
#include "eng/action.h"
#include "levels/common/hand_hint.h"
#include "levels/common/ring_hint.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

namespace {
constexpr int kNoRotation = 0;
constexpr float kNoDelay = 0;
constexpr float kFullScale = 1;

// Gathers this level's timings in one place, so the glide and the tap share the same hand
// settings.
kit::PointingHand Hand(eng::Sprite* pointer) {
    return {.hand = pointer,
            .glide_seconds = kGlideTime,
            .fade_seconds = kGlideFadeTime,
            .pulse_seconds = kTapTime,
            .shrink = kTapShrink};
}

}  // namespace

void TreeTrunkHouse_View::OneWayHandMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeat) {
    kit::GlideHand(Hand(HandPointer), from, to, rotation, delay, scale, repeat);
}

// Rotation comes last here but third in OneWayHandMove. The arguments are all numbers, so a
// mixed-up order still compiles.
void TreeTrunkHouse_View::HandTapEffect(Vec2 at, float delay, float scale, int repeat, int rotation) {
    kit::TapHand(Hand(HandPointer), at, delay, scale, repeat, rotation);
}

// `ring` counts from 1. ParkRing takes the same number, so a step must park the rings its hint
// started.
void TreeTrunkHouse_View::Round1Indi1(Vec2 at, float delay, float scale, int repeat, int ring) {
    kit::Round1Indi1(Piece(Round1, ring), {.at = at,
                                           .delay = delay,
                                           .scale = scale,
                                           .repeat = repeat,
                                           .fade_seconds = kRingFadeTime,
                                           .pulse_seconds = kRingPulseTime,
                                           .grow = kRingGrow});
}

// Reached from ToolCome's delayed call, and again when the glue or a plank has been returned. `k`
// picks the kind of hint, while for pieces that come one by one ItemCount picks which piece and
// target it shows.
void TreeTrunkHouse_View::OneWayHand(int k) {
    kit::StopHandHint(HandPointer);

    // Number of the next item, counted from 1 as Piece and ZonePos expect. Plain arrays need i -
    // 1: with ItemCount 2, i is 3 and the outline is at index 2.
    const int i = ItemCount + 1;
    auto ring_at_zone = [this](int ring, int zone) { Round1Indi1(ZonePos(zone), kNoDelay, kFullScale, kHintForever, ring); };
    // The start point is read once, when the hint begins. A null sprite gives no glide.
    auto glide = [this](const Sprite* from, Vec2 to) {
        if (from) OneWayHandMove(from->position(), to, kNoRotation, kNoDelay, kFullScale, kHintForever);
    };
    auto rings_on_windows = [&] {
        for (int n = 1; n <= kWindows; ++n) ring_at_zone(n, n);
    };

    switch (k) {
    case hint::kShears:
        ring_at_zone(1, 1);
        glide(ShearsThumb, ZonePos(1));
        break;
    case hint::kFirstCut:
    case hint::kSecondCut: {
        const bool first = k == hint::kFirstCut;
        // More than a hint: IsAccepted takes only zones at kOpen, so these opacities decide which
        // cut can be made. The first cut opens zone 0 and holds zone 1 back; the second swaps
        // them.
        GuideLines[first ? 0 : 1]->set_visible(true);
        HitZone[0]->set_opacity(first ? kOpen : kWaiting);
        HitZone[1]->set_opacity(first ? kWaiting : kOpen);
        if (i <= kCuts) glide(ChainsawThumb, ZonePos(i));
        break;
    }
    case hint::kMarker:
        rings_on_windows();
        glide(MarkerThumb, ZonePos(1));
        break;
    case hint::kCutter:
        rings_on_windows();
        glide(CutterThumb, ZonePos(1));
        break;
    case hint::kGlue:
        glide(GlueThumb, ZonePos(1));
        break;
    case hint::kPlanks:
        // Always points from one fixed thumb, although TryPick accepts any plank.
        glide(PlankThumbs[kPlankHintThumb - 1], kPlankHintTarget);
        break;
    case hint::kGlue2:
        rings_on_windows();
        glide(Glue2Thumb, ZonePos(1));
        break;
    case hint::kFirstWindow:
    case hint::kFirstWindow + 1:
    case hint::kFirstWindow + 2:
        // With all windows placed, i is kWindows + 1 and names no piece, so nothing is shown.
        if (i > kWindows) break;
        ring_at_zone(1, i);
        glide(Piece(WindowThumbs, i), ZonePos(i));
        break;
    case hint::kDrill:
        ring_at_zone(1, 1);
        ring_at_zone(2, 2);
        glide(DrillThumb, ZonePos(1));
        break;
    case hint::kFirstStick:
    case hint::kFirstStick + 1:
    case hint::kFirstStick + 2:
    case hint::kFirstStick + 3:
    case hint::kFirstStick + 4:
        // Must come before the outline lookup: with ItemCount at kSticks, i - 1 would be one past
        // the last stick.
        if (i > kSticks) break;
        glide(Piece(StickThumbs, i), StickOutlines[i - 1]->position());
        break;
    case hint::kMower:
        // A tap instead of a glide, because the mower is not dragged: TryPick starts the mowing as
        // soon as it is touched.
        HandTapEffect(kMowerTapPoint, kNoDelay, kFullScale, kHintForever, kNoRotation);
        break;
    case hint::kFirstStone:
    case hint::kFirstStone + 1:
    case hint::kFirstStone + 2:
        if (i > kStones) break;
        glide(Piece(StoneThumbs, i), StoneOutlines[i - 1]->position());
        break;
    default:
        break;  // only hides and parks the hand
    }
}
