/*
 * Decides how each clipping level limits drawing: by a cairo path, by an 8-bit mask, or not at
 * all. The constructor fixes that kind per level; apply() then walks from a level up through its
 * parents, adding path clips to the context and picking out one mask. Masks are made on first use,
 * kept for the object's life, and already multiplied by the masks above them, so the innermost is
 * enough. kinds_ and masks_ run parallel to the caller's levels vector, which is held by reference
 * and must outlive this object unchanged.
 */
#include "render/clip_masks.h"

#include <cmath>
#include <numbers>

#include "eng/nodes.h"

namespace render {

namespace {

// Cairo puts a context into an error state when given a singular matrix, so this is asked before
// cairo_set_matrix. A scale of 0 on either axis gives a determinant of 0 and fails.
bool invertible(const cairo_matrix_t& m) {
    const double det = m.xx * m.yy - m.xy * m.yx;
    return std::isfinite(det) && std::fabs(det) > 1e-12;
}

// The cast is unchecked: it relies on the draw list adding a level only for a node that passed a
// dynamic_cast to ClippingNode.
const eng::ClippingNode& clip_of(const ClipLevel& level) { return static_cast<const eng::ClippingNode&>(*level.node); }

// The stencil's own space -> device pixels; false when it squashes to nothing.
bool stencil_to_device(const ClipLevel& level, cairo_matrix_t& out) {
    // The stencil must not be null; callers get here only after has_shape() has accepted it.
    const eng::Node* stencil = clip_of(level).stencil();
    const cairo_matrix_t local = to_cairo(stencil->node_to_parent());
    // The first matrix is applied first: stencil to clipping node, then node to device.
    cairo_matrix_multiply(&out, &local, &level.to_device);
    return invertible(out);
}

// Every dot and segment as closed paths turning the same way, so overlaps add up.
void shapes_path(cairo_t* cr, const eng::DrawNode& shapes) {
    for (const auto& d : shapes.dots()) {
        // Starts afresh, or cairo_arc would join this circle to the previous shape with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, d.center.x, d.center.y, d.radius, 0, 2 * std::numbers::pi);
    }
    for (const auto& s : shapes.segments()) {
        const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y, len = std::hypot(dx, dy);
        // A segment of no length would divide by zero here; its end circles below still draw it as
        // a dot.
        if (len > 0) {
            // The normal, as long as the radius. From (0,0) to (10,0) with radius 2 it is (0,2),
            // giving corners (0,-2), (10,-2), (10,2), (0,2): the same turn as the arcs. An
            // opposite turn would cancel under the winding rule and leave holes.
            const double nx = -dy / len * s.radius, ny = dx / len * s.radius;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, s.from.x - nx, s.from.y - ny);
            cairo_line_to(cr, s.to.x - nx, s.to.y - ny);
            cairo_line_to(cr, s.to.x + nx, s.to.y + ny);
            cairo_line_to(cr, s.from.x + nx, s.from.y + ny);
            cairo_close_path(cr);
        }
        for (const eng::Vec2 end : {s.from, s.to}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, end.x, end.y, s.radius, 0, 2 * std::numbers::pi);
        }
    }
}

bool has_shape(const eng::Node* stencil) {
    if (!stencil) return false;
    if (auto* shapes = dynamic_cast<const eng::DrawNode*>(stencil))
        return !shapes->dots().empty() || !shapes->segments().empty();
    // Only the box counts for other nodes, so a zero width or height means an empty stencil.
    return stencil->content_size().width > 0 && stencil->content_size().height > 0;
}

// Paints the stencil's shape opaque: a draw node's dots and segments; a picture's pixels
// when the picture is at hand and the threshold asks for it; else the stencil's box.
void paint_stencil(cairo_t* cr, const eng::ClippingNode& clip, PictureFiles& pictures) {
    const eng::Node* stencil = clip.stencil();
    if (auto* shapes = dynamic_cast<const eng::DrawNode*>(stencil)) {
        shapes_path(cr, *shapes);
        cairo_fill(cr);
        return;
    }
    const eng::Size size = stencil->content_size();
    auto* sprite = dynamic_cast<const eng::Sprite*>(stencil);
    cairo_surface_t* picture = sprite ? pictures.find(sprite->picture()) : nullptr;
    if (picture && clip.alpha_threshold() < 1) {
        const int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
        // Puts the picture's top row at the top of a y-up box: at height 100 with 50 rows the
        // scale is -2, so row 0 lands on y = 100 and row 50 on y = 0.
        cairo_translate(cr, 0, size.height);
        cairo_scale(cr, size.width / pw, -size.height / ph);
        // Only the picture's alpha matters here; its colours never reach the mask.
        cairo_mask_surface(cr, picture, 0, 0);
        return;
    }
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_fill(cr);
}

}  // namespace

ClipMasks::ClipMasks(int width, int height, const std::vector<ClipLevel>& levels, PictureFiles& pictures)
    : width_(width), height_(height), levels_(levels), pictures_(pictures), masks_(levels.size(), nullptr) {
    for (const ClipLevel& level : levels_) kinds_.push_back(kind_of(level));
}

ClipMasks::~ClipMasks() {
    // The surfaces belong to this object, so a mask returned by apply() must not be used after it
    // is gone.
    for (cairo_surface_t* m : masks_)
        if (m) cairo_surface_destroy(m);
}

ClipMasks::Kind ClipMasks::kind_of(const ClipLevel& level) const {
    const eng::ClippingNode& clip = clip_of(level);
    const eng::Node* stencil = clip.stencil();
    // Without a stencil, or with an empty one, nothing shows (all of it, inverted).
    if (!has_shape(stencil)) return clip.is_inverted() ? Kind::ShowAll : Kind::Path;
    // A path clip can only keep an inside, so every inverted shape needs a mask.
    if (clip.is_inverted()) return Kind::Mask;
    auto* sprite = dynamic_cast<const eng::Sprite*>(stencil);
    const bool picture_alpha = sprite && clip.alpha_threshold() < 1 && pictures_.find(sprite->picture());
    return picture_alpha ? Kind::Mask : Kind::Path;
}

void ClipMasks::clip_to_path(cairo_t* cr, const ClipLevel& level) const {
    const eng::Node* stencil = clip_of(level).stencil();
    cairo_matrix_t to_device;
    if (!has_shape(stencil) || !stencil_to_device(level, to_device)) {
        // Drops any path left on the context, so that the clip really is empty.
        cairo_new_path(cr);
        cairo_clip(cr);  // an empty path: nothing shows
        return;
    }
    cairo_save(cr);
    cairo_set_matrix(cr, &to_device);
    if (auto* shapes = dynamic_cast<const eng::DrawNode*>(stencil))
        shapes_path(cr, *shapes);
    else
        cairo_rectangle(cr, 0, 0, stencil->content_size().width, stencil->content_size().height);
    cairo_restore(cr);  // the path stays, in device space; the clip outlives the restore below
    cairo_clip(cr);
}

// The clips stay on the context and can only shrink it, so the caller needs a cairo_save before
// and a cairo_restore after. Level -1 adds nothing and returns null.
cairo_surface_t* ClipMasks::apply(cairo_t* cr, int level) {
    cairo_surface_t* innermost = nullptr;
    for (int l = level; l >= 0; l = levels_[size_t(l)].parent) {
        if (kinds_[size_t(l)] == Kind::Path) clip_to_path(cr, levels_[size_t(l)]);
        // Masks further out are skipped because mask() has already multiplied them into this one.
        if (kinds_[size_t(l)] == Kind::Mask && !innermost) innermost = mask(l);
    }
    return innermost;
}

cairo_surface_t* ClipMasks::mask(int level) {
    if (masks_[size_t(level)]) return masks_[size_t(level)];
    const ClipLevel& info = levels_[size_t(level)];
    const eng::ClippingNode& clip = clip_of(info);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t to_device;
    // When the stencil squashes to nothing the surface stays zero: nothing shows, or everything
    // once inverted.
    if (stencil_to_device(info, to_device)) {
        cairo_set_matrix(cr, &to_device);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        paint_stencil(cr, clip, pictures_);
    }
    cairo_destroy(cr);
    // Cairo must finish its drawing before the bytes are read and written directly.
    cairo_surface_flush(surface);

    // The nearest mask above; the path clips above are applied as clips while drawing.
    int above_level = info.parent;
    while (above_level >= 0 && kinds_[size_t(above_level)] != Kind::Mask) above_level = levels_[size_t(above_level)].parent;
    // The recursion ends because a parent's index is lower than its child's.
    const unsigned char* above = above_level >= 0 ? cairo_image_surface_get_data(mask(above_level)) : nullptr;

    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // A picture's alpha counts only above the threshold, as a stencil test would.
    const int threshold = int(std::lround(clip.alpha_threshold() * 255));
    const bool thresholded = clip.alpha_threshold() < 1;
    for (int y = 0; y < height_; ++y) {
        unsigned char* row = data + size_t(y) * size_t(stride);
        // Both masks have the same format and width, so one stride serves for both.
        const unsigned char* up = above ? above + size_t(y) * size_t(stride) : nullptr;
        for (int x = 0; x < width_; ++x) {
            int v = row[x];
            // A threshold of 0.5 rounds to 128, so alpha 128 becomes 0 and 129 becomes 255.
            // Inversion has to come after this test, and the outer mask after both.
            if (thresholded) v = v > threshold ? 255 : 0;
            if (clip.is_inverted()) v = 255 - v;
            // Scales by the outer mask: 255 under 128 stays 128, and 128 under 128 becomes 64.
            if (up) v = v * up[x] / 255;
            row[x] = (unsigned char)v;
        }
    }
    // Tells cairo that the pixels changed behind its back.
    cairo_surface_mark_dirty(surface);
    masks_[size_t(level)] = surface;
    return surface;
}

}  // namespace render
