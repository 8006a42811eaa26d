// One draw function per kind of node; each draws in the node's own space (y up, design
// units), with the context's matrix already set to that space.
#pragma once

#include <cairo.h>

#include <string>

#include "eng/nodes.h"
#include "render/draw_list.h"
#include "render/picture_files.h"

namespace render {

// Draws one item of the draw list with the kind's own function; plain nodes, layers,
// scenes and clipping nodes draw nothing themselves.
void draw_item(cairo_t* cr, const DrawItem& item, PictureFiles& pictures);

// A picture's placeholder over [0, w] x [0, h]: its colour, notch, outline and name.
void draw_placeholder(cairo_t* cr, const std::string& picture, eng::Size size, const Paint& paint);

// A picture (or its placeholder) filling size, flipped as asked.
void draw_picture(cairo_t* cr, const std::string& picture, eng::Size size, bool flip_x, bool flip_y,
                  const Paint& paint, PictureFiles& pictures);

}  // namespace render
