/*
 * Builds the button animations and the icon-ad placeholder that several screens share. The two
 * animation functions only return an action for the caller to run; the placeholder function adds a
 * sprite to the screen, starts its pulse and moves it into view if Vendrill reports a loaded icon
 * ad.
 */
#include "screens/frame_screen_parts.h"

#include <vector>

#include "app/globals.h"
#include "bridge/vendrill.h"

namespace {

constexpr const char* kIconAdPicture = "Ad_icon.png";
constexpr int kIconAdOrder = 10;
constexpr eng::Vec2 kIconAdShown{940, 668};
constexpr eng::Vec2 kIconAdCentre{940, 678};
constexpr eng::Size kIconAdSize{100, 100};

}  // namespace

eng::Action PulseForever(float to, float back, double half) {
    using namespace eng::act;
    return repeat_forever(seq(scale_to(half, to), scale_to(half, back)));
}

eng::Action SquashOnce(double step) {
    static constexpr eng::Vec2 kScales[] = {{0.8f, 1.0f}, {1.0f, 0.8f}, {1.0f, 1.0f},
                                            {1.1f, 0.9f}, {0.9f, 1.0f}, {1.0f, 1.0f}};
    std::vector<eng::Action> steps;
    for (eng::Vec2 s : kScales) steps.push_back(eng::act::scale_to(step, s.x, s.y));
    return eng::act::sequence(std::move(steps));
}

eng::Sprite* AddIconAdPlaceholder(eng::Node* screen, IconAdSettings settings) {
    eng::Sprite* placeholder = screen->add(eng::Sprite::create(kIconAdPicture), kIconAdOrder);
    placeholder->set_position(settings.away);
    placeholder->set_scale(1);
    if (settings.global_order != 0) placeholder->set_global_order(settings.global_order);
    placeholder->run_action(std::move(settings.pulse));
    // With no ad loaded the sprite keeps pulsing at settings.away, and the centre globals stay as
    // they were.
    if (!Vendrill::isIconADLoaded()) {
        Vendrill::hideIconAd();
        return placeholder;
    }
    placeholder->set_position(kIconAdShown);
    eng::Vec2 centre = kIconAdCentre;
    if (settings.stores_centre) {
        StoreiconadX = kIconAdCentre.x;
        StoreiconadY = kIconAdCentre.y;
        centre = {StoreiconadX, StoreiconadY};
    }
    // POSX() and POSY() scale the centre, while the 100 x 100 size goes through unscaled.
    Vendrill::showIconAd(centre.x * POSX(), centre.y * POSY(), kIconAdSize.width, kIconAdSize.height);
    return placeholder;
}
