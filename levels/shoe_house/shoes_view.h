// Level 1, first scene: the trowel digs three shoes out of the sand, the mouse walks in,
// two thought bubbles pop up and a white flash hands over to the second scene.
#pragma once

#include <array>
#include <memory>

#include "eng/nodes.h"
#include "eng/touch.h"

class coin_panal;

class ShoesView : public eng::Layer {
public:
    // The scene factory: a new scene holding one set-up layer (none if set-up fails).
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    ~ShoesView() override;
    void on_exit() override;

    // Stage driver: 1 brings the trowel, 2 the walk-in and bubbles, 3 the hand-over.
    void ToolCome(int stage);
    // Stops the hand hint and plays the tap sound.
    void Tap_Sound();

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct ShoeDigTestView;

    // Dragging and TouchLock are always written together.
    static constexpr int kFree = 0;
    static constexpr int kInHand = 1;
    static constexpr int kUsed = 1000;  // dug, or returning

private:
    void set_lock(int value) { Dragging = value; TouchLock = value; }
    void store_touch(const eng::Touch& touch);
    void StartDig();
    void ReturnTrowel();

    eng::Vec2 TouchPos;
    int PraisePairNo = 0;
    eng::Vec2 HomePos;
    eng::Sprite* Background = nullptr;
    eng::SkeletonNode* Character = nullptr;
    eng::Sprite* HandPointer = nullptr;
    eng::Sprite* SandPile = nullptr;
    std::array<eng::Sprite*, 4> SandHeaps{};  // 1..3
    std::array<eng::Sprite*, 4> DugSand{};    // 1..3
    std::array<eng::Sprite*, 4> Shoes{};      // 1..3
    eng::Sprite* Bubble1 = nullptr;
    eng::Sprite* Bubble2 = nullptr;
    eng::Sprite* TrowelThumb = nullptr;
    eng::Sprite* TrowelUse = nullptr;
    eng::Sprite* WhiteFlash = nullptr;
    int Dragging = 0;
    int TouchLock = 1;  // locked until the trowel has slid in
    int LoopSoundId = 0;
    eng::ParticleSystem* BurstParticle = nullptr;
    eng::ParticleSystem* SandParticle = nullptr;
    coin_panal* Panel = nullptr;  // this scene's panel, as stored in CoinPanal_ShoesView
};
