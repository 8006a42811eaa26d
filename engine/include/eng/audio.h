// The audio engine. Headless: the sounds that play or are paused are kept with their
// state, and a bounded record of what was played, stopped, paused and resumed lets tests
// and the main run read what plays. Ids start at 1 and are never reused. Without the
// sound files the length of a sound is unknown: a one-shot sound counts as finished 1 s
// of simulated time after it started (paused time not counted); a loop plays until stopped.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The record of what was played and changed, in call order, for tests and the main run.
// Bounded, as a long session must not grow without end: past kMaxRecord entries the
// oldest half is dropped. Each entry has a sequence number, one more than the entry
// before it (from 1 after a reset), so a reader that keeps the last number it saw reads
// each entry once, whatever was dropped in between.
inline constexpr size_t kMaxRecord = 8192;
struct Entry {
    uint64_t seq = 0;
    bool is_play = true;
    Sound sound;    // a play: the sound as it was played
    Change change;  // else: the change
};
// The entries numbered after seq, oldest first (all that are left for 0).
std::vector<Entry> record_after(uint64_t seq);
uint64_t last_seq();  // the newest entry's number; 0 when there is none

// The sounds played within the record, in play order, each in its state of now.
const std::vector<Sound>& history();
// The changes within the record, in call order.
const std::vector<Change>& changes();
// The sounds played after the one with that id (0: all) that are still within the
// record, in play order, each in its state of now: a reader that keeps the last id it saw
// reads only what is new.
std::vector<Sound> played_after(int id);
// The sounds playing now; the game's own calls walk only these and the paused ones.
std::vector<Sound> playing();
void reset();

}  // namespace eng::audio
