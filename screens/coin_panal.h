// The level-complete panel that every level scene embeds: the level-map button (opens the
// leave-level popup) and the Next button (hidden until the level ends).
#pragma once

#include <memory>

#include "eng/node.h"
#include "eng/sprite.h"
#include "eng/touch.h"

class coin_panal : public eng::Layer {
public:
    // Set up, or null when set-up fails.
    static std::shared_ptr<coin_panal> create();
    ~coin_panal() override;
    bool init() override;
    void on_exit() override;

    // Brings the Next button on screen at (137, 720); again changes nothing.
    void Enter_Next_Btn();
    // Pauses audio and the level, and opens the leave-level popup over it; does nothing
    // once the level is on its way out (another scene running or pending).
    void Replace_Level();
    // Advances LEVEL_NO (8 wraps to 1), logs NextName and opens the loading screen; does
    // nothing while the popup is open or another scene is pending.
    void Replace_Next();

    virtual bool onTouchesBegan(eng::Touch& touch, eng::Event& event);
    virtual void onTouchesMoved(eng::Touch& touch, eng::Event& event);
    virtual void onTouchesEnded(eng::Touch& touch, eng::Event& event);

    eng::Sprite* level_map_button() const { return LevelMapButton; }
    eng::Sprite* next_button() const { return NextButton; }
    bool is_popup_open() const;

protected:
    // The leave-level popup, or null when its set-up fails.
    virtual std::shared_ptr<eng::Layer> CreateExitPopup();

private:
    bool IsLeaving() const;

    eng::Vec2 TouchPos;
    eng::Sprite* LevelMapButton = nullptr;
    eng::Sprite* NextButton = nullptr;
    eng::Sprite* NextTimer = nullptr;
    std::weak_ptr<eng::Node> ExitPopup;
    // A level-map tap paused all audio but its popup has not opened (yet).
    bool AudioPausedByTap = false;
};
