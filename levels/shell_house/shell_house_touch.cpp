// Level 5 touch handling: touch began picks up the current step's tool or piece, touch
// moved runs the step's work, touch ended sends a tool released too early back home.
#include <algorithm>

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/tool_tray.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

// Turns touches into the level's steps, with StepState as the switch throughout. Touch began lets
// TryPick take the current step's tool if TouchLock is open; Picked then sets the in-hand state,
// closes the lock and saves HomePos. Touch moved passes each move to the step's own method. Touch
// ended calls Release, which brings a sprite still in hand back to HomePos, restores the pick
// state and shows a hint. The lock opens again when that glide is over.
bool Shell_House::onTouchBegan(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    PrevTouchPos = TouchPos;
    TouchBeganIdle();
    if (TouchLock != kUnlocked) return true;
    TryPick();
    return true;
}

// A candidate still sliding in or gliding home is not yet at rest: picking it would let its
// running move pull it out of the finger (and save a home on the way).
bool Shell_House::CanPick(const Sprite* s) const {
    // The test uses the box alone, so a hidden sprite can be picked too.
    return s != nullptr && s->bounding_box().contains(TouchPos) && !s->has_running_actions();
}

// The common part of every pick-up. It has to run while the candidate is still at rest, because
// its position becomes HomePos, the place to which Release and the traced tools return. Piece 0
// stands for a single tool and leaves SelectedPiece as it was.
void Shell_House::Picked(Sprite* candidate, int in_hand, int piece) {
    Hand_Stop();
    StepState = in_hand;
    TouchLock = kLocked;
    if (piece > 0) SelectedPiece = piece;
    HomePos = candidate->position();
}

// Takes at most one sprite per touch and returns whether it did. Where pieces overlap under the
// finger, the lowest number wins, since the loops return at the first match.
bool Shell_House::TryPick() {
    // For tools with two sprites: the thumb is what the finger must hit and what gives HomePos,
    // while the in-use sprite is shown and dragged. A failed pick changes nothing.
    const auto take_tool = [this](Sprite* thumb, Sprite* use, int in_hand, bool meter) {
        if (!CanPick(thumb)) return false;
        Picked(thumb, in_hand, 0);
        if (meter) ProgreebarComeGo(1, 0);
        thumb->set_visible(false);
        if (use) use->set_visible(true);
        return true;
    };
    switch (StepState) {
        case step::kGarbagePick:
            for (int k = 1; k <= kGarbage; ++k) {
                Sprite* g = Garbage[k - 1];
                // Binned litter has opacity 254 instead of 255, a difference the eye misses but
                // this test does not.
                if (!CanPick(g) || g->opacity() != kOpen) continue;
                Picked(g, step::kGarbageInHand, k);
                g->set_global_order(kGarbageHeldZ);
                // The indication pauses while litter is held; Release starts it again after a
                // miss.
                unschedule(kIndicateTimer);
                return true;
            }
            return false;
        case step::kBlowerPick: return take_tool(BlowerThumb, BlowerUse, step::kBlowerInHand, true);
        case step::kSprayPick: return take_tool(SprayThumb, SprayUse, step::kSprayInHand, true);
        case step::kTowelPick: return take_tool(TowelThumb, TowelUse, step::kTowelInHand, true);
        case step::kMarkerPick:
            if (!take_tool(MarkerThumb, MarkerUse, step::kMarkerInHand, false)) return false;
            // Both lines are switched on at each pick-up. One that is already marked has opacity 0
            // and so does not reappear.
            for (Sprite* line : MarkerLine) line->set_visible(true);
            return true;
        case step::kCutterPick: return take_tool(CutterThumb, CutterUse, step::kCutterInHand, false);
        case step::kDoorStepPick:
            if (!CanPick(StepThumb)) return false;
            Picked(StepThumb, step::kDoorStepInHand, 0);
            StepShadow->set_visible(true);
            return true;
        case step::kGluePick: return take_tool(GlueThumb, GlueUse, step::kGlueInHand, false);
        case step::kPartPick:
            for (int k = 1; k <= kParts; ++k) {
                if (!CanPick(PartThumb[k - 1]) || PartThumb[k - 1]->tag() != kTagOpen) continue;
                Picked(PartThumb[k - 1], step::kPartInHand, k);
                return true;
            }
            return false;
        case step::kBrushPick:
            for (int k = 1; k <= kColours; ++k) {
                Sprite* brush = PaintBrush[k - 1];
                if (!CanPick(brush)) continue;
                Picked(brush, step::kBrushInHand, k);
                ProgreebarComeGo(1, 0);
                brush->set_global_order(1);
                // The border of the brush's first unfinished region shows where to paint.
                if (k == kColours) {
                    ColourBorder[kRegions - 1]->set_visible(true);
                } else {
                    // Brushes 1 to 3 own two regions each: brush 2 gives indexes 2 and 3, which
                    // are regions 3 and 4. The last brush has region 7 alone and is handled above.
                    Sprite* first = ColourBorder[2 * k - 2];
                    Sprite* second = ColourBorder[2 * k - 1];
                    // FinishRegion sets a finished border to 254, so the second border gets its
                    // turn once the first is done.
                    if (first->opacity() == kOpen) first->set_visible(true);
                    else if (second->opacity() == kOpen) second->set_visible(true);
                }
                return true;
            }
            return false;
        case step::kStonePick:
            for (int k = 1; k <= kStones; ++k) {
                if (!CanPick(Stone[k - 1]) || Stone[k - 1]->tag() != kTagOpen) continue;
                Picked(Stone[k - 1], step::kStoneInHand, k);
                // The shadow appears with the pick-up and is hidden again by Release if the stone
                // is dropped too early.
                StoneShadow[k - 1]->set_visible(true);
                // Lifts the held stone in the global drawing order; both landing and release put
                // it back to 0.
                Stone[k - 1]->set_global_order(kStoneHeldZ);
                return true;
            }
            return false;
        case step::kLeafPick:
            for (int k = 1; k <= kLeaves; ++k) {
                if (!CanPick(LeafThumb[k - 1]) || LeafThumb[k - 1]->tag() != kTagOpen) continue;
                Picked(LeafThumb[k - 1], step::kLeafInHand, k);
                LeafShadow[k - 1]->set_visible(true);
                return true;
            }
            return false;
        case step::kPathPick:
            for (int k = 1; k <= kPathStones; ++k) {
                if (!CanPick(PathStone[k - 1]) || PathStone[k - 1]->tag() != kTagOpen) continue;
                Picked(PathStone[k - 1], step::kPathInHand, k);
                PathStoneShadow[k - 1]->set_visible(true);
                PathStone[k - 1]->set_global_order(kStoneHeldZ);
                return true;
            }
            return false;
        case step::kChimneyPick:
            if (!CanPick(ChimneyThumb)) return false;
            Picked(ChimneyThumb, step::kChimneyInHand, 0);
            ChimneyShadow->set_visible(true);
            return true;
        // In-hand, returning and finished states have nothing to pick.
        default:
            return false;
    }
}

void Shell_House::onTouchMoved(eng::Touch& touch, eng::Event&) {
    // Keep this order: the brush draws its stroke from PrevTouchPos to TouchPos, so the old place
    // must be saved before it is overwritten.
    PrevTouchPos = TouchPos;
    TouchPos = convert_to_node_space(touch.location());
    if (IdleTimerOn == 1) unschedule(kIdleTimer);
    // StepState is read afresh on each move. A method that completes its step changes it, and the
    // rest of the drag then falls through to the default.
    switch (StepState) {
        case step::kGarbageInHand: MoveGarbage(); break;
        case step::kBlowerInHand: MoveRubTool(BlowerUse, StepState); break;
        case step::kSprayInHand: MoveRubTool(SprayUse, StepState); break;
        case step::kTowelInHand: MoveRubTool(TowelUse, StepState); break;
        case step::kMarkerInHand: MoveTracer(MarkerUse, StepState); break;
        case step::kCutterInHand: MoveTracer(CutterUse, StepState); break;
        case step::kDoorStepInHand: MoveDoorStep(); break;
        case step::kGlueInHand: MoveTracer(GlueUse, StepState); break;
        case step::kPartInHand: MovePart(); break;
        case step::kBrushInHand: MoveBrush(); break;
        // The three kinds of decor share one method, which looks at StepState again to choose its
        // arrays.
        case step::kStoneInHand:
        case step::kLeafInHand:
        case step::kPathInHand: MoveDecor(); break;
        case step::kChimneyInHand: MoveChimney(); break;
        default: break;
    }
}

void Shell_House::onTouchEnded(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    TouchEndedIdle();
    Release();
}

// The first open target of a list, by index (null when all are done).
template <class A, class Open>
static eng::Sprite* FirstOpen(const A& targets, Open open) {
    for (eng::Sprite* t : targets)
        if (open(t)) return t;
    return nullptr;
}

// Acts on in-hand states alone. A piece that has landed, or a tool that has started its trace, has
// already changed StepState, so the default case leaves its animation undisturbed.
void Shell_House::Release() {
    const int k = SelectedPiece;
    // The pick state returns at once, but TouchLock opens only when the glide home ends, so the
    // tool cannot be caught on its way.
    const auto back = [this](Sprite* use, Sprite* thumb, int pick) {
        tool_touch_end_method(use, thumb, 0, 2);
        StepState = pick;
    };
    switch (StepState) {
        case step::kGarbageInHand:
            // A piece that is dragged itself is passed as both sprites, here and in the cases
            // below.
            back(Nth(Garbage, k), Nth(Garbage, k), step::kGarbagePick);
            StartIndicate(kIndicateAfterMiss);
            break;
        case step::kBlowerInHand: {
            eng::audio::stop(LoopSoundId);
            Background->stop_all_actions();
            DryerFx->set_visible(false);  // the air stops with the blower
            back(BlowerUse, BlowerThumb, step::kBlowerPick);
            // Sand fades by 1 per move and is done at 10, so a heap at 11 still gets the hint and
            // one at 10 does not.
            if (Sprite* heap = FirstOpen(Sand, [](Sprite* s) { return s->opacity() > kSandRub.done_at; }))
                HintFromHome(kHintFromToolHome, heap->position() + kHintToSand, kReleaseHintDelay);
            break;
        }
        case step::kSprayInHand: {
            SprayFx->set_visible(false);  // the water stops with the spray
            back(SprayUse, SprayThumb, step::kSprayPick);
            // The spray raises the water's opacity towards 250, so a spot below that is still to
            // be wetted. The towel works on the same sprites in the other direction and tests for
            // more than 10.
            if (Sprite* spot = FirstOpen(Water, [](Sprite* s) { return s->opacity() < kWetRub.done_at; }))
                HintFromHome(kHintFromToolHome, spot->position() + kHintToMud, kReleaseHintDelay);
            break;
        }
        case step::kTowelInHand: {
            back(TowelUse, TowelThumb, step::kTowelPick);
            if (Sprite* spot = FirstOpen(Water, [](Sprite* s) { return s->opacity() > kWipeRub.done_at; }))
                HintFromHome(kHintFromToolHome, spot->position() + kHintToMud, kReleaseHintDelay);
            break;
        }
        case step::kMarkerInHand:
        case step::kCutterInHand: {
            // Must be read before back() runs, since that overwrites StepState and the lines below
            // still need to know which tool it was.
            const bool marker = StepState == step::kMarkerInHand;
            back(marker ? MarkerUse : CutterUse, marker ? MarkerThumb : CutterThumb,
                 marker ? step::kMarkerPick : step::kCutterPick);
            // The next outline for the marker is one still untouched; for the cutter it is one
            // marked but not cut.
            const int open = marker ? kOutlineOpen : kOutlineMarked;
            for (int n = 1; n <= kOutlines; ++n) {
                if (MarkOutline[n - 1]->tag() != open) continue;
                HintFromHome(kHintFromHome, MarkerLine[n - 1]->position() + kHintToOutline, kReleaseHintDelay);
                break;
            }
            break;
        }
        case step::kDoorStepInHand:
            back(StepThumb, StepThumb, step::kDoorStepPick);
            HintFromHome(kHintFromHome, StepShadow->position() + kHintToDoorStep, kReleaseHintDelay);
            break;
        case step::kGlueInHand:
            back(GlueUse, GlueThumb, step::kGluePick);
            for (int n = 1; n <= kOutlines; ++n) {
                if (GlueArea[n - 1]->tag() != kGlueOpen) continue;
                HintFromHome(kHintFromHome, MarkerLine[n - 1]->position() + kHintToOutline, kReleaseHintDelay);
                break;
            }
            break;
        case step::kPartInHand:
            back(Nth(PartThumb, k), Nth(PartThumb, k), step::kPartPick);
            // ItemCount is the number of parts already fitted, so 0 points at the first place and
            // 1 at the second.
            HintFromHome(kHintFromHome, PartSet[ItemCount == 1 ? 1 : 0]->position(), kPartReleaseHintDelay);
            break;
        case step::kBrushInHand:
            back(Nth(PaintBrush, k), Nth(PaintBrush, k), step::kBrushPick);
            if (Sprite* region = Nth(ColourRegion, RegionNo))
                HintFromHome(kHintFromHome, region->position(), kReleaseHintDelay);
            break;
        case step::kStoneInHand:
            if (Sprite* stone = Nth(Stone, k)) {
                stone->set_global_order(0);
                // Hiding the shadow does not affect its position, which the hint below still uses.
                StoneShadow[k - 1]->set_visible(false);
                back(stone, stone, step::kStonePick);
                HintFromHome(kHintFromHome, StoneShadow[k - 1]->position() + kHintToShadow, kReleaseHintDelay);
            }
            break;
        case step::kLeafInHand:
            if (Sprite* leaf = Nth(LeafThumb, k)) {
                LeafShadow[k - 1]->set_visible(false);
                back(leaf, leaf, step::kLeafPick);
                // With bunch 1 placed, the loop passes over it and the hint points at the shadow
                // of bunch 2.
                for (int n = 1; n <= kLeaves; ++n) {
                    if (LeafThumb[n - 1]->tag() != kTagOpen) continue;
                    HintFromHome(kHintFromHome, LeafShadow[n - 1]->position() + kHintToShadow, kReleaseHintDelay);
                    break;
                }
            }
            break;
        case step::kPathInHand:
            if (Sprite* stone = Nth(PathStone, k)) {
                stone->set_global_order(0);
                PathStoneShadow[k - 1]->set_visible(false);
                back(stone, stone, step::kPathPick);
                for (int n = 1; n <= kPathStones; ++n) {
                    if (PathStone[n - 1]->tag() != kTagOpen) continue;
                    HintFromHome(kHintFromHome, PathStoneShadow[n - 1]->position() + kHintToShadow, kReleaseHintDelay);
                    break;
                }
            }
            break;
        case step::kChimneyInHand:
            back(ChimneyThumb, ChimneyThumb, step::kChimneyPick);
            HintFromHome(kHintFromHome, ChimneyShadow->position() + kHintToShadow, kReleaseHintDelay);
            break;
        default:
            break;
    }
}

// The tool return: the in-use sprite glides home and hides (input opens when it is there),
// the thumb shows again; for a piece dragged itself both are one sprite, which ends shown.
void Shell_House::tool_touch_end_method(Sprite* use, Sprite* thumb, float delay, int mode) {
    Background->stop_all_actions();
    eng::audio::stop(LoopSoundId);
    // Any other mode, or a missing sprite, gets just the two stops above.
    if (mode != 2 || use == nullptr || thumb == nullptr) return;
    use->run_action(act::seq(act::delay(delay), HomeMove(HomePos), act::hide(),
                             act::call([this] { TouchLock = kUnlocked; })));
    // Started after the move home on purpose: when both pointers are the same sprite, its hide
    // must come before this show or the piece would end up hidden. kHomeTime and kReturnThumbDelay
    // are both 0.5 s, so change them together.
    thumb->run_action(act::seq(act::delay(delay), act::delay(kReturnThumbDelay), act::show()));
    ScheduleOnce(kBackSoundTimer, &Shell_House::tool_back_place_sound, kBackSoundDelay);
}
