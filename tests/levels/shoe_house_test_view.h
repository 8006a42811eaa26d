// What the shoe house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/shoe_house/shoes_view.h"
#include "levels/shoe_house/shoes_view_pr2.h"

struct ShoeDigTestView {
    explicit ShoeDigTestView(const ShoesView& of) : level(of) {}

    int touch_lock() const { return level.TouchLock; }
    const coin_panal* panel() const { return level.Panel; }

    const ShoesView& level;
};

struct ShoeHouseTestView {
    explicit ShoeHouseTestView(const ShoesViewPr2& of) : level(of) {}

    int step_state() const { return level.StepState; }
    int touch_lock() const { return level.TouchLock; }
    int tool_no() const { return level.ToolNo; }
    int item_count() const { return level.ItemCount; }
    const kit::HalfDialMeter& meter() const { return level.Meter; }
    const coin_panal* panel() const { return level.Panel; }
    // A door outline, 1..2, whatever picture it shows (it changes once drawn and once sawn).
    const eng::Sprite* door_line(int n) const { return level.DoorLines[n]; }

    const ShoesViewPr2& level;
};
