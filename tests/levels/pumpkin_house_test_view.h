// What the pumpkin house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/pumpkin_house/pumpkin_view.h"

struct PumpkinHouseTestView {
    explicit PumpkinHouseTestView(const PumpkinView& of) : level(of) {}

    int step_state() const { return level.StepState; }
    int touch_lock() const { return level.TouchLock; }
    int item_count() const { return level.ItemCount; }
    int praise_count() const { return level.PraiseCount; }
    const coin_panal* panel() const { return level.Panel; }

    const PumpkinView& level;
};
