// The leave-level popup that the level-complete panel opens over a paused level: Yes goes
// to the level map, No goes back to the level, more games opens the more-apps page.
#pragma once

#include <memory>

#include "eng/node.h"
#include "eng/touch.h"
#include "eng/ui.h"

class Exit_PopUp_Ad_View : public eng::Layer {
public:
    // Set up, or null when set-up fails.
    static std::shared_ptr<Exit_PopUp_Ad_View> create();
    bool init() override;

    virtual bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    virtual void onTouchMoved(eng::Touch& touch, eng::Event& event);
    virtual void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // The buttons' callbacks; each acts on touch began only.
    void Yes_touchEvent(eng::Node* sender, eng::ui::TouchEventType type);
    void No_touchEvent(eng::Node* sender, eng::ui::TouchEventType type);
    void More_touchEvent(eng::Node* sender, eng::ui::TouchEventType type);

    eng::ui::Button* yes_button() const { return YesButton; }
    eng::ui::Button* no_button() const { return NoButton; }
    eng::ui::Button* more_button() const { return MoreButton; }

private:
    eng::ui::Button* AddButton(const char* picture, eng::Vec2 at,
                               void (Exit_PopUp_Ad_View::*on_touch)(eng::Node*, eng::ui::TouchEventType));

    eng::Size WinSize;
    eng::Vec2 PicScale;
    eng::ui::Button* Blocker = nullptr;
    eng::Sprite* PopupPicture = nullptr;
    eng::ui::Button* YesButton = nullptr;
    eng::ui::Button* NoButton = nullptr;
    eng::ui::Button* MoreButton = nullptr;
    eng::Vec2 TouchPos;
    // Yes or No has acted: touches that came in the same frame answer nothing more.
    bool Answered = false;
};
