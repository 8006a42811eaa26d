/*
 * Pulses a ring on a target through one queued action sequence, and parks it so that it can be
 * used again.
 */
#include "levels/common/ring_hint.h"

#include "eng/action.h"

namespace kit {

using namespace eng;

void Round1Indi1(Node* ring, const RingPulse& pulse) {
    if (ring == nullptr) return;
    ring->set_scale(pulse.scale);
    ring->set_position(pulse.at);
    // With scale 1 and grow 0.1 a beat rises to 1.1 and returns.
    Action beat = act::seq(act::scale_to(pulse.pulse_seconds, pulse.scale + pulse.grow),
                              act::scale_to(pulse.pulse_seconds, pulse.scale));
    // The fade in shows only if the ring starts out invisible, as ParkRing leaves it.
    ring->run_action(act::seq(act::delay(pulse.delay), act::fade_to(pulse.fade_seconds, 255),
                              act::repeat(std::move(beat), pulse.repeat), act::fade_to(0, 0),
                              act::place(pulse.parking)));
}

void ParkRing(Node* ring, Vec2 parking) {
    if (ring == nullptr) return;
    ring->stop_all_actions();
    ring->set_opacity(0);
    ring->set_position(parking);
}

}  // namespace kit
