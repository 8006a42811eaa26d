#include "eng/audio.h"

namespace eng::audio {
namespace {
std::vector<Sound>& sounds() {
    static std::vector<Sound> s;
    return s;
}
}  // namespace

int play(const std::string& file, bool loop, float volume) {
    Sound s;
    s.id = int(sounds().size()) + 1;
    s.file = file;
    s.loop = loop;
    s.volume = volume;
    sounds().push_back(s);
    return s.id;
}
void stop(int) {}
void stop_all() {}
void pause_all() {}
void resume_all() {}
bool is_loop(int) { return false; }
State state(int) { return State::Stopped; }
const std::vector<Sound>& history() { return sounds(); }
std::vector<Sound> playing() { return {}; }
void reset() { sounds().clear(); }

}  // namespace eng::audio
