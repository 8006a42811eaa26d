// Level 8 hints (hand glide, hand tap, arrow, ring), the half-dial meter of the colour
// spray, the tool-complete burst with its praise voice, the hit cue and the level end.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "eng/random.h"
#include "levels/common/hand_hint.h"
#include "levels/common/meter.h"
#include "levels/common/scene_frame.h"
#include "levels/common/ring_hint.h"
#include "levels/flower_house/flower_house_view.h"
#include "screens/coin_panal.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

// The glide and the tap drive the same HandPointer sprite, so they cannot point at two places at
// once.
void FlowerHouseView::OneWayHandMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeat) {
    kit::GlideHint hint;
    hint.from = from;
    hint.to = to;
    hint.rotation = static_cast<float>(rotation);
    hint.delay = delay;
    hint.scale = scale;
    hint.repeat = repeat;
    kit::OneWayHandMove(HandPointer, hint);
}

void FlowerHouseView::HandTapEffect(Vec2 at, float delay, float scale, int repeat, int rotation) {
    kit::TapHint hint;
    hint.at = at;
    hint.delay = delay;
    hint.scale = scale;
    hint.repeat = repeat;
    hint.rotation = static_cast<float>(rotation);
    kit::HandTapEffect(HandPointer, hint);
}

void FlowerHouseView::ArrowIndication(Vec2 at, float delay, float scale, int repeat, int k) {
    Sprite* arrow = Piece(Arrow, k);
    if (!arrow) return;
    arrow->set_opacity(255);
    arrow->set_scale(scale);
    arrow->set_position(at);
    // The arrow takes its place at once and is shown after the delay. A jump by {0, 0} lands where
    // it began, so repeats do not make it drift; after the last one it hides and parks.
    arrow->run_action(act::seq(act::delay(delay), act::show(),
                               act::repeat(act::jump_by(kArrowJumpTime, {0, 0}, kArrowJumpHeight, 1), repeat),
                               act::hide(), act::place(kParkingSpot)));
}

void FlowerHouseView::Round1Indi1(Vec2 at, float delay, float scale, int repeat, int k, int) {
    kit::RingPulse pulse;
    pulse.at = at;
    pulse.delay = delay;
    pulse.scale = scale;
    pulse.repeat = repeat;
    kit::Round1Indi1(Piece(Round1, k), pulse);
}

void FlowerHouseView::PbarCall() {
    // The slides are relative moves, so a second call while the meter is in would push its parts
    // another tray offset to the right. The flag stops that until PbarOut clears it.
    if (PbarShown != 0) return;
    PbarShown = 1;
    SlideIn(PbarBack, true);
    SlideIn(PbarUp, true);
    PbarDial->set_percentage(0);
    SlideIn(PbarDial, true);
}

// Call this only after PbarCall: there is no check here, and a slide out from the waiting place
// would carry the parts a further offset to the left.
void FlowerHouseView::PbarOut() {
    PbarShown = 0;
    SlideOut(PbarBack, true);
    SlideOut(PbarUp, true);
    // The dial leaves full and is emptied only after its slide and the extra wait, as steps of one
    // sequence.
    PbarDial->set_percentage(kit::kMeterFull);
    PbarDial->run_action(act::seq(kit::tray_slide_out(Tray(true)), act::delay(kMeterEmptyWait),
                                  act::call([this] { PbarDial->set_percentage(0); })));
}

void FlowerHouseView::randompart(Vec2 at) {
    // Picks count from 1: a pick of 1 takes entry 0, and a pick equal to the size takes the last
    // entry.
    const int pick = eng::random::uniform_int(1, static_cast<int>(kBurstFiles.size()));
    ToolCompleteParticle(at, 1, 0, kBurstFiles[static_cast<size_t>(pick - 1)]);
}

// Every burst restarts the one made last: two in one frame start the second twice.
void FlowerHouseView::ToolCompleteParticle(Vec2 at, float scale, float delay, const std::string& file) {
    auto made = eng::ParticleSystem::create(file);
    made->set_scale(scale);
    made->set_position(at);
    // Keeps the new burst still until the delayed call resets it, so the particles, the sound and
    // the praise start together.
    made->stop_system();
    eng::ParticleSystem* burst = add(std::move(made), kBurstZ);
    BurstParticle = burst;
    burst->run_action(act::seq(act::delay(delay), act::call([this] {
                                   BurstParticle->reset_system();
                                   eng::audio::play(kToolCompleteSound);
                                   Appriciation_Sound();
                               })));
}

// The count is passed by address and the cooldown sits on Background, so both last from call to
// call although each PraiseVoice is a temporary.
kit::PraiseVoice FlowerHouseView::Praise() {
    kit::PraiseVoice praise;
    praise.cooldown_node = Background;
    praise.count = &PraiseCount;
    praise.cooldown_seconds = kPraiseCooldown;
    return praise;
}

void FlowerHouseView::Appriciation_Sound() { kit::Appriciation_Sound(Praise()); }

void FlowerHouseView::Intersects_Sound() {
    eng::audio::play(kPopSound);
    eng::audio::play(kJumpSound);
}

void FlowerHouseView::ViewComplete(float) {
    // Stops the idle timer and clears its flag before the celebration, so that a late touch does
    // not bring the sad reaction back.
    kit::end_idle_reaction(this, kIdleTimer, IdleTimerOn);
    PaperParticle->reset_system();
    eng::audio::play(kEndSound);
    eng::audio::play(kCheerSound);
    // The global panel pointer can be null, as when the set-up could not make the panel. The error
    // is then logged and the end event below is still sent.
    if (coin_Flower) {
        coin_Flower->Enter_Next_Btn();
    } else {
        eng::log::error("FlowerHouseView", "no level-complete panel for the Next button");
    }
    eng::analytics::log_event(kEndEvent);
}
