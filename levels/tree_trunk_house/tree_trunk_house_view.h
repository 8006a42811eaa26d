// Level 3: the tree-trunk house. A child turns a tree trunk into a house in twelve steps,
// one tool after another (shears, chainsaw, marker, cutter drill, glue, six roof planks,
// glue again, three windows, drill, five sticks, grass cutter, three stepping stones).
//
// The flow is split by role: set-up and the opening, the step cycle (pick-up, tool return,
// tool exit), the hints, the character, the tool arrivals and the step files. Every value
// lives in tree_trunk_house_tuning.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/globals.h"
#include "bridge/vendrill.h"
#include "eng/nodes.h"
#include "eng/node.h"
#include "eng/sprite.h"
#include "eng/touch.h"
#include "levels/common/burst.h"
#include "levels/common/tool_tray.h"
#include "levels/common/walking_character.h"
#include "levels/tree_trunk_house/tree_trunk_house_tuning.h"

class coin_panal;

class TreeTrunkHouse_View : public eng::Layer, public VendrillRewardListener {
public:
    // The scene factory: a new scene holding one set-up level layer.
    static std::shared_ptr<eng::Scene> createScene();

    ~TreeTrunkHouse_View() override;
    bool init() override;

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // ---- ambient loops (the float is not used) ----
    void bird_animation(float);
    void Birds_1(float);
    void Birds_12(float);
    void Birds_13(float);
    void Birds_14(float);
    void Cloud_1(float);
    void Cloud_2(float);

    // ---- step cycle ----
    void touch_manage(float);           // clears TouchLock
    void ToolOut(int n, float);         // tool exit n
    void ToolCome(int n, float);        // tool arrival n
    void Scissor_Animation(float);
    void Touchwood_Sound(float);
    void Marker_Sound(float);
    void Knife_Sound(float);
    void Spade_Sound(float);
    void Glue_Sound(float);

    // ---- hints ----
    void OneWayHand(int k);
    void OneWayHandMove(eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale, int repeat);
    void HandTapEffect(eng::Vec2 at, float delay, float scale, int repeat, int rotation);
    void Round1Indi1(eng::Vec2 at, float delay, float scale, int repeat, int ring);

    // ---- character, praise, level end ----
    void RandomAnimation(float);
    void CharacterWalkAnimation();
    void ToolComplateAnimation();
    void IdelAnimation(float);
    void ToolCompleteParticle(eng::Vec2 at, float scale, float delay, const std::string& file);
    void Appriciation_Sound();
    void ViewEndParticle(float);

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct TreeTrunkHouseTestView;

private:
    using Sprite = eng::Sprite;
    using Vec2 = eng::Vec2;

    // set-up
    Sprite* AddSprite(const std::string& picture, Vec2 at, int z, eng::Node* parent = nullptr);
    eng::ParticleSystem* AddParticle(const std::string& file, Vec2 at, int z, eng::Node* parent);
    static void RegisterPictureSizes();
    void BuildScenery();
    void BuildStepSprites();
    void BuildHintSprites();
    void BuildToolsAndTargets();
    void BuildProbeAndZones();
    void StartOpening();

    // step cycle
    bool TryPick(Vec2 p);
    void Pick(Sprite* home, const char* in_use_picture, int in_hand);
    void ReturnTool(int pick, Sprite* tool, std::function<void()> after);
    void MowTheLawn();
    void ScheduleRepeating(const std::string& key, std::function<void(float)> fn, float interval,
                           int repeat, float first_delay);
    void UnlockLater(float delay);
    void StopCutterWiggle();
    static kit::TraySlide Tray();

    // steps (touch moved blocks)
    void ProbeAt(Vec2 p, Vec2 offset, float scale);
    bool IsAccepted(const Sprite* target) const;
    void Accept(Sprite* target, int working, int ring);
    bool AdvanceItem(int total);
    void RestorePickLater(int working, int pick, float delay, std::function<void()> also = nullptr);
    void ParkRing(int ring);
    void ParkRings(int count);
    void FinishTool(int exit_no, int state_now, int next_pick, float delay, int next_arrival,
                    std::function<void()> also = nullptr);
    void NextPieceLater(int working, int pick, int first_arrival);
    void FinishPieces(int next_state, std::function<void()> then);
    eng::Action TraceMoves(const tree_trunk::TracePath& path, bool with_jump) const;
    void MoveShears(Vec2 p);
    void MoveChainsaw(Vec2 p);
    void MoveTracer(Vec2 p, Sprite* tool, Vec2 offset, int working);
    void MovePlank(Vec2 p);
    void MoveWindow(Vec2 p);
    void MoveDrill(Vec2 p);
    void MoveStick(Vec2 p);
    void MoveStone(Vec2 p);
    void TrimGrass();
    void SawCut(int zone);
    void MarkWindow(int window);
    void CutWindow(int window);
    void GlueWindowFrame(int window);
    void GlueRoofEdge();
    void LayPlank(int slot);
    void FitWindow(int k);
    void DrillHole(int k);
    void SetStick(int k);
    void LayStone(int k);

    // character
    kit::WalkingCharacter Walker();
    void TouchBeganIdleBlock();
    void TouchEndedIdleBlock();
    void ArmCharacterTimers();
    void StartIdleTimer();
    kit::PraiseVoice Praise();

    // piece helpers: number n from 1, null outside the array
    template <class A>
    static auto Piece(const A& arr, int n) -> typename A::value_type {
        return (n >= 1 && n <= static_cast<int>(arr.size())) ? arr[n - 1] : nullptr;
    }
    Vec2 ZonePos(int n) const { return HitZone[n - 1]->position(); }

    // ---- frame members ----
    coin_panal* Panel = nullptr;
    Sprite* Sky = nullptr;
    std::array<Sprite*, 2> Clouds{};
    Sprite* Background = nullptr;
    Sprite* BackgroundTop = nullptr;
    std::array<Sprite*, 4> Butterflies{};
    eng::SkeletonNode* Character = nullptr;
    Sprite* ThoughtBubble = nullptr;
    Sprite* BubbleHouse = nullptr;
    std::array<Sprite*, tree_trunk::kRingCount> Round1{};
    Sprite* HandPointer = nullptr;
    Sprite* DragProbe = nullptr;
    eng::Rect ProbeBox;  // the probe's box in this move, tested against every target
    std::array<Sprite*, tree_trunk::kZoneCount> HitZone{};
    Sprite* TimerNode = nullptr;
    eng::ParticleSystem* BurstParticle = nullptr;
    eng::ParticleSystem* EndParticle = nullptr;

    // ---- step sprites and targets ----
    Sprite* Trunk = nullptr;
    Sprite* LawnGrass = nullptr;
    std::array<Sprite*, tree_trunk::kTufts> GrassTufts{};
    std::array<Sprite*, tree_trunk::kCuts> GuideLines{};
    std::array<Sprite*, tree_trunk::kWindows> WindowOutlines{};
    std::array<Sprite*, tree_trunk::kGlueSpots> GlueSpots{};
    std::array<Sprite*, tree_trunk::kPlanks> RoofShadows{};
    std::array<Sprite*, tree_trunk::kWindows> GluedFrames{};
    std::array<Sprite*, tree_trunk::kHoles> StickHoles{};
    std::array<Sprite*, tree_trunk::kSticks> StickOutlines{};
    std::array<Sprite*, tree_trunk::kStones> StoneOutlines{};

    // ---- tool thumbs and tool particles ----
    Sprite* ShearsThumb = nullptr;
    eng::ParticleSystem* GrassCutParticle = nullptr;
    Sprite* ChainsawThumb = nullptr;
    std::array<eng::ParticleSystem*, tree_trunk::kCuts> WoodCutParticles{};
    Sprite* MarkerThumb = nullptr;
    Sprite* CutterThumb = nullptr;
    eng::ParticleSystem* CutterDrillParticle = nullptr;
    Sprite* GlueThumb = nullptr;
    std::array<Sprite*, tree_trunk::kPlanks> PlankThumbs{};
    Sprite* PlankCarrier = nullptr;
    Sprite* Glue2Thumb = nullptr;
    std::array<Sprite*, tree_trunk::kWindows> WindowThumbs{};
    Sprite* DrillThumb = nullptr;
    eng::ParticleSystem* DrillParticle = nullptr;
    std::array<Sprite*, tree_trunk::kSticks> StickThumbs{};
    Sprite* GrassCutterThumb = nullptr;
    eng::ParticleSystem* MowParticle = nullptr;
    std::array<Sprite*, tree_trunk::kStones> StoneThumbs{};

    // ---- scalar state ----
    int StepState = tree_trunk::step::kOpening;
    int TouchLock = 0;
    int ItemCount = 0;
    Vec2 HomePos;
    int PraiseCount = 0;
    int IdleTimerOn = 0;
    bool IdleFired = false;
    int RandomAnimNo = 0;
    int HappyAnimNo = 0;
    int WalkSoundId = 0;
    // The tool that is on its way home after a release; picks wait until it is there.
    Sprite* ReturningTool = nullptr;
};
