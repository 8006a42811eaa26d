// Level 3 tool arrivals and the touch-moved dispatch, with the pieces every step's work
// shares: the probe test, acceptance, the item counter, and the two kinds of completion.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/hand_hint.h"
#include "levels/common/ring_hint.h"
#include "levels/common/tool_tray.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

void TreeTrunkHouse_View::ToolCome(int n, float) {
    kit::StopHandHint(HandPointer);
    eng::audio::play(kToolComeSound);
    for (Sprite* zone : HitZone) {
        zone->set_opacity(kOpen);
        zone->set_scale(kZoneScale);
    }

    const kit::TraySlide tray = Tray();
    auto slide_in = [&tray](Sprite* thumb) {
        if (thumb) thumb->run_action(kit::tray_slide_in(tray));
    };
    auto place_zones = [this](const auto& points) {
        for (size_t i = 0; i < points.size() && i < HitZone.size(); ++i) HitZone[i]->set_position(points[i]);
    };
    std::function<void()> closure_a;

    switch (n) {
    case arrival::kShears:
        ArmCharacterTimers();
        HitZone[0]->set_position(kShearsZone);
        slide_in(ShearsThumb);
        closure_a = [this] { OneWayHand(hint::kShears); };
        break;
    case arrival::kChainsaw:
        ItemCount = 0;
        place_zones(kChainsawZones);
        slide_in(ChainsawThumb);
        closure_a = [this] { OneWayHand(hint::kFirstCut); };
        break;
    case arrival::kMarker:
    case arrival::kCutter:
    case arrival::kGlue2:
        ItemCount = 0;
        place_zones(kWindowPositions);
        slide_in(n == arrival::kMarker ? MarkerThumb : n == arrival::kCutter ? CutterThumb : Glue2Thumb);
        closure_a = [this, n] {
            OneWayHand(n == arrival::kMarker ? hint::kMarker : n == arrival::kCutter ? hint::kCutter : hint::kGlue2);
        };
        break;
    case arrival::kGlue:
        HitZone[0]->set_position(kGlueZone);
        slide_in(GlueThumb);
        closure_a = [this] { OneWayHand(hint::kGlue); };
        break;
    case arrival::kPlanks:
        ItemCount = 0;
        place_zones(kRoofSlots);
        for (Sprite* plank : PlankThumbs) slide_in(plank);
        closure_a = [this] { OneWayHand(hint::kPlanks); };
        break;
    case arrival::kFirstWindow:
    case arrival::kFirstWindow + 1:
    case arrival::kFirstWindow + 2:
        if (n == arrival::kFirstWindow) {
            ItemCount = 0;
            place_zones(kWindowPositions);
        }
        slide_in(Piece(WindowThumbs, ItemCount + 1));
        closure_a = [this] {
            if (ItemCount < kWindows) OneWayHand(hint::kFirstWindow + ItemCount);  // else it names the drill's
        };
        break;
    case arrival::kDrill:
        ItemCount = 0;
        place_zones(kStickHolePositions);
        slide_in(DrillThumb);
        closure_a = [this] { OneWayHand(hint::kDrill); };
        break;
    case arrival::kFirstStick:
    case arrival::kFirstStick + 1:
    case arrival::kFirstStick + 2:
    case arrival::kFirstStick + 3:
    case arrival::kFirstStick + 4:
        if (n == arrival::kFirstStick) {
            ItemCount = 0;
            place_zones(kStickOutlinePositions);
        }
        slide_in(Piece(StickThumbs, ItemCount + 1));
        closure_a = [this] {
            if (ItemCount >= kSticks) return;  // no stick left: the number would name the mower's hint
            StickOutlines[ItemCount]->set_visible(true);
            OneWayHand(hint::kFirstStick + ItemCount);
        };
        break;
    case arrival::kMower:
        slide_in(GrassCutterThumb);
        closure_a = [this] { OneWayHand(hint::kMower); };
        break;
    case arrival::kFirstStone:
    case arrival::kFirstStone + 1:
    case arrival::kFirstStone + 2:
        if (n == arrival::kFirstStone) ItemCount = 0;
        slide_in(Piece(StoneThumbs, ItemCount + 1));
        closure_a = [this] {
            if (ItemCount >= kStones) return;
            StoneOutlines[ItemCount]->set_opacity(kOpen);
            OneWayHand(hint::kFirstStone + ItemCount);
        };
        break;
    default:
        return;  // no such arrival: no thumb, no hint, no unlock
    }

    Background->run_action(act::seq(act::delay(kArrivalHintDelay), act::call(std::move(closure_a)),
                                    act::delay(kArrivalUnlockDelay), act::call([this] { TouchLock = kUnlocked; })));
}

void TreeTrunkHouse_View::onTouchMoved(eng::Touch& touch, eng::Event&) {
    const Vec2 p = convert_to_node_space(touch.location());
    if (IdleTimerOn == 1) unschedule(kIdleTimer);
    switch (StepState) {
    case step::kShearsInHand: MoveShears(p); break;
    case step::kChainsawInHand: MoveChainsaw(p); break;
    case step::kMarkerInHand: MoveTracer(p, MarkerThumb, kMarkerProbeOffset, step::kMarkerTracing); break;
    case step::kCutterInHand: MoveTracer(p, CutterThumb, kCutterProbeOffset, step::kCutterCutting); break;
    case step::kGlueInHand: {
        GlueThumb->set_position(p);
        ProbeAt(p, {0, 0}, kGlueProbeScale);
        if (IsAccepted(HitZone[0])) GlueRoofEdge();
        break;
    }
    case step::kPlankInHand: MovePlank(p); break;
    case step::kGlue2InHand: MoveTracer(p, Glue2Thumb, kGlue2ProbeOffset, step::kGlue2Tracing); break;
    case step::kWindowInHand: MoveWindow(p); break;
    case step::kDrillInHand: MoveDrill(p); break;
    case step::kStickInHand: MoveStick(p); break;
    case step::kStoneInHand: MoveStone(p); break;
    default: break;  // no tool in hand (the mowing included)
    }
}

// ---- what every step's work shares ----

void TreeTrunkHouse_View::ProbeAt(Vec2 p, Vec2 offset, float scale) {
    DragProbe->set_position(p + offset);
    DragProbe->set_scale(scale);
    ProbeBox = DragProbe->bounding_box();
}

// The probe's box is the one of this move: a target accepted earlier in the same move sends
// the probe away, yet the later targets are still tested against where it was.
bool TreeTrunkHouse_View::IsAccepted(const Sprite* target) const {
    return target && target->opacity() == kOpen && ProbeBox.intersects(target->bounding_box());
}

void TreeTrunkHouse_View::Accept(Sprite* target, int working, int ring) {
    StepState = working;
    target->set_opacity(kDone);
    DragProbe->set_position(kProbeAway);
    if (ring > 0) ParkRing(ring);
    eng::audio::play(kAcceptSound);
}

// Counts one more item of a step with `total` items; refuses past the last one, so no
// piece array is ever read beyond its end.
bool TreeTrunkHouse_View::AdvanceItem(int total) {
    if (ItemCount >= total) return false;
    ++ItemCount;
    return true;
}

void TreeTrunkHouse_View::ParkRing(int ring) { kit::ParkRing(Piece(Round1, ring)); }

void TreeTrunkHouse_View::ParkRings(int count) {
    for (int ring = 1; ring <= count; ++ring) ParkRing(ring);
}

// Items remain: back to the pick value after `delay`, input 0.2 s later. When a later
// acceptance of the same move has finished the step meanwhile, the pick value is not
// brought back.
void TreeTrunkHouse_View::RestorePickLater(int working, int pick, float delay, std::function<void()> also) {
    Background->run_action(act::seq(act::delay(delay), act::call([this, working, pick, also = std::move(also)] {
                                        if (StepState != working) return;
                                        StepState = pick;
                                        if (also) also();
                                    })));
    UnlockLater(delay + kUnlockAfterRestore);
}

// The step's last item: the tool leaves after `delay`, the next tool comes 1 s later.
void TreeTrunkHouse_View::FinishTool(int exit, int state_now, int next_pick, float delay, int next_arrival,
                                     std::function<void()> also) {
    StepState = state_now;
    unschedule(kUnlockTimer);  // an earlier item's unlock must not open input for the leaving tool
    Background->run_action(act::seq(act::delay(delay), act::call([this, exit, next_pick] {
                                        ToolOut(exit, 0);
                                        TouchLock = kLockHeld;
                                        StepState = next_pick;
                                    }),
                                    act::delay(kNextToolDelay), act::call([this, next_arrival, also = std::move(also)] {
                                        ToolCome(next_arrival, 0);
                                        ToolComplateAnimation();
                                        if (also) also();
                                    })));
}

// A piece step with pieces left: the next piece comes 1 s after the landing, and can be
// picked 1 s after that.
void TreeTrunkHouse_View::NextPieceLater(int working, int pick, int first_arrival) {
    Background->run_action(act::seq(act::delay(kNextPieceDelay),
                                    act::call([this, first_arrival] { ToolCome(first_arrival + ItemCount, 0); }),
                                    act::delay(kPieceRestore), act::call([this, working, pick] {
                                        if (StepState == working) StepState = pick;
                                    })));
    UnlockLater(kPieceUnlock);
}

// A piece step's last piece: the pieces stay where they are (no exit); then() after 2.2 s.
void TreeTrunkHouse_View::FinishPieces(int next_state, std::function<void()> then) {
    StepState = next_state;
    unschedule(kUnlockTimer);
    Background->run_action(act::seq(act::delay(kPieceUnlock), act::call([this, next_state, then = std::move(then)] {
                                        TouchLock = kLockHeld;
                                        StepState = next_state;
                                        then();
                                    })));
}
