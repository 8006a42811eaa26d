#include "render/clip_masks.h"

#include <cmath>
#include <numbers>

#include "eng/nodes.h"

namespace render {

namespace {

cairo_matrix_t to_cairo(const eng::Affine& m) {
    cairo_matrix_t out;
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return out;
}

bool invertible(const cairo_matrix_t& m) {
    const double det = m.xx * m.yy - m.xy * m.yx;
    return std::isfinite(det) && std::fabs(det) > 1e-12;
}

// Paints the stencil's shape opaque: a draw node's dots and segments; a picture's pixels
// above the alpha threshold when the picture is at hand and the threshold asks for it;
// else the stencil's box.
void paint_stencil(cairo_t* cr, const eng::ClippingNode& clip, PictureFiles& pictures) {
    const eng::Node* stencil = clip.stencil();
    if (!stencil) return;
    if (auto* shapes = dynamic_cast<const eng::DrawNode*>(stencil)) {
        for (const auto& s : shapes->segments()) {
            cairo_move_to(cr, s.from.x, s.from.y);
            cairo_line_to(cr, s.to.x, s.to.y);
            cairo_set_line_width(cr, 2.0 * s.radius);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        for (const auto& d : shapes->dots()) {
            cairo_arc(cr, d.center.x, d.center.y, d.radius, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        }
        return;
    }
    const eng::Size size = stencil->content_size();
    if (size.width <= 0 || size.height <= 0) return;
    auto* sprite = dynamic_cast<const eng::Sprite*>(stencil);
    cairo_surface_t* picture = sprite ? pictures.find(sprite->picture()) : nullptr;
    if (picture && clip.alpha_threshold() < 1) {
        const int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
        cairo_translate(cr, 0, size.height);
        cairo_scale(cr, size.width / pw, -size.height / ph);
        cairo_mask_surface(cr, picture, 0, 0);
        return;
    }
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_fill(cr);
}

}  // namespace

ClipMasks::ClipMasks(int width, int height, const std::vector<ClipLevel>& levels, PictureFiles& pictures)
    : width_(width), height_(height), levels_(levels), pictures_(pictures), masks_(levels.size(), nullptr) {}

ClipMasks::~ClipMasks() {
    for (cairo_surface_t* m : masks_)
        if (m) cairo_surface_destroy(m);
}

cairo_surface_t* ClipMasks::mask(int level) {
    if (masks_[size_t(level)]) return masks_[size_t(level)];
    const ClipLevel& info = levels_[size_t(level)];
    const auto& clip = static_cast<const eng::ClippingNode&>(*info.node);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
    cairo_t* cr = cairo_create(surface);
    // The stencil is placed in the clipping node's own space.
    if (const eng::Node* stencil = clip.stencil()) {
        const cairo_matrix_t local = to_cairo(stencil->node_to_parent());
        cairo_matrix_t to_device;
        cairo_matrix_multiply(&to_device, &local, &info.to_device);
        if (invertible(to_device)) {
            cairo_set_matrix(cr, &to_device);
            cairo_set_source_rgba(cr, 0, 0, 0, 1);
            paint_stencil(cr, clip, pictures_);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // A picture's alpha counts only above the threshold, as a stencil test would.
    const int threshold = int(std::lround(clip.alpha_threshold() * 255));
    const bool thresholded = clip.alpha_threshold() < 1;
    const unsigned char* above = info.parent >= 0 ? cairo_image_surface_get_data(mask(info.parent)) : nullptr;
    for (int y = 0; y < height_; ++y) {
        unsigned char* row = data + size_t(y) * size_t(stride);
        const unsigned char* up = above ? above + size_t(y) * size_t(stride) : nullptr;
        for (int x = 0; x < width_; ++x) {
            int v = row[x];
            if (thresholded) v = v > threshold ? 255 : 0;
            if (clip.is_inverted()) v = 255 - v;
            if (up) v = v * up[x] / 255;
            row[x] = (unsigned char)v;
        }
    }
    cairo_surface_mark_dirty(surface);
    masks_[size_t(level)] = surface;
    return surface;
}

}  // namespace render
