// The tool tray at the left edge: thumbs slide in from a tray offset left of their slot and
// slide out again; a tool released before its work is accepted goes back home.
#pragma once

#include <functional>
#include <string>

#include "eng/action.h"
#include "eng/node.h"

namespace kit {

struct TraySlide {
    float offset = 1000;      // design units between the waiting place and the thumb slot
    double seconds = 1.0;     // length of the slide
    eng::EaseCurve ease{eng::EaseKind::BackInOut};
    std::string sound = "MacroTool_Come.mp3";  // played as the slide starts; empty: none
    double delay = 0;         // wait before the slide (and its sound)
};

// Where a thumb waits before its arrival: its slot less the tray offset in x.
eng::Vec2 waiting_place(eng::Vec2 slot, const TraySlide& tray);

// The slide into the tray as one step: [delay,] together(sound, eased move by +offset).
eng::Action tray_slide_in(const TraySlide& tray);
// The slide out of the tray: the same with a move by -offset.
eng::Action tray_slide_out(const TraySlide& tray);

struct ToolReturn {
    eng::Vec2 home{};                 // where the tool in hand goes back to
    double move_seconds = 0.5;
    eng::EaseCurve ease{eng::EaseKind::BackInOut};
    std::string sound = "tool_back.mp3";  // played at the release; empty: none
    bool hide_tool = true;          // the in-use sprite hides once home
    double thumb_delay = 0.5;       // the thumb shows again after this (negative: not shown)
    double unlock_delay = 0.6;      // on_unlock runs on the timer node after this
};

// Sends the tool in hand home: sound, eased move to home, hide; thumb shows after its
// delay; on_unlock (may be empty) runs on `timer` after the unlock delay. `thumb` may be
// the same sprite as `tool` or null.
void return_tool(eng::Node* tool, eng::Node* thumb, eng::Node* timer, const ToolReturn& ret,
                 std::function<void()> on_unlock);

}  // namespace kit
