// Level 8 spray steps and the butterfly: the colour spray colours the house while the
// meter fills, the flower spray brings up the ground flowers, and a butterfly lands on the
// house, which ends the level.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/meter.h"
#include "levels/common/ring_hint.h"
#include "levels/common/rub_step.h"
#include "levels/common/sound_guard.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

namespace {
bool Meets(const eng::Node* a, const eng::Node* b) { return a->bounding_box().intersects(b->bounding_box()); }

// One accepted move adds 1 to the opacity and 0.2 percent to the meter, and the rub is done at
// 245. Counted from opacity 0 that is 245 moves and 245 * 0.2 = 49 percent, so a change to the
// step or the limit shifts where the dial stops.
kit::RubStep ColourRub() {
    kit::RubStep rub;
    rub.opacity_step = kColourStep;
    rub.done_at = kColourDoneAt;
    rub.done_opacity = 255;
    rub.meter_step = kMeterStep;
    return rub;
}

// Adds 2 per move up to 246, so 123 moves from opacity 0. It sets no meter step, as this rub is
// run without a meter.
kit::RubStep GroundRub() {
    kit::RubStep rub;
    rub.opacity_step = kGroundStep;
    rub.done_at = kGroundDoneAt;
    rub.done_opacity = 255;
    return rub;
}
}  // namespace

// Step 12: every move over the house adds colour and fills the meter.
void FlowerHouseView::Tool11_Action() {
    ColourSprayUse->set_position(TouchPos);
    const kit::RubStep rub = ColourRub();
    // Off the house, or once the rub is closed, the can only follows the finger: no particles,
    // sound or progress.
    if (!Meets(ColourSprayUse, FlowerColour) || !kit::is_rub_open(FlowerColour, rub)) return;
    ColourSprayParticle->set_visible(true);
    // An id of 0 must not overwrite LoopSoundId, which the stops here and in touch ended use to
    // end the sound.
    if (const int id = kit::play_guarded(SoundGuard, {kColourSound, kColourSoundGuard}); id != 0) LoopSoundId = id;
    const kit::HalfDialMeter meter{PbarBack, PbarDial, PbarUp};
    if (kit::rub_once(FlowerColour, rub, &meter) != kit::RubResult::Done) return;

    // Touch ended ignores kBusy, so from here this code has to put the can, its sound and its
    // particles away itself.
    StepState = step::kBusy;
    ParkHand();
    // Undoes the global order of 1 given at the pick.
    ColourSprayUse->set_global_order(0);
    eng::audio::stop(LoopSoundId);
    SoundGuard->stop_all_actions();
    randompart(kColourBurstAt);
    ColourSprayParticle->set_visible(false);
    PbarOut();
    // The can waits 0.5 s, flies for 0.5 s and hides at 1 s, just when the tray thumb shows again
    // (kSprayThumbShow).
    ColourSprayUse->run_action(act::seq(act::delay(kSprayBackDelay), act::move_to(kSprayBackTime, HomePos), act::hide()));
    ColourSprayThumb->run_action(act::seq(act::delay(kSprayThumbShow), act::show(), act::delay(kSprayThumbExitWait),
                                          kit::tray_slide_out(Tray(true)), act::delay(kSprayNextWait), act::call([this] {
                                              ToolComplateAnimation();
                                              ToolCome(arrival::kFlowerSpray, 0);
                                          })));
}

// Step 13: every move over the flower bed brings the flowers up a little.
void FlowerHouseView::Tool12_Action() {
    FlowerSprayUse->set_position(TouchPos);
    const kit::RubStep rub = GroundRub();
    if (!Meets(FlowerSprayUse, GroundFlowers) || !kit::is_rub_open(GroundFlowers, rub)) return;
    if (const int id = kit::play_guarded(SoundGuard, {kFlowerSound, kFlowerSoundGuard}); id != 0) LoopSoundId = id;
    // The result is kept, not tested at once, because the particles below belong to each accepted
    // move, the last included.
    const kit::RubResult result = kit::rub_once(GroundFlowers, rub);
    BottleSprayParticle->set_visible(true);
    // Each accepted move books its own call 0.8 s ahead, so one can still be due after the rub is
    // done. The hide at the end of the step comes at least 1 + 0.5 + 0.6 = 2.1 s later and so has
    // the last word.
    AfterOnBackground(kFlowersSpringWait, [this] { FlowerParticle->set_visible(true); });
    if (result != kit::RubResult::Done) return;

    StepState = step::kBusy;
    FlowerSprayUse->set_global_order(0);
    eng::audio::stop(LoopSoundId);
    SoundGuard->stop_all_actions();
    randompart(GroundFlowers->position());
    BottleSprayParticle->set_visible(false);
    FlowerSprayUse->run_action(act::seq(act::delay(kSprayBackDelay), act::move_to(kSprayBackTime, HomePos), act::hide()));
    FlowerSprayThumb->run_action(act::seq(act::delay(kSprayThumbShow), act::show(), act::delay(kSprayThumbExitWait),
                                          kit::tray_slide_out(Tray(true)), act::delay(kSprayNextWait), act::call([this] {
                                              ToolComplateAnimation();
                                              FlowerParticle->set_visible(false);
                                              ToolCome(arrival::kButterfly, 0);
                                          })));
}

// Step 14: the butterfly lands on the house and the level ends.
void FlowerHouseView::Tool13_Action() {
    ButterflyThumb->set_position(TouchPos);
    // TryPick moved HitZone2 to the landing place when the butterfly was picked; the zone is
    // shared with the shears and the tweezers.
    if (!Meets(ButterflyThumb, HitZone2)) return;
    StepState = step::kBusy;
    ParkRing();
    Intersects_Sound();
    // Five small hops within 0.5 s end at kButterflyLand. The burst reads the position when its
    // turn comes, so it appears where the butterfly landed.
    ButterflyThumb->run_action(act::seq(act::jump_to(kLandTime, kButterflyLand, kLandHeight, kLandJumps),
                                        Squash(kLandSquash), act::delay(kLandRest),
                                        act::call([this] { randompart(ButterflyThumb->position()); }),
                                        act::delay(kEndWait), act::call([this] { ViewComplete(0); })));
}
