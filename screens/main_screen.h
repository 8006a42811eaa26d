// The main menu: the title slides in, the play button rises and opens the level map.
#pragma once

#include <memory>

#include "eng/nodes.h"
#include "eng/touch.h"

class MainScreen : public eng::Layer {
public:
    // The play button's tag: not yet usable, usable, tapped.
    static constexpr int kPlayNotReady = -1;
    static constexpr int kPlayReady = 10;
    static constexpr int kPlayTapped = 20;

    // A new scene holding one set-up main menu layer (empty when set-up fails).
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

private:
    void store_touch(const eng::Touch& touch);

    eng::Sprite* Background = nullptr;
    eng::Sprite* MoreGamesButton = nullptr;
    eng::Sprite* IconAd = nullptr;
    eng::Sprite* VideoSponsorButton = nullptr;
    eng::Sprite* PlayButton = nullptr;
    eng::SkeletonNode* Title = nullptr;
    eng::Vec2 TouchPos;
};
