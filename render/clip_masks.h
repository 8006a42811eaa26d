// What a clipping node lets through, as an 8-bit mask of the device frame: its stencil's
// shape (or, inverted, all but it), within what the clipping nodes above it let through.
#pragma once

#include <cairo.h>

#include <vector>

#include "render/draw_list.h"
#include "render/picture_files.h"

namespace render {

class ClipMasks {
public:
    ClipMasks(int width, int height, const std::vector<ClipLevel>& levels, PictureFiles& pictures);
    ~ClipMasks();
    ClipMasks(const ClipMasks&) = delete;
    ClipMasks& operator=(const ClipMasks&) = delete;

    // The mask of a clip level, made on first use.
    cairo_surface_t* mask(int level);

private:
    int width_, height_;
    const std::vector<ClipLevel>& levels_;
    PictureFiles& pictures_;
    std::vector<cairo_surface_t*> masks_;
};

}  // namespace render
