// The touches a person sends in the window, kept as a touch file (the format the main run
// replays). The file is written when opened and again after every lift and key, so a
// crash loses at most the gesture under way, and once more at the end.
#pragma once

#include <string>

#include "player/touch_file.h"

class TouchRecord {
public:
    // False, with `error` saying why, when the file cannot be written.
    bool open(const std::string& path, eng::Size frame, int banner, unsigned long long seed, std::string& error);
    bool is_open() const { return !path_.empty(); }
    void add(const TouchEvent& event);
    bool save(std::string& error) const;

private:
    std::string path_;
    TouchFile file_;
};
