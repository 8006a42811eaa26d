// Sound guard: a rub, spray or paint sound starts only while its timer node is idle, and
// each start keeps the node busy for about the sound's length, so moving the tool does not
// restart the sound on every touch move.
#pragma once

#include <string>

#include "eng/node.h"

namespace kit {

struct SoundGuard {
    std::string sound{};        // file played
    double seconds = 1.0;     // how long the timer node stays busy after a start
    bool loop = false;
    float volume = 1.0f;
};

// Plays the guarded sound if `timer` is idle and returns its audio id; 0 when the guard is
// still busy (nothing is played then).
int play_guarded(eng::Node* timer, const SoundGuard& guard);

}  // namespace kit
