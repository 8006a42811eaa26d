/*
 * Creates text labels anchored at their centre. An empty or missing font is logged, but the label
 * is still made and keeps the font name it was given.
 */
#include "asset_files.h"
#include "eng/nodes.h"

namespace eng {

std::shared_ptr<Label> Label::create_with_ttf(const std::string& text, const std::string& font, float size) {
    auto label = create_node<Label>();
    label->set_anchor_point({0.5f, 0.5f});
    label->text_ = text;
    label->font_ = font;
    label->font_size_ = size;
    if (font.empty()) log::error("label", "no font for \"" + text + "\"");
    else if (assets::is_missing(font)) assets::report_once("label", "font:" + font, "missing font " + font);
    return label;
}

}  // namespace eng
