// The scene flattened into what is drawn, in the engine's draw order: each shown node
// with its transform to device pixels, its cascaded opacity and tint, and the clipping
// nodes it sits under.
#pragma once

#include <cairo.h>

#include <vector>

#include "eng/node.h"

namespace render {

inline cairo_matrix_t to_cairo(const eng::Affine& m) {
    cairo_matrix_t out;
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return out;
}

// Opacity and tint multiplied down from the scene (0..1).
struct Paint {
    double opacity = 1;
    double r = 1, g = 1, b = 1;
    Paint times(eng::Color3B colour, uint8_t opacity_byte) const {
        return {opacity * opacity_byte / 255.0, r * colour.r / 255.0, g * colour.g / 255.0, b * colour.b / 255.0};
    }
};

struct ClipLevel {
    const eng::Node* node;  // a ClippingNode
    cairo_matrix_t to_device;
    int parent;  // index of the clipping node above, -1 for none
};

struct DrawItem {
    const eng::Node* node;
    cairo_matrix_t to_device;  // node space -> device pixels
    Paint paint;
    int clip;  // index into DrawList::clips, -1 for none
    float global_order;
};

struct DrawList {
    std::vector<DrawItem> items;
    std::vector<ClipLevel> clips;
    void clear() {
        items.clear();
        clips.clear();
    }
};

// Children below 0 first, the node, then the rest; siblings by order, then arrival (the
// order the engine keeps its children in); a higher global order draws over everything
// of a lower one, as touches reach it first. Hidden nodes hide their whole branch.
void collect_draw_list(const eng::Node& root, const cairo_matrix_t& design_to_device, DrawList& out);

}  // namespace render
