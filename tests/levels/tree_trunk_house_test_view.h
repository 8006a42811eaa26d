// What the tree-trunk house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/tree_trunk_house/tree_trunk_house_view.h"

struct TreeTrunkHouseTestView {
    explicit TreeTrunkHouseTestView(const TreeTrunkHouse_View& of) : level(of) {}

    int step_state() const { return level.StepState; }
    int touch_lock() const { return level.TouchLock; }
    int item_count() const { return level.ItemCount; }
    int praise_count() const { return level.PraiseCount; }
    int random_anim_no() const { return level.RandomAnimNo; }
    const eng::SkeletonNode* character() const { return level.Character; }
    const eng::Sprite* hit_zone(int n) const { return level.HitZone[n - 1]; }
    const eng::Sprite* hand_pointer() const { return level.HandPointer; }
    const coin_panal* panel() const { return level.Panel; }

    const TreeTrunkHouse_View& level;
};
