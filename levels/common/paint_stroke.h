// A paint stroke: dots one design unit apart from where the brush is back to where it was,
// into a paint mask that reveals a coloured picture. However far one move goes, it draws
// at most kMaxStrokeDots dots, spread evenly along it.
#pragma once

#include "eng/nodes.h"

namespace kit {

// Per move. Far above a frame's diagonal (about 1300 design units), so that a real stroke
// is drawn whole and one move to a distant point costs no more than a swipe.
inline constexpr int kMaxStrokeDots = 2048;

struct PaintStroke {
    eng::Vec2 now{};       // where the brush's touch is, in the mask's space
    eng::Vec2 before{};    // where it was on the last move
    eng::Vec2 offset{};    // from the touch to the brush's tip
    float dot_radius = 0;  // design units
};

// Draws the stroke into `mask`; a stroke of no length, or of one that is not finite,
// draws nothing. Returns the number of dots drawn.
int draw_stroke(eng::DrawNode* mask, const PaintStroke& stroke);

}  // namespace kit
