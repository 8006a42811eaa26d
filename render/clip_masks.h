// What a clipping node lets through. Most stencils are shapes (a draw node's dots and
// segments, or a box) and clip as paths; an inverted shape, or a picture's alpha above a
// threshold, becomes an 8-bit mask of the device frame.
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

    // Clips the context to the path clips of `level` and the levels above it; returns the
    // mask the drawing must still go through (within those), or null when none.
    cairo_surface_t* apply(cairo_t* cr, int level);

private:
    enum class Kind { Path, ShowAll, Mask };
    Kind kind_of(const ClipLevel& level) const;
    void clip_to_path(cairo_t* cr, const ClipLevel& level) const;
    // The mask of a Mask level, within the masks above it; made on first use.
    cairo_surface_t* mask(int level);

    int width_, height_;
    const std::vector<ClipLevel>& levels_;
    PictureFiles& pictures_;
    std::vector<Kind> kinds_;
    std::vector<cairo_surface_t*> masks_;
};

}  // namespace render
