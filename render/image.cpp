/*
 * Owns one cairo ARGB32 surface along with its size, and allocates, reads, saves and shrinks it.
 * An image without a surface has width and height 0, the state left by default construction or by
 * being moved from. Drawing happens elsewhere through the raw surface, so the pixel readers here
 * flush it before they touch its memory.
 */
#include "render/image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace render {

Image::Image(int width, int height) { resize(width, height); }

Image::~Image() {
    if (surface_) cairo_surface_destroy(surface_);
}

Image::Image(Image&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

void Image::resize(int width, int height) {
    // Sizes below 1 become 1, so after a resize there is a surface of at least one pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size keeps the surface and its old pixels, so a caller that reuses an image has
    // to paint over them.
    if (surface_ && width == width_ && height == height_) return;
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    width_ = width;
    height_ = height;
}

eng::Color4B Image::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    cairo_surface_flush(surface_);
    uint32_t word;
    // Copying the word in native byte order matches how cairo stores ARGB32, so the shifts below
    // find the same channels on any machine.
    std::memcpy(&word, cairo_image_surface_get_data(surface_) + size_t(y) * size_t(stride()) + size_t(x) * 4, 4);
    const uint8_t a = uint8_t(word >> 24);
    if (a == 0) return {0, 0, 0, 0};
    // Undoes the premultiplication, rounding to nearest: alpha 128 with stored red 64 gives (64 *
    // 255 + 64) / 128 = 128. The zero-alpha return above keeps this from dividing by zero.
    auto unpremultiply = [a](uint32_t c) { return uint8_t(std::min(255u, (c * 255 + a / 2) / a)); };
    return {unpremultiply((word >> 16) & 0xff), unpremultiply((word >> 8) & 0xff), unpremultiply(word & 0xff), a};
}

const unsigned char* Image::data() const {
    if (!surface_) return nullptr;
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Image::stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

bool Image::write_png(const std::string& path) const {
    if (!surface_) return false;
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Image Image::scaled(double factor) const {
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!surface_ || !(factor > 0)) return {};
    factor = std::min(factor, 1.0);
    Image out(std::max(1, int(std::lround(width_ * factor))), std::max(1, int(std::lround(height_ * factor))));
    cairo_t* cr = cairo_create(out.surface_);
    // Uses the rounded size rather than the factor, so the picture fills the result exactly: width
    // 101 at 0.5 gives 51 pixels and a scale of 51/101.
    cairo_scale(cr, double(out.width_) / width_, double(out.height_) / height_);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

}  // namespace render
