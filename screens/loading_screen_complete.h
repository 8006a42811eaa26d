// The loading screen between levels: an interstitial, the music restarted, eleven seconds of
// loading animation over a hidden counter, perhaps the rate-us popup, then the next level.
#pragma once

#include <array>
#include <memory>

#include "eng/nodes.h"
#include "eng/touch.h"

class LoadingScreen_Complete : public eng::Layer {
public:
    // A new scene holding one set-up loading screen layer (empty when set-up fails).
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;

    // Starts the counter: progress_done every 0.1 s.
    void progressbar_fill_start(float elapsed);
    // One percent of the counter; at 100 the level opens half a second later.
    void progress_done(float elapsed);
    // Opens the level in LEVEL_NO; for any other value the screen stays.
    void Open_Level(float elapsed);

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

private:
    void store_touch(const eng::Touch& touch);
    void add_counter();
    void add_loading_dots();

    eng::Sprite* Background = nullptr;
    eng::SkeletonNode* LoadingAnimation = nullptr;
    eng::Sprite* MoreGamesButton = nullptr;
    eng::Sprite* IconAd = nullptr;
    eng::Sprite* VideoSponsorButton = nullptr;
    eng::ProgressTimer* Progress = nullptr;  // a counter only: it has no picture
    eng::Label* PercentLabel = nullptr;  // hidden for the whole visit
    std::array<eng::Sprite*, 4> LoadingDots{};  // dot k at k - 1
    bool RateUsShown = false;
    eng::Vec2 TouchPos;
};
