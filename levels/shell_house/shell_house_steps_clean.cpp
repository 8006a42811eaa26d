// Level 5 cleaning steps: ten pieces of litter dragged into the dustbin, then three rub
// steps on the meter (blow the sand away, wet the mud, towel it off).
#include <algorithm>

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/rub_step.h"
#include "levels/common/sound_guard.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

// Runs the cleaning steps from touch moves. MoveGarbage drags the chosen piece until its box meets
// that of DropZone, then BinGarbage counts it and animates the fall. MoveRubTool serves blower,
// spray and towel, rubbing the targets under the tool. The steps share ItemCount, which goes back
// to 0 when a step ends, and StepState is set for the next pick before ToolOut sends the tool
// away.
void Shell_House::MoveGarbage() {
    Sprite* piece = Nth(Garbage, SelectedPiece);
    if (piece == nullptr) return;
    piece->set_position(TouchPos);
    if (!piece->bounding_box().intersects(DropZone->bounding_box())) return;
    BinGarbage(SelectedPiece);
}

// A piece touched the dustbin: it is taken at once, even before the finger is lifted.
void Shell_House::BinGarbage(int k) {
    Sprite* piece = Garbage[k - 1];
    ItemCount = std::min(ItemCount + 1, kGarbage);
    HandPointer->stop_all_actions();
    HandPointer->set_opacity(0);
    IndicationFx[k - 1]->set_visible(false);
    StartIndicate(kIndicateAfterDrop);
    piece->set_opacity(kDone);
    if (ItemCount == kGarbage) {
        // StartIndicate has just set this timer again, so the last piece must cancel it after that
        // call.
        unschedule(kIndicateTimer);
        StepState = step::kBlowerPick;
        ItemCount = 0;
        Background->run_action(act::seq(act::delay(kBinBurstDelay),
                                        act::call([this] { toolEndParticle(DustbinBack->position()); }),
                                        act::delay(kBinExitDelay), act::call([this] { ToolOut(1); })));
    } else {
        StepState = step::kGarbagePick;
        ScheduleOnce(kUnlockTimer, &Shell_House::touchmanage, kGarbageUnlock);
    }
    ScheduleOnce(kPopupTimer, &Shell_House::PopupSound, kPopupSoundDelay);
    // The piece goes back to global order 0 and the front half gets its own, so the litter drops
    // behind the front wall.
    piece->set_global_order(0);
    DustbinFront->set_global_order(kDustbinFrontDropZ);
    Background->run_action(act::seq(act::delay(kCatchSoundAt), act::call([] { eng::audio::play(kCatchSound); })));
    for (Sprite* half : {DustbinBack, DustbinFront}) {
        half->run_action(act::seq(
            act::delay(kWobbleDelay), act::together(act::scale_to(kWobbleStage, 1.05f), act::rotate_to(kWobbleStage, -5)),
            act::together(act::call([] { eng::audio::play(kCatchSound); }), act::scale_to(kWobbleStage, 1.1f),
                          act::rotate_to(kWobbleStage, 5)),
            act::together(act::scale_to(kWobbleStage, 1.0f), act::rotate_to(kWobbleStage, 0))));
    }
    // The second jump starts at kBinMouth, so fall is the resting height relative to it. It
    // follows the piece's number, not the order of dropping: piece 1 gets one kBinFallPerPiece
    // plus the base, piece 10 gets ten.
    const float fall = kBinFallPerPiece * static_cast<float>(k) + kBinFallBase;
    piece->run_action(act::seq(act::jump_to(kBinFallTime, kBinMouth, kBinJumpHeight, 1),
                               act::together(act::rotate_by(kBinFallTime, 360),
                                             act::jump_by(kBinFallTime, {0, fall}, kBinFallHeight, 1))));
}

// One move of the blower, the spray or the towel over its targets, in target order.
void Shell_House::MoveRubTool(Sprite* tool, int step_no) {
    tool->set_position(TouchPos);
    const bool blower = step_no == step::kBlowerInHand;
    const bool spray = step_no == step::kSprayInHand;
    // A step that is neither blower nor spray is handled as the towel. Spray and towel rub the
    // same Water sprites with different tuning.
    const RubTuning& tune = blower ? kSandRub : spray ? kWetRub : kWipeRub;
    eng::ParticleSystem* fx = blower ? DryerFx : spray ? SprayFx : nullptr;
    const int targets = blower ? kSandHeaps : kMudSpots;
    const int next_pick = blower ? step::kSprayPick : spray ? step::kTowelPick : step::kMarkerPick;
    const int exit_no = blower ? 2 : spray ? 3 : 4;

    kit::RubStep rub;
    rub.opacity_step = tune.opacity_step;
    rub.done_at = tune.done_at;
    rub.done_opacity = static_cast<uint8_t>(tune.done_opacity);
    rub.meter_step = tune.meter_step;
    kit::HalfDialMeter meter;
    meter.dial = PbarDial;
    kit::SoundGuard guard;
    guard.sound = tune.sound;
    guard.seconds = tune.guard_seconds;

    for (int k = 1; k <= targets; ++k) {
        Sprite* target = blower ? Sand[k - 1] : Water[k - 1];
        if (StepState != step_no) break;  // the step ended in this move
        if (!tool->bounding_box().intersects(target->bounding_box()) || !kit::is_rub_open(target, rub)) continue;
        if (fx) fx->set_visible(true);
        // On 0 the old id is kept, so that the stop at the end of the step still has a sound to
        // name.
        if (int id = kit::play_guarded(Background, guard); id != 0) LoopSoundId = id;
        const kit::RubResult result = kit::rub_once(target, rub, &meter);
        if (!blower && !spray) {
            Sprite* mud = Mud[k - 1];
            // The towel also thins the mud by 1 per rub. The floor comes before the cast: at
            // opacity 0 the result is -1, which as uint8_t would turn into 255.
            mud->set_opacity(static_cast<uint8_t>(std::max(0, mud->opacity() - 1)));
        }
        if (result != kit::RubResult::Done) continue;
        if (fx) fx->set_visible(false);
        if (!blower && !spray) Mud[k - 1]->set_opacity(0);
        toolEndParticle(!blower && !spray ? Mud[k - 1]->position() : target->position());
        ItemCount = std::min(ItemCount + 1, targets);
        if (ItemCount < targets) continue;
        if (fx) fx->set_visible(false);
        eng::audio::stop(LoopSoundId);
        // Must come before ToolOut, or actions the exit starts on Background would be stopped too.
        Background->stop_all_actions();
        StepState = next_pick;
        ItemCount = 0;
        // Set outright, so the dial ends full whatever the single rubs have added up to.
        PbarDial->set_percentage(kMeterFull);
        ToolOut(exit_no);
    }
}
