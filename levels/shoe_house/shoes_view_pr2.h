// Level 1, second scene: eighteen tools and a hammer turn the dug-out shoe into the mouse's
// house. Split by role: set-up and shared operations (_setup), the step cycle (_cycle),
// and the steps (_wash, _outlines, _parts, _lace).
#pragma once

#include <array>
#include <memory>

#include "eng/nodes.h"
#include "eng/touch.h"
#include "levels/common/meter.h"

class coin_panal;

// The numbers of StepState that drive the touch handlers; tools 1..7 and 16..18 in hand
// use their own tool number.
namespace shoe_step {
inline constexpr int kToolWaits = 0;      // tool ToolNo waits in the tray: may be picked
inline constexpr int kPartInHand = 8;     // a house part (tools 8..15) in hand
inline constexpr int kHammerWaits = 9;    // the hammer waits in the tray
inline constexpr int kHammerInHand = 10;
inline constexpr int kBusy = 1000;        // a tool works or returns, the lace taps, the end
}  // namespace shoe_step

// TouchLock values: touch began ignores every touch while it is not 0; touch moved and
// touch ended act only at exactly kInHand.
namespace shoe_lock {
inline constexpr int kFree = 0;
inline constexpr int kInHand = 1;
inline constexpr int kHatDropped = 100;
inline constexpr int kBusy = 1000;
}  // namespace shoe_lock

class ShoesViewPr2 : public eng::Layer {
public:
    // The scene factory: a new scene holding one set-up layer (none if set-up fails).
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    ~ShoesViewPr2() override;
    void on_exit() override;

    // 1 brings the next tool, 2 brings the hammer; other values do nothing.
    void ToolCome(int kind);
    // Ends a rub step (shower, towel, brush, cap spray).
    void Progress_Go();
    // The mouse's one-shot reaction by ReactionMode (0 idle loop, 1 walk, 2 happy, 3 sad).
    void Random_Animation(float);
    void Tap_Sound();
    void Intersects_Sound();
    // The level-end routine.
    void ViewCompleteParticle(float);

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct ShoeHouseTestView;

    // Reaction modes of Random_Animation.
    static constexpr int kIdleLoop = 0, kWalk = 1, kHappy = 2, kSad = 3;

private:
    // Set-up (_setup.cpp).
    void BuildBees();
    void BuildStepSprites();
    void BuildTools();
    void BuildToolParticles();
    // Schedules Random_Animation once in `delay` seconds with `mode`, replacing a pending one.
    void ScheduleReaction(int mode, double delay);
    // Stops the mouse's actions and a walk it was on, with the walk's looping sound.
    void StopCharacter();
    void Burst(eng::Vec2 at, double delay, const char* particle = nullptr, float scale = 1);
    void set_state(int step, int lock) { StepState = step; TouchLock = lock; }

    // Step cycle (_cycle.cpp).
    void store_touch(const eng::Touch& touch);
    void PickTool();
    void PickHammer();
    void ShowHint(double delay);
    void ReturnTool();
    void ReturnQuietTool();
    void ReturnHammer();

    // Steps.
    void WashMove();      // _wash.cpp
    void DryMove();
    void StitchMove();
    void PolishMove();
    void OutlineMove();   // _outlines.cpp
    void PartMove();      // _parts.cpp
    void HammerMove();
    void LacePieceMove(); // _lace.cpp
    void LaceTap();
    void HatMove();
    void CapSprayMove();
    eng::Action Squash() const;

    eng::Vec2 TouchPos;
    int PraisePairNo = 0;
    eng::Vec2 HomePos;
    eng::Sprite* Background = nullptr;
    eng::SkeletonNode* Character = nullptr;
    eng::SkeletonNode* Leaves = nullptr;
    std::array<eng::Sprite*, 6> Bees{};  // 1..5
    kit::HalfDialMeter Meter;            // PbarBack, PbarDial, PbarUp
    eng::Sprite* HandPointer = nullptr;
    eng::Sprite* DragProbe = nullptr;
    std::array<eng::Sprite*, 19> ToolThumb{};  // 1..18
    std::array<eng::Sprite*, 19> ToolUse{};    // 1..18
    int ToolNo = 0;
    int StepState = 0;
    int TouchLock = 1;  // locked until the first tool has slid in
    int ItemCount = 0;
    int LoopSoundId = 0;
    int ReactionMode = 0;
    bool PlayerActed = false;
    int ReactionSoundId = 0;
    int WalkSoundId = 0;
    eng::ParticleSystem* BurstParticle = nullptr;
    eng::ParticleSystem* EndParticle = nullptr;

    // Step sprites.
    eng::Sprite* StitchSeam = nullptr;
    eng::Sprite* PolishOverlay = nullptr;
    eng::Sprite* BrushTrayPicture = nullptr;
    std::array<eng::Sprite*, 5> MudPatches{};   // 1..4
    std::array<eng::Sprite*, 6> WaterDrops{};   // 1..5
    std::array<eng::Sprite*, 3> DoorLines{};    // 1..2
    std::array<eng::Sprite*, 3> GlueLines{};    // 1..2
    std::array<eng::Sprite*, 3> GlueArrows{};   // 1..2
    std::array<eng::Sprite*, 3> StandShadows{}; // 1..2, for parts 13 and 14
    std::array<eng::Sprite*, 16> PartShadows{}; // 8..15
    eng::Sprite* Lace = nullptr;
    eng::Sprite* HatShadow = nullptr;
    eng::Sprite* ColorCap = nullptr;
    eng::Sprite* HammerThumb = nullptr;
    eng::Sprite* HammerUse = nullptr;
    eng::ParticleSystem* ShowerSpray = nullptr;
    eng::ParticleSystem* BrushDust = nullptr;
    eng::ParticleSystem* CapSpray = nullptr;

    coin_panal* Panel = nullptr;  // this scene's panel, as stored in CoinPanal_ShoesViewPr2
};
