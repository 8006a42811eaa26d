// A picture of the device frame: 32-bit pixels, origin top left, as the renderer draws it.
#pragma once

#include <cstdint>
#include <string>

#include "eng/types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

class Image {
public:
    Image() = default;
    Image(int width, int height);  // transparent black
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return surface_ == nullptr; }
    // Makes the image width x height (contents undefined when the size changes).
    void resize(int width, int height);

    // The colour at a pixel, not premultiplied; outside the image: transparent black.
    eng::Color4B pixel(int x, int y) const;
    // Rows of premultiplied 0xAARRGGBB words, `stride()` bytes apart (the window's upload).
    const unsigned char* data() const;
    int stride() const;

    // False (and nothing written) when the file cannot be written.
    bool write_png(const std::string& path) const;
    // A copy scaled by `factor` (0 < factor <= 1), smoothly filtered.
    Image scaled(double factor) const;

    cairo_surface_t* surface() const { return surface_; }

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace render
