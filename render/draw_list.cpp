/*
 * Walks the node tree once, passing paint and clip index down, and records each visible node; a
 * stable sort then puts the items in global order.
 */
#include "render/draw_list.h"

#include <algorithm>

#include "eng/nodes.h"

namespace render {

namespace {

struct Walker {
    const cairo_matrix_t& design_to_device;
    DrawList& out;

    void visit(const eng::Node& node, const Paint& above, int clip) {
        if (!node.is_visible()) return;
        const Paint paint = above.times(node.color(), node.opacity());
        // The world transform the frame's pass kept on the node, so the picture sits where
        // touches hit.
        const cairo_matrix_t world = to_cairo(node.node_to_world());
        cairo_matrix_t to_device;
        cairo_matrix_multiply(&to_device, &world, &design_to_device);

        int child_clip = clip;
        if (dynamic_cast<const eng::ClippingNode*>(&node)) {
            // The parent is pushed before anything below it, so a parent index is always the lower
            // one. The clipping node's own item keeps the outer clip; only its children get the
            // new one.
            out.clips.push_back({&node, to_device, clip});
            child_clip = int(out.clips.size()) - 1;
        }
        const auto& kids = node.children();
        size_t i = 0;
        // Stops at the first child not below 0, which relies on the children being sorted.
        for (; i < kids.size() && kids[i]->local_order() < 0; ++i) visit(*kids[i], paint, child_clip);
        out.items.push_back({&node, to_device, paint, clip, node.global_order()});
        for (; i < kids.size(); ++i) visit(*kids[i], paint, child_clip);
    }
};

}  // namespace

void collect_draw_list(const eng::Node& root, const cairo_matrix_t& design_to_device, DrawList& out) {
    out.clear();
    Walker{design_to_device, out}.visit(root, Paint{}, -1);
    // Stability keeps the walk's order among equal global orders.
    std::stable_sort(out.items.begin(), out.items.end(),
                     [](const DrawItem& l, const DrawItem& r) { return l.global_order < r.global_order; });
}

}  // namespace render
