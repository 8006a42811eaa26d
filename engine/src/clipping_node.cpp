#include "eng/log.h"
#include "eng/nodes.h"

namespace eng {

std::shared_ptr<ClippingNode> ClippingNode::create(std::shared_ptr<Node> stencil) {
    auto clip = create_node<ClippingNode>();
    // Without a stencil nothing is revealed (or all of it, inverted).
    if (!stencil) log::warn("clipping", "clipping node without stencil");
    clip->stencil_ = std::move(stencil);
    return clip;
}

bool ClippingNode::reveals(Vec2 world_point) const {
    bool covered = false;
    if (auto* mask = dynamic_cast<const DrawNode*>(stencil_.get())) {
        // The stencil is placed in this node's own space.
        const Vec2 local = convert_to_node_space(world_point);
        covered = mask->covers(mask->node_to_parent().inverse().apply(local));
    }
    return covered != inverted_;
}

}  // namespace eng
