// Level 6 finishing steps: the chimney, two big mushrooms one at a time, two planting holes
// dug with the trowel (see the clearing steps), two plants one at a time and the vine.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

// ---- step 14: chimney fitting (one piece, not counted) ----

void MashroomHouse::ToolAction10() {
    ChimneyPiece->set_position(TouchPos);
    if (!Meets(ChimneyPiece, ChimneyShadow)) return;
    StepState = step::kBusy;
    StopPulse(ChimneyShadow);
    eng::audio::play(kAcceptSound);
    // The piece is about to hide, but its position still matters: the burst reads it later.
    ChimneyPiece->set_position(ChimneyShadow->position());
    eng::audio::play(kJumpSound);
    Chimney->run_action(act::seq(act::show(), DropBounce()));
    // The burst wait starts at contact, beside the bounce on the other sprite. In DropPiece it
    // starts only after the bounce, so the same constant gives an earlier burst here.
    ChimneyPiece->run_action(act::seq(act::hide(), act::delay(kDropBurstWait), act::call([this] { ToolEnd(ChimneyPiece->position()); }),
                                      act::delay(kDropEndWait), act::call([this] {
                                          ToolComplateAnimation();
                                          ToolOut(14);
                                      })));
}

// ---- step 15: big mushroom planting ----

void MashroomHouse::ToolAction11() {
    // SelectedPiece was set by TryPick and pairs piece, thumb, shadow and final sprite: mushroom 1
    // is accepted only by shadow 1, and passing over the other shadow does nothing.
    const int s = SelectedPiece;
    Sprite* piece = Item(BigMushroomPiece, s);
    if (!piece) return;
    piece->set_position(TouchPos);
    if (!Meets(piece, BigMushroomShadow[s])) return;
    StepState = step::kBusy;
    ItemCount += 1;
    // PickUp already hid the thumb; parking it as well clears its place for good, since this piece
    // will not go back.
    BigMushroomThumb[s]->set_position(kParkingSpot);
    StopPulse(BigMushroomShadow[s]);
    eng::audio::play(kAcceptSound);
    piece->set_position(BigMushroomShadow[s]->position());
    eng::audio::play(kJumpSound);
    // As with the chimney, the final sprite bounces while the dragged piece hides and keeps the
    // time.
    BigMushroom[s]->run_action(act::seq(act::show(), DropBounce()));
    piece->run_action(act::seq(act::hide(), act::delay(kDropBurstWait), act::call([this, piece] { ToolEnd(piece->position()); }),
                               act::delay(kDropEndWait), act::call([this] {
                                   // After the first mushroom StepState stays busy here and
                                   // ToolCome(18) carries the step on; after the second the step
                                   // ends.
                                   if (ItemCount == 1) {
                                       ToolCome(18);
                                   } else {
                                       ToolComplateAnimation();
                                       ToolOut(15);
                                   }
                               })));
}

// ---- step 17: flower planting, each plant into its own hole ----

void MashroomHouse::ToolAction13() {
    const int s = SelectedPiece;
    Sprite* piece = Item(PlantPiece, s);
    if (!piece) return;
    piece->set_position(TouchPos);
    // The hole is the target, so plant 2 over hole 1 is not accepted. There is no pulse to stop,
    // because picking up a plant starts none.
    if (!Meets(piece, PlantHole[s])) return;
    // Hiding the marker also tells ReturnTool that this hole is filled, so it gives no more hints
    // for it.
    AcceptMarker(TargetMarker[s]);
    ItemCount += 1;
    eng::audio::play(kAcceptSound);
    const bool pink = s == 1;
    // The plant is set at its own table place, not at the hole's position; plant 1 reads entry 0.
    piece->set_position(kPlantSetAt[static_cast<size_t>(s - 1)]);
    eng::SkeletonNode* grown = pink ? PinkFlower : YellowPlant;
    // The grown plant shows after kDropBounceTime, while the piece hides at the end of DropBounce.
    // The two lengths have to agree, or there is a gap or both are seen at once.
    grown->run_action(act::seq(act::delay(kDropBounceTime), act::show()));
    eng::audio::play(kJumpSound);
    // Here the dragged piece itself bounces, so the burst wait follows the bounce, unlike the big
    // mushrooms.
    piece->run_action(act::seq(DropBounce(), act::hide(), act::delay(kDropBurstWait), act::call([this, piece] { ToolEnd(piece->position()); }),
                               act::delay(kDropEndWait), act::call([this] {
                                   // The count tells which plant this was: 1 brings the next with
                                   // ToolCome(21), otherwise the step ends.
                                   if (ItemCount == 1) {
                                       ToolCome(21);
                                   } else {
                                       ToolComplateAnimation();
                                       ToolOut(17);
                                   }
                               })));
}

// ---- step 18: vine hanging (one piece, not counted) ----

void MashroomHouse::ToolAction14() {
    VinePiece->set_position(TouchPos);
    if (!Meets(VinePiece, VineShadow)) return;
    StepState = step::kBusy;
    // The pulse has to be stopped here, since it repeats forever; StopPulse also leaves the shadow
    // at opacity 0 under the vine.
    StopPulse(VineShadow);
    eng::audio::play(kAcceptSound);
    VinePiece->set_position(VineShadow->position());
    eng::audio::play(kJumpSound);
    // FlowerVine takes over from the dragged piece as the grown plants do, so kDropBounceTime must
    // match the length of the bounce here too.
    FlowerVine->run_action(act::seq(act::delay(kDropBounceTime), act::show()));
    VinePiece->run_action(act::seq(DropBounce(), act::hide(), act::delay(kDropBurstWait), act::call([this] { ToolEnd(VinePiece->position()); }),
                                   act::delay(kDropEndWait), act::call([this] {
                                       ToolComplateAnimation();
                                       ToolOut(18);
                                   })));
}
