// Text in a node's y-up space: lines (split at '\n') laid out as one block, each line
// centred on the widest, in the context's current font.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace render {

struct TextBlock {
    std::vector<std::string> lines;
    std::vector<double> widths;
    double width = 0, height = 0;
    double ascent = 0, line_height = 0;
};

TextBlock measure_text(cairo_t* cr, const std::string& text);
// Adds the block's glyph outlines to the path, its top-left corner at (left, top).
void add_text_path(cairo_t* cr, const TextBlock& block, double left, double top);
// Writes one line with its left end at (x, baseline).
void show_text_at(cairo_t* cr, const std::string& text, double x, double baseline);

}  // namespace render
