// Sprites: a node that shows one picture at its picture's size.
#include "eng/sprite.h"

#include <cstdio>

#include "picture_index.h"

namespace eng {

Sprite::Sprite() {
    set_anchor_point({0.5f, 0.5f});
    picture_index::add(this, picture_);
}

Sprite::~Sprite() { picture_index::remove(this, picture_); }

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
    auto sprite = create_node<Sprite>();
    sprite->set_picture(picture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create_empty() { return create_node<Sprite>(); }

void Sprite::set_picture(const std::string& picture) {
    if (picture != picture_) {
        picture_index::remove(this, picture_);
        picture_index::add(this, picture);
        picture_ = picture;
    }
    set_content_size(picture.empty() ? Size{} : Pictures::instance().size_of(picture));
}

std::string picture_name(std::string_view pattern, int n) {
    // Only "%d" is filled in; the pattern is never used as a format string.
    const auto at = pattern.find("%d");
    if (at == std::string_view::npos) return std::string(pattern);
    std::string out(pattern.substr(0, at));
    out += std::to_string(n);
    out += pattern.substr(at + 2);
    return out;
}

}  // namespace eng
