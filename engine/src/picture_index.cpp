/*
 * Files sprites under the name of the picture they show; a sprite must be removed under the name
 * it was added with, since no other list is searched.
 */
#include "picture_index.h"

#include <algorithm>
#include <unordered_map>

namespace eng::picture_index {
namespace {

using Index = std::unordered_map<std::string, std::vector<Sprite*>>;

Index& index() {
    // Never destroyed: sprites still alive at exit take themselves out of it.
    static Index* the_index = new Index;
    return *the_index;
}

}  // namespace

void add(Sprite* sprite, const std::string& picture) { index()[picture].push_back(sprite); }

void remove(Sprite* sprite, const std::string& picture) {
    auto it = index().find(picture);
    if (it == index().end()) return;
    auto& sprites = it->second;
    // The last sprite fills the gap, so nothing shifts: removing A from [A, B, C] leaves [C, B].
    if (auto at = std::find(sprites.begin(), sprites.end(), sprite); at != sprites.end()) {
        *at = sprites.back();
        sprites.pop_back();
    }
}

const std::vector<Sprite*>* sprites_of(const std::string& picture) {
    auto it = index().find(picture);
    return it == index().end() || it->second.empty() ? nullptr : &it->second;
}

}  // namespace eng::picture_index
