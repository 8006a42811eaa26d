/*
 * Tests whether a point lies on a drawing made of dots and thick segments. Both edges are
 * inclusive, and a node with neither covers nothing.
 */
#include <algorithm>

#include "eng/nodes.h"

namespace eng {

std::shared_ptr<DrawNode> DrawNode::create() { return create_node<DrawNode>(); }

namespace {

// Distance from p to the segment a-b.
float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Both ends coincide, so the division below would be by zero.
    if (len2 == 0) return p.distance(a);
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f);
    return p.distance(a + ab * t);
}

}  // namespace

bool DrawNode::covers(Vec2 p) const {
    for (const Dot& d : dots_)
        if (p.distance(d.center) <= d.radius) return true;
    for (const Segment& s : segments_)
        if (distance_to_segment(p, s.from, s.to) <= s.radius) return true;
    return false;
}

}  // namespace eng
