/*
 * A transparent sprite waits in its parent and is flashed on demand. With the default times it is
 * opaque from 0.5 s to 0.7 s, the window for changing the view beneath it.
 */
#include "levels/common/white_flash.h"

#include "eng/action.h"

namespace kit {

using namespace eng;

Sprite* build_white_flash(Node* parent, const WhiteFlash& flash) {
    auto s = Sprite::create(flash.picture);
    s->set_position(flash.at);
    s->set_opacity(0);
    return parent->add(std::move(s), flash.order);
}

void run_white_flash(Node* flash_sprite, const WhiteFlash& flash) {
    if (flash_sprite == nullptr) return;
    flash_sprite->run_action(act::seq(act::fade_to(flash.fade_in_seconds, 255), act::delay(flash.hold_seconds),
                                      act::fade_to(flash.fade_out_seconds, 0)));
}

}  // namespace kit
