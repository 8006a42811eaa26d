#include "levels/common/paint_stroke.h"

#include <cmath>

namespace kit {

int draw_stroke(eng::DrawNode* mask, const PaintStroke& stroke) {
    const float d = stroke.now.distance(stroke.before);
    if (mask == nullptr || !std::isfinite(d) || !(d > 0)) return 0;
    // One dot per unit, the first at the brush, rounded up; past the cap the same number
    // of dots shares the length.
    const bool whole = d <= static_cast<float>(kMaxStrokeDots);
    const int dots = whole ? static_cast<int>(std::ceil(d)) : kMaxStrokeDots;
    const float length = whole ? d : static_cast<float>(kMaxStrokeDots);
    const eng::Vec2 back = stroke.before - stroke.now;
    for (int i = 0; i < dots; ++i)
        mask->draw_dot(stroke.now + stroke.offset + back * (static_cast<float>(i) / length), stroke.dot_radius,
                       eng::Color4F{1, 1, 1, 1});
    return dots;
}

}  // namespace kit
