// Level 6 services of the steps: the glide hand hint, the half-dial meter (used by the
// insect spraying alone), the tool-complete burst with its praise pair, and the level end.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/analytics.h"
#include "eng/log.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "levels/common/burst.h"
#include "levels/common/hand_hint.h"
#include "levels/common/meter.h"
#include "levels/common/scene_frame.h"
#include "levels/common/tool_tray.h"
#include "levels/mushroom_house/mushroom_house_view.h"
#include "screens/coin_panal.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

void MashroomHouse::OneWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeat) {
    kit::GlideHint glide;
    glide.from = from;
    glide.to = to;
    glide.rotation = static_cast<float>(rotation);
    glide.delay = delay;
    glide.scale = scale;
    glide.repeat = repeat;
    glide.glide_seconds = kGlideTime;
    glide.fade_seconds = kGlideFade;
    // Shown now: the hand is still transparent until the first round of the glide.
    HandPointer->set_visible(true);
    kit::OneWayHandMove(HandPointer, glide);
}

namespace {
kit::TraySlide MeterSlide() {
    kit::TraySlide tray;
    tray.offset = kTrayOffset;
    tray.seconds = kTrayTime;
    tray.sound = kToolComeSound;
    return tray;
}
}  // namespace

void MashroomHouse::PbarCall() {
    if (PbarShown == 1) return;
    PbarShown = 1;
    for (eng::Node* part : {static_cast<eng::Node*>(PbarBack), static_cast<eng::Node*>(PbarUp), static_cast<eng::Node*>(PbarDial)})
        part->run_action(kit::tray_slide_in(MeterSlide()));
}

// Shows the dial at exactly half while it slides out, and empties it after the slide.
void MashroomHouse::PbarOut() {
    PbarShown = 0;
    PbarBack->run_action(kit::tray_slide_out(MeterSlide()));
    PbarUp->run_action(kit::tray_slide_out(MeterSlide()));
    PbarDial->run_action(act::seq(act::progress_to(0, kit::kMeterFull), kit::tray_slide_out(MeterSlide()),
                                  act::delay(kMeterEmptyAfter), act::progress_to(0, 0)));
}

// The sparkle, then a chime and a voice with one number; no tool-complete sound.
void MashroomHouse::ToolEnd(Vec2 at) {
    const int n = eng::random::uniform_int(1, kPraiseCount);
    kit::Burst burst;
    burst.particle = kBurstFile;
    burst.at = at;
    burst.scale = kBurstScale;
    burst.local_order = kBurstZ;
    burst.complete_sound.clear();
    kit::ToolCompleteParticle(this, burst);
    kit::PraisePair pair;
    pair.count = kPraiseCount;
    // The voice first, then the chime: both start at once.
    eng::audio::play(eng::picture_name(pair.voice, n));
    eng::audio::play(eng::picture_name(pair.chime, n));
}

void MashroomHouse::ViewCompleteParticle(float) {
    kit::end_idle_reaction(this, kIdleTimer, IdleTimerOn);
    struct EndParticle {
        const char* file;
        float duration;
        Vec2 at;
    };
    const EndParticle particles[] = {
        {kEndOkFile, kEndOkDuration, kEndOkAt}, {kEndStarsFile, -1, kEndStarsAt}, {kEndStars2File, kEndStars2Duration, kEndStars2At}};
    for (const EndParticle& p : particles) {
        auto ps = eng::ParticleSystem::create(p.file);
        ps->set_duration(p.duration);
        ps->set_position(p.at);
        add(std::move(ps), kEndZ);
    }
    eng::audio::play(kClapSound);
    eng::audio::play(kCheerSound);
    if (coin_MashroomHouse != nullptr)
        coin_MashroomHouse->Enter_Next_Btn();
    else
        eng::log::error("MashroomHouse", "no level-complete panel for the Next button");
    eng::analytics::log_event(kEndEvent);
}
