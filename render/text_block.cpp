/*
 * Measures text into a block of lines and places it in a space where y points up, although cairo
 * draws glyphs for y pointing down. measure_text() and add_text_path() need the same font selected
 * on the context, because the stored widths and ascent position the outlines later.
 */
#include "render/text_block.h"

#include <algorithm>
#include <sstream>

namespace render {

namespace {

// Runs fn with the context turned so that text reads upright at (x, baseline) of a y-up space.
template <class Fn>
void upright_at(cairo_t* cr, double x, double baseline, Fn fn) {
    cairo_save(cr);
    cairo_translate(cr, x, baseline);
    cairo_scale(cr, 1, -1);
    cairo_move_to(cr, 0, 0);
    fn();
    // The restore undoes the flip but not the path, which is outside cairo's saved state, so
    // outlines added by fn remain for the caller.
    cairo_restore(cr);
}

}  // namespace

TextBlock measure_text(cairo_t* cr, const std::string& text) {
    TextBlock block;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) block.lines.push_back(line);
    // Empty text still yields one empty line, and so one line of height.
    if (block.lines.empty()) block.lines.emplace_back();
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    block.ascent = font.ascent;
    block.line_height = font.height;
    for (const auto& line : block.lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, line.c_str(), &ext);
        block.widths.push_back(ext.x_advance);
        block.width = std::max(block.width, ext.x_advance);
    }
    block.height = font.height * double(block.lines.size());
    return block;
}

void add_text_path(cairo_t* cr, const TextBlock& block, double left, double top) {
    for (size_t i = 0; i < block.lines.size(); ++i) {
        // With top 100, ascent 12 and line height 15, the baselines fall at 88, 73 and so on
        // downwards.
        const double baseline = top - block.ascent - double(i) * block.line_height;
        upright_at(cr, left + (block.width - block.widths[i]) / 2, baseline,
                   [&] { cairo_text_path(cr, block.lines[i].c_str()); });
    }
}

void show_text_at(cairo_t* cr, const std::string& text, double x, double baseline) {
    upright_at(cr, x, baseline, [&] { cairo_show_text(cr, text.c_str()); });
}

}  // namespace render
