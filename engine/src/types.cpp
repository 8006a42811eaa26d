/*
 * Plain 2D arithmetic for points, rectangles and affine maps, where a map takes a point to (a*x +
 * c*y + tx, b*x + d*y + ty). Maps compose right to left, so the argument of then_after acts first.
 */
#include "eng/types.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Affine Affine::then_after(const Affine& o) const {
    // this * o: o's output is this one's input.
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine Affine::inverse() const {
    // Worked in double: a squeezed chain of scales loses less on the way back.
    const double det = double(a) * d - double(b) * c;
    // A map squeezed flat, for example by a zero scale, has no inverse. Identity comes back
    // instead, so points pass unchanged rather than turning infinite.
    if (det == 0 || !std::isfinite(det)) return identity();
    const double k = 1.0 / det;
    Affine r;
    r.a = float(d * k);
    r.b = float(-b * k);
    r.c = float(-c * k);
    r.d = float(a * k);
    r.tx = float((double(c) * ty - double(d) * tx) * k);
    r.ty = float((double(b) * tx - double(a) * ty) * k);
    return r;
}

Rect Affine::apply(const Rect& r) const {
    const Vec2 corners[4] = {
        apply(Vec2{r.min_x(), r.min_y()}),
        apply(Vec2{r.max_x(), r.min_y()}),
        apply(Vec2{r.min_x(), r.max_y()}),
        apply(Vec2{r.max_x(), r.max_y()}),
    };
    // Bounds of the four moved corners: a quarter turn to the left sends the unit square at the
    // origin to Rect(-1, 0, 1, 1).
    float lo_x = corners[0].x, hi_x = corners[0].x, lo_y = corners[0].y, hi_y = corners[0].y;
    for (const Vec2& p : corners) {
        lo_x = std::min(lo_x, p.x);
        hi_x = std::max(hi_x, p.x);
        lo_y = std::min(lo_y, p.y);
        hi_y = std::max(hi_y, p.y);
    }
    return Rect(lo_x, lo_y, hi_x - lo_x, hi_y - lo_y);
}

}  // namespace eng
