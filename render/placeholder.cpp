// Placeholders: what a sprite looks like when its picture file is not at hand.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/draw_nodes.h"
#include "render/renderer.h"
#include "render/text_block.h"

namespace render {

namespace {

constexpr double kOutlinePixels = 2;     // outline width on screen, whatever the scale
constexpr double kNotchShare = 0.15;     // the corner notch, share of the shorter side
constexpr double kNameBandShare = 0.2;   // the name's height, share of the box height
constexpr double kNameMaxSize = 28;      // design units
constexpr double kNameMinPixels = 6;     // names smaller than this on screen are left out
constexpr double kAverageGlyphWidth = 0.62;  // of the font size, for fitting the name

uint32_t fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Hue, saturation and value (0..1) -> RGB bytes.
eng::Color3B from_hsv(double h, double s, double v) {
    const double c = v * s;
    const double hp = h * 6;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(hp) % 6) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    const double m = v - c;
    auto byte = [m](double ch) { return uint8_t(std::lround((ch + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

// Scale of the current matrix: device pixels per unit of the node's space.
double device_scale(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
}

void set_source(cairo_t* cr, eng::Color3B c, const Paint& paint, double shade = 1) {
    cairo_set_source_rgba(cr, c.r / 255.0 * paint.r * shade, c.g / 255.0 * paint.g * shade,
                          c.b / 255.0 * paint.b * shade, paint.opacity);
}

}  // namespace

eng::Color3B placeholder_colour(std::string_view picture) {
    const uint32_t h = fnv1a(picture);
    // Light, clearly coloured fills, each name its own.
    const double hue = (h % 360) / 360.0;
    const double saturation = 0.40 + ((h >> 9) % 30) / 100.0;
    const double value = 0.78 + ((h >> 17) % 18) / 100.0;
    return from_hsv(hue, saturation, value);
}

// The box, a darker notch in its top-left corner, its outline, its name in the top band.
void draw_placeholder(cairo_t* cr, const std::string& picture, eng::Size size, const Paint& paint) {
    const double w = size.width, h = size.height;
    if (w <= 0 || h <= 0) return;
    const eng::Color3B fill = placeholder_colour(picture);
    cairo_rectangle(cr, 0, 0, w, h);
    set_source(cr, fill, paint);
    cairo_fill(cr);

    const double notch = std::min(w, h) * kNotchShare;
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, notch, h);
    cairo_line_to(cr, 0, h - notch);
    cairo_close_path(cr);
    set_source(cr, fill, paint, 0.45);
    cairo_fill(cr);

    cairo_rectangle(cr, 0, 0, w, h);
    cairo_save(cr);
    cairo_identity_matrix(cr);  // the outline is as thick on screen whatever the scale
    cairo_set_line_width(cr, kOutlinePixels);
    set_source(cr, fill, paint, 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);

    const double len = double(std::max<size_t>(picture.size(), 1));
    const double font = std::min({double(h * kNameBandShare), (w - notch) / (len * kAverageGlyphWidth), kNameMaxSize});
    if (font * device_scale(cr) < kNameMinPixels) return;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.85 * paint.opacity);
    const double inset = std::min(w, h) * 0.04;
    show_text_at(cr, picture, notch + inset, h - inset - font * 0.85);
}

}  // namespace render
