// Level 6 building steps: three house pieces one at a time, two drill holes, the roof and
// three steps; the pieces land on their shadows with the drop bounce.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

// A landing: a double hop while the piece squashes and stretches, 0.6 s in all.
eng::Action MashroomHouse::DropBounce() const {
    std::vector<eng::Action> squash;
    for (Vec2 s : kDropScales) squash.push_back(act::scale_to(kDropScaleTime, s.x, s.y));
    return act::together(act::jump_by(kDropJumpTime, {0, 0}, kDropJumpHeight, kDropJumps), act::sequence(std::move(squash)));
}

// The piece lands on its shadow, bursts 0.3 s after the bounce and runs its end rule 1 s later.
void MashroomHouse::DropPiece(Sprite* piece, Sprite* shadow, std::function<void()> end_rule) {
    StopPulse(shadow);
    eng::audio::play(kAcceptSound);
    piece->set_position(shadow->position());
    eng::audio::play(kJumpSound);
    piece->run_action(act::seq(DropBounce(), act::delay(kDropBurstWait), act::call([this, piece] { ToolEnd(piece->position()); }),
                               act::delay(kDropEndWait), act::call(std::move(end_rule))));
}

// ---- step 7: house assembly ----

void MashroomHouse::ToolAction6() {
    const int s = SelectedPiece;
    Sprite* piece = Item(HousePiece, s);
    if (!piece) return;
    piece->set_position(TouchPos);
    if (!Meets(piece, HouseShadow[s])) return;
    StepState = step::kBusy;
    ItemCount += 1;
    HouseThumb[s]->set_position(kParkingSpot);
    DropPiece(piece, HouseShadow[s], [this] {
        switch (ItemCount) {
        case 1: ToolCome(8); break;
        case 2: ToolCome(9); break;
        default:
            ToolComplateAnimation();
            ToolOut(7);
            break;
        }
    });
}

// ---- step 8: drilling ----

void MashroomHouse::ToolAction7() {
    DrillUse->set_position(TouchPos);
    int k = 0;
    for (int m = 1; m <= 2 && k == 0; ++m)
        if (TargetMarker[m]->is_visible() && Meets(DrillUse, TargetMarker[m])) k = m;
    if (k == 0) return;
    AcceptMarker(TargetMarker[k]);
    ItemCount += 1;
    eng::audio::play(kAcceptSound);
    DrillUse->set_position(kDrillAt[static_cast<size_t>(k - 1)]);
    eng::audio::play(kJumpSound);
    HitZone->run_action(act::seq(act::delay(kDrillLoopDelay), act::call([this] { PlayLoop(kDrillSound); })));
    Sprite* hole = DrillHole[k];
    hole->run_action(act::seq(act::delay(kDrillHoleWait), act::fade_to(kDrillHoleFade, 255)));
    DrillUse->run_action(act::seq(
        act::jump_by(kPopTime, {0, 0}, kPopHeight, 1),
        act::repeat(act::seq(act::scale_to(kDrillShakeTime, kDrillShakeScale), act::scale_to(kDrillShakeTime, 1.0f)), kDrillShakes),
        act::call([this, hole] {
            StopLoop();
            ToolEnd(hole->position());
        }),
        act::delay(kDrillHomeWait), act::call([this] {
            HandBack(DrillUse, DrillThumb, [this] {
                if (ItemCount > 1) {
                    ToolComplateAnimation();
                    ToolOut(8);
                } else {
                    StepState = step::kDrillPick;
                }
            });
        })));
}

// ---- step 9: roofing (one piece, not counted) ----

void MashroomHouse::ToolAction8() {
    RoofPiece->set_position(TouchPos);
    if (!Meets(RoofPiece, RoofShadow)) return;
    StepState = step::kBusy;
    DropPiece(RoofPiece, RoofShadow, [this] {
        ToolComplateAnimation();
        ToolOut(9);
    });
}

// ---- step 10: step laying (any order) ----

void MashroomHouse::ToolAction9() {
    const int s = SelectedPiece;
    Sprite* piece = Item(StepPiece, s);
    if (!piece) return;
    piece->set_position(TouchPos);
    if (!Meets(piece, StepShadow[s])) return;
    StepState = step::kBusy;
    ItemCount += 1;
    StepThumb[s]->set_position(kParkingSpot);
    DropPiece(piece, StepShadow[s], [this] {
        if (ItemCount > kStepsLaid - 1) {
            ToolComplateAnimation();
            ToolOut(10);
        } else {
            StepState = step::kStepPick;
        }
    });
}
