// The pumpkin house's tool arrival, the touch-moved entry and the item cycle that most
// steps share.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "app/globals.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "levels/common/ring_hint.h"
#include "levels/common/tool_tray.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

// Only logs, so the caller still has to cope with the bad index itself. Index 7 in a row of 7 logs
// "piece 7 is outside 0..6".
void PumpkinView::BadIndex(int index, size_t size) {
    eng::log::error("PumpkinView", "piece " + std::to_string(index) + " is outside 0.." + std::to_string(size - 1));
}

void PumpkinView::SlideIn(eng::Node* node) {
    kit::TraySlide tray;
    tray.offset = kTray;
    tray.seconds = kTraySlideTime;
    tray.sound.clear();  // ToolCome plays the arrival sound once for all that slides
    node->run_action(kit::tray_slide_in(tray));
}

// Extra places are dropped once the zones run out, and zones past `count` keep the position they
// had in the step before.
void PumpkinView::PlaceZones(const Vec2* places, size_t count) {
    for (size_t i = 0; i < count && i < HitZone.size(); ++i) HitZone[i]->set_position(places[i]);
}

// The wait is an action on Background, so it lasts only as long as that node keeps its actions;
// stopping them would drop `fn`.
void PumpkinView::AfterDelay(double seconds, std::function<void()> fn) {
    Background->run_action(act::seq(act::delay(seconds), act::call(std::move(fn))));
}

// Brings in the tools of one stage, then runs the hint and lifts the touch lock, in that order.
// ItemCount is reset only at the first stage of a run of pieces, because the later stages of that
// run use it to find their piece.
void PumpkinView::ToolCome(int stage, float) {
    StopHand();
    StopArrow(1, false);
    eng::audio::play(snd::ToolMoves);
    // Zone opacity doubles as the open/done flag that ProbeHits tests, so zones used up by the
    // last step must be re-opened before they can be hit again.
    for (Sprite* zone : HitZone) {
        zone->set_opacity(kOpen);
        zone->set_scale(kZoneScale);
    }

    std::function<void()> hint;  // started 1 s after the call
    switch (stage) {
        case 1:
            ItemCount = 0;
            PlaceZones(kWeedZones.data(), kWeedZones.size());
            SlideIn(ShearsThumb);
            hint = [this] { OneWayHand(1); };
            break;
        case 2:
            for (Sprite* part : BoxParts) SlideOut(part, kBoxSlide.x);
            SlideOut(BoxLid, kBoxSlide.x);
            hint = [this] { OneWayHand(2); };
            break;
        case 3:
            ItemCount = 0;
            PlaceZones(kInsectZones.data(), kInsectZones.size());
            SlideIn(PluckerThumb);
            hint = [this] { OneWayHand(3); };
            break;
        case 4:
            ItemCount = 0;
            PlaceZones(kCutZones.data(), kCutZones.size());
            SlideIn(KnifeThumb);
            hint = [this] { OneWayHand(4); };
            break;
        case 6:
            ItemCount = 0;
            PlaceZones(kOutlineZones.data(), kOutlineZones.size());
            // From this stage on the kitten gets its random moods and its idle reaction.
            StartCharacterTimers();
            SlideIn(MarkerThumb);
            hint = [this] { OneWayHand(6); };
            break;
        case 7:
            ItemCount = 0;
            PlaceZones(kOutlineZones.data(), kOutlineZones.size());
            SlideIn(Knife2Thumb);
            hint = [this] { OneWayHand(7); };
            break;
        case 8: case 9: case 10: case 11: case 12: case 13: case 14:
            if (stage == 8) {
                ItemCount = 0;
                PlaceZones(kWindowZones.data(), kWindowZones.size());
            }
            // The piece comes from ItemCount and not from the stage number, so the two must move
            // together: with ItemCount 2 the third thumb slides in and the hint is number 10.
            // ItemCount is read again when the hint fires, not now.
            if (Sprite* piece = Pick(WindowThumbs, ItemCount)) SlideIn(piece);
            hint = [this] { OneWayHand(ItemCount + 8); };
            break;
        case 15:
            SlideIn(DoorKnifeThumb);
            hint = [this] { OneWayHand(15); };
            break;
        case 16:
            ItemCount = 0;
            PlaceZones(kDigZones.data(), kDigZones.size());
            SlideIn(PickaxeThumb);
            hint = [this] { OneWayHand(16); };
            break;
        case 17: case 18: case 19:
            if (stage == 17) {
                ItemCount = 0;
                PlaceZones(kStickZones.data(), kStickZones.size());
            }
            if (Sprite* stick = Pick(StickThumbs, ItemCount)) SlideIn(stick);
            hint = [this] { OneWayHand(ItemCount + 17); };
            break;
        case 20: case 21: case 22: {
            ItemCount = 0;
            // Stage 21 gives g = 1, the second bucket and the second brush. The paint zones are
            // not placed here; the hint moves them.
            const size_t g = size_t(stage - 20);
            SlideIn(Buckets[g]);
            SlideIn(BrushThumbs[g]);
            hint = [this, stage] { OneWayHand(stage); };
            break;
        }
        case 23: case 24: case 25:
            if (stage == 23) ItemCount = 0;
            if (Sprite* stone = Pick(StoneThumbs, ItemCount)) SlideIn(stone);
            hint = [this] {
                // The shadow opens together with the hint, not when the stone arrives.
                if (Sprite* shadow = Pick(StoneShadows, ItemCount)) shadow->set_opacity(kOpen);
                OneWayHand(ItemCount + 23);
            };
            break;
        default:
            return;  // no such stage: only the hand stops and the zones re-open
    }
    // TouchLock is released only after the hint has started, so whatever the hint sets up is in
    // place before touches count again.
    Background->run_action(act::seq(act::delay(kHintAfterArrival), act::call(std::move(hint)),
                                    act::delay(kUnlockAfterHint), act::call([this] { TouchLock = 0; })));
}

void PumpkinView::onTouchMoved(eng::Touch& touch, eng::Event&) {
    const Vec2 point = TouchPoint(touch);
    // The previous point is kept before it is overwritten, so both ends of the latest finger
    // movement are known to the work functions.
    TouchBefore = TouchNow;
    TouchNow = point;
    if (TouchesKeepTimers()) CancelIdleTimer();
    switch (StepState) {
        case st::ShearsInHand: WeedsWork(point); break;
        case st::PluckerInHand: InsectsWork(point); break;
        case st::KnifeInHand: PumpkinCutWork(point); break;
        case st::MarkerInHand: MarkerWork(point); break;
        case st::Knife2InHand: Knife2Work(point); break;
        case st::WindowInHand: WindowWork(point); break;
        case st::DoorKnifeInHand: DoorHoleWork(point); break;
        case st::PickaxeInHand: DigWork(point); break;
        case st::StickInHand: StickWork(point); break;
        // The three brushes share one work function and differ only in the paint group, counted
        // from 0.
        case st::Brush1InHand: PaintWork(0, point); break;
        case st::Brush2InHand: PaintWork(1, point); break;
        case st::Brush3InHand: PaintWork(2, point); break;
        case st::StoneInHand: StoneWork(point); break;
        default: break;
    }
}

void PumpkinView::MoveProbe(Vec2 point, Vec2 offset, float scale) {
    DragProbe->set_position(point + offset);
    DragProbe->set_scale(scale);
}

// A target counts only while its opacity equals `open_opacity` exactly, so one marked done can't
// be hit twice. The test compares bounding boxes, so near misses at the corners of a shape still
// hit.
bool PumpkinView::ProbeHits(const eng::Node* target, uint8_t open_opacity) const {
    return target->opacity() == open_opacity && DragProbe->bounding_box().intersects(target->bounding_box());
}

// Rings are numbered from 1 while the row starts at 0, so ring 1 is Round1[0]. A number without a
// ring does nothing.
void PumpkinView::ParkRing(int ring) {
    if (Sprite* r = Pick(Round1, ring - 1)) kit::ParkRing(r);
}

// Moves the tool with the finger and handles at most one target per call: the first open one in
// list order wins, even if the probe overlaps several. `cycle.step` must be set, since it is read
// before the tool is checked.
void PumpkinView::RunItemCycle(const ItemCycle& cycle, Vec2 point) {
    const ItemStepTuning& step = *cycle.step;
    if (!cycle.tool) return;
    cycle.tool->set_position(point);
    MoveProbe(point, step.probe_offset, step.probe_scale);

    const ItemTarget* hit = nullptr;
    for (size_t i = 0; i < cycle.count && !hit; ++i)
        if (cycle.targets[i].node && ProbeHits(cycle.targets[i].node, kOpen)) hit = &cycle.targets[i];
    if (!hit) return;

    // State and opacity change before any work is done, so a further move can't score the same
    // target again.
    StepState = step.busy;
    hit->node->set_opacity(kDone);
    // Taken off the target so that the probe doesn't stay lying over a neighbour.
    DragProbe->set_position(kProbeAway);
    ParkRing(hit->number);
    eng::audio::play(snd::Hit);

    // The cap is tested before counting: with a cap of 4, a hit at count 4 still goes through and
    // makes 5, while a hit at 5 stops here.
    if (ItemCount > step.cap) return;
    // Counted before the work runs, so `work` and the next arrival see the new number. After the
    // first piece ItemCount is 1, which picks the second thumb.
    ItemCount += 1;
    cycle.work(*hit);
    ToolCompleteParticle(cycle.burst_place ? *cycle.burst_place : hit->node->position(), step.burst_scale,
                         float(step.burst_delay), kBurstFile);

    if (ItemCount < step.total) {
        if (step.next_stage_base != 0) {
            const int next = ItemCount + step.next_stage_base;
            AfterDelay(kNextPieceAt, [this, next] { ToolCome(next); });
        }
        // Copied out because the callback runs later, when `cycle` may be gone.
        const int pick = step.pick;
        AfterDelay(step.again_at, [this, pick] { StepState = pick; });
        schedule_once("touch_manage", [this](float dt) { touch_manage(dt); }, float(step.unlock_at));
    } else if (ItemCount == step.total && cycle.guard && cycle.guard->opacity() == kOpen) {
        for (int ring = 1; ring <= cycle.rings; ++ring) ParkRing(ring);
        // Closing the guard makes the ending run once only; a later call at the same count finds
        // it done and skips `last`.
        cycle.guard->set_opacity(kDone);
        StepState = step.done;
        cycle.last();
    }
}

// The usual ending of a step: at `at` the tool leaves (tool exit out_no, none for 0) and the
// done value is held under the lock; `then` runs 1 s after the exit, or at once without one.
void PumpkinView::FinishStep(double at, int out_no, int done, std::function<void()> then) {
    Background->run_action(act::seq(act::delay(at), act::call([this, out_no, done, then] {
        if (out_no != 0) ToolOut(out_no);
        TouchLock = 1;
        // Set after ToolOut, so the done value stands whatever state the exit leaves.
        StepState = done;
        if (out_no == 0) then();
    }), act::delay(out_no != 0 ? kNextToolAfterExit : 0), act::call([then, out_no] {
        // The two opposite tests on out_no make `then` run exactly once: with 0 it has already run
        // in the first call, otherwise it runs here after kNextToolAfterExit.
        if (out_no != 0) then();
    })));
}
