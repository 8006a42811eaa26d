// Level 4, the pumpkin house: trim the weeds, catch three insects in a box, cut the pumpkin
// open, trace and cut two windows and a door, fit seven window pieces, cut the door hole,
// dig two holes and plant three sticks, paint with three brushes and lay three stones.
//
// One layer; its code is split by role: set-up (pumpkin_setup.cpp), the step cycle
// (pumpkin_step_cycle.cpp), tool arrival and the item cycle (pumpkin_arrival.cpp), hints
// (pumpkin_hints.cpp), the kitten, praise and the level end (pumpkin_character.cpp), and
// the steps (pumpkin_steps_*.cpp). Every value lives in pumpkin_tuning.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/vendrill.h"
#include "eng/action.h"
#include "eng/node.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "eng/touch.h"
#include "levels/pumpkin_house/pumpkin_tuning.h"

class coin_panal;

class PumpkinView : public eng::Layer, public VendrillRewardListener {
public:
    // The level's scene; an empty scene (and a log line) when set-up fails.
    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    ~PumpkinView() override;
    void on_exit() override;

    // ---- touch handlers (one listener, claims every touch) ----
    bool onTouchBegan(eng::Touch& touch, eng::Event& event);
    void onTouchMoved(eng::Touch& touch, eng::Event& event);
    void onTouchEnded(eng::Touch& touch, eng::Event& event);

    // ---- step cycle ----
    void ToolCome(int stage, float unused = 0);  // tool arrival of stage 1..25
    void ToolOut(int n, float unused = 0);       // tool exit number n
    void touch_manage(float unused);             // TouchLock := 0
    void ProgressPanel_Come(float delay);        // the meter comes in, once per paint step
    void ProgressPanel_Go(float delay);          // the meter leaves and empties
    void Scissor_Animation(float unused);
    void SpadeParticle(float unused);
    void Touchwood_Sound(float unused);
    void Marker_Sound(float unused);
    void Knife_Sound(float unused);
    void Spade_Sound(float unused);

    // ---- hints ----
    void OneWayHand(int k);
    void OneWayHandMove(eng::Vec2 from, eng::Vec2 to, int rotation, float delay, float scale, int repeat);
    void HandTapEffect(eng::Vec2 at, float delay, float scale, int repeat, int rotation);
    void Round1Indi1(eng::Vec2 at, float delay, float scale, int repeat, int ring, int unused);
    void ArrowIndication(eng::Vec2 at, float delay, float scale, int repeat, int arrow);

    // ---- the kitten, praise and the end ----
    void RandomAnimation(float unused);
    void IdelAnimation(float unused);
    void CharacterWalkAnimation();
    void ToolComplateAnimation();
    void ToolCompleteParticle(eng::Vec2 at, float scale, float delay, const std::string& file);
    void Appriciation_Sound();
    void ViewEndParticle(float unused);
    void bird_animation();

    // Its tests read the state through a read-only view of their own (in tests/).
    friend struct PumpkinHouseTestView;

private:
    // set-up (pumpkin_setup.cpp)
    void BuildSky();
    void BuildCharacter();
    void BuildStepSprites();
    void BuildPaintGroups();
    void BuildHintSprites();
    void BuildThumbs();
    void BuildMeter();
    void BuildProbeAndZones();
    eng::Sprite* AddSprite(const std::string& picture, eng::Vec2 at, int z = 0);

    // step cycle (pumpkin_step_cycle.cpp)
    bool PickCurrent(eng::Vec2 point);
    eng::Sprite* PickableSprite() const;  // the sprite of the current pick value, or null
    void PumpkinTapOpening();
    void ReturnTool();
    eng::Sprite* HeldSprite() const;  // the sprite of the current in-hand value, or null
    void SlideOut(eng::Node* node, float dx);
    void ScheduleRepeats(const std::string& key, void (PumpkinView::*effect)(float), double first,
                         double interval, int calls);
    eng::Vec2 TouchPoint(const eng::Touch& touch) const;

    // tool arrival and the item cycle (pumpkin_arrival.cpp)
    void SlideIn(eng::Node* node);
    void PlaceZones(const eng::Vec2* places, size_t count);
    struct ItemTarget {
        eng::Node* node = nullptr;
        int number = 0;  // 1-based target number, also the ring to park
    };
    // One step's run of the item cycle on a move.
    struct ItemCycle {
        const pumpkin::ItemStepTuning* step = nullptr;
        eng::Sprite* tool = nullptr;
        const ItemTarget* targets = nullptr;
        size_t count = 0;
        eng::Node* guard = nullptr;  // opacity 255 until the step's ending has run
        int rings = 0;               // rings parked at the end
        std::optional<eng::Vec2> burst_place;  // none: at the target hit
        std::function<void(const ItemTarget&)> work;
        std::function<void()> last;
    };
    void RunItemCycle(const ItemCycle& cycle, eng::Vec2 point);
    void FinishStep(double at, int out_no, int done, std::function<void()> then);
    void ParkRing(int ring);
    void AfterDelay(double seconds, std::function<void()> fn);  // on Background
    void MoveProbe(eng::Vec2 point, eng::Vec2 offset, float scale);
    bool ProbeHits(const eng::Node* target, uint8_t open_opacity) const;
    // sprites[index], or null (with a log line) when ItemCount has left the step's range.
    template <class T, size_t N>
    static T* Pick(const std::array<T*, N>& sprites, int index) {
        if (index >= 0 && size_t(index) < N) return sprites[size_t(index)];
        BadIndex(index, N);
        return nullptr;
    }
    static void BadIndex(int index, size_t size);

    // hints (pumpkin_hints.cpp)
    void StopHand();
    void StopArrow(int arrow, bool hide);
    eng::Sprite* ToolSprite(pumpkin::Tool tool) const;

    // kitten (pumpkin_character.cpp)
    void StartCharacterTimers();
    void StartRandomTimer(double first_after);
    void StartIdleTimer();
    void CancelRandomTimer();
    void CancelIdleTimer();
    void TimerBookkeepingOnBegan();
    // The touches keep the kitten's timers from the marker on, until the level end.
    bool TouchesKeepTimers() const;
    bool IsKittenOut() const;
    bool IsOnWalk() const;
    void RunHome(std::function<void()> at_home);
    void Cheer();
    void StopWalkSound();

    // steps (pumpkin_steps_*.cpp)
    void WeedsWork(eng::Vec2 point);
    void InsectsWork(eng::Vec2 point);
    void PumpkinCutWork(eng::Vec2 point);
    void MarkerWork(eng::Vec2 point);
    void Knife2Work(eng::Vec2 point);
    void TraceOutline(eng::Sprite* tool, const pumpkin::TracePath& path, eng::Sprite* outline,
                      const char* outline_picture, const char* thumb_picture);
    void WindowWork(eng::Vec2 point);
    void DoorHoleWork(eng::Vec2 point);
    void DigWork(eng::Vec2 point);
    void StickWork(eng::Vec2 point);
    void PaintWork(int group, eng::Vec2 point);
    void PaintArea(int group, int area);
    void StrokeInto(eng::DrawNode* mask);
    void StoneWork(eng::Vec2 point);

    // ---- frame members ----
    coin_panal* Panel = nullptr;
    eng::Sprite* Background = nullptr;
    eng::Sprite* Bird = nullptr;
    std::array<eng::Sprite*, 3> Balloons{};
    eng::Sprite* Plane = nullptr;
    std::array<eng::Sprite*, 4> Clouds{};
    eng::SkeletonNode* Character = nullptr;
    eng::Sprite* ThoughtBubble = nullptr;
    eng::Sprite* BubbleHouse = nullptr;
    eng::Sprite* HandPointer = nullptr;
    std::array<eng::Sprite*, pumpkin::kArrowCount> Arrow{};   // arrow i is Arrow[i - 1]
    std::array<eng::Sprite*, pumpkin::kRingCount> Round1{};   // ring i is Round1[i - 1]
    eng::Sprite* PbarBack = nullptr;
    eng::ProgressTimer* PbarDial = nullptr;
    eng::Sprite* PbarUp = nullptr;
    eng::Sprite* TimerNode = nullptr;
    eng::Vec2 HomePos;
    int StepState = 0;
    int TouchLock = 0;
    int ItemCount = 0;
    int LoopSoundId = 0;
    int RandomAnimNo = 0;
    int HappyAnimNo = 0;
    bool IdleFired = false;
    int IdleTimerOn = 0;  // 1 from the marker's arrival to the level end
    int WalkSoundId = 0;
    int PraiseCount = 0;
    unsigned RandomTimerGeneration = 0;  // tells a stale first mood call from a live one
    eng::ParticleSystem* CurrentBurst = nullptr;
    eng::ParticleSystem* EndParticle = nullptr;
    std::vector<eng::ParticleSystem*> DustParticles;  // on the pickaxe until it is home

    // ---- step sprites and targets ----
    eng::Sprite* Weeds = nullptr;
    std::array<eng::Sprite*, 2> PumpkinWhole{};
    eng::Sprite* Grass = nullptr;
    eng::Sprite* PumpkinFront = nullptr;
    std::array<eng::Sprite*, 3> Strokes{};
    eng::Sprite* Hole = nullptr;
    std::array<eng::Sprite*, 2> DigHoles{};
    std::array<eng::Sprite*, 3> BoxParts{};
    eng::Sprite* BoxLid = nullptr;
    std::array<eng::SkeletonNode*, 3> Insects{};
    struct PaintGroup {
        std::array<eng::Sprite*, pumpkin::kPaintPoints> points{};
        std::array<eng::DrawNode*, 2> masks{};
        std::array<eng::Sprite*, 2> colours{};
        std::array<eng::Sprite*, 2> full{};
    };
    std::array<PaintGroup, 3> Paint{};

    eng::Sprite* ShearsThumb = nullptr;
    eng::ParticleSystem* GrassCutParticle = nullptr;
    eng::Sprite* PluckerThumb = nullptr;
    eng::Sprite* KnifeThumb = nullptr;
    eng::Sprite* MarkerThumb = nullptr;
    eng::Sprite* Knife2Thumb = nullptr;
    std::array<eng::Sprite*, 7> WindowThumbs{};
    eng::Sprite* DoorKnifeThumb = nullptr;
    eng::Sprite* PickaxeThumb = nullptr;
    std::array<eng::Sprite*, 3> StickThumbs{};
    std::array<eng::Sprite*, 3> Buckets{};
    std::array<eng::Sprite*, 3> BrushThumbs{};
    std::array<eng::Sprite*, 3> StoneShadows{};
    std::array<eng::Sprite*, 3> StoneThumbs{};
    eng::Sprite* DragProbe = nullptr;
    std::array<eng::Sprite*, 10> HitZone{};

    // Touch locations in the layer's space: the paint strokes run from the previous to the
    // current one.
    eng::Vec2 TouchNow;
    eng::Vec2 TouchBefore;
};
