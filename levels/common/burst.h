// The tool-complete burst: a particle burst at a finished item, then the tool-complete
// sound and a praise: either a praise pair (a chime and a voice with random numbers) or a
// praise voice (voices in turn, with a cooldown on a timer node).
#pragma once

#include <string>
#include <vector>

#include "eng/nodes.h"

namespace kit {

// Praise voices in turn (the tenth is followed by the first again).
const std::vector<std::string>& PraiseVoices();

struct PraiseVoice {
    eng::Node* cooldown_node = nullptr;  // busy while the cooldown runs
    int* count = nullptr;                // the scene's praise counter (0 at start)
    double cooldown_seconds = 1.6;
    const std::vector<std::string>* voices = nullptr;  // null: PraiseVoices()
};

// Next praise voice unless the cooldown runs (then it is dropped, not queued). The counter
// wraps to 0 at the list's length even when the voice is dropped. True when one played.
bool Appriciation_Sound(const PraiseVoice& praise);

struct PraisePair {
    std::string chime = "magical_sound_%d.mp3";
    std::string voice = "appreciation_sound_%d.mp3";
    int count = 10;            // numbers drawn from 1..count
};

// Plays the pair with one number.
void play_praise_pair(int number, const PraisePair& pair = {});

struct Burst {
    std::string particle{};      // property-list file
    eng::Vec2 at{};
    float scale = 1;
    double delay = 0;          // before the burst, its sound and the praise
    // Left as they are, the particle file and the engine decide: a level sets only what its
    // own design gives.
    float duration = -1;       // seconds of emission; negative: as the file says
    int local_order = 0;
    float global_order = 0;
    std::string complete_sound = "tool_complete.mp3";  // empty: none

    enum class Praise { None, Pair, Voice } praise = Praise::None;
    // Pair: a number is drawn now into *pair_number; after the delay `pair_runner` plays the
    // pair with the value *pair_number holds then (so a later burst's number wins), or with
    // the number this burst drew when `pair_number_kept` is set.
    int* pair_number = nullptr;
    bool pair_number_kept = false;
    eng::Node* pair_runner = nullptr;
    PraisePair pair{};
    // Voice: asked for after the delay.
    PraiseVoice voice{};
};

// Creates the particle system stopped in `parent`, restarts it after the delay with the
// sound and the praise. Returns it (owned by `parent`).
eng::ParticleSystem* ToolCompleteParticle(eng::Node* parent, const Burst& burst);

}  // namespace kit
