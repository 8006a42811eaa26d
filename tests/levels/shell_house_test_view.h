// What the shell house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/shell_house/shell_house.h"

struct ShellHouseTestView {
    explicit ShellHouseTestView(const Shell_House& of) : level(of) {}

    int step_state() const { return level.StepState; }
    int touch_lock() const { return level.TouchLock; }
    int item_count() const { return level.ItemCount; }
    int selected_piece() const { return level.SelectedPiece; }
    int region_no() const { return level.RegionNo; }
    int region_points() const { return level.RegionPoints; }
    int random_anim_no() const { return level.RandomAnimNo; }
    float meter() const { return level.PbarDial->percentage(); }
    const eng::SkeletonNode* kitten() const { return level.Kitten; }
    const eng::Sprite* hand_pointer() const { return level.HandPointer; }
    const eng::Sprite* check_point(int region, int j) const { return level.CheckPoint[region - 1][j]; }
    const coin_panal* panel() const { return level.Panel; }

    const Shell_House& level;
};
