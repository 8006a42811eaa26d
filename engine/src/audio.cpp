#include "eng/audio.h"

#include <algorithm>
#include <map>

#include "asset_files.h"
#include "eng/director.h"
#include "eng/log.h"

namespace eng::audio {
namespace {

// Without the sound files the length of a one-shot sound is unknown; it counts as
// finished this long after it started playing (paused time not counted).
constexpr double kOneShotSeconds = 1.0;

// A sound that plays or is paused.
struct Live {
    Sound sound;
    double played = 0;   // seconds played before the last start or resume
    double resumed = 0;  // director time of the last start or resume
};

struct Engine {
    std::map<int, Live> live;  // by id; a stopped or finished sound leaves
    std::vector<Entry> record;
    std::vector<Sound> plays;     // the record's plays, in their state of now
    std::vector<Change> changes;  // the record's changes
    uint64_t next_seq = 1;
    int next_id = 1;
};

Engine& engine() {
    static Engine e;
    return e;
}

double now() { return Director::instance().time(); }

// Drops the oldest half of a record that has grown past its bound.
template <class T>
void bound(std::vector<T>& v) {
    if (v.size() > kMaxRecord) v.erase(v.begin(), v.begin() + std::ptrdiff_t(v.size() - kMaxRecord / 2));
}

// Ids are handed out in play order, so a sound's place in the plays follows from its id.
void show_state(const Sound& s) {
    std::vector<Sound>& plays = engine().plays;
    if (plays.empty() || s.id < plays.front().id) return;  // dropped from the record
    const size_t at = size_t(s.id - plays.front().id);
    if (at < plays.size() && plays[at].id == s.id) plays[at] = s;
}

void set_state(Live& l, State state) {
    l.sound.state = state;
    show_state(l.sound);
}

void note(Change::Kind kind, const Sound& s) {
    Engine& e = engine();
    Entry entry;
    entry.seq = e.next_seq++;
    entry.is_play = false;
    entry.change = {kind, s.id, s.file, now(), e.next_id - 1};
    e.changes.push_back(entry.change);
    e.record.push_back(std::move(entry));
    bound(e.record);
    bound(e.changes);
}

bool has_ended(const Live& l) {
    return !l.sound.loop && l.sound.state == State::Playing && l.played + (now() - l.resumed) >= kOneShotSeconds;
}

// Takes a sound out of the live ones; a stop call is recorded, a one-shot that has
// ended by itself is not. Answers the next live one.
std::map<int, Live>::iterator remove_live(std::map<int, Live>::iterator it, bool by_call) {
    const bool ended = has_ended(it->second);
    set_state(it->second, State::Stopped);
    if (by_call && !ended) note(Change::Kind::Stop, it->second.sound);
    return engine().live.erase(it);
}

// One-shot sounds that have played their length stop by themselves.
void settle_all() {
    auto& live = engine().live;
    for (auto it = live.begin(); it != live.end();) it = has_ended(it->second) ? remove_live(it, false) : std::next(it);
}

}  // namespace

int play(const std::string& file, bool loop, float volume) {
    if (file.empty()) {
        log::error("audio", "play: no file name");
        return -1;
    }
    if (assets::is_missing(file)) assets::report_once("audio", "sound:" + file, "missing sound " + file);
    Engine& e = engine();
    Live l;
    l.sound.id = e.next_id++;
    l.sound.file = file;
    l.sound.loop = loop;
    l.sound.volume = std::clamp(volume, 0.0f, 1.0f);
    l.sound.state = State::Playing;
    l.sound.started_at = now();
    l.resumed = l.sound.started_at;
    Entry entry;
    entry.seq = e.next_seq++;
    entry.sound = l.sound;
    e.record.push_back(std::move(entry));
    e.plays.push_back(l.sound);
    bound(e.record);
    bound(e.plays);
    const int id = l.sound.id;
    e.live.emplace(id, std::move(l));
    return id;
}

void stop(int id) {
    auto& live = engine().live;
    if (auto it = live.find(id); it != live.end()) remove_live(it, true);
}

void stop_all() {
    auto& live = engine().live;
    for (auto it = live.begin(); it != live.end();) it = remove_live(it, true);
}

void pause_all() {
    settle_all();
    for (auto& [id, l] : engine().live) {
        if (l.sound.state != State::Playing) continue;
        l.played += now() - l.resumed;
        l.sound.paused_by_pause_all = true;
        set_state(l, State::Paused);
        note(Change::Kind::Pause, l.sound);
    }
}

void resume_all() {
    for (auto& [id, l] : engine().live) {
        if (l.sound.state != State::Paused || !l.sound.paused_by_pause_all) continue;
        l.sound.paused_by_pause_all = false;
        l.resumed = now();
        set_state(l, State::Playing);
        note(Change::Kind::Resume, l.sound);
    }
}

bool is_loop(int id) {
    const auto& live = engine().live;
    auto it = live.find(id);
    return it != live.end() && it->second.sound.loop;
}

State state(int id) {
    settle_all();
    const auto& live = engine().live;
    auto it = live.find(id);
    return it == live.end() ? State::Stopped : it->second.sound.state;
}

std::vector<Entry> record_after(uint64_t seq) {
    const std::vector<Entry>& record = engine().record;
    auto first = std::upper_bound(record.begin(), record.end(), seq,
                                  [](uint64_t s, const Entry& e) { return s < e.seq; });
    return {first, record.end()};
}

uint64_t last_seq() { return engine().next_seq - 1; }

const std::vector<Sound>& history() {
    settle_all();
    return engine().plays;
}

const std::vector<Change>& changes() { return engine().changes; }

std::vector<Sound> played_after(int id) {
    settle_all();
    const std::vector<Sound>& plays = engine().plays;
    auto first = std::upper_bound(plays.begin(), plays.end(), id, [](int n, const Sound& s) { return n < s.id; });
    return {first, plays.end()};
}

std::vector<Sound> playing() {
    settle_all();
    std::vector<Sound> out;
    for (const auto& [id, l] : engine().live)
        if (l.sound.state == State::Playing) out.push_back(l.sound);
    return out;
}

void reset() { engine() = Engine{}; }

}  // namespace eng::audio
