// What the flower house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/flower_house/flower_house_view.h"

struct FlowerHouseTestView {
    explicit FlowerHouseTestView(const FlowerHouseView& of) : level(of) {}

    int step_state() const { return level.StepState; }
    int touch_lock() const { return level.TouchLock; }
    int item_count() const { return level.ItemCount; }
    int door_no() const { return level.DoorNo; }
    int leaf_no() const { return level.LeafNo; }
    int praise_count() const { return level.PraiseCount; }
    int random_anim_no() const { return level.RandomAnimNo; }
    const eng::SkeletonNode* rabbit() const { return level.Rabbit; }
    const eng::ProgressTimer* meter_dial() const { return level.PbarDial; }
    const eng::Sprite* meter_back() const { return level.PbarBack; }
    const coin_panal* panel() const { return level.Panel; }

    const FlowerHouseView& level;
};
