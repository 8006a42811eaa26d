/*
 * Starts a stopped particle system after a delay, along with a sound and at most one kind of
 * praise. The voice praise runs inside the particle node's own action, while the pair praise is
 * timed on a separate runner node. Both work through pointers the caller owns: a counter that
 * picks the next voice, and a number slot that a later burst may overwrite.
 */
#include "levels/common/burst.h"

#include "eng/action.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "levels/common/timing.h"

namespace kit {

using namespace eng;

const std::vector<std::string>& PraiseVoices() {
    static const std::vector<std::string> voices = {
        "amazing.mp3", "awesome.mp3",   "perfect.mp3",           "fantastic.mp3",         "great.mp3",
        "welldone.mp3", "wonderful.mp3", "you_are_very_telented.mp3", "you_have_got_skills.mp3", "excellent.mp3"};
    return voices;
}

bool Appriciation_Sound(const PraiseVoice& praise) {
    if (praise.count == nullptr || praise.cooldown_node == nullptr) return false;
    const auto& voices = praise.voices ? *praise.voices : PraiseVoices();
    if (voices.empty()) return false;
    int& count = *praise.count;
    // With ten voices a count of 10 becomes 0 here, before the cooldown test, so a dropped call
    // can still rewind the counter.
    if (count >= static_cast<int>(voices.size()) || count < 0) count = 0;
    if (is_busy(praise.cooldown_node)) return false;
    count += 1;
    hold_busy(praise.cooldown_node, praise.cooldown_seconds);
    // The counter is already one ahead: after the first call it is 1 and index 0 plays.
    audio::play(voices[static_cast<size_t>(count - 1)]);
    return true;
}

void play_praise_pair(int number, const PraisePair& pair) {
    audio::play(picture_name(pair.chime, number));
    audio::play(picture_name(pair.voice, number));
}

ParticleSystem* ToolCompleteParticle(Node* parent, const Burst& burst) {
    auto made = ParticleSystem::create(burst.particle);
    made->set_scale(burst.scale);
    made->set_position(burst.at);
    if (burst.duration >= 0) made->set_duration(burst.duration);
    made->stop_system();
    made->set_global_order(burst.global_order);
    ParticleSystem* ps = parent->add(std::move(made), burst.local_order);

    // Copied out because the action runs after this call has returned; the nodes and counter that
    // voice points to must outlive the delay.
    std::string sound = burst.complete_sound;
    Burst::Praise praise = burst.praise;
    PraiseVoice voice = burst.voice;
    ps->run_action(act::seq(act::delay(burst.delay), act::call([ps, sound, praise, voice] {
                                ps->reset_system();
                                if (!sound.empty()) audio::play(sound);
                                if (praise == Burst::Praise::Voice) Appriciation_Sound(voice);
                            })));

    if (praise == Burst::Praise::Pair && burst.pair_number != nullptr && burst.pair_runner != nullptr) {
        *burst.pair_number = random::uniform_int(1, burst.pair.count);
        int* number = burst.pair_number;
        const int drawn = *number;
        const bool kept = burst.pair_number_kept;
        PraisePair pair = burst.pair;
        // Unless kept is set, the slot is read when the delay ends: a burst that drew 3 plays 7 if
        // another drew 7 meanwhile.
        after(burst.pair_runner, burst.delay, [number, drawn, kept, pair] { play_praise_pair(kept ? drawn : *number, pair); });
    }
    return ps;
}

}  // namespace kit
