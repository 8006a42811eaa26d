// What the mushroom house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/mushroom_house/mushroom_house_view.h"

// Passes each read straight through to the level it was built on, so a view shows the state at the
// moment of the call, not at the moment the view was made. Numbers come back as copies and nodes
// as const pointers, so a test can look but not change them through the view.
struct MushroomHouseTestView {
    explicit MushroomHouseTestView(const MashroomHouse& of) : level(of) {}

    int step_state() const { return level.StepState; }
    int item_count() const { return level.ItemCount; }
    int random_anim_no() const { return level.RandomAnimNo; }
    int walk_sound_id() const { return level.WalkSoundId; }
    bool is_pbar_shown() const { return level.PbarShown != 0; }
    const eng::SkeletonNode* bear() const { return level.Bear; }
    const eng::Sprite* hand_pointer() const { return level.HandPointer; }
    const eng::Sprite* leaf(int k) const { return level.Item(level.Leaf, k); }
    const eng::Sprite* plant_hole(int k) const { return level.Item(level.PlantHole, k); }
    const eng::Sprite* hint_arrow(int k) const { return level.Item(level.HintArrow, k); }
    // A k past the point count of group 1 or 3 gives null, as does a group outside 1 to 3; group 2
    // hands k straight to Item.
    const eng::Sprite* paint_point(int group, int k) const {
        switch (group) {
        case 1: return k <= mushroom::kPaintPointsA ? level.Item(level.PaintPointA, k) : nullptr;
        case 2: return level.Item(level.PaintPointB, k);
        case 3: return k <= mushroom::kPaintPointsC ? level.Item(level.PaintPointC, k) : nullptr;
        default: return nullptr;
        }
    }
    const eng::ProgressTimer* pbar_dial() const { return level.PbarDial; }
    const eng::Sprite* house_up_top() const { return level.HouseUpTop; }
    const eng::DrawNode* paint_mask(int k) const { return level.Item(level.PaintMask, k); }

    // Held by reference and not owned, so the view must not outlive the level.
    const MashroomHouse& level;
};
