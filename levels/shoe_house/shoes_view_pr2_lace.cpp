// Lace, hat and cap spray: the lace piece is dropped and tapped four times, the hat goes on
// its shadow, and the cap spray colours the hat; then the level ends.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/kit.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view_pr2.h"
#include "screens/frame_screen_parts.h"

using namespace eng;
using namespace shoes;
using namespace shoes::house;

namespace {

// Runs the closing steps, each ending in a timer that starts the next. Dropping the lace piece
// swaps it for the Lace sprite, whose tag then decides whether a tap counts; the last tap brings
// the hat, the dropped hat brings the spray, and the finished spray schedules
// ViewCompleteParticle. TouchPos must be stored before any of these methods runs, and ItemCount
// counts the lace taps from the zero that ToolCome leaves.
constexpr kit::RubStep kCapRub{.opacity_step = kCapStep, .done_at = kCapDoneAt, .done_opacity = 255,
                               .meter_step = kCapMeterStep};

}  // namespace

Action ShoesViewPr2::Squash() const {
    return SquashOnce(kSquashStepSeconds);
}

void ShoesViewPr2::LacePieceMove() {
    Sprite* piece = ToolUse[kLacePiece];
    piece->set_position(TouchPos);
    if (!piece->bounding_box().intersects(Lace->bounding_box())) return;  // hidden, but its box counts

    // Set before anything else, so that further moves of the same finger cannot drop the piece
    // again and its release cannot send it back to the tray.
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    Intersects_Sound();
    piece->run_action(act::seq(act::jump_to(kLaceJumpSeconds, kLaceJumpTo, kLaceJumpHeight, 1), act::hide()));
    Lace->run_action(act::seq(act::delay(kLaceShowAfter), act::show()));
    Burst(kLaceBurstAt, kLaceBurstAfter);
    kit::HandTapEffect(HandPointer, {.at = kLaceTapAt, .delay = kLaceFirstTapHintAfter});
    Lace->set_tag(kLaceReady);
    // StepState stays busy for the whole lace-tap phase; only the lock opens.
    kit::after(Background, kLaceReadyAfter, [this] {
        // With StepState busy neither thumb test in onTouchBegan can match, so a touch now goes on
        // to LaceTap.
        TouchLock = shoe_lock::kFree;
        Lace->set_tag(kLaceReady);
    });
}

void ShoesViewPr2::LaceTap() {
    if (Lace->tag() != kLaceReady || !Lace->bounding_box().contains(TouchPos)) return;
    Tap_Sound();
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    // The count also picks the picture, so the first tap shows number 1. With four taps, taps 1 to
    // 3 arm the lace again after kLaceSettleSeconds and the fourth goes on to the hat.
    ItemCount += 1;
    Lace->set_tag(kLaceSettling);
    Lace->set_picture(picture_name(kLaceTapped, ItemCount));
    Burst(kLaceTapBurstAt, 0, kLaceTapParticle);
    Lace->run_action(Squash());
    if (ItemCount < kLaceTaps) {
        kit::HandTapEffect(HandPointer, {.at = kLaceTapAt, .delay = kLaceTapHintAfter});
        kit::after(Background, kLaceSettleSeconds, [this] {
            Lace->set_tag(kLaceReady);
            TouchLock = shoe_lock::kFree;
        });
        return;
    }
    ScheduleReaction(kHappy, kHappyAfterLastTap);
    ItemCount = 0;
    // The tag stays at kLaceSettling from here on, so later touches that reach LaceTap are turned
    // away.
    kit::after(Background, kHatAfterLastTap, [this] { ToolCome(1); });
}

void ShoesViewPr2::HatMove() {
    Sprite* hat = ToolUse[kHat];
    hat->set_position(TouchPos);
    if (!hat->bounding_box().intersects(HatShadow->bounding_box())) return;

    // This lock value is neither free nor in hand, so begin, move and end all ignore touches until
    // the spray's arrival timer frees them.
    set_state(shoe_step::kBusy, shoe_lock::kHatDropped);
    HatShadow->stop_all_actions();
    HatShadow->set_visible(false);
    // The hat's use sprite is not hidden afterwards: it stays on the spot as the worn hat.
    hat->run_action(act::seq(act::jump_to(kHatJumpSeconds, HatShadow->position(), kHatJumpHeight, 1), Squash()));
    kit::after(Background, kSprayAfterHat, [this] { ToolCome(1); });
    Burst(kHatBurstAt, kHatBurstAfter);
}

void ShoesViewPr2::CapSprayMove() {
    Sprite* spray = ToolUse[kCapSpray];
    spray->set_position(TouchPos);
    // Contact is judged by the probe's box at the finger, not by the box of the spray picture.
    DragProbe->set_position(TouchPos);
    spray->set_local_order(kSprayHeldOrder);
    if (!DragProbe->bounding_box().intersects(ColorCap->bounding_box()) || !kit::is_rub_open(ColorCap, kCapRub))
        return;
    // An id of 0 leaves LoopSoundId as it was, so Progress_Go can still stop the sound that was
    // started earlier.
    if (int id = kit::play_guarded(Background, {.sound = kCapSpraySound, .seconds = kCapSpraySoundSeconds}))
        LoopSoundId = id;
    CapSpray->set_visible(true);
    kit::RubResult rubbed = kit::rub_once(ColorCap, kCapRub, &Meter);
    // Started once: the nozzle runs on through a return, which stops nothing on the spray.
    if (spray->tag() == kNozzleOff) {
        spray->set_tag(kNozzleOn);
        spray->run_action(act::repeat_forever(act::animate({kNozzleFrames.begin(), kNozzleFrames.end()}, kNozzleFrameSeconds)));
    }
    if (rubbed != kit::RubResult::Done) return;

    Character->set_position(kMouseHome);
    Character->set_scale(kMouseScaleX, kMouseScaleY);
    Progress_Go();
    CapSpray->set_visible(false);
    Burst(ColorCap->position(), 0, nullptr, kCapBurstScale);
    // Comes in the same call as the last rub, so the release finds the tool no longer in hand and
    // starts no second flight home.
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    schedule_once("ViewCompleteParticle", [this](float dt) { ViewCompleteParticle(dt); },
                  static_cast<float>(kLevelEndAfter));
}
