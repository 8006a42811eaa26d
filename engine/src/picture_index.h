// Every live sprite by the picture it shows, kept as pictures change, so the host finds the
// sprites of a picture without walking the whole scene.
#pragma once

#include <string>
#include <vector>

namespace eng {

class Sprite;

namespace picture_index {

void add(Sprite* sprite, const std::string& picture);
void remove(Sprite* sprite, const std::string& picture);
// The live sprites of that picture, in no particular order, in any scene or none; null
// when there are none.
const std::vector<Sprite*>* sprites_of(const std::string& picture);

}  // namespace picture_index
}  // namespace eng
