// White flash: a full-screen white picture faded in and out to cover a change of view.
#pragma once

#include <string>

#include "eng/sprite.h"

namespace kit {

struct WhiteFlash {
    std::string picture = "White_Screen_tolv_1024.png";
    eng::Vec2 at{512, 384};
    int order = 8;
    double fade_in_seconds = 0.5;
    double hold_seconds = 0.2;
    double fade_out_seconds = 0.5;
};

// The flash sprite, transparent, added to `parent`.
eng::Sprite* build_white_flash(eng::Node* parent, const WhiteFlash& flash);
// Fades it in, holds, fades it out.
void run_white_flash(eng::Node* flash_sprite, const WhiteFlash& flash);

}  // namespace kit
