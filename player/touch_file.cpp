/*
 * Carries input events between three forms: a TouchFile in memory, its text, and calls on a live
 * host. Writing and parsing share one table of kind words and one magic line, so a change to the
 * format has to be made on both sides. Loading and saving only wrap these two with disk access and
 * put the path in the error. TouchRecorder fills an event list from the host's input observer, and
 * ReplayTouchEvents feeds such a list back through SendTouchEvent, stepping frames between events.
 * Event times must not decrease: the parser refuses a list that goes back, and replay can only
 * step forward.
 */
#include "player/touch_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "eng/director.h"

namespace {

constexpr const char* kMagic = "lumbrisk-touches";
// The parser accepts this number and no other, so raising it makes files written before
// unreadable.
constexpr int kVersion = 1;
// Half a frame, seconds: an event is due in the first frame whose time reaches it less
// this, so that times written with 4 decimals land on the frame they were taken in.
constexpr double kDueSlack = eng::Host::kFrame / 2;
constexpr long long kMaxFrameSide = 16384;  // pixels
constexpr long long kMaxBanner = 100000;    // pixels
constexpr long long kMaxFinger = 31;        // finger ids a device gives

struct KindWord {
    TouchEvent::Kind kind;
    const char* word;
};
// Used in both directions, by TouchKindName and read_kind. A kind without a row would be written
// as "?", which the parser refuses.
constexpr KindWord kKindWords[] = {
    {TouchEvent::Kind::Down, "down"},       {TouchEvent::Kind::Move, "move"},
    {TouchEvent::Kind::Up, "up"},           {TouchEvent::Kind::Cancel, "cancel"},
    {TouchEvent::Kind::Back, "back"},       {TouchEvent::Kind::Background, "background"},
    {TouchEvent::Kind::Foreground, "foreground"},
};

// Shortest text that reads back to the same float; "nan", "inf" and "-inf" as they are.
std::string write_coord(float v) {
    // Taken first because NaN never equals itself, so the read-back test below could not succeed
    // for it.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char text[32];
    // Nine significant digits are enough for any float, so the loop always ends with a faithful
    // text. 530.25 passes at six digits; 16777216 reads back as 16777200 at six and 16777220 at
    // seven, and passes at eight.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) break;
    }
    return text;
}

// A whole token as a float ("nan" and "inf" too); nullopt if anything is left over.
std::optional<float> read_coord(const std::string& token) {
    if (token.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(token.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12x" leaves end short of the token's
    // end and is refused.
    if (end != token.c_str() + token.size()) return std::nullopt;
    return v;
}

// Takes plain digits up to and including `max`: a sign, a point or a space gives nullopt. Zero
// passes, so a caller that needs at least 1 checks that itself.
std::optional<long long> read_count(const std::string& token, long long max) {
    if (token.empty() || token.size() > 19) return std::nullopt;
    long long n = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        if (n > max) return std::nullopt;
    }
    return n;
}

std::optional<TouchEvent::Kind> read_kind(const std::string& word) {
    for (const KindWord& k : kKindWords)
        if (word == k.word) return k.kind;
    return std::nullopt;
}

std::string trim(const std::string& s) {
    // The carriage return is in the set so that files with Windows line ends parse the same.
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One header line into the file; false with `why` when it is a header word gone wrong.
bool read_header(const std::vector<std::string>& words, const std::string& line, TouchFile& file, std::string& why) {
    const std::string& key = words[0];
    if (key == "from") {
        // Takes the rest of the line rather than a word, since a screen name may hold spaces:
        // "from level 3" gives "level 3". That is why this key is handled before the two-word rule
        // below.
        file.from = trim(line.substr(line.find("from") + 4));
        if (file.from.empty()) why = "'from' needs a screen";
        return file.from.size() > 0;
    }
    if (words.size() != 2) {
        why = "'" + key + "' takes one value";
        return false;
    }
    const std::string& value = words[1];
    if (key == "frame") {
        const size_t x = value.find('x');
        // "1024x768" splits at the first x into "1024" and "768". A second x falls into the height
        // part and fails there as a non-digit.
        const auto w = x == std::string::npos ? std::nullopt : read_count(value.substr(0, x), kMaxFrameSide);
        const auto h = x == std::string::npos ? std::nullopt : read_count(value.substr(x + 1), kMaxFrameSide);
        if (!w || !h || *w < 1 || *h < 1) {
            why = "bad frame '" + value + "' (WxH in pixels)";
            return false;
        }
        // Sides up to 16384 are whole numbers a float holds exactly, so the writer's "%.0f" gives
        // the same digits back.
        file.frame = eng::Size{static_cast<float>(*w), static_cast<float>(*h)};
    } else if (key == "banner") {
        const auto n = read_count(value, kMaxBanner);
        if (!n) {
            why = "bad banner height '" + value + "'";
            return false;
        }
        file.banner = static_cast<int>(*n);
    } else if (key == "seed") {
        const auto n = read_count(value, 999999999999999999LL);
        if (!n) {
            why = "bad seed '" + value + "'";
            return false;
        }
        file.seed = static_cast<unsigned long long>(*n);
    }
    return true;
}

bool is_header_word(const std::string& w) { return w == "frame" || w == "banner" || w == "seed" || w == "from"; }

// TouchRecorder casts the host's input kind straight to TouchEvent::Kind, so both enums must keep
// the same order. This stops the build if Back or Foreground moves in only one of them.
static_assert(static_cast<int>(TouchEvent::Kind::Foreground) == static_cast<int>(eng::Host::Input::Foreground) &&
              static_cast<int>(TouchEvent::Kind::Back) == static_cast<int>(eng::Host::Input::Back));

}  // namespace

const char* TouchKindName(TouchEvent::Kind kind) {
    for (const KindWord& k : kKindWords)
        if (k.kind == kind) return k.word;
    return "?";
}

// The header goes out before the events because the parser refuses a header word after the first
// event.
std::string WriteTouchFile(const TouchFile& file) {
    std::string out = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    char text[64];
    if (file.frame) {
        std::snprintf(text, sizeof text, "frame %.0fx%.0f\n", file.frame->width, file.frame->height);
        out += text;
    }
    // Tests presence, not value: a banner of 0 is written, and an absent one leaves no line.
    if (file.banner) out += "banner " + std::to_string(*file.banner) + "\n";
    if (file.seed) out += "seed " + std::to_string(*file.seed) + "\n";
    if (!file.from.empty()) out += "from " + file.from + "\n";
    for (const TouchEvent& e : file.events) {
        std::snprintf(text, sizeof text, "%.4f %s", e.time, TouchKindName(e.kind));
        out += text;
        if (e.has_point()) out += " " + write_coord(e.point.x) + " " + write_coord(e.point.y);
        // Finger 0 is left out because the parser leaves it at 0 when the fifth word is missing.
        if (e.has_point() && e.finger != 0) out += " " + std::to_string(e.finger);
        out += "\n";
    }
    return out;
}

std::optional<TouchFile> ParseTouchFile(const std::string& text, std::string& error) {
    TouchFile file;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool seen_magic = false;
    double last_time = 0;
    // Captures `number` by reference, so the message names the line being read at the time of the
    // call.
    auto bad = [&](const std::string& why) -> std::optional<TouchFile> {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++number;
        // The comment is cut before trimming, so a line holding only a comment becomes empty and
        // is skipped, even ahead of the magic line.
        const std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const auto words = split(line);
        if (!seen_magic) {
            if (words.size() != 2 || words[0] != kMagic) return bad("not a touch file (no 'lumbrisk-touches 1')");
            if (words[1] != std::to_string(kVersion)) return bad("touch file version " + words[1] + " is not known");
            seen_magic = true;
            continue;
        }
        if (is_header_word(words[0])) {
            if (!file.events.empty()) return bad("'" + words[0] + "' after the first event");
            std::string why;
            if (!read_header(words, line, file, why)) return bad(why);
            continue;
        }
        TouchEvent e;
        char* end = nullptr;
        e.time = std::strtod(words[0].c_str(), &end);
        // strtod also reads "nan" and "inf". NaN would pass both order checks, as every comparison
        // with it is false, hence the isfinite test.
        if (end != words[0].c_str() + words[0].size() || !std::isfinite(e.time) || e.time < 0)
            return bad("bad time '" + words[0] + "'");
        // Equal times are allowed; such events keep their order in the file.
        if (e.time < last_time) return bad("time " + words[0] + " goes back");
        if (words.size() < 2) return bad("an event needs a kind");
        const auto kind = read_kind(words[1]);
        if (!kind) return bad("unknown event '" + words[1] + "'");
        e.kind = *kind;
        // A touch kind has time, kind, x and y, plus an optional finger: four or five words. The
        // others have exactly two.
        const bool fits = e.has_point() ? words.size() == 4 || words.size() == 5 : words.size() == 2;
        if (!fits) return bad(std::string("'") + words[1] + (e.has_point() ? "' takes a point x y" : "' takes no point"));
        if (words.size() == 5) {
            const auto finger = read_count(words[4], kMaxFinger);
            if (!finger) return bad("bad finger '" + words[4] + "'");
            e.finger = static_cast<int>(*finger);
        }
        if (e.has_point()) {
            const auto x = read_coord(words[2]);
            const auto y = read_coord(words[3]);
            if (!x || !y) return bad("bad point '" + words[2] + " " + words[3] + "'");
            e.point = {*x, *y};
        }
        last_time = e.time;
        file.events.push_back(e);
    }
    if (!seen_magic) {
        number = std::max(number, 1);
        return bad("not a touch file (empty)");
    }
    return file;
}

std::optional<TouchFile> LoadTouchFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto file = ParseTouchFile(text.str(), error);
    if (!file) error = path + ": " + error;
    return file;
}

bool SaveTouchFile(const std::string& path, const TouchFile& file, std::string& error) {
    std::ofstream out(path);
    out << WriteTouchFile(file);
    // Output is buffered, so a failed write may show only at the flush. A failed open is caught
    // here too, as the stream stays in its failed state.
    if (!out.flush()) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

void SendTouchEvent(eng::Host& host, const TouchEvent& e) {
    switch (e.kind) {
        case TouchEvent::Kind::Down: host.touch_down(e.point, e.finger); break;
        case TouchEvent::Kind::Move: host.touch_move(e.point, e.finger); break;
        case TouchEvent::Kind::Up: host.touch_up(e.point, e.finger); break;
        case TouchEvent::Kind::Cancel: host.touch_cancel(e.point, e.finger); break;
        case TouchEvent::Kind::Back: host.press_back(); break;
        case TouchEvent::Kind::Background: host.enter_background(); break;
        case TouchEvent::Kind::Foreground: host.enter_foreground(); break;
    }
}

TouchRecorder::TouchRecorder(eng::Host& host) : host_(host) {
    // The observer holds this object's address, which is why the recorder cannot be copied and the
    // destructor must remove the observer. The host has to outlive the recorder.
    host_.set_input_observer([this](eng::Host::Input kind, eng::Vec2 point, int finger) {
        // The two lists name the same kinds in the same order.
        events_.push_back({host_.time(), static_cast<TouchEvent::Kind>(kind), point, finger});
    });
}

TouchRecorder::~TouchRecorder() { host_.set_input_observer(nullptr); }

void ReplayTouchEvents(eng::Host& host, const std::vector<TouchEvent>& events, const std::function<void()>& after_frame) {
    for (const TouchEvent& e : events) {
        // In the background frames stand still, and so does time: what comes then is due now.
        while (eng::director().is_animating() && host.time() < e.time - kDueSlack) {
            // Suppose a frame at 12.36666 was written as 12.3667. Without the slack that frame
            // would count as too early, and one more step would send the event a frame late.
            host.step();
            if (after_frame) after_frame();
        }
        // No frame is stepped after the last event, so a caller that needs its effects must step
        // the host itself.
        SendTouchEvent(host, e);
    }
}
