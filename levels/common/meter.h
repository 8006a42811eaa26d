// The half-dial progress meter: a back picture, a radial progress timer turned a quarter
// turn, and a top picture. Half the dial (50 percent) is a full meter.
#pragma once

#include <optional>
#include <string>

#include "eng/nodes.h"
#include "levels/common/tool_tray.h"

namespace kit {

inline constexpr float kMeterFull = 50;  // percent: half the dial

struct MeterLayout {
    std::string back_picture = "progress_bar_back_part1.png";
    std::string dial_picture = "progress_bar.png";
    std::string top_picture = "Progress_bar_up_part.png";
    eng::Vec2 back_at{};
    eng::Vec2 dial_at{};
    eng::Vec2 top_at{};
    int order = 10;                       // drawing order all three are added at
    std::optional<int> back_order_after{};  // the back's order changed after adding, if set
    bool hide_back_and_top = true;        // hidden at build; the dial stays shown at 0 percent
    eng::Vec2 dial_anchor{0, 0.5f};
    float dial_rotation = -90;            // degrees: the quarter turn
    bool parts_in_back = false;           // the dial and the top are children of the back
                                          // (their places in its space), so they move with it
};

struct HalfDialMeter {
    eng::Sprite* back = nullptr;
    eng::ProgressTimer* dial = nullptr;
    eng::Sprite* top = nullptr;

    // Shows or hides all three parts (the dial keeps its percentage).
    void set_visible(bool visible) const;
    // Adds a step to the dial: the sum is taken in double precision and stored as a float,
    // clamped to 0..100. Returns the new percentage.
    float add(double increment) const;
    float percentage() const { return dial ? dial->percentage() : 0; }
    bool is_full() const { return percentage() >= kMeterFull; }
    // Runs the tray slide (in or out) on all three parts; the slide's sound plays with each.
    void slide(const TraySlide& tray, bool in) const;
};

// Builds the three parts in the order back, dial, top: all into `parent`, or the dial and
// the top into the back when the layout says so.
HalfDialMeter build_half_dial(eng::Node* parent, const MeterLayout& layout);

}  // namespace kit
