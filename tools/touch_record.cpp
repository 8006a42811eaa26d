/*
 * Keeps the events in memory and rewrites the whole touch file at each save.
 */
#include "tools/touch_record.h"

bool TouchRecord::open(const std::string& path, eng::Size frame, int banner, unsigned long long seed,
                       std::string& error) {
    file_ = {};
    file_.frame = frame;
    file_.banner = banner;
    file_.seed = seed;
    if (!SaveTouchFile(path, file_, error)) return false;
    // A non-empty path marks the record as open, so it is set only after the first write succeeds.
    path_ = path;
    return true;
}

void TouchRecord::add(const TouchEvent& event) {
    if (!is_open()) return;
    file_.events.push_back(event);
    if (event.kind != TouchEvent::Kind::Down && event.kind != TouchEvent::Kind::Move) {
        std::string ignored;  // the final save reports a file that cannot be written
        SaveTouchFile(path_, file_, ignored);
    }
}

bool TouchRecord::save(std::string& error) const { return !is_open() || SaveTouchFile(path_, file_, error); }
