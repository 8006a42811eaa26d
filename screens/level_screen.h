// The level map: eight level buttons, all open, that pop in and keep hopping. Picking one
// sets LEVEL_NO and opens that level directly; a home button leads back to the main menu.
#pragma once

#include <array>
#include <memory>

#include "eng/nodes.h"
#include "eng/touch.h"

class LevelScreen : public eng::Layer {
public:
    static constexpr int kLevelCount = 8;
    // TapLock values: level taps wait for the pop-ins, are open, or a level was picked.
    static constexpr int kTapsWaiting = 1;
    static constexpr int kTapsOpen = 0;
    static constexpr int kLevelPicked = 2;
    // A level button's tag: open, picked.
    static constexpr int kButtonOpen = -1;
    static constexpr int kButtonPicked = 100;

    // A new scene holding one set-up level map layer (empty when set-up fails).
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;

    // Opens the level in LEVEL_NO with the interstitial and the top banner; nothing for 0.
    void Change_Scene();

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

private:
    void store_touch(const eng::Touch& touch);
    void add_level_buttons();
    void pick_level(int level_no);

    eng::Vec2 TouchPos{0, 0};
    int TapLock = kTapsWaiting;
    // Its running delay also blocks level taps for a moment after a pick.
    eng::Sprite* Background = nullptr;
    eng::Sprite* MoreGamesButton = nullptr;
    eng::Sprite* HomeButton = nullptr;
    eng::Sprite* VideoSponsorButton = nullptr;
    eng::Sprite* IconAd = nullptr;
    std::array<eng::Sprite*, kLevelCount> LevelButtons{};  // level n at n - 1
    eng::ParticleSystem* PickParticle = nullptr;
};
