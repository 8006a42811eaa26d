// Level 7: the watermelon house. On a beach a puppy watches a dirty watermelon being
// uncovered (eleven leaves), wiped, cut, scooped out into a bowl, flipped into a house
// shell, given three doorways, pieces, steps and sticks, sprayed, given a pool and a slide.
//
// The flow is split by role: set-up (watermelon_setup.cpp), the puppy (watermelon_puppy.cpp),
// arrivals, exits, hints and the level end (watermelon_tray.cpp), the touch handlers and the
// tool return (watermelon_touch.cpp), and one file per group of steps. Every value lives in
// watermelon_tuning.h.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/globals.h"
#include "eng/nodes.h"
#include "eng/node.h"
#include "eng/sprite.h"
#include "eng/touch.h"
#include "levels/common/character_anims.h"
#include "levels/common/meter.h"
#include "levels/common/timing.h"
#include "levels/watermelon_house/watermelon_tuning.h"

class coin_panal;

class WaterMelon_View : public eng::Layer {
public:
    // The scene factory: a new scene holding one set-up level layer.
    static std::shared_ptr<eng::Scene> createScene();

    WaterMelon_View();
    ~WaterMelon_View() override;
    bool init() override;

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // ---- the puppy ----
    void Random_AnimationWt(float);
    void Character_Animation(int index);

    // ---- arrival, exit, hints, meter, bursts, level end ----
    void ToolCome(int type);
    void ToolOut(int type);
    void Progress_Go();
    void OneWayHandMove(eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale, int repeat);
    void HandTapEffect(eng::Vec2 pos, float delay, float scale, int repeat, int rotation);
    void handshow();
    void Tap_Sound();
    void ToolCompleteParticle(eng::Vec2 pos, float scale, float delay, const std::string& file);
    void Intersects_Sound();
    void Splash_Effect(int type);
    void ViewCompleteParticle(float);

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct WatermelonHouseTestView;

    // Arms the puppy's reaction: mode, and the routine once after `delay` (replacing a
    // pending one).
    void ArmReaction(int mode, double delay);
    void ArmReaction(int mode, double delay, bool acted);

private:
    using Sprite = eng::Sprite;
    using Vec2 = eng::Vec2;

    // set-up
    static void RegisterPictureSizes();
    Sprite* AddSprite(const std::string& picture, Vec2 at, int z = 0, eng::Node* parent = nullptr);
    eng::ParticleSystem* AddParticle(const std::string& file, Vec2 at, Vec2 scale, eng::Node* parent);
    void BuildScenery();
    void BuildCloseUp();
    void BuildDoorwaysAndTools();
    void BuildMeterAndHints();
    void StartOpening();

    // puppy
    void Walk(const watermelon::PuppyWalk& walk);
    void StopPuppy();

    // tray and hints
    void SlideIn(eng::Node* node, bool with_sound = true);
    void SlideOut(eng::Node* node, bool with_sound = true);
    void ToolHint(int n, float delay);
    void Burst(Vec2 at, float delay, const char* file = watermelon::kBurstFile);
    void After(double seconds, std::function<void()> fn);
    void Lock();  // StepState and TouchLock busy together

    // touch
    void PickTool(int n);
    void ReturnTool(int n);
    void ReturnSpoon();
    void ReturnHammer();
    void Blink(Sprite* s, double up, uint8_t low, double down);
    void BounceArrow(int k, Vec2 at);
    void HideMeter();

    // steps
    void TapLeaf();
    void MoveTowel();
    void MoveKnife();
    void MoveScoop();
    void PickSpoonToCarry();
    void MoveCarry();
    void FlipShell();
    void MoveDoorTool();
    void MoveDoorPiece();
    void MoveStepPiece();
    void PickHammer();
    void MoveHammer();
    void MoveSprayCan();
    void SprayPartDone(int can, int part);
    void MoveWaterCan();
    void MoveSlide();
    void Land(Sprite* piece, Vec2 at);

    template <class A>
    static auto Piece(const A& arr, int n) -> typename A::value_type {
        return (n >= 1 && n <= static_cast<int>(arr.size())) ? arr[static_cast<size_t>(n - 1)] : nullptr;
    }

    coin_panal* Panel = nullptr;

    // ---- nodes (owned by the scene graph) ----
    Sprite* Background = nullptr;  // also the timer node
    eng::SkeletonNode* Puppy = nullptr;
    std::array<eng::SkeletonNode*, 3> CoconutTree{};
    std::array<Sprite*, 2> Stone{};
    std::array<Sprite*, 3> Cloud{};
    Sprite* Watermelon = nullptr;
    Sprite* Dirt = nullptr;
    std::array<Sprite*, watermelon::kLeaves> Leaf{};
    std::array<Sprite*, 2> MelonHalf{};
    Sprite* CutLine = nullptr;
    eng::Layer* CloseUpLayer = nullptr;
    std::array<Sprite*, 2> CloseUpHalf{};
    std::array<Sprite*, watermelon::kScoops> ScoopHole{};
    Sprite* BowlBack = nullptr;
    Sprite* BowlFront = nullptr;
    std::array<Sprite*, watermelon::kScoops> BowlPiece{};
    Sprite* SpoonPiece = nullptr;
    Sprite* SpoonFront = nullptr;
    Sprite* FlippedShell = nullptr;
    std::array<Sprite*, watermelon::kDoors> DoorLine{};
    std::array<Sprite*, watermelon::kDoors> DoorHole{};
    std::array<Sprite*, watermelon::kDoors> DoorGlue{};
    std::array<Sprite*, 3> DoorPiece{};    // pieces 7..9 as 1..3
    std::array<Sprite*, 6> PieceShadow{};  // pieces 10..15 as 1..6
    Sprite* HammerThumb = nullptr;
    Sprite* HammerUse = nullptr;
    std::array<Sprite*, watermelon::kBalconyParts> BalconyPart{};
    Sprite* SlideShadow = nullptr;
    std::array<Sprite*, 3> HintArrow{};
    Sprite* PoolHalf = nullptr;
    Sprite* PoolHole = nullptr;
    Sprite* PoolWater = nullptr;
    std::array<Sprite*, watermelon::tool::kCount> ToolThumb{};
    std::array<Sprite*, watermelon::tool::kCount> ToolUse{};
    std::array<eng::ParticleSystem*, 3> SprayFx{};
    eng::ParticleSystem* ShowerFx = nullptr;
    kit::HalfDialMeter Meter;  // PbarBack, PbarDial, PbarUp
    Sprite* WhiteFlash = nullptr;
    Sprite* Probe = nullptr;
    Sprite* HandPointer = nullptr;
    eng::ParticleSystem* BurstFx = nullptr;
    eng::ParticleSystem* EndFx = nullptr;

    // ---- state ----
    Vec2 TouchPos{};
    Vec2 HomePos{};
    int PraiseNo = 0;
    int ToolNo = 0;
    int StepState = watermelon::step::kLeaves;
    int TouchLock = watermelon::kLocked;  // until the opening ends
    int HammerState = watermelon::hammer::kNone;
    int ItemCount = 0;
    int LoopSoundId = 0;
    int WalkSoundId = 0;
    int ReactionSoundId = 0;
    int ReactionMode = watermelon::mode::kIdle;
    bool PlayerActed = false;
};

// Accessors for the piece arrays that are numbered by ToolNo.
namespace watermelon {
inline int DoorPieceIndex(int tool_no) { return tool_no - tool::kFirstDoorPiece + 1; }
inline int ShadowIndex(int tool_no) { return tool_no - tool::kFirstStepPiece + 1; }
}  // namespace watermelon
