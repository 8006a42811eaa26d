// Acorn house characters: the walking monkey of the first view, the monkey on the tree, the
// praise voice with its cooldown, the tool-complete burst and the level end.
#include "levels/acorn_house/acorn_house_view.h"

#include <iterator>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "levels/common/burst.h"
#include "levels/common/scene_frame.h"

using namespace acorn;
namespace act = eng::act;
using eng::Vec2;

namespace {

// The praise voice: the kit's voices in turn. The background's actions are the cooldown
// (the white flash's wait counts too).
kit::PraiseVoice Praise(eng::Node* background, int* count) {
    // The count is passed by pointer so that tool bursts and direct praise advance the same
    // PraiseCount instead of each starting its own round.
    return {.cooldown_node = background, .count = count, .cooldown_seconds = kPraiseCooldown, .voices = nullptr};
}

}  // namespace

// States of the walking monkey: 0 is sad, 1 is normal and 2 is happy. Only normal is temporary, as
// it queues a call back into state 0; sad and happy stay until the next call. Other numbers change
// nothing.
void Acorn_House_View::Character_Animation(int n) {
    switch (n) {
        case 0:
            Character->stop_all_actions();
            eng::audio::play(kSadSound);
            Character->set_animation(0, kSadAnimation, true);
            break;
        case 1:
            // Stopping first cancels a pending fall-back to sad.
            Character->stop_all_actions();
            Character->set_animation(0, kNormalAnimation, true);
            // The wait runs on Character itself, so the stop at the head of each state is enough
            // to drop it. On another node it could turn a happy monkey sad.
            Character->run_action(act::seq(act::delay(kNormalToSad), act::call([this] { Character_Animation(0); })));
            break;
        case 2:
            Character->stop_all_actions();
            Character->set_animation(0, kHappyAnimation, true);
            eng::audio::play(kHappySound);
            break;
        default: break;
    }
}

// States of the tree monkey: 1 is normal, while 2, 3 and 4 are reactions that return to 1 after
// their own time. There is no state 0 here, unlike Character_Animation; sad is reached only
// through the wait in state 1.
void Acorn_House_View::MoveCharacter_Animation(int n) {
    // Call this after stop_all_actions, never before: the return is an action on TreeMonkey and
    // the stop would remove it, leaving the monkey in its reaction.
    const auto back_to_normal = [this](double after) {
        TreeMonkey->run_action(act::seq(act::delay(after), act::call([this] { MoveCharacter_Animation(1); })));
    };
    switch (n) {
        case 1:
            TreeMonkey->stop_all_actions();
            TreeMonkey->set_animation(0, kTreeNormalAnimation, true);
            // Left alone, the monkey turns sad once and stays so. Any new state cancels the wait
            // together with its sad sound.
            TreeMonkey->run_action(act::seq(act::delay(kNormalToSad), act::call([this] {
                                                eng::audio::play(kSadSound);
                                                TreeMonkey->set_animation(0, kTreeSadAnimation, true);
                                            })));
            break;
        case 2:
            eng::audio::play(kHappySound);
            TreeMonkey->stop_all_actions();
            TreeMonkey->set_animation(0, kTreeHappyAnimation, false);
            back_to_normal(kHappyJumpTime);
            break;
        case 3:
            TreeMonkey->stop_all_actions();
            eng::audio::play(kLaughSound);
            TreeMonkey->set_animation(0, kTreeLaughAnimation, false);
            back_to_normal(kLaughTime);
            break;
        case 4:
            TreeMonkey->stop_all_actions();
            eng::audio::play(kHappySound);
            TreeMonkey->set_animation(0, kTreeWatchingAnimation, false);
            back_to_normal(kWatchingTime);
            break;
        default: break;
    }
}

void Acorn_House_View::TreeMonkeyCheer() {
    constexpr int kCount = static_cast<int>(std::size(kTreeMonkeyCheers));
    // The draw counts from 1 and the array from 0, so a draw of 1 takes entry 0. Entries must be
    // states that MoveCharacter_Animation handles, or the cheer does nothing.
    MoveCharacter_Animation(kTreeMonkeyCheers[eng::random::uniform_int(1, kCount) - 1]);
}

void Acorn_House_View::Appriciation_Sound() {
    kit::Appriciation_Sound(Praise(Background, &PraiseCount));
}

void Acorn_House_View::ToolCompleteParticle(Vec2 at, float scale, float delay, const std::string& file) {
    kit::Burst burst;
    burst.particle = file;
    burst.at = at;
    burst.scale = scale;
    burst.delay = delay;
    burst.duration = -1;  // as the file says
    burst.local_order = kBurstZ;
    burst.global_order = 0;
    burst.complete_sound = kBurstSound;
    burst.praise = kit::Burst::Praise::Voice;
    // Same background and counter as Appriciation_Sound, so a burst and a direct call share one
    // cooldown and one turn of voices.
    burst.voice = Praise(Background, &PraiseCount);
    BurstParticle = kit::ToolCompleteParticle(this, burst);
}

void Acorn_House_View::Full_Screen_Particle(Vec2 at, float delay, const std::string& file) {
    // The level end is set up at once, so the delay is added to the cheer by hand: with a delay of
    // 2 the cheer is due at 2 + kCheerWait. EndParticle must be set here before it is stopped and
    // later restarted.
    EndParticle = kit::run_level_end(this, {.particle = file,
                                            .at = at,
                                            .order = kEndParticleZ,
                                            .cheer = kCheerSound,
                                            .cheer_delay = delay + kCheerWait,
                                            .end_event = kEndEvent,
                                            .panel = Coin_Acorn_House_View});
    // The particle, its sound and the praise wait for the delay; the Next button does not.
    EndParticle->stop_system();
    // Runs on the view, not on the particle, and starts again the system stopped just above.
    run_action(act::seq(act::delay(delay), act::call([this] {
                            EndParticle->reset_system();
                            eng::audio::play(kEndSound);
                            Appriciation_Sound();
                        })));
}
