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
    bool init() override;

    // Brings the Next button on screen at (137, 720); again changes nothing.
    void Enter_Next_Btn();
    void Replace_Level();
    void Replace_Next();

    virtual bool onTouchesBegan(eng::Touch& touch, eng::Event& event);
    virtual void onTouchesMoved(eng::Touch& touch, eng::Event& event);
    virtual void onTouchesEnded(eng::Touch& touch, eng::Event& event);

    eng::Sprite* level_map_button() const { return LevelMapButton; }
    eng::Sprite* next_button() const { return NextButton; }

private:
    eng::Vec2 TouchPos;
    eng::Sprite* LevelMapButton = nullptr;
    eng::Sprite* NextButton = nullptr;
    eng::Sprite* NextTimer = nullptr;
};
