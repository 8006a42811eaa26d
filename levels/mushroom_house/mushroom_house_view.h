// Level 6: the mushroom house. In a night garden a bear watches eighteen steps that clear
// the garden, build the house from pieces, paint it in three colours and plant the garden.
//
// The flow is split by role: set-up, the bear and the ambience, hints/meter/bursts/level
// end, tool arrival and exit, touch handling and tool return, and the step files. Every
// value lives in mushroom_house_tuning.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "eng/action.h"
#include "eng/node.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "eng/touch.h"
#include "levels/mushroom_house/mushroom_house_tuning.h"

class coin_panal;

class MashroomHouse : public eng::Layer {
public:
    // The scene factory: a new scene holding one set-up level layer (empty if set-up failed).
    static std::shared_ptr<eng::Scene> createScene();
    // The layer, set up; null when set-up fails.
    static std::shared_ptr<MashroomHouse> create();

    ~MashroomHouse() override;
    bool init() override;

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // ---- bear and ambience ----
    void CharacterEnter();
    void CloudEffect();
    void InsectEffect();
    void RandomAnimation(float);
    void CharacterWalkAnimation();
    void ToolComplateAnimation();
    void IdelAnimation(float);

    // ---- hints, meter, bursts, level end ----
    void OneWayMove(eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale, int repeat);
    void PbarCall();
    void PbarOut();
    void ToolEnd(eng::Vec2 at);
    void ViewCompleteParticle(float);
    void HiddenPos();

    // ---- step cycle ----
    void ToolCome(float k);
    void ToolOut(float n);

    // ---- step functions (the numbering is the game's own, not the step order) ----
    void ToolAction1();   // 1 mushroom removal
    void ToolAction2();   // 3 insect spraying
    void ToolAction3();   // 4 stone hauling
    void ToolAction4();   // 5 outline marking
    void ToolAction5();   // 6 outline cutting
    void ToolAction6();   // 7 house assembly
    void ToolAction7();   // 8 drilling
    void ToolAction8();   // 9 roofing
    void ToolAction9();   // 10 step laying
    void ToolAction10();  // 14 chimney fitting
    void ToolAction11();  // 15 big mushroom planting
    void ToolAction12();  // 16 hole digging
    void ToolAction13();  // 17 flower planting
    void ToolAction14();  // 18 vine hanging
    void ToolAction15();  // 11 painting, first colour
    void ToolAction16();  // 12 painting, second colour
    void ToolAction17();  // 13 painting, third colour

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct MushroomHouseTestView;

private:
    using Sprite = eng::Sprite;
    using Vec2 = eng::Vec2;
    template <size_t N>
    using Row = std::array<Sprite*, N + 1>;  // indexed from 1; [0] stays null

    // k-th element from 1, null outside the row.
    template <class A>
    static auto Item(const A& row, int k) -> typename A::value_type {
        return (k >= 1 && k < static_cast<int>(row.size())) ? row[static_cast<size_t>(k)] : nullptr;
    }

    // set-up
    static void RegisterPictureSizes();
    Sprite* AddSprite(const std::string& picture, Vec2 at, int z = 0, eng::Node* parent = nullptr);
    Sprite* AddThumb(const std::string& picture, Vec2 slot, int z = 0);
    Sprite* AddParked(const std::string& picture, int z = 0);
    eng::SkeletonNode* AddSkeleton(const char* json, const char* atlas, const char* anim, Vec2 at, int z = 0);
    void BuildScenery();
    void BuildHouse();
    void BuildGarden();
    void BuildTools();
    void BuildPieces();
    void BuildHints();

    // arrival and exit
    void ArriveThumb(Sprite* thumb, Vec2 slot, bool bounce, std::function<void()> at_rest, int pick);
    void ArriveBucketAndBrush(int colour, int pick);
    eng::Action Bounce() const;
    void StartBounce(Sprite* thumb);
    // Shows target marker k on the node; its scale changes only when one is given.
    void ShowMarkerOn(int k, const eng::Node* on, Vec2 offset = {0, 0}, std::optional<float> scale = {});
    void ShowOutlineArrows();
    void StartHint(int arrival);
    void ClearNodes(std::initializer_list<eng::Node*> nodes);
    void LeaveTray(Sprite* thumb, std::function<void()> next, bool with_sound = true);
    void NextAfterTimer(std::function<void()> next);
    void StartTimers();

    // touch handling and tool return
    void SetTouchPos(eng::Touch& touch);
    void TouchBeganIdle();
    bool TryPick();
    bool TapLeaf();
    void PickUp(int in_hand, Sprite* home, Sprite* in_use, std::function<void()> extra = nullptr);
    void StartPulse(Sprite* shadow, uint8_t first, uint8_t second);
    void StopPulse(Sprite* shadow);
    void ReturnTool();
    void SendHome(Sprite* tool, Sprite* thumb, int pick, double settle, std::function<void()> at_show,
                  bool spin = false);
    void ReturnHint(mushroom::Glide glide, double delay);

    // step helpers
    void HandBack(Sprite* tool, Sprite* thumb, std::function<void()> then);
    eng::Action DropBounce() const;
    bool Meets(const eng::Node* a, const eng::Node* b) const;
    void AcceptMarker(Sprite* marker);
    void PlayLoop(const char* sound);
    void StopLoop();
    void DigWith(int k, bool holes);
    void Trace(bool knife);
    void DropPiece(Sprite* piece, Sprite* shadow, std::function<void()> end_rule);
    void Paint(int colour, Row<mushroom::kPaintPointsB>& points, int total, int set, int step_no,
               std::initializer_list<Sprite*> hidden_when_done, bool wide_probe);

    // bear
    bool IsWalking() const { return RandomAnimNo == 2; }
    bool IsAway() const;
    void SetBearAnim(const char* animation);
    void ScheduleRandom(float first_delay);
    void ScheduleIdle();
    void StopWalkSound();
    void HurryHome(std::function<void()> at_home);
    void CheerNow();

    // ---- scalars (the layer is built zero-filled) ----
    int WalkSoundId = 0;
    int LoopSoundId = 0;
    int StepState = mushroom::step::kIdle;
    int SelectedPiece = 0;
    int ItemCount = 0;
    int RightLeafCount = 0;
    int LeftLeafCount = 0;
    Vec2 TouchPos;
    Vec2 HomePos;
    Vec2 StrokePos;
    Vec2 PrevTouchPos;
    int RandomAnimNo = 0;
    int HappyAnimNo = 0;
    int IdleTimerOn = 0;
    bool IdleFired = false;
    int PbarShown = 0;
    coin_panal* Panel = nullptr;

    // ---- scenery and character ----
    Sprite* BackBackground = nullptr;
    Sprite* FrontBackground = nullptr;  // also the sound guard of spray and paint
    Sprite* MoonLight = nullptr;
    Row<mushroom::kClouds> Cloud{};
    eng::SkeletonNode* Moon = nullptr;
    Sprite* FrontGrass = nullptr;
    eng::SkeletonNode* Bear = nullptr;
    Sprite* ThoughtBubble = nullptr;

    // ---- house ----
    Sprite* HouseBase = nullptr;
    Sprite* HouseBackRound = nullptr;
    Sprite* HouseUpPart = nullptr;
    Sprite* HouseUpTop = nullptr;
    Sprite* HouseRound = nullptr;
    Sprite* Chimney = nullptr;
    Row<2> BigMushroom{};

    // ---- paint ----
    std::array<eng::DrawNode*, mushroom::kPaintSets + 1> PaintMask{};
    std::array<eng::ClippingNode*, mushroom::kPaintSets + 1> PaintClip{};
    Row<mushroom::kPaintSets> PaintColour{};
    Row<mushroom::kPaintPointsB> PaintPointA{};  // 24 used
    Row<mushroom::kPaintPointsB> PaintPointB{};
    Row<mushroom::kPaintPointsB> PaintPointC{};  // 6 used
    Sprite* DragProbe = nullptr;

    // ---- garden items ----
    std::array<eng::SkeletonNode*, mushroom::kInsects + 1> Insect{};
    Row<mushroom::kInsects> InsectMarker{};
    Row<mushroom::kLeaves> Leaf{};
    Row<2> SmallMushroom{};
    Row<2> SmallMushroomShadow{};
    Row<mushroom::kStones> Stone{};
    Row<mushroom::kStones> CarriedStone{};
    Sprite* Trolley = nullptr;
    Row<mushroom::kStones> TrolleyStone{};
    Sprite* TrolleyFront = nullptr;
    Row<2> DrillHole{};
    Row<2> PlantHole{};

    // ---- outlines ----
    Row<mushroom::kOpenings> MarkerGuide{};
    Row<mushroom::kOpenings> MarkedOutline{};
    Row<mushroom::kOpenings> CutOutline{};

    // ---- tools ----
    Sprite* TrowelThumb = nullptr;
    Sprite* TrowelUse = nullptr;
    Sprite* SprayThumb = nullptr;
    Sprite* SprayUse = nullptr;
    eng::ParticleSystem* SprayParticle = nullptr;
    Sprite* MarkerThumb = nullptr;
    Sprite* MarkerUse = nullptr;
    Sprite* KnifeThumb = nullptr;
    Sprite* KnifeUse = nullptr;
    Sprite* DrillThumb = nullptr;
    Sprite* DrillUse = nullptr;
    Sprite* BucketThumb = nullptr;
    Sprite* Brush = nullptr;

    // ---- pieces ----
    Row<mushroom::kOpenings> HouseThumb{};
    Row<mushroom::kOpenings> HouseShadow{};
    Row<mushroom::kOpenings> HousePiece{};
    Sprite* RoofShadow = nullptr;
    Sprite* RoofThumb = nullptr;
    Sprite* RoofPiece = nullptr;
    Row<mushroom::kStepsLaid> StepShadow{};
    Row<mushroom::kStepsLaid> StepThumb{};
    Row<mushroom::kStepsLaid> StepPiece{};
    Sprite* ChimneyShadow = nullptr;
    Sprite* ChimneyThumb = nullptr;
    Sprite* ChimneyPiece = nullptr;
    Row<2> BigMushroomShadow{};
    Row<2> BigMushroomThumb{};
    Row<2> BigMushroomPiece{};
    Row<2> PlantThumb{};
    Row<2> PlantPiece{};
    Sprite* VineShadow = nullptr;
    Sprite* VineThumb = nullptr;
    Sprite* VinePiece = nullptr;

    // ---- planted ----
    eng::SkeletonNode* YellowPlant = nullptr;
    eng::SkeletonNode* PinkFlower = nullptr;
    eng::SkeletonNode* FlowerVine = nullptr;
    eng::ParticleSystem* DigDust = nullptr;

    // ---- hints and targets ----
    Sprite* HandPointer = nullptr;
    Row<mushroom::kMarkers> HintArrow{};
    Row<mushroom::kMarkers> TargetMarker{};
    Sprite* HitZone = nullptr;  // the stone drop zone; also a timer node of tool sounds

    // ---- meter ----
    Sprite* PbarBack = nullptr;
    eng::ProgressTimer* PbarDial = nullptr;
    Sprite* PbarUp = nullptr;
};
