// Level 8 touch handling: touch began picks the step's tool or piece (or takes the tap on
// the small flower), touch moved drags it and runs the step's action, touch ended sends a
// tool released before its work was accepted back home.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/hand_hint.h"
#include "levels/common/timing.h"
#include "levels/common/tool_tray.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

namespace {
// A null node counts as a miss, so the loops in TryPick can pass Piece() results straight in.
bool Hits(const eng::Node* node, Vec2 p) { return node && node->bounding_box().contains(p); }
}  // namespace

// The idle timer runs only between touches: it stops here and the touch's end restarts it,
// so the rabbit is never sad under a finger held still.
void FlowerHouseView::TouchBeganTimers() {
    if (IdleTimerOn < 1) return;
    unschedule(kIdleTimer);
    // Touch ended sets this flag, so the random animations are rescheduled at most once for each
    // finished touch.
    if (!IdleFired) return;
    IdleFired = false;
    // Animation 2 is the walk. While the rabbit is moving or still right of x 184, its schedule is
    // left alone so that the walk isn't cut short.
    const bool out_on_walk = RandomAnimNo == 2 && (Rabbit->has_running_actions() || Rabbit->x() > kHomeX);
    if (!out_on_walk) ScheduleRandomAnimation(kRandomAnimFirst);
}

bool FlowerHouseView::onTouchBegan(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    TouchBeganTimers();
    // The position and the timers are kept up even while locked; only the pick is held back.
    if (TouchLock != kUnlocked) return true;
    TryPick();
    return true;
}

void FlowerHouseView::ParkHand() { kit::StopHandHint(HandPointer); }

// Opens the in-hand state and shuts the lock in one go. No further pick can start until a tool's
// return or the step itself sets kUnlocked.
void FlowerHouseView::Picked(int in_hand) {
    eng::audio::play(kPickSound);
    StepState = in_hand;
    TouchLock = kLocked;
}

// Picks by StepState; a touch that hits nothing changes nothing.
bool FlowerHouseView::TryPick() {
    const Vec2 p = TouchPos;
    // Each pick first tests the hit and only then calls Picked. HomePos has to be set in the same
    // case, because both the return and several step actions fly the tool there.
    switch (StepState) {
    case step::kShearsPick:
        if (!Hits(ShearThumb, p)) return false;
        Picked(step::kShearsInHand);
        HomePos = kShearHome;
        ParkHand();
        ShearThumb->set_visible(false);
        ShearUse->set_visible(true);
        // HitZone2 serves several steps, so each pick that relies on it puts it in place first.
        HitZone2->set_position(kShearZone);
        return true;
    case step::kLitterPick:
        // The lowest-numbered piece under the finger wins.
        for (int k = 1; k <= kLitter; ++k) {
            Sprite* piece = Piece(Waste, k);
            if (!Hits(piece, p)) continue;
            Picked(step::kLitterInHand);
            // Litter has no common slot, so home is wherever the piece lay when it was picked.
            HomePos = piece->position();
            SelectedPiece = k;
            Sprite* arrow = Piece(Arrow, k);
            arrow->stop_all_actions();
            arrow->set_opacity(0);
            arrow->set_position(kParkingSpot);
            // The old order must be saved before the lift. There is one PieceZOrder for litter and
            // leaves alike, which is enough because the lock allows one pick at a time.
            PieceZOrder = piece->local_order();
            piece->set_local_order(kLiftedZ);
            Piece(WasteShadow, k)->set_visible(false);
            HitZone1->set_position(kBinZone);
            return true;
        }
        return false;
    case step::kFlowerTap:
        if (!Hits(SmallFlower, p)) return false;
        // The tap has no tool to hold. Going straight to kBusy makes the rest of this touch do
        // nothing, while BounceTheHouse carries the step on.
        Picked(step::kBusy);
        ParkHand();
        BounceTheHouse();
        return true;
    case step::kTweezersPick:
        if (!Hits(TweezersThumb, p)) return false;
        Picked(step::kTweezersInHand);
        HomePos = kTweezersSlot;
        ParkHand();
        TweezersThumb->set_visible(false);
        TweezersUse->set_visible(true);
        HitZone2->set_position(kTweezersZone);
        return true;
    case step::kMarkerPick:
        // The marker on its way home from an outline is not in the child's reach yet.
        if (MarkerOnPath || !Hits(ButterflyThumb, p)) return false;
        Picked(step::kMarkerInHand);
        // Home is the fixed slot, not the present position. The traced path ends there too,
        // through HomePos.
        HomePos = kMarkerSlot;
        ParkHand();
        ButterflyThumbShadow->set_visible(false);
        return true;
    case step::kDoorPick: {
        // Every thumb under the finger repeats the pick: the highest number is in hand.
        bool any = false;
        for (int k = 1; k <= kDoors; ++k) {
            if (!Hits(Piece(DoorThumb, k), p)) continue;
            Picked(step::kDoorInHand);
            HomePos = kDoorSlot;
            ParkHand();
            SelectedPiece = k;
            any = true;
        }
        return any;
    }
    case step::kDoorStepPick:
        // Unlike the doors, the first step hit is taken and the loop ends.
        for (int k = 1; k <= kDoors; ++k) {
            Sprite* door_step = Piece(DoorStep, k);
            if (!Hits(door_step, p)) continue;
            Picked(step::kDoorStepInHand);
            ParkHand();
            SelectedPiece = k;
            if (door_step->opacity() == kStepLaid) {
                HomePos = door_step->position();  // a laid step goes back onto its shadow
                return true;                      // whose shadow stays closed
            }
            // A step still in the tray, even one caught in its slide-in, goes home to its slot:
            // its mid-slide point could lie off screen.
            door_step->stop_all_actions();
            // The slots count from 0 and the pieces from 1: step 2 goes home to entry 1, (71,
            // 173).
            HomePos = kDoorStepSlot[static_cast<size_t>(k - 1)];
            // Tool6_Action accepts a step only on a shadow with opacity kOpen, so this line is
            // what makes laying possible.
            Piece(DoorStepShadow, k)->set_opacity(kOpen);
            return true;
        }
        return false;
    case step::kGluePick:
        if (!Hits(GlueThumb, p)) return false;
        Picked(step::kGlueInHand);
        HomePos = kGlueSlot;
        ParkHand();
        GlueThumbShadow->set_visible(false);
        // Brings the thumb under the finger at once, before the first move.
        GlueThumb->set_position(p);
        return true;
    case step::kLampPick:
        if (!Hits(LampThumb, p)) return false;
        Picked(step::kLampInHand);
        HomePos = kLampSlot;
        ParkHand();
        LampThumb->set_position(p);
        return true;
    case step::kFireflyPick:
        if (!Hits(FireflyThumb, p)) return false;
        Picked(step::kFireflyInHand);
        HomePos = kFireflySlot;
        ParkHand();
        FireflyThumbShadow->set_visible(false);
        FireflyThumb->set_position(p);
        return true;
    case step::kLeafPick: {
        Sprite* in_hand = nullptr;
        // The loop runs on after a hit, so the last match sets SelectedPiece and in_hand, and only
        // that leaf jumps to the finger.
        for (int k = 1; k <= kLeaves; ++k) {
            Sprite* leaf = Piece(LeafThumb, k);
            if (!Hits(leaf, p)) continue;
            Picked(step::kLeafInHand);
            HomePos = kLeafSlot;
            SelectedPiece = k;
            PieceZOrder = leaf->local_order();
            leaf->set_local_order(kLiftedZ);
            // A laid leaf's shadow stays put away.
            if (Piece(LeafShadow, k)->opacity() == kOpen) Piece(LeafShadow, k)->set_visible(true);
            in_hand = leaf;
        }
        if (!in_hand) return false;
        in_hand->set_position(p);
        return true;
    }
    case step::kColourSprayPick:
        if (!Hits(ColourSprayThumb, p)) return false;
        Picked(step::kColourSprayInHand);
        // Both sprays go back to this one point, whether released early or finished.
        HomePos = kSprayHome;
        ParkHand();
        ColourSprayThumb->set_visible(false);
        ColourSprayUse->set_visible(true);
        ColourSprayUse->set_position(p);
        // Lifts the can above nodes of global order 0 while it is used.
        ColourSprayUse->set_global_order(1);
        // Brings in the meter, which Tool11_Action sends off with PbarOut when the house is
        // coloured.
        PbarCall();
        return true;
    case step::kFlowerSprayPick:
        if (!Hits(FlowerSprayThumb, p)) return false;
        Picked(step::kFlowerSprayInHand);
        HomePos = kSprayHome;
        ParkHand();
        FlowerSprayThumb->set_visible(false);
        FlowerSprayUse->set_visible(true);
        FlowerSprayUse->set_global_order(1);
        FlowerSprayUse->set_position(p);
        return true;
    case step::kButterflyPick:
        if (!Hits(ButterflyThumb, p)) return false;
        Picked(step::kButterflyInHand);
        // The butterfly is the marker's sprite again, so it shares the marker's slot.
        HomePos = kMarkerSlot;
        HitZone2->set_position(kButterflyZone);
        return true;
    // In-hand values and kBusy end up here, so they never start a pick.
    default:
        return false;
    }
}

void FlowerHouseView::onTouchMoved(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    if (IdleTimerOn >= 1) unschedule(kIdleTimer);
    // The actions themselves move the tool, so a press without a move does no work. Once an action
    // sets kBusy, the remaining moves of the same touch fall through to default.
    switch (StepState) {
    case step::kShearsInHand: Tool1_Action(); break;
    case step::kLitterInHand: Tool2_Action(); break;
    case step::kTweezersInHand: Tool3_Action(); break;
    case step::kMarkerInHand: Tool4_Action(); break;
    case step::kDoorInHand: Tool5_Action(); break;
    case step::kDoorStepInHand: Tool6_Action(); break;
    case step::kGlueInHand: Tool7_Action(); break;
    case step::kLampInHand: Tool8_Action(); break;
    case step::kFireflyInHand: Tool9_Action(); break;
    case step::kLeafInHand: Tool10_Action(); break;
    case step::kColourSprayInHand: Tool11_Action(); break;
    case step::kFlowerSprayInHand: Tool12_Action(); break;
    case step::kButterflyInHand: Tool13_Action(); break;
    default: break;
    }
}

// Sends the tool in hand home; once there the step's pick value opens touches again.
void FlowerHouseView::ReturnTool(Sprite* tool, double seconds, bool hide, Sprite* thumb, int pick,
                                 std::function<void()> also) {
    kit::ToolReturn ret;
    // HomePos is shared and the next pick overwrites it, so it has to be right at the time of this
    // call.
    ret.home = HomePos;
    ret.move_seconds = seconds;
    ret.ease = {eng::EaseKind::Linear};
    ret.sound = kReturnSound;
    ret.hide_tool = hide;
    // Tools without a separate tray thumb or shadow pass null, which gives a delay of -1 here.
    ret.thumb_delay = thumb ? kThumbBackDelay : -1;
    ret.unlock_delay = seconds;  // on the tool itself: right after its move home ends
    // Runs once the tool is home. Until then StepState is kBusy and the lock is shut, so no new
    // pick can change SelectedPiece, HomePos or PieceZOrder under a tool in flight.
    kit::return_tool(tool, thumb, tool, ret, [this, pick, also = std::move(also)] {
        StepState = pick;
        TouchLock = kUnlocked;
        // Most callers pass nullptr, which makes an empty function; calling that would throw.
        if (also) also();
    });
}

void FlowerHouseView::onTouchEnded(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    if (IdleTimerOn >= 1) {
        IdleFired = true;
        ScheduleIdle();
    }
    const int k = SelectedPiece;
    // Kept because StepState is overwritten with kBusy just below, while the return still has to
    // know which tool it was.
    const int in_hand = StepState;
    switch (in_hand) {
    case step::kShearsInHand:
    case step::kLitterInHand:
    case step::kTweezersInHand:
    case step::kMarkerInHand:
    case step::kDoorInHand:
    case step::kDoorStepInHand:
    case step::kGlueInHand:
    case step::kLampInHand:
    case step::kFireflyInHand:
    case step::kLeafInHand:
    case step::kColourSprayInHand:
    case step::kFlowerSprayInHand:
    case step::kButterflyInHand:
        StepState = step::kBusy;
        break;
    default:
        // An accepted tool is already kBusy and leaves here, so its own sequence is not disturbed
        // by a return.
        return;  // nothing in hand
    }
    // Each in-hand value is its pick value plus one: 11, a door in hand, gives 10, the door pick.
    // A new step has to keep this pairing.
    const int pick = in_hand - 1;
    switch (in_hand) {
    case step::kShearsInHand:
        ReturnTool(ShearUse, kReturnTime, true, ShearThumb, pick, nullptr);
        break;
    case step::kLitterInHand: {
        Sprite* piece = Piece(Waste, k);
        // A piece already in the bin stays there: no arrow, no shadow on the ground.
        const bool binned = piece->opacity() != kOpen;
        // A piece lying at (467, 58) gets its arrow back at (467, 98).
        if (!binned) ArrowIndication({HomePos.x, HomePos.y + kArrowAbove}, kArrowAgainDelay, 1, -1, k);
        kit::hold_busy(Background, kReturnCooldown);
        ReturnTool(piece, kReturnTime, false, nullptr, pick, [this, piece, k, binned] {
            // The order is restored only on arrival, so the piece is drawn over the others all the
            // way home.
            piece->set_local_order(PieceZOrder);
            if (!binned) Piece(WasteShadow, k)->set_visible(true);
        });
        break;
    }
    case step::kTweezersInHand:
        // The hint is asked for only after the return, so the hand doesn't point while the
        // tweezers are still flying.
        ReturnTool(TweezersUse, kReturnTime, true, TweezersThumb, pick, [this] {
            OneWayHandMove(kTweezersHintFrom, kTweezersHintTo, 0, kHintAgainDelay, 1, -1);
        });
        break;
    case step::kMarkerInHand:
        // Every outline not yet traced is set to kOpen, the value Tool4_Action looks for.
        for (Sprite* mark : DoorMark)
            if (mark->opacity() != kDone) mark->set_opacity(kOpen);
        ReturnTool(ButterflyThumb, kReturnTime, false, ButterflyThumbShadow, pick, nullptr);
        break;
    case step::kDoorInHand:
        // A fitted door stays fitted when its used thumb is dropped again.
        if (Piece(DoorUse, k)->opacity() != kDone) Piece(DoorUse, k)->set_opacity(kOpen);
        ReturnTool(Piece(DoorThumb, k), kPieceReturnTime, false, nullptr, pick, nullptr);
        break;
    case step::kDoorStepInHand:
        // A laid step keeps its shadow closed; for the others the shadow stays open for the next
        // try.
        if (Piece(DoorStep, k)->opacity() != kStepLaid) Piece(DoorStepShadow, k)->set_opacity(kOpen);
        kit::hold_busy(Background, kReturnCooldown);
        ReturnTool(Piece(DoorStep, k), kReturnTime, false, nullptr, pick, nullptr);
        break;
    case step::kGlueInHand:
        ReturnTool(GlueThumb, kReturnTime, false, GlueThumbShadow, pick, nullptr);
        break;
    case step::kLampInHand:
        ReturnTool(LampThumb, kReturnTime, false, nullptr, pick, nullptr);
        break;
    case step::kFireflyInHand:
        ReturnTool(FireflyThumb, kReturnTime, false, FireflyThumbShadow, pick, nullptr);
        break;
    case step::kLeafInHand: {
        Sprite* leaf = Piece(LeafThumb, k);
        Sprite* shadow = Piece(LeafShadow, k);
        // A laid leaf's shadow is not opened again.
        if (shadow->opacity() == kOpen) shadow->set_visible(false);
        // PieceZOrder is read on arrival and still belongs to this leaf, as no pick can happen
        // before then.
        ReturnTool(leaf, kPieceReturnTime, false, nullptr, pick, [this, leaf] { leaf->set_local_order(PieceZOrder); });
        break;
    }
    case step::kColourSprayInHand:
        // The sound and the particles were started by the moves and would otherwise go on after
        // the finger is lifted.
        eng::audio::stop(LoopSoundId);
        ColourSprayParticle->set_visible(false);
        ReturnTool(ColourSprayUse, kReturnTime, true, ColourSprayThumb, pick, [this] {
            OneWayHandMove(kColourHintFrom, kColourHintTo, 0, kHintAgainDelay, 1, -1);
        });
        break;
    case step::kFlowerSprayInHand:
        eng::audio::stop(LoopSoundId);
        BottleSprayParticle->set_visible(false);
        // Takes the hint's start from the thumb's position at the moment the spray is home.
        ReturnTool(FlowerSprayUse, kReturnTime, true, FlowerSprayThumb, pick, [this] {
            OneWayHandMove(FlowerSprayThumb->position(), kFlowerHintTo, 0, kHintAgainDelay, 1, -1);
        });
        break;
    case step::kButterflyInHand:
        // No shadow is passed, so the marker's shadow is not brought back in this step.
        ReturnTool(ButterflyThumb, kReturnTime, false, nullptr, pick, nullptr);
        break;
    default:
        break;
    }
}
