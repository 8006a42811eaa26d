#include "eng/audio.h"

#include <algorithm>

#include "asset_files.h"
#include "eng/director.h"
#include "eng/log.h"

namespace eng::audio {
namespace {

// Without the sound files the length of a one-shot sound is unknown; it counts as
// finished this long after it started playing (paused time not counted).
constexpr double kOneShotSeconds = 1.0;

struct Engine {
    std::vector<Sound> sounds;     // index id - 1
    std::vector<double> played;    // seconds played before the last start or resume
    std::vector<double> resumed;   // director time of the last start or resume
    std::vector<Change> changes;
    int next_id = 1;
};

Engine& engine() {
    static Engine e;
    return e;
}

double now() { return Director::instance().time(); }

Sound* find(int id) {
    Engine& e = engine();
    if (id < 1 || id > int(e.sounds.size())) return nullptr;
    return &e.sounds[size_t(id - 1)];
}

// A one-shot sound that has played its length stops by itself.
void settle(Sound& s) {
    if (s.loop || s.state != State::Playing) return;
    const size_t i = size_t(s.id - 1);
    if (engine().played[i] + (now() - engine().resumed[i]) >= kOneShotSeconds) s.state = State::Stopped;
}

void settle_all() {
    for (Sound& s : engine().sounds) settle(s);
}

void note(Change::Kind kind, const Sound& s) {
    Engine& e = engine();
    e.changes.push_back({kind, s.id, s.file, now(), e.next_id - 1});
}

void stop_sound(Sound& s) {
    settle(s);
    if (s.state == State::Stopped) return;
    s.state = State::Stopped;
    note(Change::Kind::Stop, s);
}

}  // namespace

int play(const std::string& file, bool loop, float volume) {
    if (file.empty()) {
        log::error("audio", "play: no file name");
        return -1;
    }
    if (assets::is_missing(file)) assets::report_once("audio", "sound:" + file, "missing sound " + file);
    Engine& e = engine();
    Sound s;
    s.id = e.next_id++;
    s.file = file;
    s.loop = loop;
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    s.state = State::Playing;
    s.started_at = now();
    e.sounds.push_back(s);
    e.played.push_back(0);
    e.resumed.push_back(s.started_at);
    return s.id;
}

void stop(int id) {
    if (Sound* s = find(id)) stop_sound(*s);
}

void stop_all() {
    for (Sound& s : engine().sounds) stop_sound(s);
}

void pause_all() {
    Engine& e = engine();
    for (Sound& s : e.sounds) {
        settle(s);
        if (s.state != State::Playing) continue;
        const size_t i = size_t(s.id - 1);
        e.played[i] += now() - e.resumed[i];
        s.state = State::Paused;
        s.paused_by_pause_all = true;
        note(Change::Kind::Pause, s);
    }
}

void resume_all() {
    Engine& e = engine();
    for (Sound& s : e.sounds) {
        if (s.state != State::Paused || !s.paused_by_pause_all) continue;
        s.state = State::Playing;
        s.paused_by_pause_all = false;
        e.resumed[size_t(s.id - 1)] = now();
        note(Change::Kind::Resume, s);
    }
}

bool is_loop(int id) {
    Sound* s = find(id);
    return s && s->loop && s->state != State::Stopped;
}

State state(int id) {
    Sound* s = find(id);
    if (!s) return State::Stopped;
    settle(*s);
    return s->state;
}

const std::vector<Sound>& history() {
    settle_all();
    return engine().sounds;
}

const std::vector<Change>& changes() { return engine().changes; }
std::vector<Sound> played_after(int id) {
    std::vector<Sound>& sounds = engine().sounds;
    std::vector<Sound> out;
    // Ids count up from 1 in play order: the sound with id n sits at n - 1.
    for (size_t i = size_t(std::max(id, 0)); i < sounds.size(); ++i) {
        settle(sounds[i]);
        out.push_back(sounds[i]);
    }
    return out;
}

std::vector<Sound> playing() {
    settle_all();
    std::vector<Sound> out;
    for (const Sound& s : engine().sounds)
        if (s.state == State::Playing) out.push_back(s);
    return out;
}

void reset() { engine() = Engine{}; }

}  // namespace eng::audio
