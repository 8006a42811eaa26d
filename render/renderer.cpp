/*
 * Paints a frame in three layers: black, the running scene, then the overlays. The scene is first
 * flattened into a draw list, whose neighbouring items with the same clip are drawn together
 * between one save and restore. Scene items go through the design-to-device matrix, while overlays
 * are placed directly in device pixels. The draw list and the loaded pictures live in Impl and are
 * shared by successive draws, so two draws on one Renderer must not overlap.
 */
#include "render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "render/clip_masks.h"
#include "render/draw_list.h"
#include "render/draw_nodes.h"
#include "render/picture_files.h"

namespace render {

namespace {

constexpr double kOverlayGrey = 0.55;
constexpr double kOverlayAlpha = 0.9;
constexpr double kOverlayFontPixels = 22;

void draw_overlay(cairo_t* cr, const Overlay& o) {
    if (o.width <= 0 || o.height <= 0) return;
    cairo_rectangle(cr, o.left, o.top, o.width, o.height);
    cairo_set_source_rgba(cr, kOverlayGrey, kOverlayGrey, kOverlayGrey, kOverlayAlpha);
    // Keeps the rectangle as the current path for the outline stroked below.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // A box 20 pixels high gets a 12 pixel font; from 37 pixels up the limit of 22 applies.
    cairo_set_font_size(cr, std::min(kOverlayFontPixels, o.height * 0.6));
    cairo_text_extents_t ext;
    cairo_text_extents(cr, o.label.c_str(), &ext);
    // Cairo places text by its baseline, hence half the text height is added: a 50 pixel box with
    // 16 pixel text puts the baseline 33 below the top.
    cairo_move_to(cr, o.left + (o.width - ext.x_advance) / 2, o.top + (o.height + ext.height) / 2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, o.label.c_str());
}

}  // namespace

struct Renderer::Impl {
    // Members are initialised in declaration order, so settings must stay declared before
    // pictures, which takes its folder from it.
    explicit Impl(Settings s) : settings(std::move(s)), pictures(settings.asset_folder) {}
    Settings settings;
    PictureFiles pictures;
    DrawList list;
};

Renderer::Renderer(Settings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}
Renderer::~Renderer() = default;

Image Renderer::draw(const eng::Director& director, const std::vector<Overlay>& overlays) {
    Image out;
    draw(director, overlays, out);
    return out;
}

// Passing the same image again reuses its surface while the frame size stays the same; the other
// overload starts from an empty image on each call.
void Renderer::draw(const eng::Director& director, const std::vector<Overlay>& overlays, Image& out) {
    const eng::View* view = director.view();
    const eng::Size frame = view ? view->frame_size() : director.frame_size();
    const int width = std::max(1, int(std::lround(frame.width)));
    const int height = std::max(1, int(std::lround(frame.height)));
    out.resize(width, height);

    cairo_t* cr = cairo_create(out.surface());
    // SOURCE overwrites whatever a reused image still holds; OVER is put back afterwards so the
    // scene blends normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    if (const eng::Scene* scene = director.running_scene()) {
        // Design space (y up) to device pixels (y down), as the view maps touches.
        const double sx = view ? view->scale_x() : 1.0, sy = view ? view->scale_y() : 1.0;
        cairo_matrix_t design_to_device;
        // Device y is frame.height - sy * y: with sy 0.5 and a frame 384 high, design y 768 lands
        // on row 0 and y 0 on 384.
        cairo_matrix_init(&design_to_device, sx, 0, 0, -sy, 0, frame.height);
        DrawList& list = impl_->list;
        collect_draw_list(*scene, design_to_device, list);
        ClipMasks masks(width, height, list.clips, impl_->pictures);
        // Runs of items under the same clipping node share its clip (and its mask, if any).
        for (size_t i = 0; i < list.items.size();) {
            const int clip = list.items[i].clip;
            size_t end = i;
            while (end < list.items.size() && list.items[end].clip == clip) ++end;
            cairo_save(cr);
            // A negative index means the run is unclipped. The restore after the run drops its
            // clip before the next run begins.
            cairo_surface_t* mask = clip >= 0 ? masks.apply(cr, clip) : nullptr;
            if (mask) cairo_push_group(cr);
            for (; i < end; ++i) draw_item(cr, list.items[i], impl_->pictures);
            if (mask) {
                // A masked run was collected in an off-screen group, which is now painted once
                // through the mask.
                cairo_pop_group_to_source(cr);
                cairo_mask_surface(cr, mask, 0, 0);
            }
            cairo_restore(cr);
        }
    }
    for (const Overlay& o : overlays) draw_overlay(cr, o);
    cairo_destroy(cr);
    // Finishes pending drawing so the pixel memory can be read directly.
    cairo_surface_flush(out.surface());
}

}  // namespace render
