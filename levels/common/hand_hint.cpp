/*
 * Moves, scales and fades a hand node to show a drag or a tap, and ends such a hint again. The
 * glide and tap functions set the starting pose at once and queue the rest as one action sequence,
 * while the PointingHand wrappers only fill in their settings. Starting a hint leaves earlier
 * actions running, so a hint that may still be active has to be stopped first.
 */
#include "levels/common/hand_hint.h"

#include "eng/action.h"
#include "eng/audio.h"

namespace kit {

using namespace eng;

void OneWayHandMove(Node* hand, const GlideHint& hint) {
    if (hand == nullptr) return;
    hand->set_position(hint.from);
    hand->set_scale(hint.scale);
    if (hint.rotation) hand->set_rotation(*hint.rotation);
    // The closing zero-time move returns the hand to its start while it is faded out, so the jump
    // back is not seen.
    Action round = act::seq(act::fade_to(0, 255), act::move_to(hint.glide_seconds, hint.to),
                               act::fade_to(hint.fade_seconds, 0), act::move_to(0, hint.from));
    // Hiding and parking follow the repeat, so with repeat at -1 they are not reached and
    // StopHandHint has to do it.
    hand->run_action(act::seq(act::delay(hint.delay), act::repeat(std::move(round), hint.repeat),
                              act::fade_to(0, 0), act::move_to(0, hint.parking)));
}

void HandTapEffect(Node* hand, const TapHint& hint) {
    if (hand == nullptr) return;
    hand->set_position(hint.at);
    hand->set_opacity(0);
    if (hint.rotation) hand->set_rotation(*hint.rotation);
    // With scale 1 and shrink 0.1 a pulse dips to 0.9 and returns; the first dip starts from
    // whatever scale the hand already has.
    Action pulse = act::seq(act::scale_to(hint.pulse_seconds, hint.scale - hint.shrink),
                               act::scale_to(hint.pulse_seconds, hint.scale));
    hand->run_action(act::seq(act::delay(hint.delay), act::fade_to(0, 255), act::repeat(std::move(pulse), hint.repeat)));
}

void GlideHand(const PointingHand& hand, Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeat) {
    OneWayHandMove(hand.hand, {.from = from,
                               .to = to,
                               .delay = delay,
                               .scale = scale,
                               .repeat = repeat,
                               .rotation = static_cast<float>(rotation),
                               .glide_seconds = hand.glide_seconds,
                               .fade_seconds = hand.fade_seconds});
}

void TapHand(const PointingHand& hand, Vec2 at, float delay, float scale, int repeat, int rotation) {
    HandTapEffect(hand.hand, {.at = at,
                              .delay = delay,
                              .scale = scale,
                              .repeat = repeat,
                              .rotation = static_cast<float>(rotation),
                              .pulse_seconds = hand.pulse_seconds,
                              .shrink = hand.shrink});
}

void StopHandHint(Node* hand, const HintStop& stop) {
    if (hand != nullptr) {
        // Actions stop before the opacity is set, since a fade still running could show the hand
        // again.
        hand->stop_all_actions();
        hand->set_opacity(0);
        if (stop.park) hand->set_position(stop.parking);
    }
    if (!stop.sound.empty()) audio::play(stop.sound);
}

}  // namespace kit
