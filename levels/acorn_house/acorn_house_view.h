// Level 2, the acorn house: a monkey thinks of an acorn house; the child knocks four acorns
// down, cuts a big acorn open and then, in front of a tree, works through nineteen tools.
//
// There is no step-state number here: a tool is held while `Dragging` is set, `ToolNo` says
// which, the node tags say what is open (-1) or done, and `BusyNode` locks taps and picks
// while it runs an action. The files split by role: set-up and opening (acorn_setup.cpp),
// step cycle (acorn_cycle.cpp), hints, characters and praise, and the steps in play order.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "eng/node.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "eng/touch.h"
#include "levels/acorn_house/acorn_tuning.h"
#include "levels/common/meter.h"

class coin_panal;

class Acorn_House_View : public eng::Layer {
public:
    // A new scene holding one set-up acorn house.
    static std::shared_ptr<eng::Scene> createScene();
    // Set up, or null when the layer's set-up fails.
    static std::shared_ptr<Acorn_House_View> create();
    bool init() override;
    void on_exit() override;

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // ---- opening and view change ----
    void character_come();
    void FlashScreen(float delay);  // seconds before the flash
    void Screen_Change();

    // ---- step cycle ----
    void ToolCome(int tool, int delay);  // delay in whole seconds
    void ToolOut(int tool, int delay);
    void ToolEnd();
    void PbarCall();
    void PbarOut();

    // ---- hints ----
    void ShowHandHint(int hint);  // 0 to 19; any other number only stops the hand
    void OneWayHandMove(eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale, int repeat);
    void HandTapEffect(eng::Vec2 at, float delay, float scale, int repeat, int rotation);

    // ---- characters, praise, bursts, level end ----
    void Character_Animation(int n);      // 0 sad, 1 normal then sad, 2 happy
    void MoveCharacter_Animation(int n);  // 1 normal then sad, 2 happy jump, 3 laugh, 4 watching
    void TreeMonkeyCheer();               // one of 2, 3, 4 at random
    void Appriciation_Sound();
    void ToolCompleteParticle(eng::Vec2 at, float scale, float delay, const std::string& file);
    void Full_Screen_Particle(eng::Vec2 at, float delay, const std::string& file);

    // ---- the steps' work ----
    void Tool0_Action(int acorn);  // acorn 1 to 4
    void Tool1_Action();
    void Tool2_Action();
    void Tool3_Action();
    void Tool4_Action();
    void Tool5_Action();
    void Tool6_Action();
    void Tool7_Action();
    void Tool8_Action();
    void Tool9_Action();
    void Tool10_Action();
    void Tool11_Action();
    void Tool12_Action();
    void Tool13_Action();
    void Tool14_Action();
    void Tool15_Action();
    void Tool16_Action();
    void Tool17_Action();
    void Tool18_Action();
    void Tool19_Action();

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct AcornHouseTestView;

private:
    // set-up
    void CreateFrame();
    void CreateAcorns();
    void CreateTools();
    void CreateStepSprites();
    void CreateMeterAndHelpers();
    void RegisterTouches();

    // step cycle helpers
    bool IsBusy() const { return BusyNode->has_running_actions(); }
    void PickThumb(int tool);
    void PickWoodpecker();
    void RunToolWork();
    eng::Node* HeldSprite() const;
    void StopHand();
    void Burst(eng::Vec2 at);
    bool ProbeTouches(const eng::Node* target) const;
    kit::HalfDialMeter Meter() const { return {PbarBack, PbarDial, PbarUp}; }

    // step helpers
    void AcornLanded(int acorn);
    void BranchChopped(int branch);
    void BranchDone();
    void StickLaid(int stick);
    void OutlineTraced(int tool, int outline);
    void HoleDone(int hole);
    void DropOnFrame(int tool);
    void PieceLanded(int tool);
    void SawSplit();
    void Spray(int tool);
    void SprayDone(int tool);
    void DropDecor(int tool);

    // ---- frame members ----
    eng::Sprite* BusyNode = nullptr;
    eng::Sprite* Background = nullptr;
    eng::Sprite* Tree = nullptr;
    eng::SkeletonNode* Character = nullptr;
    eng::Sprite* ThoughtBubble = nullptr;
    eng::Sprite* BubbleHouse = nullptr;
    std::array<eng::Sprite*, acorn::kToolCount> ToolThumb{};
    std::array<eng::Sprite*, acorn::kToolCount> ToolUse{};
    eng::Sprite* PbarBack = nullptr;
    eng::ProgressTimer* PbarDial = nullptr;
    eng::Sprite* PbarUp = nullptr;
    eng::Sprite* HandPointer = nullptr;
    eng::Sprite* DragProbe = nullptr;
    eng::Sprite* WhiteFlash = nullptr;
    eng::SkeletonNode* TreeMonkey = nullptr;
    eng::SkeletonNode* Woodpecker = nullptr;
    eng::ParticleSystem* BurstParticle = nullptr;
    eng::ParticleSystem* EndParticle = nullptr;

    // ---- step sprites and targets ----
    std::array<eng::Sprite*, acorn::kAcornCount> Acorns{};
    std::array<eng::Sprite*, acorn::kAcornCount> AcornShadows{};
    eng::Sprite* BlackScreen = nullptr;
    eng::Sprite* BigAcornBottom = nullptr;
    eng::Sprite* BigAcornTop = nullptr;
    std::array<eng::Sprite*, acorn::kBranchCount> Branches{};
    std::array<eng::Sprite*, acorn::kBranchCount> BranchZones{};
    eng::ParticleSystem* WoodParticle = nullptr;
    std::array<eng::Sprite*, acorn::kStickCount> StickShadows{};
    eng::Sprite* AcornPieceShadow = nullptr;
    eng::Sprite* AcornPiece = nullptr;
    std::array<eng::Sprite*, acorn::kOutlineCount> ChalkLines{};
    eng::ParticleSystem* ChalkPowder = nullptr;
    std::array<eng::Sprite*, acorn::kOutlineCount> PeckHoles{};
    eng::ParticleSystem* BirdParticle = nullptr;
    std::array<eng::Sprite*, acorn::kOutlineCount> GlueFrames{};
    eng::Sprite* BlackScreen2 = nullptr;
    eng::Sprite* SawAcornTop = nullptr;
    eng::Sprite* SawAcornBottom = nullptr;
    std::array<eng::Sprite*, acorn::kLayerCount> BrownLayers{};
    std::array<eng::Sprite*, acorn::kLayerCount> YellowLayers{};
    std::array<eng::Sprite*, acorn::kDecorCount> DecorZones{};

    coin_panal* OwnPanel = nullptr;  // this scene's panel, also held by Coin_Acorn_House_View

    // ---- scalars ----
    int ToolNo = 0;
    bool Dragging = false;
    eng::Vec2 TouchPos;
    int ItemCount = 0;
    int LoopSoundId = 0;
    int PbarShown = 0;
    int HeldZOrder = 0;
    int PraiseCount = 0;
};
