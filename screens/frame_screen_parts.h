// Pieces that the splash, main menu, level map and loading screen share: the pulse of
// their buttons, their touch binding (which the houses and the leave-level popup use
// too) and the icon-ad placeholder.
#pragma once

#include "eng/action.h"
#include "eng/nodes.h"
#include "eng/touch.h"

// For ever: scale to `to` in `half` seconds, back to `back` in as long (the buttons'
// usual pulse: to 1.1 or 0.9 and back to 1.0, 0.5 s each way).
eng::Action PulseForever(float to, float back = 1.0f, double half = 0.5);

// Once: the squash of a tapped button or piece, six scale steps of `step` seconds each,
// (x, y) through (0.8, 1), (1, 0.8), (1, 1), (1.1, 0.9), (0.9, 1) and back to (1, 1).
eng::Action SquashOnce(double step = 0.1);

// Binds a single-touch listener to the screen's onTouchBegan, onTouchMoved, onTouchEnded.
template <class Screen>
void ListenToTouches(Screen* screen, bool swallow) {
    auto listener = eng::TouchListener::create();
    listener->swallow = swallow;
    listener->on_began = [screen](eng::Touch& t, eng::Event& e) { return screen->onTouchBegan(t, e); };
    listener->on_moved = [screen](eng::Touch& t, eng::Event& e) { screen->onTouchMoved(t, e); };
    listener->on_ended = [screen](eng::Touch& t, eng::Event& e) { screen->onTouchEnded(t, e); };
    screen->add_touch_listener(listener);
}

// The icon-ad placeholder: far outside the screen unless the ad SDK has an icon ad, then
// just below the centre of the 100 x 100 area where the icon ad is asked for.
struct IconAdSettings {
    eng::Vec2 away;  // design units
    eng::Action pulse;
    float global_order = 0;
    bool stores_centre = true;  // into StoreiconadX / StoreiconadY before asking
};
eng::Sprite* AddIconAdPlaceholder(eng::Node* screen, IconAdSettings settings);
