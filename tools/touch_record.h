// Writes the touches a person sends in the touch-file format the main run replays:
// "lumbrisk-touches 1", the device's header lines, then one event a line,
// "<t> <kind> [<x> <y>]" with t in simulated seconds since launch and the point in
// design units. Each line is flushed as it is written, so a crash keeps what came before.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "eng/types.h"

class TouchRecord {
public:
    enum class Kind { Down, Move, Up, Cancel, Back, Background, Foreground };

    // False when the file cannot be written.
    bool open(const std::string& path, eng::Size frame, int banner, uint64_t seed);
    bool is_open() const { return out_.is_open(); }
    void touch(double time, Kind kind, eng::Vec2 design_point);
    void key(double time, Kind kind);  // Back, Background or Foreground

private:
    void line(double time, Kind kind, const eng::Vec2* point);
    std::ofstream out_;
};
