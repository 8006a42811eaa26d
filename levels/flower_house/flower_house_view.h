// Level 8: the flower house. A child tidies a rabbit's garden corner and turns a flower into
// a house in fourteen steps: shears, ten pieces of litter, a tap on the flower, tweezers,
// three door outlines, three doors, three door steps, glue, lamp, firefly, five leaves,
// colour spray, flower spray and a butterfly.
//
// The flow is split by role: set-up, the touch handlers with the tool return, the tool
// arrivals, the hints with meter, bursts and level end, the rabbit with the ambient loops,
// and one file per group of steps. Every value lives in flower_tuning.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "eng/node.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "eng/touch.h"
#include "levels/common/burst.h"
#include "levels/common/tool_tray.h"
#include "levels/flower_house/flower_tuning.h"

class coin_panal;

class FlowerHouseView : public eng::Layer {
public:
    // The scene factory: a new scene holding one set-up level layer.
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<FlowerHouseView> create();

    ~FlowerHouseView() override;
    bool init() override;

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // ---- ambience and rabbit ----
    void CloudEffect();
    void ButterflyAni();
    void RandomAnimation(float);
    void IdelAnimation(float);
    void CharacterWalkAnimation();
    void ToolComplateAnimation();

    // ---- arrival, hints, meter, bursts, level end ----
    void ToolCome(int n, float);
    void OneWayHandMove(eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale, int repeat);
    void HandTapEffect(eng::Vec2 at, float delay, float scale, int repeat, int rotation);
    void ArrowIndication(eng::Vec2 at, float delay, float scale, int repeat, int k);
    void Round1Indi1(eng::Vec2 at, float delay, float scale, int repeat, int k, int);
    void PbarCall();
    void PbarOut();
    void randompart(eng::Vec2 at);
    void ToolCompleteParticle(eng::Vec2 at, float scale, float delay, const std::string& file);
    void Appriciation_Sound();
    void Intersects_Sound();
    void ViewComplete(float);

    // ---- step actions, one per touch move while the tool is in hand ----
    void Tool1_Action();   // shears
    void Tool2_Action();   // litter
    void Tool3_Action();   // tweezers
    void Tool4_Action();   // marker
    void Tool5_Action();   // doors
    void Tool6_Action();   // door steps
    void Tool7_Action();   // glue
    void Tool8_Action();   // lamp
    void Tool9_Action();   // firefly
    void Tool10_Action();  // leaves
    void Tool11_Action();  // colour spray
    void Tool12_Action();  // flower spray
    void Tool13_Action();  // butterfly

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct FlowerHouseTestView;

private:
    using Sprite = eng::Sprite;
    using Vec2 = eng::Vec2;

    // set-up
    static void RegisterPictureSizes();
    Sprite* AddSprite(const std::string& picture, Vec2 at, int z = 0, eng::Node* parent = nullptr);
    eng::ParticleSystem* AddParticle(const std::string& file, Vec2 at, int z, eng::Node* parent = nullptr);
    void BuildScenery();
    void BuildClearingSprites();
    void BuildHouseSprites();
    void BuildDoorAndDecorSprites();
    void BuildSprayAndHintSprites();

    // touch handling and tool return
    void TouchBeganTimers();
    bool TryPick();
    void Picked(int in_hand);
    void ParkHand();
    void ReturnTool(Sprite* tool, double seconds, bool hide, Sprite* thumb, int pick, std::function<void()> also);
    void ScheduleRandomAnimation(float first_delay);
    void ScheduleIdle();

    // shared step pieces
    static kit::TraySlide Tray(bool with_sound);
    void SlideIn(eng::Node* thumb, bool with_sound);
    void SlideOut(eng::Node* thumb, bool with_sound);
    void ParkRing();
    eng::Action Squash(const std::array<Vec2, 6>& scales) const;
    void AfterOnBackground(double seconds, std::function<void()> fn);
    void NextItem(int pick, double wait);
    void BounceTheHouse();

    // rabbit
    void SetMood(const char* animation);
    bool IsOutOnWalk() const;
    void StopWalk();
    void HurryHome(std::function<void()> then);
    void Cheer();
    void PlaySadVoice();
    kit::PraiseVoice Praise();

    // piece k counted from 1; null outside the array
    template <class A>
    static auto Piece(const A& arr, int k) -> typename A::value_type {
        return (k >= 1 && k <= static_cast<int>(arr.size())) ? arr[static_cast<size_t>(k - 1)] : nullptr;
    }

    coin_panal* Panel = nullptr;

    // ---- scenery, ambience, rabbit ----
    Sprite* Background = nullptr;
    Sprite* BgTrees = nullptr;
    std::array<Sprite*, 4> Cloud{};
    std::array<Sprite*, 3> Butterfly{};
    eng::SkeletonNode* Rabbit = nullptr;
    Sprite* ThoughtBubble = nullptr;
    Sprite* BubbleHouse = nullptr;

    // ---- steps 1 to 4 ----
    Sprite* Branch = nullptr;
    Sprite* BranchShadow = nullptr;
    Sprite* SmallFlower = nullptr;
    Sprite* SmallFlowerShadow = nullptr;
    std::array<Sprite*, flower::kLitter> Waste{};
    std::array<Sprite*, flower::kLitter> WasteShadow{};
    Sprite* DustbinBack = nullptr;
    Sprite* DustbinFront = nullptr;
    Sprite* ShearThumb = nullptr;
    Sprite* ShearUse = nullptr;
    Sprite* GroundFlowers = nullptr;
    eng::ParticleSystem* FlowerParticle = nullptr;
    std::array<Sprite*, flower::kLeaves> LeafShadow{};
    std::array<Sprite*, flower::kLeaves> Leaf{};
    Sprite* FlowerBack = nullptr;
    Sprite* FlowerFront = nullptr;
    Sprite* Beetle = nullptr;
    Sprite* TweezersUse = nullptr;
    Sprite* TweezersThumb = nullptr;
    Sprite* FlowerFront2 = nullptr;
    Sprite* FlowerColour = nullptr;

    // ---- steps 5 to 11 ----
    std::array<Sprite*, flower::kDoors> DoorMark{};
    std::array<Sprite*, flower::kDoors> DoorCut{};
    std::array<Sprite*, flower::kDoors> DoorUse{};
    std::array<Sprite*, flower::kDoors> DoorStepShadow{};
    std::array<Sprite*, flower::kDoors> DoorThumb{};
    std::array<Sprite*, flower::kDoors> DoorStep{};
    Sprite* GlueGel = nullptr;
    Sprite* GlueThumbShadow = nullptr;
    Sprite* GlueThumb = nullptr;
    Sprite* GlueUse = nullptr;
    Sprite* LampThumb = nullptr;
    Sprite* LampBack = nullptr;
    Sprite* BackLight = nullptr;
    Sprite* FireflyUse = nullptr;
    Sprite* FrontLight = nullptr;
    Sprite* LampFront = nullptr;
    Sprite* FireflyThumbShadow = nullptr;
    Sprite* FireflyThumb = nullptr;
    std::array<Sprite*, flower::kLeaves> LeafThumb{};

    // ---- steps 12 to 14 ----
    Sprite* FlowerSprayThumb = nullptr;
    Sprite* FlowerSprayUse = nullptr;
    eng::ParticleSystem* BottleSprayParticle = nullptr;
    Sprite* ColourSprayThumb = nullptr;
    Sprite* ColourSprayUse = nullptr;
    eng::ParticleSystem* ColourSprayParticle = nullptr;
    Sprite* ButterflyThumbShadow = nullptr;
    Sprite* ButterflyThumb = nullptr;

    // ---- meter, hints, timers ----
    Sprite* PbarBack = nullptr;
    eng::ProgressTimer* PbarDial = nullptr;
    Sprite* PbarUp = nullptr;
    Sprite* HandPointer = nullptr;
    std::array<Sprite*, flower::kArrows> Arrow{};
    std::array<Sprite*, flower::kRings> Round1{};
    Sprite* SoundGuard = nullptr;
    Sprite* HitZone1 = nullptr;
    Sprite* HitZone2 = nullptr;
    eng::ParticleSystem* PaperParticle = nullptr;
    eng::ParticleSystem* BurstParticle = nullptr;

    // ---- values ----
    int StepState = flower::step::kShearsPick;
    int TouchLock = flower::kLocked;
    int ItemCount = 0;
    int SelectedPiece = 0;
    int PieceZOrder = 0;
    int DoorNo = 1;
    int LeafNo = 1;
    int LoopSoundId = 0;
    int WalkSoundId = 0;
    int IdleTimerOn = 0;
    bool IdleFired = false;
    int RandomAnimNo = 0;
    int HappyAnimNo = 0;
    int SadVoiceNo = 0;
    int PbarShown = 0;
    int PraiseCount = 0;
    Vec2 TouchPos;
    Vec2 HomePos;
    // The marker follows an outline and goes home by itself; it is not picked meanwhile.
    bool MarkerOnPath = false;
    std::array<Vec2, 4> ButterflySpot = flower::kButterflySpot;
};
