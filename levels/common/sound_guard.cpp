/*
 * A sound starts only on an idle timer node and then books that node; a null timer gives 0.
 */
#include "levels/common/sound_guard.h"

#include "eng/audio.h"
#include "levels/common/timing.h"

namespace kit {

int play_guarded(eng::Node* timer, const SoundGuard& guard) {
    if (timer == nullptr || is_busy(timer)) return 0;
    int id = eng::audio::play(guard.sound, guard.loop, guard.volume);
    hold_busy(timer, guard.seconds);
    return id;
}

}  // namespace kit
