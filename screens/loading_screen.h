// The splash screen: title, progress bar and more-games button. The bar counts to 100 %
// while the ad SDK gets an interstitial ready, then the main menu opens.
#pragma once

#include <memory>

#include "eng/nodes.h"
#include "eng/touch.h"

class loading_screen : public eng::Layer {
public:
    // A new scene holding one set-up splash layer (empty when set-up fails).
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;

    // One tick of the bar (0.6 s apart, 0.05 s once an interstitial is ready).
    void progress_done(float elapsed);
    // One poll for an interstitial ad (every 1 s).
    void AdLoad(float elapsed);

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

private:
    void store_touch(const eng::Touch& touch);
    void start_ticks();
    // The first launch stores "FirstTimeRateUs"; later launches allow the rate-us popup.
    void note_launch();

    eng::Sprite* Background = nullptr;
    eng::Sprite* Title = nullptr;
    eng::Sprite* MoreGamesButton = nullptr;
    eng::Sprite* BarFrame = nullptr;
    eng::Sprite* PlayButton = nullptr;
    eng::ProgressTimer* ProgressBar = nullptr;
    eng::Label* PercentLabel = nullptr;
    int TickCount = 0;
    eng::Vec2 TouchPos;
};
