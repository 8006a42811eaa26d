// Level 6 touch handling: touch began picks up the step's tool or piece (or taps a leaf
// away), touch moved hands every move to the step function, touch ended sends a tool that
// was not accepted back home. All three restart the bear's idle timer.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/hand_hint.h"
#include "levels/common/timing.h"
#include "levels/common/tool_tray.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

// Sets the one finger position that the whole level uses: the handlers call it first, because
// picks, drags and strokes all read TouchPos and not the touch.
void MashroomHouse::SetTouchPos(eng::Touch& touch) { TouchPos = convert_to_node_space(touch.location()); }

bool MashroomHouse::onTouchBegan(eng::Touch& touch, eng::Event&) {
    SetTouchPos(touch);
    // A stroke starts at the finger, so the first painted segment does not run from the end of the
    // previous drag.
    StrokePos = TouchPos;
    if (IdleTimerOn == 1) TouchBeganIdle();
    // The result is not used: the touch is accepted whether or not something was picked.
    TryPick();
    return true;
}

void MashroomHouse::TouchBeganIdle() {
    // The timer is dropped on each touch, but it is set again here only if a touch has ended since
    // the last time, which is what IdleFired records.
    unschedule(kIdleTimer);
    if (!IdleFired) return;
    IdleFired = false;
    // The bear counts as out if it is walking and either has actions running or stands to the
    // right of its home. The random timer is then left alone; the idle timer is set again in both
    // cases.
    const bool out_walking = IsWalking() && (Bear->has_running_actions() || Bear->x() > kBearHome.x);
    if (!out_walking) ScheduleRandom(kRandomFirst);
    ScheduleIdle();
}

void MashroomHouse::onTouchMoved(eng::Touch& touch, eng::Event&) {
    SetTouchPos(touch);
    // The order matters: the old end of the stroke becomes its start before the new point replaces
    // it. A touch that begins at A and moves to B and C gives the segments A to B and B to C.
    PrevTouchPos = StrokePos;
    StrokePos = TouchPos;
    if (IdleTimerOn == 1) unschedule(kIdleTimer);
    // The state is read anew on each move, so once a step function has accepted a contact and set
    // busy, the rest of the drag falls through to the default.
    switch (StepState) {
    case step::kTrowelInHand: ToolAction1(); break;
    case step::kSprayInHand: ToolAction2(); break;
    case step::kStoneInHand: ToolAction3(); break;
    case step::kMarkerInHand: ToolAction4(); break;
    case step::kKnifeInHand: ToolAction5(); break;
    case step::kHouseInHand: ToolAction6(); break;
    case step::kDrillInHand: ToolAction7(); break;
    case step::kRoofInHand: ToolAction8(); break;
    case step::kStepInHand: ToolAction9(); break;
    case step::kPaint1InHand: ToolAction15(); break;
    case step::kPaint2InHand: ToolAction16(); break;
    case step::kPaint3InHand: ToolAction17(); break;
    case step::kChimneyInHand: ToolAction10(); break;
    case step::kBigInHand: ToolAction11(); break;
    case step::kDigInHand: ToolAction12(); break;
    case step::kPlantInHand: ToolAction13(); break;
    case step::kVineInHand: ToolAction14(); break;
    default: break;  // nothing in hand
    }
}

void MashroomHouse::onTouchEnded(eng::Touch& touch, eng::Event&) {
    SetTouchPos(touch);
    if (IdleTimerOn == 1) {
        IdleFired = true;
        ScheduleIdle();
    }
    // Picks have even values and the matching in-hand state is one higher, so odd means something
    // is held. The value after kLeafTap is left out because leaves are tapped and not carried. New
    // steps must keep this numbering, as PickUp's callers and ReturnTool add and subtract 1 too.
    const bool in_hand = StepState % 2 == 1 && StepState != step::kLeafTap + 1 && StepState <= step::kVineInHand;
    if (in_hand) ReturnTool();
}

// ---- the pick ----

void MashroomHouse::StartPulse(Sprite* shadow, uint8_t first, uint8_t second) {
    // The order of the two levels sets whether the shadow first brightens or first dims. The pulse
    // has no end of its own, so each pick that starts one needs a stop on both the accept and the
    // return path.
    shadow->run_action(act::repeat_forever(act::seq(act::fade_to(kShadowPulse, first), act::fade_to(kShadowPulse, second))));
}

void MashroomHouse::StopPulse(Sprite* shadow) {
    // ReturnTool passes rows looked up by SelectedPiece, which may give null.
    if (!shadow) return;
    shadow->stop_all_actions();
    // The shadow is made transparent, not hidden or moved, so its box and position still serve as
    // the target.
    shadow->set_opacity(0);
}

void MashroomHouse::PickUp(int in_hand, Sprite* home, Sprite* in_use, std::function<void()> extra) {
    // Everything a pick shares happens here. The state changes first, then `extra` does the step's
    // own part while the thumb is still showing, and last the thumb is swapped for the tool.
    StepState = in_hand;
    eng::audio::play(kPickSound);
    kit::StopHandHint(HandPointer);
    HandPointer->set_visible(false);
    if (extra) extra();
    // Home is read before the tool moves to the finger. For the brush, home and tool are the same
    // sprite, so reading it afterwards would store the finger's place as home.
    HomePos = home->position();
    if (in_use != home) {
        home->set_visible(false);
        in_use->set_visible(true);
    }
    in_use->set_position(TouchPos);
}

bool MashroomHouse::TryPick() {
    auto hits = [this](const Sprite* s) { return s && s->bounding_box().contains(TouchPos); };
    // The first visible piece of the row under the finger, from 1; 0 for none.
    auto piece_hit = [&](const auto& row, int count) {
        // Thumbs already used are hidden or parked, so they drop out of the search. Where two
        // thumbs overlap, the lower number wins.
        for (int k = 1; k <= count; ++k)
            if (Item(row, k) && Item(row, k)->is_visible() && hits(Item(row, k))) return k;
        return 0;
    };
    switch (StepState) {
    case step::kTrowelPick:
    case step::kDigPick:
        if (!hits(TrowelThumb)) return false;
        // One case serves both trowel steps, since adding 1 leads to the right in-hand state. The
        // turn is reset because a dig leaves the trowel at its lifted angle.
        PickUp(StepState + 1, TrowelThumb, TrowelUse, [this] {
            TrowelUse->set_flipped_x(false);
            TrowelUse->set_rotation(0);
        });
        return true;
    case step::kLeafTap: return TapLeaf();
    case step::kSprayPick:
        if (!hits(SprayThumb)) return false;
        PickUp(step::kSprayInHand, SprayThumb, SprayUse, [this] { PbarCall(); });
        return true;
    case step::kStonePick: {
        const int k = piece_hit(Stone, kStones);
        if (k == 0) return false;
        SelectedPiece = k;
        // The stone's marker is hidden only while it is carried; a missed drop shows it again in
        // ReturnTool.
        PickUp(step::kStoneInHand, Stone[k], CarriedStone[k], [this, k] { TargetMarker[k]->set_visible(false); });
        return true;
    }
    case step::kMarkerPick:
        if (!hits(MarkerThumb)) return false;
        PickUp(step::kMarkerInHand, MarkerThumb, MarkerUse, [this] {
            // Openings are drawn in order, so the next guide is the count plus one: with none
            // drawn yet, guide 1 shows.
            if (Sprite* guide = Item(MarkerGuide, ItemCount + 1)) guide->set_visible(true);
        });
        return true;
    case step::kKnifePick:
        if (!hits(KnifeThumb)) return false;
        // The pick stops the wiggle of its last cut wherever it was: upright again, or the
        // knife is dragged tilted and still.
        PickUp(step::kKnifeInHand, KnifeThumb, KnifeUse, [this] {
            KnifeUse->stop_all_actions();
            KnifeUse->set_rotation(0);
        });
        return true;
    case step::kHousePick: {
        const int k = piece_hit(HouseThumb, kOpenings);
        if (k == 0) return false;
        SelectedPiece = k;
        PickUp(step::kHouseInHand, HouseThumb[k], HousePiece[k], [this, k] {
            StartPulse(HouseShadow[k], 255, kShadowLow);
            // The cut outline fades while its piece is carried, and ReturnTool restores it if the
            // piece goes back.
            CutOutline[k]->set_opacity(kCutOutlineFaded);
        });
        return true;
    }
    case step::kDrillPick:
        if (!hits(DrillThumb)) return false;
        PickUp(step::kDrillInHand, DrillThumb, DrillUse);
        return true;
    case step::kRoofPick:
        if (!hits(RoofThumb)) return false;
        PickUp(step::kRoofInHand, RoofThumb, RoofPiece, [this] { StartPulse(RoofShadow, kShadowLow, 255); });
        return true;
    case step::kStepPick: {
        const int k = piece_hit(StepThumb, kStepsLaid);
        if (k == 0) return false;
        SelectedPiece = k;
        PickUp(step::kStepInHand, StepThumb[k], StepPiece[k], [this, k] { StartPulse(StepShadow[k], 255, kShadowLow); });
        return true;
    }
    case step::kPaint1Pick:
    case step::kPaint2Pick:
    case step::kPaint3Pick:
        if (!hits(Brush)) return false;
        // The brush has no separate thumb, so it is passed as both and PickUp hides nothing.
        PickUp(StepState + 1, Brush, Brush);
        return true;
    case step::kChimneyPick:
        if (!hits(ChimneyThumb)) return false;
        PickUp(step::kChimneyInHand, ChimneyThumb, ChimneyPiece, [this] { StartPulse(ChimneyShadow, 255, kShadowLow); });
        return true;
    case step::kBigPick: {
        const int k = piece_hit(BigMushroomThumb, 2);
        if (k == 0) return false;
        SelectedPiece = k;
        PickUp(step::kBigInHand, BigMushroomThumb[k], BigMushroomPiece[k],
               [this, k] { StartPulse(BigMushroomShadow[k], 255, kShadowLow); });
        return true;
    }
    case step::kPlantPick: {
        const int k = piece_hit(PlantThumb, 2);
        if (k == 0) return false;
        SelectedPiece = k;
        PickUp(step::kPlantInHand, PlantThumb[k], PlantPiece[k]);
        return true;
    }
    case step::kVinePick:
        if (!hits(VineThumb)) return false;
        PickUp(step::kVineInHand, VineThumb, VinePiece, [this] { StartPulse(VineShadow, kShadowLow, 255); });
        return true;
    // Refusing here is what keeps a second pick out while an animation or a return is still
    // running.
    default: return false;  // opening, busy, a tool in hand, or a colour done
    }
}

// A falling leaf (opacity done) is no longer there to tap, even while it is still visible.
bool MashroomHouse::TapLeaf() {
    // The first leaf that is visible, still open and under the finger is taken; a tap that finds
    // none changes nothing.
    int e = 0;
    for (int k = 1; k <= kLeaves && e == 0; ++k)
        if (Leaf[k]->is_visible() && Leaf[k]->opacity() == kOpen && Leaf[k]->bounding_box().contains(TouchPos)) e = k;
    if (e == 0) return false;
    StepState = step::kBusy;
    ItemCount += 1;
    eng::audio::play(kPickSound);
    kit::StopHandHint(HandPointer);
    HandPointer->set_visible(false);
    // Leaves 1 to kRightLeaves belong to the right side and the rest to the left, so the numbering
    // decides which arrow goes.
    if (e <= kRightLeaves)
        RightLeafCount += 1;
    else
        LeftLeafCount += 1;
    auto park = [](Sprite* s) {
        s->set_visible(false);
        s->set_position(kParkingSpot);
    };
    // When the last leaf of a side is tapped its arrow is parked. If a side had 3 leaves, the
    // third tap gives 3 > 2. Clearing the counter keeps later taps on the other side from parking
    // the arrow again.
    if (RightLeafCount > kRightLeaves - 1) {
        RightLeafCount = 0;
        park(HintArrow[1]);
    }
    if (LeftLeafCount > kLeaves - kRightLeaves - 1) {
        LeftLeafCount = 0;
        park(HintArrow[2]);
    }
    Sprite* leaf = Leaf[e];
    leaf->run_action(act::repeat_forever(act::rotate_to(kLeafSpin, 720)));
    // The mark is set at once because the leaf stays visible until its fall ends; without it a
    // falling leaf could be tapped and counted twice.
    leaf->set_opacity(kDone);
    leaf->run_action(act::seq(act::call([this, leaf] { ToolEnd(leaf->position()); }),
                              act::move_by(kLeafFallTime, kLeafFall), act::hide()));
    // The wait for the next tap runs on the background and not on the leaf, so it does not depend
    // on how long the fall takes.
    FrontBackground->run_action(act::seq(act::delay(kLeafNextTap), act::call([this] {
                                             if (ItemCount > kLeaves - 1) {
                                                 ToolComplateAnimation();
                                                 ToolOut(2);
                                             } else {
                                                 StepState = step::kLeafTap;
                                             }
                                         })));
    return true;
}

// ---- the tool return ----

void MashroomHouse::ReturnHint(Glide glide, double delay) { OneWayMove(glide.from, glide.to, 0, static_cast<float>(delay), 1, -1); }

// The tool goes home in 0.3 s and hides; the thumb shows 0.3 s later and the pick value
// returns (with a settle for house pieces and steps); at_show runs when the thumb shows.
void MashroomHouse::SendHome(Sprite* tool, Sprite* thumb, int pick, double settle, std::function<void()> at_show, bool spin) {
    // ReturnTool has already set busy, so with no sprite to animate the pick value must come back
    // here, or the step would accept no more touches.
    if (!tool || !thumb) {
        StepState = pick;
        return;
    }
    kit::ToolReturn ret;
    ret.home = HomePos;
    ret.move_seconds = kReturnTime;
    ret.ease = {eng::EaseKind::Linear};
    ret.sound.clear();  // the release already played it
    ret.thumb_delay = kReturnTime;
    ret.unlock_delay = kReturnTime;
    if (spin) tool->run_action(act::rotate_to(kReturnTime, kReturnSpin));
    // StepState stays busy until this callback, so the tool cannot be picked while it travels.
    // at_show runs before any settle time, which delays only the state.
    kit::return_tool(tool, thumb, thumb, ret, [this, thumb, pick, settle, at_show = std::move(at_show)] {
        if (at_show) at_show();
        if (settle > 0)
            kit::after(thumb, settle, [this, pick] { StepState = pick; });
        else
            StepState = pick;
    });
}

void MashroomHouse::ReturnTool() {
    // The pick value is worked out before busy overwrites the state; it is one below the in-hand
    // value and is what the return restores.
    const int pick = StepState - 1;
    const int s = SelectedPiece;
    StepState = step::kBusy;
    eng::audio::stop(LoopSoundId);
    eng::audio::play(kToolComeSound);
    switch (pick) {
    case step::kTrowelPick:
    case step::kDigPick: {
        const bool first = pick == step::kTrowelPick;
        SendHome(TrowelUse, TrowelThumb, pick, 0, nullptr);
        // The hint is given only while its item is still undug: item 1 for the mushrooms, item 2
        // for the planting holes.
        if (Item(TargetMarker, first ? 1 : 2)->is_visible()) ReturnHint(first ? kTrowelReturnHint : kDigReturnHint, kReturnHintDelay);
        break;
    }
    case step::kSprayPick:
        SprayParticle->set_visible(false);
        SendHome(SprayUse, SprayThumb, pick, 0, nullptr);
        ReturnHint(kSprayReturnHint, kReturnHintDelay);
        break;
    case step::kStonePick:
        SendHome(Item(CarriedStone, s), Item(Stone, s), pick, 0, [this, s] {
            if (Sprite* marker = Item(TargetMarker, s)) marker->set_visible(true);
        }, true);
        // The check guards the table index: stone 1 reads entry 0, and a selection out of range
        // gives no hint.
        if (s >= 1 && s <= kStones) ReturnHint({kStoneReturnFrom[static_cast<size_t>(s - 1)], kStoneReturnTo}, kReturnHintDelay);
        break;
    case step::kMarkerPick:
        // This is the guide TryPick showed, since ItemCount has not changed when nothing was
        // accepted.
        if (Sprite* guide = Item(MarkerGuide, ItemCount + 1)) guide->set_visible(false);
        SendHome(MarkerUse, MarkerThumb, pick, 0, nullptr);
        break;
    case step::kKnifePick: SendHome(KnifeUse, KnifeThumb, pick, 0, nullptr); break;
    case step::kHousePick:
        // The shadow goes on pulsing during the way back; the arrow, the outline and the shadow
        // change together when the thumb shows.
        SendHome(Item(HousePiece, s), Item(HouseThumb, s), pick, kPieceReturnSettle, [this, s] {
            if (Sprite* arrow = Item(HintArrow, s)) arrow->set_visible(true);
            if (Sprite* cut = Item(CutOutline, s)) cut->set_opacity(kOpen);
            StopPulse(Item(HouseShadow, s));
        });
        break;
    case step::kDrillPick: SendHome(DrillUse, DrillThumb, pick, 0, nullptr); break;
    case step::kRoofPick:
        StopPulse(RoofShadow);
        SendHome(RoofPiece, RoofThumb, pick, 0, nullptr);
        break;
    case step::kStepPick:
        // The pulse stops now, but the shadow keeps the opacity it had reached and is cleared only
        // when the thumb shows.
        if (Sprite* shadow = Item(StepShadow, s)) shadow->stop_all_actions();
        SendHome(Item(StepPiece, s), Item(StepThumb, s), pick, kPieceReturnSettle, [this, s] {
            if (Sprite* shadow = Item(StepShadow, s)) shadow->set_opacity(0);
        });
        break;
    case step::kPaint1Pick:
    case step::kPaint2Pick:
    case step::kPaint3Pick:
        // With no thumb to swap, the brush just moves back and the pick reopens. Check points
        // already counted stay counted, so the next pick carries on with the same colour.
        Brush->run_action(act::seq(act::move_to(kReturnTime, HomePos), act::call([this, pick] { StepState = pick; })));
        break;
    case step::kChimneyPick:
        StopPulse(ChimneyShadow);
        SendHome(ChimneyPiece, ChimneyThumb, pick, 0, nullptr);
        ReturnHint(kArrivalHint[16], kHintDelay);
        break;
    case step::kBigPick:
        StopPulse(Item(BigMushroomShadow, s));
        SendHome(Item(BigMushroomPiece, s), Item(BigMushroomThumb, s), pick, 0, nullptr, true);
        // The hints for the two mushrooms are entries 17 and 18, so s = 2 reads the entry with the
        // number ToolCome gets for the second one.
        if (s == 1 || s == 2) ReturnHint(kArrivalHint[static_cast<size_t>(16 + s)], kHintDelay);
        break;
    case step::kPlantPick:
        SendHome(Item(PlantPiece, s), Item(PlantThumb, s), pick, 0, nullptr);
        // A visible marker means that hole is still empty, so the hints follow the holes and not
        // the plant just dropped.
        if (TargetMarker[1]->is_visible()) ReturnHint(kArrivalHint[20], kHintDelay);
        if (TargetMarker[2]->is_visible()) ReturnHint(kArrivalHint[21], kHintDelay);
        break;
    case step::kVinePick:
        StopPulse(VineShadow);
        SendHome(VinePiece, VineThumb, pick, 0, nullptr);
        ReturnHint(kArrivalHint[22], kHintDelay);
        break;
    // A state with nothing to send home still has to leave busy, so the value is simply put back.
    default: StepState = pick; break;
    }
}
