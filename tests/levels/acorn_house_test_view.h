// What the acorn house's tests read of the level's state, read-only, through the friend that the
// level class names; the class itself hands out nothing for tests.
#pragma once

#include "levels/acorn_house/acorn_house_view.h"

struct AcornHouseTestView {
    explicit AcornHouseTestView(const Acorn_House_View& of) : level(of) {}

    int tool_no() const { return level.ToolNo; }
    bool is_dragging() const { return level.Dragging; }
    int item_count() const { return level.ItemCount; }
    const eng::Sprite* thumb(int tool) const { return level.ToolThumb[tool - 1]; }
    const eng::Sprite* use_sprite(int tool) const { return level.ToolUse[tool - 1]; }
    const eng::SkeletonNode* woodpecker() const { return level.Woodpecker; }
    const eng::ParticleSystem* chalk_powder() const { return level.ChalkPowder; }
    const eng::Sprite* drag_probe() const { return level.DragProbe; }
    const coin_panal* panel() const { return level.OwnPanel; }

    const Acorn_House_View& level;
};
