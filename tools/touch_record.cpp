#include "tools/touch_record.h"

#include <cstdio>

namespace {

const char* kind_name(TouchRecord::Kind kind) {
    switch (kind) {
        case TouchRecord::Kind::Down: return "down";
        case TouchRecord::Kind::Move: return "move";
        case TouchRecord::Kind::Up: return "up";
        case TouchRecord::Kind::Cancel: return "cancel";
        case TouchRecord::Kind::Back: return "back";
        case TouchRecord::Kind::Background: return "background";
        case TouchRecord::Kind::Foreground: return "foreground";
    }
    return "?";
}

}  // namespace

bool TouchRecord::open(const std::string& path, eng::Size frame, int banner, uint64_t seed) {
    out_.open(path);
    if (!out_) return false;
    out_ << "lumbrisk-touches 1\n"
         << "# recorded by hand in the window\n"
         << "frame " << int(frame.width) << "x" << int(frame.height) << "\n"
         << "banner " << banner << "\n"
         << "seed " << seed << "\n";
    out_.flush();
    return bool(out_);
}

void TouchRecord::touch(double time, Kind kind, eng::Vec2 p) { line(time, kind, &p); }

void TouchRecord::key(double time, Kind kind) { line(time, kind, nullptr); }

void TouchRecord::line(double time, Kind kind, const eng::Vec2* p) {
    if (!out_.is_open()) return;
    char text[96];
    if (p)
        std::snprintf(text, sizeof text, "%.4f %s %.4f %.4f\n", time, kind_name(kind), double(p->x), double(p->y));
    else
        std::snprintf(text, sizeof text, "%.4f %s\n", time, kind_name(kind));
    out_ << text;
    out_.flush();
}
