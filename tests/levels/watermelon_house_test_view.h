// What the watermelon house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/watermelon_house/watermelon_view.h"

// Access to the level's members rests on this exact type name being the friend of WaterMelon_View,
// so renaming it or moving it into a namespace cuts the tests off.
struct WatermelonHouseTestView {
    explicit WatermelonHouseTestView(const WaterMelon_View& of) : level(of) {}

    int step_state() const { return level.StepState; }
    int touch_lock() const { return level.TouchLock; }
    int hammer_state() const { return level.HammerState; }
    int tool_no() const { return level.ToolNo; }
    int item_count() const { return level.ItemCount; }
    int reaction_mode() const { return level.ReactionMode; }
    bool player_acted() const { return level.PlayerActed; }
    const eng::SkeletonNode* puppy() const { return level.Puppy; }
    const eng::Sprite* probe() const { return level.Probe; }
    const eng::Sprite* dirt() const { return level.Dirt; }
    // The indexed getters leave the lookup to the level's own Piece, so an index here follows the
    // same rule as it does in the level.
    const eng::Sprite* leaf(int k) const { return level.Piece(level.Leaf, k); }
    const eng::ProgressTimer* dial() const { return level.Meter.dial; }
    const eng::Sprite* tool_use(int n) const { return level.Piece(level.ToolUse, n); }
    const eng::Sprite* tool_thumb(int n) const { return level.Piece(level.ToolThumb, n); }
    const eng::Sprite* balcony(int n) const { return level.Piece(level.BalconyPart, n); }
    const eng::Sprite* door_line(int k) const { return level.Piece(level.DoorLine, k); }
    const eng::ParticleSystem* spray_fx(int k) const { return level.Piece(level.SprayFx, k); }
    const eng::ParticleSystem* shower_fx() const { return level.ShowerFx; }
    const coin_panal* panel() const { return level.Panel; }

    // A reference, not a copy: each getter reads the level as it is at the call, so one view can
    // be kept across frames. It must not be used once the level is destroyed.
    const WaterMelon_View& level;
};
