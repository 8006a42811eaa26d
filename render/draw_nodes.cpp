// The draw functions of each kind of node.
#include "render/draw_nodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "eng/sprite.h"
#include "render/renderer.h"
#include "render/text_block.h"

namespace render {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
// Each piece covers at most 4 degrees, which keeps the fan's outer edge close to a circle.
constexpr int kRadialPieces = 90;           // polygon pieces of a full radial sweep
constexpr int kParticleDots = 28;
constexpr double kParticleSpread = 40;      // design units around the emitter
constexpr double kParticleDotRadius = 4;    // design units, the largest dot
constexpr double kParticleAlpha = 0.55;
constexpr double kAverageGlyphWidth = 0.62;  // of the font size, for fitting a name in a box

// Colour bytes become 0..1 and are scaled by the paint: alpha 128 under opacity 0.5 gives about
// 0.25. Cairo takes the colours unmultiplied by alpha.
void set_rgba(cairo_t* cr, eng::Color4B c, const Paint& paint) {
    cairo_set_source_rgba(cr, c.r / 255.0 * paint.r, c.g / 255.0 * paint.g, c.b / 255.0 * paint.b,
                          c.a / 255.0 * paint.opacity);
}

// These channels are used as they are, without the division by 255.
void set_rgba(cairo_t* cr, eng::Color4F c, const Paint& paint) {
    cairo_set_source_rgba(cr, c.r * paint.r, c.g * paint.g, c.b * paint.b, c.a * paint.opacity);
}

// A real picture drawn over [0, w] x [0, h], tinted by multiplying its colours.
void paint_picture(cairo_t* cr, cairo_surface_t* surface, eng::Size size, const Paint& paint) {
    const int pw = cairo_image_surface_get_width(surface), ph = cairo_image_surface_get_height(surface);
    // Guards the divisions below and keeps a zero scale away from cairo.
    if (pw <= 0 || ph <= 0 || size.width <= 0 || size.height <= 0) return;
    cairo_save(cr);
    // Picture rows run top to bottom; the node's space runs up.
    cairo_translate(cr, 0, size.height);
    cairo_scale(cr, size.width / pw, -size.height / ph);
    const bool tinted = paint.r < 1 || paint.g < 1 || paint.b < 1;
    if (!tinted) {
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint_with_alpha(cr, paint.opacity);
    } else {
        // The tint is blended in a group of its own, so it multiplies the picture and not what is
        // already on the target.
        cairo_push_group(cr);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        // Red 0.8 under a tint of 0.5 becomes 0.4. The paint is opaque, so it also fills the
        // transparent parts, which the next step has to cut away again.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, paint.r, paint.g, paint.b);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);  // back to the picture's own outline
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        // Popping also brings back the operator from before the group, so the result is blended
        // normally, with opacity applied once to the whole.
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, paint.opacity);
    }
    cairo_restore(cr);
}

void draw_label(cairo_t* cr, const eng::Label& label, const Paint& paint) {
    // Written as a negation so that a size that is not a number is turned away along with zero and
    // negative ones.
    if (label.text().empty() || !(label.font_size() > 0)) return;
    cairo_select_font_face(cr, kFontFamily, label.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           label.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // Face and size come before measuring, since text extents depend on the context's current
    // font.
    cairo_set_font_size(cr, label.font_size());
    const TextBlock block = measure_text(cr, label.text());
    // The text block is the label's box: its anchor lands where the node's anchor is.
    const eng::Vec2 anchor = label.anchor_point();
    const eng::Size box = label.content_size();
    // With anchor 0.5, a box 200 wide and a block 120 wide, left is 40. The top is the block's
    // upper edge in y-up space: heights 60 and 40 give 10 + 40 = 50.
    const double left = anchor.x * (box.width - block.width);
    const double top = anchor.y * (box.height - block.height) + block.height;
    // The shadow goes first so that the outline and the letters cover it.
    if (label.has_shadow) {
        add_text_path(cr, block, left + label.shadow_offset.x, top + label.shadow_offset.y);
        set_rgba(cr, label.shadow_color, paint);
        cairo_fill(cr);
    }
    add_text_path(cr, block, left, top);
    if (label.has_outline && label.outline_size > 0) {
        set_rgba(cr, label.outline_color, paint);
        // A stroke straddles the glyph's edge, so it is twice as wide as the outline; the fill
        // afterwards covers the inner half.
        cairo_set_line_width(cr, 2.0 * label.outline_size);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill below.
        cairo_stroke_preserve(cr);
    }
    set_rgba(cr, label.text_color(), paint);
    cairo_fill(cr);
}

void draw_sprite(cairo_t* cr, const eng::Sprite& sprite, const Paint& paint, PictureFiles& pictures) {
    // The sprite's own colour and opacity are already in the paint, multiplied in when the draw
    // list was made.
    draw_picture(cr, sprite.picture(), sprite.content_size(), sprite.is_flipped_x(), sprite.is_flipped_y(), paint,
                 pictures);
}

// Fraction of each axis shown by a bar: the change rate says which axes grow; the shown
// part spreads from the midpoint and is pushed back inside the box at its ends.
void bar_clip(cairo_t* cr, const eng::ProgressTimer& timer, eng::Size size) {
    const double alpha = timer.percentage() / 100.0;
    const eng::Vec2 rate = timer.bar_change_rate(), mid = timer.midpoint();
    double lo[2], hi[2];
    const double rates[2] = {rate.x, rate.y}, mids[2] = {mid.x, mid.y};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis with rate 0 is always shown whole; one with rate 1 shows just the percentage. At
        // 30%, rate 1 and midpoint 0, the span starts as -0.15..0.15 and the next steps push it to
        // 0..0.3.
        const double extent = (1 - rates[axis]) + alpha * rates[axis];
        lo[axis] = mids[axis] - extent / 2;
        hi[axis] = mids[axis] + extent / 2;
        if (lo[axis] < 0) { hi[axis] -= lo[axis]; lo[axis] = 0; }
        // The same push from the far end: midpoint 1 at 30% gives 0.85..1.15, which becomes
        // 0.7..1.
        if (hi[axis] > 1) { lo[axis] -= hi[axis] - 1; hi[axis] = 1; }
        // Matters when the percentage is above 100, where the span is longer than the box and the
        // pushes alone leave an end outside.
        lo[axis] = std::clamp(lo[axis], 0.0, 1.0);
        hi[axis] = std::clamp(hi[axis], 0.0, 1.0);
    }
    cairo_rectangle(cr, lo[0] * size.width, lo[1] * size.height, (hi[0] - lo[0]) * size.width,
                    (hi[1] - lo[1]) * size.height);
    cairo_clip(cr);
}

// A radial timer sweeps clockwise from twelve o'clock about its midpoint (reversed: the
// other way round).
void radial_clip(cairo_t* cr, const eng::ProgressTimer& timer, eng::Size size) {
    const double alpha = timer.percentage() / 100.0;
    // A full timer needs no clip at all.
    if (alpha >= 1) return;
    const double cx = timer.midpoint().x * size.width, cy = timer.midpoint().y * size.height;
    // Longer than the box's diagonal, so with the midpoint inside the box the fan's outer edge
    // never cuts into the picture.
    const double reach = 2 * (size.width + size.height);
    const double direction = timer.is_reverse_direction() ? 1 : -1;  // y up: clockwise turns the angle down
    // A quarter sweep takes ceil(22.5) = 23 pieces; the minimum of 1 keeps the division below
    // valid for tiny percentages.
    const int pieces = std::max(1, int(std::ceil(kRadialPieces * alpha)));
    cairo_move_to(cr, cx, cy);
    for (int i = 0; i <= pieces; ++i) {
        // At 25% clockwise the angle runs from 90 degrees down to 0, from twelve o'clock to three.
        const double angle = std::numbers::pi / 2 + direction * 2 * std::numbers::pi * alpha * i / pieces;
        cairo_line_to(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_clip(cr);
}

void draw_progress(cairo_t* cr, const eng::ProgressTimer& timer, const Paint& paint, PictureFiles& pictures) {
    const eng::Sprite* sprite = timer.sprite();
    if (!sprite || sprite->picture().empty() || timer.percentage() <= 0) return;
    const eng::Size size = timer.content_size();
    // Confines the clip to this timer; the restore below removes it.
    cairo_save(cr);
    if (timer.type() == eng::ProgressTimer::Type::Bar)
        bar_clip(cr, timer, size);
    else
        radial_clip(cr, timer, size);
    // The inner sprite's tint and opacity come on top of the timer's. Its flips are applied inside
    // draw_picture, after the clip is set, so they mirror the picture but not the shown part.
    draw_picture(cr, sprite->picture(), size, sprite->is_flipped_x(), sprite->is_flipped_y(),
                 paint.times(sprite->color(), sprite->opacity()), pictures);
    cairo_restore(cr);
}

void draw_shapes(cairo_t* cr, const eng::DrawNode& shapes, const Paint& paint) {
    // Segments come first, so dots lie over them whatever order they were added in. Each shape is
    // painted separately because each has its own colour.
    for (const auto& s : shapes.segments()) {
        cairo_move_to(cr, s.from.x, s.from.y);
        cairo_line_to(cr, s.to.x, s.to.y);
        cairo_set_line_width(cr, 2.0 * s.radius);
        // Round caps reach one radius past both ends, matching the circles a stencil gets, and
        // turn a segment of no length into a dot.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set_rgba(cr, s.color, paint);
        cairo_stroke(cr);
    }
    for (const auto& d : shapes.dots()) {
        cairo_arc(cr, d.center.x, d.center.y, d.radius, 0, 2 * std::numbers::pi);
        set_rgba(cr, d.color, paint);
        cairo_fill(cr);
    }
}

// Spreads every input bit over the word, since the caller takes separate values from its low,
// middle and high bits. Unsigned overflow simply wraps.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    return h;
}

// A light cloud of dots about the emitter while it emits, the same every frame.
void draw_particles(cairo_t* cr, const eng::ParticleSystem& particles, const Paint& paint) {
    if (!particles.is_emitting_visibly()) return;
    const eng::Vec2 centre{particles.anchor_point().x * particles.content_size().width,
                           particles.anchor_point().y * particles.content_size().height};
    // The file name alone seeds the dots, so no state is kept between frames and two emitters with
    // the same file get the same cloud.
    uint32_t seed = 2166136261u;
    for (unsigned char c : particles.file()) seed = (seed ^ c) * 16777619u;
    for (int i = 0; i < kParticleDots; ++i) {
        const uint32_t h = mix(seed + uint32_t(i) * 0x9e3779b9u);
        // Steps of a tenth of a degree: a remainder of 900 gives 90 degrees.
        const double angle = (h % 3600) / 3600.0 * 2 * std::numbers::pi;
        // The square root spreads the dots evenly over the disc; without it they would crowd the
        // centre. A remainder of 250 gives 40 * 0.5 = 20 units.
        const double dist = kParticleSpread * std::sqrt(((h >> 12) % 1000) / 1000.0);
        // The factor runs from 0.4 to 0.99, so radii lie between 1.6 and 3.96 units.
        const double radius = kParticleDotRadius * (0.4 + ((h >> 22) % 60) / 100.0);
        cairo_arc(cr, centre.x + dist * std::cos(angle), centre.y + dist * std::sin(angle), radius, 0,
                  2 * std::numbers::pi);
        cairo_set_source_rgba(cr, paint.r, paint.g, 0.85 * paint.b, kParticleAlpha * paint.opacity);
        cairo_fill(cr);
    }
}

// The skeleton's box, dashed, with its file and its current animation written inside.
void draw_skeleton(cairo_t* cr, const eng::SkeletonNode& skeleton, const Paint& paint) {
    const eng::Size size = skeleton.content_size();
    if (size.width <= 0 || size.height <= 0) return;
    const eng::Color3B fill = placeholder_colour(skeleton.json_file());
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_set_source_rgba(cr, fill.r / 255.0 * paint.r, fill.g / 255.0 * paint.g, fill.b / 255.0 * paint.b,
                          0.8 * paint.opacity);
    // Keeps the rectangle for the dashed outline.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The path is already held in device space, so resetting the matrix leaves the box in place
    // and makes the pen width and dashes count in device pixels, whatever the node's scale.
    cairo_identity_matrix(cr);
    const double dash[] = {8, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.15, 0.15, 0.15, paint.opacity);
    cairo_stroke(cr);
    cairo_restore(cr);

    const std::string animation = skeleton.current_animation(0);
    const std::string file = skeleton.json_file();
    // The 1 prevents a division by zero when both names are empty.
    const size_t longest = std::max<size_t>({file.size(), animation.size(), 1});
    // The smallest of three limits: a box of 200 by 120 with 20 letters allows 120 / 6 = 20 by
    // height and 200 / 12.4 = about 16.1 by width, so 16.1 is used.
    const double font = std::min({double(size.height) / 6, size.width / (double(longest) * kAverageGlyphWidth), 30.0});
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, font);
    const TextBlock block = measure_text(cr, file + "\n" + (animation.empty() ? "(no animation)" : animation));
    // Centres the block; the vertical value is its top edge, so a block 40 high in a box of 120
    // starts at 80 and ends at 40.
    add_text_path(cr, block, (size.width - block.width) / 2, (size.height + block.height) / 2);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.9 * paint.opacity);
    cairo_fill(cr);
}

}  // namespace

void draw_picture(cairo_t* cr, const std::string& picture, eng::Size size, bool flip_x, bool flip_y,
                  const Paint& paint, PictureFiles& pictures) {
    if (picture.empty() || size.width <= 0 || size.height <= 0 || paint.opacity <= 0) return;
    cairo_save(cr);
    if (flip_x) {
        // Move, then mirror: x becomes width - x, so the picture still fills the same box.
        cairo_translate(cr, size.width, 0);
        cairo_scale(cr, -1, 1);
    }
    if (flip_y) {
        cairo_translate(cr, 0, size.height);
        cairo_scale(cr, 1, -1);
    }
    // A picture that cannot be found is replaced by a placeholder in the same box, under the same
    // flips.
    if (cairo_surface_t* surface = pictures.find(picture))
        paint_picture(cr, surface, size, paint);
    else
        draw_placeholder(cr, picture, size, paint);
    cairo_restore(cr);
}

// Does not look at the item's clip: the caller must have applied it to the context beforehand.
void draw_item(cairo_t* cr, const DrawItem& item, PictureFiles& pictures) {
    if (item.paint.opacity <= 0) return;
    // A node scaled to nothing shows nothing (and cairo refuses a matrix it cannot invert).
    const cairo_matrix_t& m = item.to_device;
    const double det = m.xx * m.yy - m.xy * m.yx;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12 || !std::isfinite(m.x0) || !std::isfinite(m.y0)) return;
    cairo_save(cr);
    // Replaces the context's matrix instead of adding to it, as to_device already goes all the way
    // to device pixels.
    cairo_set_matrix(cr, &item.to_device);
    const eng::Node* node = item.node;
    // The first match wins, so a kind derived from another one tested here must stand before its
    // base.
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(node))
        draw_sprite(cr, *sprite, item.paint, pictures);
    else if (auto* label = dynamic_cast<const eng::Label*>(node))
        draw_label(cr, *label, item.paint);
    else if (auto* timer = dynamic_cast<const eng::ProgressTimer*>(node))
        draw_progress(cr, *timer, item.paint, pictures);
    else if (auto* shapes = dynamic_cast<const eng::DrawNode*>(node))
        draw_shapes(cr, *shapes, item.paint);
    else if (auto* particles = dynamic_cast<const eng::ParticleSystem*>(node))
        draw_particles(cr, *particles, item.paint);
    else if (auto* skeleton = dynamic_cast<const eng::SkeletonNode*>(node))
        draw_skeleton(cr, *skeleton, item.paint);
    cairo_restore(cr);
}

}  // namespace render
