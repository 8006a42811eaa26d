// Level 3 steps 5 and 6: one touch of the glue tube on the roof edge lays four glue spots,
// then six planks are dragged onto the six roof slots in any order.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

// ---- step 5: glue the roof edge ----

void TreeTrunkHouse_View::GlueRoofEdge() {
    // Accept comes first and hands over the working step. What follows is one chain that needs no
    // further touch.
    Accept(HitZone[0], step::kGlueWorking, 0);
    ScheduleRepeating("Glue_Sound", [this](float dt) { Glue_Sound(dt); }, kGlueSoundInterval, kGlueSoundRepeat,
                      kToolSoundFirst);
    // Makes a step that only starts the fade on the spot's own sprite. The tube's chain goes on at
    // once, without waiting for the fade to end.
    auto spot = [this](int n) {
        return act::call([this, n] { GlueSpots[n - 1]->run_action(act::fade_in(kGlueSpotFadeTime)); });
    };
    // Spot 1 appears where the jump lands, and spots 2 to 4 after the first three moves. The
    // fourth move finishes the stroke without a spot, so four moves go with four spots.
    GlueThumb->run_action(act::seq(
        act::jump_to(kJumpTime, kGlueJumpTo, kJumpHeight, 1), spot(1),
        act::move_to(kGlueMoveTime, kGlueMoves[0]), spot(2),
        act::move_to(kGlueMoveTime, kGlueMoves[1]), spot(3),
        act::move_to(kGlueMoveTime, kGlueMoves[2]), spot(4),
        act::move_to(kGlueMoveTime, kGlueMoves[3]),
        act::move_to(kHomeTime, HomePos),
        act::call([this] { GlueThumb->set_picture(kGlueThumbPicture); }),
        act::call([this] { ToolOut(exit_no::kGlue, 0); }),
        act::delay(kNextToolDelay),
        act::call([this] {
            // The roof shadows show up together with the planks, so no target is seen before there
            // is something to put on it.
            ToolCome(arrival::kPlanks, 0);
            ToolComplateAnimation();
            for (Sprite* slot : RoofShadows) slot->set_visible(true);
        })));
    ToolCompleteParticle(ZonePos(1), kGlueBurstScale, kGlueBurstDelay, kBurstFile);
}

// ---- step 6: lay the roof planks ----

void TreeTrunkHouse_View::MovePlank(Vec2 p) {
    PlankCarrier->set_position(p);
    // The probe goes first, since the loop below tests the six slots against its new place.
    ProbeAt(p, {0, 0}, kPlankProbeScale);
    for (int slot = 1; slot <= kPlanks; ++slot)
        if (IsAccepted(HitZone[slot - 1])) LayPlank(slot);
}

void TreeTrunkHouse_View::LayPlank(int slot) {
    Accept(HitZone[slot - 1], step::kPlankLanding, 0);
    if (!AdvanceItem(kPlanks)) return;
    // The delay equals the length of the jump, so the knock falls on the landing. Both use
    // kJumpTime and stay in step if it changes.
    schedule_once("Touchwood_Sound", [this](float dt) { Touchwood_Sound(dt); }, kJumpTime);
    // The carrier is hidden before it travels home, so its way back is not seen. The shadow takes
    // the plank picture after that trip, which puts it kPlankHomeTime later than the landing; a
    // long trip would leave the slot looking empty.
    PlankCarrier->run_action(act::seq(
        act::together(act::jump_to(kJumpTime, ZonePos(slot), kJumpHeight, 1), act::rotate_by(kJumpTime, kPlankSpin)),
        act::hide(),
        act::move_to(kPlankHomeTime, HomePos),
        act::call([this, slot] { RoofShadows[slot - 1]->set_picture(eng::picture_name(kRoofPlankPattern, slot)); })));
    ToolCompleteParticle(ZonePos(slot), kPlankBurstScale, kPlankBurstDelay, kBurstFile);

    // The carrier serves the next plank too, so the pick step is restored instead of a new piece
    // being sent for.
    if (ItemCount < kPlanks) {
        RestorePickLater(step::kPlankLanding, step::kPlankPick, kPlankRestore);
        return;
    }
    // The opacity flag lets the exit and the second glue tube be ordered once, after the sixth
    // plank.
    if (PlankCarrier->opacity() != kOpen) return;
    PlankCarrier->set_opacity(kDone);
    FinishTool(exit_no::kPlanks, step::kGlue2Pick, step::kGlue2Pick, kPlankExit, arrival::kGlue2);
}
