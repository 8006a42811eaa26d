/*
 * Puts the drawn scene into words and compares two such listings. A line is built in a fixed
 * order: what the node shows, its tint, where its anchor lands, then scale, turn, opacity and
 * clip, with default values left out. Scale, turn and clip are gathered by walking up the parents,
 * so a line tells how the node ends up on screen and not how it was set. The comparison works on
 * finished text alone: nodes that round to the same line count as unchanged.
 */
#include "player/scene_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "eng/host.h"
#include "eng/nodes.h"
#include "eng/ui.h"

namespace {

// Rounded to a whole number; never "-0".
long whole(double v) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    const long n = std::lround(v);
    return n == 0 ? 0 : n;
}

// Hundredths as "0.50" or "-1.25", never "-0.00".
std::string hundredths(double v) {
    // The sign comes from the rounded number, so -0.004 prints "0.00". It is printed apart from
    // the digits because -0.50 has a whole part of 0, which would lose it.
    const long n = whole(v * 100);
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", n < 0 ? "-" : "", std::labs(n) / 100, std::labs(n) % 100);
    return text;
}

// Escapes line breaks, quotes and backslashes, so a label of several lines still fills one line of
// the listing.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}

std::string picture_or_none(const std::string& picture) { return picture.empty() ? "(no picture)" : picture; }

std::string describe_drawing(const eng::DrawNode& d) {
    return std::to_string(d.dots().size()) + " dots, " + std::to_string(d.segments().size()) + " segments";
}

// What the node shows, by its kind.
std::string shows(const eng::Node& node) {
    // A dynamic_cast also matches derived classes, so the first test that fits names the node. A
    // kind derived from another must be tested before it.
    if (auto* b = dynamic_cast<const eng::ui::Button*>(&node))
        return "button " + picture_or_none(b->picture()) + (b->is_enabled() ? "" : " disabled");
    if (auto* s = dynamic_cast<const eng::Sprite*>(&node)) {
        std::string text = "picture " + picture_or_none(s->picture());
        if (s->is_flipped_x()) text += " flipped x";
        if (s->is_flipped_y()) text += " flipped y";
        return text;
    }
    if (auto* l = dynamic_cast<const eng::Label*>(&node)) return "label " + quoted(l->text());
    if (auto* p = dynamic_cast<const eng::ProgressTimer*>(&node)) {
        const bool bar = p->type() == eng::ProgressTimer::Type::Bar;
        return std::string(bar ? "bar " : "radial ") + picture_or_none(p->sprite() ? p->sprite()->picture() : "") + " " +
               std::to_string(whole(p->percentage())) + "%";
    }
    if (auto* p = dynamic_cast<const eng::ParticleSystem*>(&node))
        return "particles " + p->file() + (p->is_active() ? "" : " stopped");
    if (auto* d = dynamic_cast<const eng::DrawNode*>(&node)) return "drawing " + describe_drawing(*d);
    if (auto* c = dynamic_cast<const eng::ClippingNode*>(&node)) {
        std::string text = "clip by ";
        // The stencil may be null, which reads as "nothing"; one that is neither drawing nor
        // sprite reads as "node".
        const eng::Node* stencil = c->stencil();
        if (auto* d = dynamic_cast<const eng::DrawNode*>(stencil)) text += "drawing " + describe_drawing(*d);
        else if (auto* s = dynamic_cast<const eng::Sprite*>(stencil)) text += "picture " + picture_or_none(s->picture());
        else text += stencil ? "node" : "nothing";
        return text + (c->is_inverted() ? " inverted" : "");
    }
    if (auto* k = dynamic_cast<const eng::SkeletonNode*>(&node)) {
        const std::string animation = k->current_animation(0);
        if (animation.empty()) return "skeleton " + k->json_file() + " (no animation)";
        return "skeleton " + k->json_file() + " " + animation + (k->is_looping(0) ? " loop" : "");
    }
    if (dynamic_cast<const eng::Scene*>(&node)) return "scene";
    if (dynamic_cast<const eng::Layer*>(&node)) return "layer";
    return "node";
}

}  // namespace

std::string DescribeDrawnNode(const eng::Node& node) {
    std::string line = shows(node);
    const eng::Color3B tint = node.color();
    // A default-built colour counts as no tint. This is the node's own colour; those of its
    // parents are not mixed in.
    if (!(tint == eng::Color3B{})) {
        line += " tint (" + std::to_string(tint.r) + ", " + std::to_string(tint.g) + ", " + std::to_string(tint.b) + ")";
    }

    // Where the anchor lands on screen.
    const eng::Size size = node.content_size();
    // The anchor is a fraction of the size: (0.5, 0.5) of 200 x 100 is the point (100, 50) in the
    // node's own space.
    const eng::Vec2 anchor{node.anchor_point().x * size.width, node.anchor_point().y * size.height};
    const eng::Vec2 at = node.convert_to_world_space(anchor);
    line += " (" + std::to_string(whole(at.x)) + ", " + std::to_string(whole(at.y)) + ")";

    // Scale and turn as the chain of parents makes them.
    double sx = 1, sy = 1, degrees = 0;
    bool clipped = false;
    // Starts at the node itself, so its own scale and turn count: 0.5 inside a parent of 0.5 gives
    // 0.25. A clipping node is not called clipped on its own account, only for another one above
    // it.
    for (const eng::Node* n = &node; n; n = n->parent()) {
        sx *= n->scale_x();
        sy *= n->scale_y();
        degrees += n->rotation();
        if (n != &node && dynamic_cast<const eng::ClippingNode*>(n)) clipped = true;
    }
    // Compared as rounded text, so a scale of 0.999 reads "1.00" and is left out.
    const std::string scale_x = hundredths(sx), scale_y = hundredths(sy);
    if (scale_x != "1.00" || scale_y != "1.00") line += " scale " + scale_x + (scale_x == scale_y ? "" : " x " + scale_y);
    // The remainder keeps its sign in C++: -30 stays -30 and becomes 330, while 720 gives 0 and is
    // left out.
    long turn = whole(degrees) % 360;
    if (turn < 0) turn += 360;
    if (turn != 0) line += " rot " + std::to_string(turn);
    const long opacity = whole(eng::Host::drawn_opacity(&node));
    if (opacity != 255) line += " opacity " + std::to_string(opacity);
    if (clipped) line += " clipped";
    return line;
}

std::vector<std::string> DrawnSceneLines() {
    std::vector<std::string> lines;
    for (const eng::Node* node : eng::Host::drawn_nodes()) {
        int depth = 0;
        for (const eng::Node* p = node->parent(); p; p = p->parent()) ++depth;
        lines.push_back(std::string(size_t(2 * depth), ' ') + DescribeDrawnNode(*node));
    }
    return lines;
}

std::vector<std::string> SceneChanges(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    // Longest common run of lines from each pair of suffixes; a scene is a few hundred lines.
    const size_t n = before.size(), m = after.size();
    // common[i][j] is the most lines that before from i and after from j can keep in order. It is
    // filled from the end because each cell needs later ones; the extra row and column of zeros
    // stand for an empty rest.
    std::vector<std::vector<unsigned>> common(n + 1, std::vector<unsigned>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<std::string> out;
    size_t i = 0, j = 0;
    // From {A, B} to {B, C}: dropping A keeps one common line and adding B first keeps none, so "-
    // A" comes out, B is passed over, and "+ C" follows. On a tie the removal goes first, so a
    // changed line reads as old, then new. The end tests come before the table look-ups and keep
    // the indices inside it.
    while (i < n || j < m) {
        if (i < n && j < m && before[i] == after[j]) {
            ++i, ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            out.push_back("- " + before[i++]);
        } else {
            out.push_back("+ " + after[j++]);
        }
    }
    return out;
}
