// The audio engine. Headless: every sound is recorded with its state so tests can read
// what plays. Ids start at 1 and are never reused. Without the sound files the length of
// a sound is unknown: a one-shot sound counts as finished 1 s of simulated time after it
// started (paused time not counted); a loop plays until stopped.
#pragma once

#include <string>
#include <vector>

namespace eng::audio {

enum class State { Playing, Paused, Stopped };

struct Sound {
    int id = 0;
    std::string file;
    bool loop = false;
    float volume = 1;
    State state = State::Playing;
    bool paused_by_pause_all = false;
    double started_at = 0;  // simulated time of the play call
};

// -1 (and nothing played) for an empty file name; the volume is kept within 0..1.
int play(const std::string& file, bool loop = false, float volume = 1.0f);
void stop(int id);  // unknown or finished id: nothing
void stop_all();
void pause_all();
void resume_all();  // resumes only what pause_all paused
bool is_loop(int id);  // false for a stopped or unknown id
State state(int id);  // Stopped for an unknown id

// A call that changed a sound already playing: stopped, paused or resumed. A one-shot
// sound ending by itself is no change.
struct Change {
    enum class Kind { Stop, Pause, Resume };
    Kind kind = Kind::Stop;
    int id = 0;
    std::string file;
    double time = 0;     // simulated time of the call
    int last_play = 0;   // the id of the last sound played before it (0: none)
};

// Every sound played since the last reset, in play order.
const std::vector<Sound>& history();
// Every change since the last reset, in call order.
const std::vector<Change>& changes();
// The sounds played after the one with that id (0: all), in play order: a reader that
// keeps the last id it saw reads only what is new.
std::vector<Sound> played_after(int id);
std::vector<Sound> playing();
void reset();

}  // namespace eng::audio
