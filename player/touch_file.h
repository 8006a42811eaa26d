// The touch file: a list of device input in time order, written as plain text, that plays
// again exactly. The random-touch test writes its failing cases this way, a window records
// a child's play this way, and the main run replays one (`--replay FILE`).
//
//   lumbrisk-touches 1
//   frame 1024x768          (optional: the device frame, pixels)
//   banner 150              (optional: the banner height the ad side reports, pixels)
//   seed 7                  (optional: the random seed)
//   from level 3            (optional: the screen the replay starts from)
//   # a comment
//   12.3500 down 512 384    (simulated seconds since launch, kind, design point)
//   12.3667 move 530.25 384
//   12.3833 up 530.25 384
//   12.4000 down 10 20 1    (a finger other than the first names its id last)
//   13.0000 back            (back, background, foreground: no point)
//
// Points are written so that they read back to the same float, "nan" and "inf" included.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eng/host.h"

struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel, Back, Background, Foreground };
    double time = 0;  // simulated seconds since launch
    Kind kind = Kind::Down;
    eng::Vec2 point;  // design point; only the touch kinds have one
    int finger = 0;   // the touch kinds' finger id

    bool has_point() const { return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up || kind == Kind::Cancel; }
};

// The kind's word in the file ("down", "back", ...).
const char* TouchKindName(TouchEvent::Kind kind);

struct TouchFile {
    std::optional<eng::Size> frame;  // pixels
    std::optional<int> banner;       // pixels
    std::optional<unsigned long long> seed;
    std::string from;  // empty: from launch
    std::vector<TouchEvent> events;
};

// The file's text: the header, then one event a line.
std::string WriteTouchFile(const TouchFile& file);

// Reads the text; on a bad line gives nullopt and sets `error` to "line N: why".
std::optional<TouchFile> ParseTouchFile(const std::string& text, std::string& error);

// Reads and writes a file on disk; errors name the path.
std::optional<TouchFile> LoadTouchFile(const std::string& path, std::string& error);
bool SaveTouchFile(const std::string& path, const TouchFile& file, std::string& error);

// Sends one event to the device now, as the device would.
void SendTouchEvent(eng::Host& host, const TouchEvent& event);

// Writes down every input the host sends while it lives, at the host's time.
class TouchRecorder {
public:
    explicit TouchRecorder(eng::Host& host);
    ~TouchRecorder();
    TouchRecorder(const TouchRecorder&) = delete;
    TouchRecorder& operator=(const TouchRecorder&) = delete;
    const std::vector<TouchEvent>& events() const { return events_; }

private:
    eng::Host& host_;
    std::vector<TouchEvent> events_;
};

// Steps frames until each event's time comes, then sends it; events due in the same frame
// go in order. `after_frame` (may be empty) runs after every frame stepped.
void ReplayTouchEvents(eng::Host& host, const std::vector<TouchEvent>& events,
                       const std::function<void()>& after_frame = {});
