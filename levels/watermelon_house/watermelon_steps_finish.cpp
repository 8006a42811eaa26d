// Level 7's last steps: three spray cans colour the balconies (rub steps with the meter),
// the water can fills the pool by itself once its spout is over the hole, and the slide,
// dropped on its shadow, ends the level.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/rub_step.h"
#include "levels/common/sound_guard.h"
#include "levels/common/tool_tray.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

namespace {

// Both the open test and the rub itself take this one setting, so they agree on when a balcony
// part is finished. At 2 per hit, a part starting from 0 needs 123 hits to pass 245; SprayPartDone
// then writes the full 255 itself.
kit::RubStep SprayRub(int step, double dial) {
    return {.opacity_step = step, .done_at = kSprayDoneAt, .done_opacity = 255, .meter_step = dial};
}

}  // namespace

// Each move tests every part that belongs to the can, so one move of the first can may colour
// several overlapping parts. The probe, not the can's own box, decides what is hit; it sits at the
// finger plus the can's offset.
void WaterMelon_View::MoveSprayCan() {
    const int n = ToolNo;
    // Turns the tool number into a can number: tool 17 gives 17 - 16 + 1 = 2 and so reads
    // kCans[1].
    const int can = n - tool::kFirstCan + 1;  // 1..3
    const CanLook& look = kCans[static_cast<size_t>(can - 1)];
    Sprite* tool = Piece(ToolUse, n);
    tool->set_local_order(1);
    Probe->set_position(TouchPos + look.probe);

    std::vector<int> parts;
    if (can == 1) parts = {1, 2, 3};
    if (can == 2) parts = {kSecondCanPart};
    if (can == 3) parts = {kThirdCanPart};
    for (int part : parts) {
        Sprite* balcony = Piece(BalconyPart, part);
        const int step = (can == 1 && part != kFastFirstCanPart) ? look.opacity_step : 2;
        const kit::RubStep rub = SprayRub(step, look.dial_step);
        if (!kit::is_rub_open(balcony, rub) || !balcony->bounding_box().intersects(Probe->bounding_box())) continue;
        // The tag lets the endless frame loop start once per pick instead of once per move.
        // ReturnTool opens it again, so a can picked up anew animates again.
        if (tool->tag() == kTagOpen) {
            tool->set_tag(kSprayRunning);
            auto frames = act::repeat_forever(act::animate({look.frame1, look.frame2}, kFrameTime));
            frames.set_tag(kSprayFramesTag);
            tool->run_action(std::move(frames));
        }
        // An id of 0 is not stored, so LoopSoundId still names the last sound for ReturnTool or
        // Progress_Go to stop.
        const int id = kit::play_guarded(Background, {.sound = kSpraySound, .seconds = kSprayGuard});
        if (id != 0) LoopSoundId = id;
        Piece(SprayFx, can)->set_visible(true);
        if (can == 1) Piece(BalconyPart, kFirstCanAlways)->set_opacity(255);
        const kit::RubResult result = kit::rub_once(balcony, rub, &Meter);
        if (can == 3) Piece(BalconyPart, kThirdCanTwin)->set_opacity(balcony->opacity());
        if (result == kit::RubResult::Done) SprayPartDone(can, part);
        if (StepState == step::kBusy) return;  // the can's work is over
    }
}

void WaterMelon_View::SprayPartDone(int can, int part) {
    Sprite* balcony = Piece(BalconyPart, part);
    const int arrow_no = can == 1 ? part : 1;
    Sprite* arrow = Piece(HintArrow, arrow_no);
    arrow->stop_all_actions();
    arrow->set_visible(false);
    // The arrow's opacity doubles as a finished mark. BounceArrow skips any arrow that is not at
    // 255, so picking the can again does not point at a coloured part.
    arrow->set_opacity(kDoneOpacity);
    balcony->set_opacity(255);
    if (can == 3) Piece(BalconyPart, kThirdCanTwin)->set_opacity(255);
    // Bounded by the three parts of the first can.
    if (ItemCount < 3) ++ItemCount;
    Burst(balcony->position(), 0);
    // The first can returns here at counts 1 and 2 and goes on at 3; the other cans go on after
    // their single part.
    if (can == 1 && ItemCount < 3) return;
    if (can == 1) {
        Piece(BalconyPart, kFirstCanLast)->set_opacity(255);
        ItemCount = 0;
    }
    // Every can's spray stops with its step, not only the first's.
    Piece(SprayFx, can)->set_visible(false);
    // Locking also tells MoveSprayCan's loop to stop, since it checks for kBusy after each
    // finished part.
    Lock();
    Progress_Go();
}

// Locks on the first overlap of spout and hole, so further moves cannot start a second pour. From
// there the can, the shower and the thumb run on their own delays.
void WaterMelon_View::MoveWaterCan() {
    Sprite* can = Piece(ToolUse, tool::kWaterCan);
    Probe->set_position(TouchPos + kSpout);
    if (!Probe->bounding_box().intersects(PoolHole->bounding_box())) return;
    Lock();
    can->set_position(kPouringAt);
    ShowerFx->set_visible(true);
    LoopSoundId = eng::audio::play(kWaterSound, true);
    PoolWater->run_action(act::scale_to(kPoolFill, 1));
    Burst(PoolWater->position(), static_cast<float>(kPoolFill));
    // Pouring lasts 3.2 s and the glide home 0.5 s, so the can is gone at 3.7 s, just when its
    // thumb shows again.
    can->run_action(act::seq(act::delay(kCanHomeWait), act::call([this] {
                                 eng::audio::stop(LoopSoundId);
                                 // The shower stops with its sound, not only out of sight.
                                 ShowerFx->set_visible(false);
                                 ArmReaction(mode::kCheer, kArmCheerSoon);
                             }),
                             act::move_to(0.5, HomePos), act::hide()));
    Piece(ToolThumb, tool::kWaterCan)
        ->run_action(act::seq(act::delay(kWaterThumbWait), act::show(), kit::tray_slide_out({.offset = kTrayOffset}),
                              act::delay(kSlideWait), act::call([this] { ToolCome(1); })));
}

void WaterMelon_View::MoveSlide() {
    Sprite* slide = Piece(ToolUse, tool::kSlide);
    slide->set_local_order(1);
    if (SlideShadow->tag() != kTagOpen || !slide->bounding_box().intersects(SlideShadow->bounding_box())) return;
    Intersects_Sound();
    Lock();
    // The blink must stop before the opacity is set, or its next fade would bring the shadow back.
    SlideShadow->stop_all_actions();
    SlideShadow->set_tag(kPlaced);
    SlideShadow->set_opacity(0);
    Land(slide, SlideShadow->position());
    Burst(SlideShadow->position(), static_cast<float>(kLandBurstDelay));
    ArmReaction(mode::kCheer, kArmCheerSoon);
    schedule_once("ViewCompleteParticle", [this](float dt) { ViewCompleteParticle(dt); }, static_cast<float>(kLevelEndWait));
}
