// Level 5: the shell house. A yellow kitten's shell is cleaned (litter into the dustbin,
// sand blown away, mud wetted and towelled off), cut open along two marked outlines, fitted
// with a door step, glue and two parts, painted in seven regions with four colours, and
// finished with stones, leaf bunches, path stones and a chimney.
//
// Files by role: set-up (shell_house_setup.cpp), character and ambience (_character),
// arrivals, hints, meter, bursts and the level end (_arrival), touch handling and the tool
// return (_touch), tool exits (_exit) and the steps (_steps_clean, _steps_outline,
// _steps_paint, _steps_finish). Every value lives in shell_house_tuning.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "eng/nodes.h"
#include "eng/node.h"
#include "eng/sprite.h"
#include "eng/touch.h"
#include "levels/common/walking_character.h"
#include "levels/shell_house/shell_house_tuning.h"

class coin_panal;

class Shell_House : public eng::Layer {
public:
    // The scene factory: a new scene holding one set-up level layer.
    static std::shared_ptr<eng::Scene> createScene();

    ~Shell_House() override;
    bool init() override;

    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // ---- arrivals, hints, meter, bursts, level end ----
    void ToolCome(int n);
    void OneWayHandMove(eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale, int repeat);
    void Hand_Stop();
    void ProgreebarComeGo(int type, float delay);
    void toolEndParticle(eng::Vec2 pos);
    void viewComplete_Particle();
    void touchmanage(float);
    void PopupSound(float);
    void tool_back_place_sound(float);
    void tool_Come_Sound(float);
    void ToolOut(int n);

    // ---- character and ambience ----
    void RandomAnimation(float);
    void IdelAnimation(float);
    void CharacterWalkAnimation();
    void ToolComplateAnimation();
    void Indicate(float);

    // ---- the tool return ----
    void tool_touch_end_method(eng::Sprite* use, eng::Sprite* thumb, float delay, int mode);

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct ShellHouseTestView;

private:
    using Sprite = eng::Sprite;
    using Vec2 = eng::Vec2;

    // piece arrays are read by piece number from 1; outside the array: null
    template <class A>
    static auto Nth(const A& arr, int n) -> typename A::value_type {
        return (n >= 1 && n <= static_cast<int>(arr.size())) ? arr[n - 1] : nullptr;
    }

    // set-up
    static void RegisterPictureSizes();
    Sprite* AddSprite(const std::string& picture, Vec2 at, int z = 0, eng::Node* parent = nullptr);
    Sprite* AddHidden(const std::string& picture, Vec2 at, int z = 0);
    Sprite* AddThumb(const std::string& picture, Vec2 slot);
    eng::ParticleSystem* AddParticle(const std::string& file, Vec2 at, eng::Node* parent, int z);
    void BuildScene();
    void BuildPaintLayers();
    void BuildMeter();
    void StartOpening();

    // cycle helpers
    void ScheduleOnce(const char* key, void (Shell_House::*method)(float), float delay);
    void StartMoods(float first_delay);
    void StartIdleTimer();
    void StartIndicate(float interval);
    eng::Action SlideIn() const;
    static eng::Action HomeMove(Vec2 home);
    static eng::Action OutMove(Vec2 from);
    void HintFromHome(Vec2 offset, Vec2 to, float delay);
    bool CanPick(const Sprite* s) const;
    bool TryPick();
    void Picked(Sprite* candidate, int in_hand, int piece);
    void Release();
    void SetRegionPoints(int region);

    // character
    kit::WalkingCharacter Walker();
    void SetMood(const char* animation);
    void TouchBeganIdle();
    void TouchEndedIdle();

    // steps (touch moved)
    void MoveGarbage();
    void BinGarbage(int k);
    void MoveRubTool(Sprite* tool, int step_no);
    void MoveTracer(Sprite* tool, int step_no);
    void StartTrace(int tool, int outline);
    void MoveDoorStep();
    void MovePart();
    void MoveBrush();
    void CountCheckPoint(int region, Sprite* point);
    void FinishRegion(int region);
    void MoveDecor();
    void PlaceDecor(int step_no, int k);
    void MoveChimney();

    coin_panal* Panel = nullptr;

    // ---- members in the level's order ----
    Sprite* DropZone = nullptr;
    Sprite* HandPointer = nullptr;
    Sprite* PbarUp = nullptr;
    std::array<std::array<Sprite*, shell::kCheckSlots>, shell::kRegions> CheckPoint{};
    Sprite* DustbinFront = nullptr;
    Sprite* DustbinBack = nullptr;
    std::array<Sprite*, shell::kGarbage> Garbage{};
    std::array<Sprite*, shell::kMudSpots> Mud{};
    std::array<Sprite*, shell::kSandHeaps> Sand{};
    Sprite* ShellBase = nullptr;
    Sprite* Bubble = nullptr;
    Sprite* BubbleHouse = nullptr;
    Sprite* BlowerThumb = nullptr;
    Sprite* BlowerUse = nullptr;
    Sprite* SprayThumb = nullptr;
    Sprite* SprayUse = nullptr;
    std::array<Sprite*, shell::kMudSpots> Water{};
    Sprite* TowelThumb = nullptr;
    Sprite* TowelUse = nullptr;
    Sprite* MarkerThumb = nullptr;
    Sprite* MarkerUse = nullptr;
    std::array<Sprite*, shell::kOutlines> MarkerLine{};
    Sprite* CutterThumb = nullptr;
    Sprite* CutterUse = nullptr;
    std::array<Sprite*, shell::kOutlines> CutLine{};
    Sprite* StepThumb = nullptr;
    Sprite* StepSet = nullptr;
    Sprite* StepShadow = nullptr;
    Sprite* GlueThumb = nullptr;
    Sprite* GlueUse = nullptr;
    std::array<Sprite*, shell::kParts> PartSet{};
    std::array<Sprite*, shell::kParts> PartThumb{};
    std::array<Sprite*, shell::kColours> PaintPot{};
    std::array<Sprite*, shell::kColours> PaintBrush{};
    std::array<Sprite*, shell::kRegions> ColourRegion{};
    std::array<Sprite*, shell::kStones> StoneShadow{};
    std::array<Sprite*, shell::kStones> Stone{};
    std::array<Sprite*, shell::kLeaves> LeafShadow{};
    std::array<Sprite*, shell::kLeaves> LeafSet{};
    std::array<Sprite*, shell::kLeaves> LeafThumb{};
    std::array<Sprite*, shell::kPathStones> PathStoneShadow{};
    std::array<Sprite*, shell::kPathStones> PathStone{};
    Sprite* ChimneyThumb = nullptr;
    Sprite* ChimneyShadow = nullptr;
    Sprite* ChimneySet = nullptr;
    std::array<Sprite*, shell::kRegions> ColourBorder{};
    eng::SkeletonNode* Kitten = nullptr;
    eng::SkeletonNode* Background = nullptr;  // also the sound guard and step timer node
    std::array<eng::DrawNode*, shell::kRegions> PaintMask{};
    std::array<eng::ClippingNode*, shell::kRegions> PaintClip{};
    Vec2 PrevTouchPos;
    Sprite* PbarBack = nullptr;
    eng::ProgressTimer* PbarDial = nullptr;
    std::array<eng::ProgressTimer*, shell::kOutlines> MarkOutline{};
    std::array<eng::ProgressTimer*, shell::kOutlines> GlueArea{};
    eng::ParticleSystem* BurstFx = nullptr;
    eng::ParticleSystem* EndFx = nullptr;
    eng::ParticleSystem* DryerFx = nullptr;
    eng::ParticleSystem* SprayFx = nullptr;
    std::array<eng::ParticleSystem*, shell::kGarbage> IndicationFx{};
    eng::ParticleSystem* CutterFx = nullptr;
    int StepState = shell::step::kGarbagePick;
    int TouchLock = shell::kLocked;
    int LoopSoundId = 0;
    int ItemCount = 0;
    int SelectedPiece = 0;
    int RegionNo = 0;
    int RegionPoints = 0;
    int RandomAnimNo = 0;
    int HappyAnimNo = 0;
    bool IdleFired = false;
    int SadVoiceNo = 0;
    int WalkSoundId = 0;
    int IdleTimerOn = 0;
    Vec2 HomePos;
    Vec2 TouchPos;
    bool LevelEnded = false;
};
