// The pumpkin house's one tuning block: every place, time, count and picture name of the
// level, grouped in play order. Places are design units (1024 x 768, y up), times seconds,
// z the drawing order among the layer's children.
#pragma once

#include <array>

#include "eng/types.h"
#include "levels/common/character_anims.h"

namespace pumpkin {

using eng::Vec2;

// ---- StepState: the values that drive the three touch handlers ----
// Pick values let touch began take the tool; in-hand values (pick + 1) let touch moved
// work and touch ended return the tool; busy values block both while a step's work runs.
namespace st {
inline constexpr int ShearsPick = 1, ShearsInHand = 2, ShearsBusy = 3;
inline constexpr int BoxTap = 4, BoxOpening = 5;
inline constexpr int PluckerPick = 6, PluckerInHand = 7, PluckerBusy = 8;
inline constexpr int KnifePick = 9, KnifeInHand = 10, KnifeBusy = 11;
inline constexpr int PumpkinTap = 12, PumpkinOpening = 13;
inline constexpr int MarkerPick = 14, MarkerInHand = 15, MarkerBusy = 16;
inline constexpr int Knife2Pick = 17, Knife2InHand = 18, Knife2Busy = 19;
inline constexpr int WindowPick = 20, WindowInHand = 21, WindowBusy = 22;
inline constexpr int DoorKnifePick = 23, DoorKnifeInHand = 24;
inline constexpr int PickaxePick = 25, PickaxeInHand = 26, PickaxeBusy = 27;
inline constexpr int StickPick = 28, StickInHand = 29, StickBusy = 30;
inline constexpr int Brush1Pick = 31, Brush1InHand = 32;
inline constexpr int Brush2Pick = 33, Brush2InHand = 34;
inline constexpr int Brush3Pick = 35, Brush3InHand = 36;
inline constexpr int StonePick = 37, StoneInHand = 38, StoneBusy = 39;
inline constexpr int LevelOver = 40;
// From the marker step on, the kitten's timers follow the touches.
inline constexpr int CharacterTimersFrom = MarkerPick;
}  // namespace st

// ---- set-up ----
inline constexpr const char* kScreenName = "PumpkinView";
inline constexpr const char* kBaseName = "PumpkinView";  // + "Start", "Exit", "Next"
inline constexpr const char* kEndEvent = "PumpkinViewEnd";
inline constexpr int kPanelZ = 20;
inline constexpr int kStartLock = 1000;  // held until the shears have come

inline constexpr const char* kBackground = "pumkin_view_bg_pvjex.png";
inline constexpr Vec2 kBackgroundPos{512, 384};

// Sky: the bird flaps while it flies right, jumps back and waits.
inline constexpr const char* kBirdFrame = "bird_ani_use_%d_pvjex.png";  // 1..4
inline constexpr int kBirdFrames = 4;
inline constexpr double kBirdFrameTime = 0.25;
inline constexpr Vec2 kBirdStart{-1150, 708.61f};
inline constexpr Vec2 kBirdFlight{1600, 0};
inline constexpr double kBirdFlightTime = 18, kBirdRestTime = 2;

struct BalloonTuning {
    Vec2 place;
    float bob_dy;       // first move of the bob, then back
    double bob_time;    // each way
};
inline constexpr const char* kBalloon = "baloon_%d_pvjex.png";  // 1..3
inline constexpr std::array<BalloonTuning, 3> kBalloons{{
    {{220.31f, 731.14f}, -100, 4},
    {{862.80f, 669.70f}, +80, 2.5},
    {{587.23f, 736.26f}, -120, 5},
}};

inline constexpr const char* kPlane = "plane_pvjex.png";
inline constexpr Vec2 kPlaneStart{1120.93f, 708.61f};
inline constexpr float kPlaneFlight = 1200;  // each way, turning by flipping the picture
inline constexpr double kPlaneFlightTime = 9;

// Clouds cross by (-1400, 0) in 15 s and jump back; each cycle lasts 66 s, staggered 17 s.
struct CloudTuning {
    Vec2 start;
    double wait_before, wait_after;
};
inline constexpr const char* kCloud = "cloud_use_%d_pvjex.png";  // 1..4
inline constexpr Vec2 kCloudCrossing{-1400, 0};
inline constexpr double kCloudCrossTime = 15;
inline constexpr std::array<CloudTuning, 4> kClouds{{
    {{1200, 626.69f}, 0, 51},
    {{1200, 626.69f}, 17, 34},
    {{1200, 637.95f}, 34, 17},
    {{1200, 632.83f}, 51, 0},
}};

// The pink kitten.
inline constexpr const char* kKittenJson = "pink_kitty_jex.json";
inline constexpr const char* kKittenAtlas = "pink_kitty_jex.atlas";
inline constexpr Vec2 kKittenStart{-461, 217};   // off-screen left, walking in place
inline constexpr float kKittenScale = 0.65f;     // x negative faces right
inline constexpr Vec2 kKittenWalkIn{600, 0};      // at the pumpkin tap
inline constexpr double kKittenWalkInDelay = 0.5, kKittenWalkInTime = 2;
inline constexpr Vec2 kKittenHomeWalked{139, 232};  // home after any walk
inline constexpr Vec2 kKittenAway{899, 232};        // the far end of a walk
inline constexpr float kKittenHomeMaxX = 139;       // at most this: home
inline constexpr float kKittenOutMaxX = 899;        // right of home up to this: out on a walk
inline constexpr double kKittenWalkTime = 4, kKittenRunHomeTime = 0.7;
inline constexpr int kKittenWatchMin = 1, kKittenWatchMax = 6;  // whole seconds
inline constexpr double kKittenAfterWalkHome = 0.3, kKittenCheerRestart = 0.1;

namespace anim {
// The kitten's skeleton has the six animations of every house character.
inline constexpr const char* Normal = kit::kNormalAnim;
inline constexpr const char* HappyJump = kit::kHappyJumpAnim;
inline constexpr const char* Laugh = kit::kLaughAnim;
inline constexpr const char* Walk = kit::kWalkAnim;
inline constexpr const char* Watching = kit::kWatchHappyAnim;
inline constexpr const char* Sad = kit::kSadAnim;
}  // namespace anim

// The kitten's timers: the random mood every 4 s, the sad face after 10 s untouched.
inline constexpr double kRandomInterval = 4, kIdleInterval = 10;
inline constexpr double kRandomFirstAfterTouch = 0.2, kRandomFirstAfterCheer = 3;

// Thought bubble with the finished house.
inline constexpr const char* kBubble = "QX_Thinkingpopup.png";
inline constexpr Vec2 kBubblePos{201, 470};
inline constexpr Vec2 kBubbleAnchor{0.3f, 0.1f};
inline constexpr const char* kBubbleHouse = "pumkin_pop_jex.png";
inline constexpr Vec2 kBubbleHousePos{148, 132};  // in the bubble
inline constexpr int kBubbleZ = 10;
inline constexpr double kBubbleOpenAt = 2.6, kBubblePopTime = 0.4, kBubbleStay = 1;
inline constexpr double kMarkerComesAt = 4.4;  // after the pumpkin tap

// Hint sprites.
inline constexpr const char* kRing = "INDICATION.png";
inline constexpr int kRingCount = 20;
inline constexpr const char* kHand = "hand_pointer.png";
inline constexpr Vec2 kHandAnchor{0.1f, 0.9f};
inline constexpr const char* kArrow = "hint.png";
inline constexpr int kArrowCount = 15;
inline constexpr float kArrowRotation = 180;
// An arrow over a paint area bounces on the spot: one jump this high, this long, repeated.
inline constexpr double kArrowBounceTime = 0.7;
inline constexpr float kArrowBounceHeight = 10;
inline constexpr int kHintZ = 100;

// The half-dial meter, off-screen right until a brush is picked.
inline constexpr const char* kMeterBack = "progress_bar_back_part1.png";
inline constexpr Vec2 kMeterOut{1401.18f, 152.61f};
inline constexpr const char* kMeterDial = "progress_bar.png";
inline constexpr Vec2 kMeterDialPos{90, -97};
inline constexpr const char* kMeterTop = "Progress_bar_up_part.png";
inline constexpr Vec2 kMeterTopPos{87.51f, 18.43f};
inline constexpr float kMeterSlide = 500;  // in: to the left by this
inline constexpr double kMeterSlideTime = 0.3;
inline constexpr int kMeterZ = 10;

inline constexpr const char* kProbePicture = "CloseNormal.png";
inline constexpr Vec2 kProbeStart{516.87f, 96.00f};
inline constexpr int kProbeZ = 30;
inline constexpr Vec2 kProbeScale{3, 6};  // x, y: the drag probe is taller than wide
inline constexpr Vec2 kProbeAway{-2000, -2000};  // so nothing else is hit in the same move
inline constexpr Vec2 kZoneStart{1200, 2000};
inline constexpr std::array<Vec2, 10> kZoneInitial{{
    {640.00f, 384.00f}, {501.18f, 313.20f}, {741.86f, 259.20f}, {3937.47f, 55.20f}, {3439.89f, 25.20f},
    {640.00f, 384.00f}, {501.18f, 313.20f}, {741.86f, 259.20f}, {3937.47f, 55.20f}, {3439.89f, 25.20f},
}};
inline constexpr float kZoneScale = 3;  // every arrival re-opens the zones at this scale

// ---- the step cycle ----
inline constexpr float kTray = 1000;  // thumbs wait this far left of their slot
inline constexpr double kTraySlideTime = 1;
inline constexpr double kHintAfterArrival = 1, kUnlockAfterHint = 0.2;
inline constexpr double kReturnTime = 0.5, kReturnUnlock = 0.6;

// Opacity states of targets and pieces.
inline constexpr uint8_t kOpen = 255, kDone = 254, kAreaDone = 253, kStepDone = 252;

// Tool pictures.
inline constexpr const char* kShearsThumb = "shear_thumb_pvjex.png";
inline constexpr const char* kShearsUse1 = "shear_use_1_pvjex.png";
inline constexpr const char* kShearsUse2 = "shear_use_2_pvjex.png";
inline constexpr const char* kPlucker = "plucker_open_pvjex.png";
inline constexpr const char* kKnifeThumb = "knife_1_panel_pvjex.png";
inline constexpr const char* kKnifeUse = "knife_1_use_pvjex.png";
inline constexpr const char* kMarkerThumb = "marker_thumb_pvjex.png";
inline constexpr const char* kMarkerUse = "marker_use_pvjex.png";
inline constexpr const char* kKnife2Thumb = "knife_2_panel_pvjex.png";
inline constexpr const char* kKnife2Use = "knife_2_use_pvjex.png";
inline constexpr const char* kWindowThumb = "Window_Jex_%d.png";   // 1..7
inline constexpr const char* kWindowUse = "WindowUse_Jex_%d.png";  // 1..7
inline constexpr const char* kPickaxeThumb = "pickaxe_thume_pvjex.png";
inline constexpr const char* kPickaxeUse1 = "pickaxe_ani_1_use_pvjex.png";
inline constexpr const char* kPickaxeUse2 = "pickaxe_ani_2_use_pvjex.png";
inline constexpr const char* kStickThumb = "stick_thumb_pvjex_%d.png";  // 1..3
inline constexpr const char* kStickUse = "stick_use_pvjex_%d.png";      // 1..3
inline constexpr std::array<const char*, 3> kBucket{
    "color_bucket_1_pvjex_1.png", "color_bucket_2_pvjex_1.png", "color_bucket_3_pvjex_1.png"};
inline constexpr std::array<const char*, 3> kBrushThumb{
    "color_bucket_1_pvjex_2.png", "color_bucket_2_pvjex_2.png", "color_bucket_3_pvjex_2.png"};
inline constexpr std::array<const char*, 3> kBrushUse{
    "use_brush_1_pvjex.png", "use_brush_2_pvjex.png", "use_brush_3_pvjex.png"};
inline constexpr const char* kStoneThumb = "stone_1_thumb_pvjex_%d.png";    // 1..3
inline constexpr const char* kStoneShadow = "stone_1_use_shadow_pvjex_%d.png";  // 1..3
inline constexpr const char* kStoneLaid = "stone_1_use_pvjex_%d.png";       // 1..3

// Thumb slots (where a thumb rests once it has slid in); each waits kTray to the left.
inline constexpr Vec2 kSlot{93.67f, 112.64f};
inline constexpr Vec2 kKnifeSlot{93.67f, 152.64f};
inline constexpr Vec2 kStickSlot{128.67f, 112.64f};
inline constexpr Vec2 kBucketSlot{93.67f, 112.64f};
inline constexpr Vec2 kBrushSlot{93.67f, 202.64f};
inline constexpr Vec2 kStoneSlot{113.67f, 112.64f};
inline constexpr int kThumbZ = 5, kPaintThumbZ = 6;
inline constexpr Vec2 kGrassCutPos{184.99f, 75.78f};  // in the shears' own space

// ---- step sprites (built after the bubble) ----
inline constexpr const char* kWeeds = "backside_frem_1_pvjex.png";
inline constexpr Vec2 kWeedsPos{536.56f, 384.00f};
inline constexpr const char* kPumpkinWhole = "pumkin_full_pvjex_%d.png";  // 1, 2
inline constexpr Vec2 kPumpkinWholePos{387.44f, 394.24f};
inline constexpr const char* kGrass = "grass_ani_use_%d_pvjex.png";  // 0..6
inline constexpr Vec2 kGrassPos{557.29f, 168.96f};
inline constexpr const char* kPumpkinFront = "pumkin_front_use_pvjex.png";
inline constexpr Vec2 kPumpkinFrontPos{592.60f, 462.85f};
inline constexpr const char* kStroke1 = "left_window_stroke_1_pvjex_%d.png";  // 1..3
inline constexpr std::array<Vec2, 3> kStrokePos{{{379.97f, 415.75f}, {824.42f, 401.41f}, {605.65f, 294.91f}}};
inline constexpr const char* kHole = "hole_pvjex.png";
inline constexpr Vec2 kHolePos{607.18f, 454.66f};
inline constexpr const char* kDigHole = "dig_hole_left_pvjex_%d.png";  // 1, 2
inline constexpr std::array<Vec2, 2> kDigHolePos{{{535.03f, 168.96f}, {675.50f, 166.91f}}};
inline constexpr const char* kBoxPart = "shadow_use_pvjex_1%d.png";  // 1..3; 4 is the lid
inline constexpr const char* kBoxLidClosed = "shadow_use_pvjex_14.png";
inline constexpr const char* kBoxLidOpen = "full_cover_pvjex.png";
inline constexpr Vec2 kBoxPartsPos{1903.49f, 140.29f};
inline constexpr Vec2 kBoxLidPos{1903.49f, 240.64f};
inline constexpr Vec2 kBoxSlide{-1000, 0};  // in from the right edge to x 903.49

struct InsectTuning {
    const char* json;
    const char* atlas;
    const char* animation;
    Vec2 place;
};
inline constexpr std::array<InsectTuning, 3> kInsects{{
    {"blue_insect.json", "blue_insect.atlas", "blue_insect_animation", {274.81f, 390.15f}},
    {"purple_insect.json", "purple_insect.atlas", "purpale_insect_animation", {690.86f, 479.23f}},
    {"pink_insect.json", "pink_insect.atlas", "pink_insect_animation", {484.37f, 595.97f}},
}};
inline constexpr float kInsectTimeScale = 0.5f;

// Paint groups: 1 the frames, 2 the glass, 3 the roof and door. Area A has check points
// 1..5, area B 6..11.
inline constexpr int kPaintPointsA = 5, kPaintPoints = 11;
inline constexpr int kPointZ = 5, kPaintZ = 6;
inline constexpr float kMaskLineWidth = 2;
struct PaintGroupTuning {
    const char* picture_a;
    Vec2 place_a;
    const char* picture_b;
    Vec2 place_b;
    std::array<Vec2, 11> points;
    Vec2 burst_a, burst_b, burst_final;
    Vec2 zone_a, zone_b;  // where the hint puts HitZone[0] and [1]
    float arrow_above;    // the hint's arrows stand this far above the zones
    bool full_per_area;   // the whole area shows as soon as its points are all painted
};
inline constexpr std::array<Vec2, 11> kFramePoints{{
    {358.48f, 471.04f}, {419.12f, 464.90f}, {377.67f, 413.70f}, {346.96f, 363.52f}, {411.44f, 350.21f},
    {815.21f, 476.16f}, {792.18f, 411.65f}, {866.64f, 412.67f}, {830.56f, 387.07f}, {804.46f, 337.92f},
    {861.27f, 335.87f},
}};
inline constexpr std::array<PaintGroupTuning, 3> kPaintGroups{{
    {"window_left_colorfull_frem_use_pvjex.png", {381.50f, 413.70f},
     "window_right_colorfull_frem_pvjex.png", {820.58f, 399.36f}, kFramePoints,
     {380.74f, 418.82f}, {832.10f, 398.34f}, {611.79f, 397.31f},
     {381.50f, 415.75f}, {830.56f, 400.39f}, 110, true},
    {"left_window_111.png", {383.04f, 411.65f}, "left_window_112.png", {821.35f, 397.31f}, kFramePoints,
     {380.74f, 418.82f}, {832.10f, 398.34f}, {611.79f, 397.31f},
     {381.50f, 415.75f}, {830.56f, 400.39f}, 110, true},
    {"roof_color_use_pvjex.png", {605.65f, 332.80f}, "door_colorfull_pvjex111.png", {606.42f, 294.91f},
     {{{509.70f, 393.22f}, {548.85f, 440.32f}, {607.95f, 486.40f}, {667.83f, 429.06f}, {698.53f, 386.05f},
       {570.34f, 355.33f}, {651.71f, 358.40f}, {607.95f, 318.47f}, {572.64f, 253.95f}, {632.52f, 256.00f},
       {609.49f, 219.14f}}},
     {609.49f, 443.39f}, {603.35f, 296.96f}, {606.42f, 421.89f},
     {607.18f, 474.11f}, {609.49f, 340.99f}, 60, false},
}};

// Stones and their shadows (the laid stone is the shadow with its new picture).
inline constexpr std::array<Vec2, 3> kStoneShadowPos{{{596.44f, 68.61f}, {581.09f, 16.38f}, {439.08f, 631.81f}}};

// ---- tool arrival: where each stage puts the HitZone targets ----
inline constexpr std::array<Vec2, 2> kWeedZones{{{545.78f, 359.43f}, {553.45f, 103.42f}}};
inline constexpr std::array<Vec2, 3> kInsectZones{{{276.34f, 418.82f}, {700.07f, 503.81f}, {488.20f, 624.64f}}};
inline constexpr std::array<Vec2, 2> kCutZones{{{181.92f, 375.81f}, {726.17f, 487.43f}}};
inline constexpr std::array<Vec2, 3> kOutlineZones{{{378.43f, 418.82f}, {823.65f, 398.34f}, {605.65f, 297.99f}}};
inline constexpr std::array<Vec2, 7> kWindowZones{{
    {381.50f, 413.70f}, {820.58f, 399.36f}, {606.42f, 294.91f}, {383.04f, 411.65f},
    {821.35f, 397.31f}, {606.42f, 294.91f}, {790.65f, 613.38f},
}};
inline constexpr std::array<Vec2, 2> kDigZones{{{538.10f, 165.89f}, {678.57f, 162.82f}}};
inline constexpr std::array<Vec2, 3> kStickZones{{{605.65f, 264.19f}, {604.11f, 165.89f}, {605.65f, 332.80f}}};

// ---- the item cycle: one row per step that runs it ----
// Times count from the hit. A further item sets the pick value back at `again_at` and
// unlocks 0.2 s later; the last item's own ending runs at `last_at`.
struct ItemStepTuning {
    int in_hand, busy, pick, done;
    Vec2 probe_offset;
    float probe_scale;
    int cap, total;        // cap: largest ItemCount that still counts
    float burst_scale;
    double burst_delay;
    double again_at;       // StepState := pick
    double unlock_at;      // touch_manage
    double last_at;        // the last item's ending
    int next_stage_base;   // one piece per item: ToolCome(ItemCount + base) at 1 s; 0: none
};
inline constexpr double kNextPieceAt = 1;
inline constexpr ItemStepTuning kWeedStep{st::ShearsInHand, st::ShearsBusy, st::ShearsPick, st::BoxTap,
                                          {0, 0}, 2, 2, 2, 0.5f, 5, 5.5, 5.7, 5.7, 0};
inline constexpr ItemStepTuning kInsectStep{st::PluckerInHand, st::PluckerBusy, st::PluckerPick, st::KnifePick,
                                            {-50, -50}, 2, 3, 3, 0.5f, 2.5, 3, 3.2, 0, 0};
inline constexpr ItemStepTuning kCutStep{st::KnifeInHand, st::KnifeBusy, st::KnifePick, st::PumpkinTap,
                                         {0, 50}, 2, 2, 2, 0.5f, 2, 2.5, 2.7, 2.7, 0};
inline constexpr ItemStepTuning kMarkerStep{st::MarkerInHand, st::MarkerBusy, st::MarkerPick, st::Knife2Pick,
                                            {-3, -60}, 2, 3, 3, 0.5f, 5, 5.5, 5.7, 5.7, 0};
inline constexpr ItemStepTuning kKnife2Step{st::Knife2InHand, st::Knife2Busy, st::Knife2Pick, st::WindowPick,
                                            {60, 60}, 2, 3, 3, 0.5f, 5, 5.5, 5.7, 5.7, 0};
inline constexpr ItemStepTuning kWindowStep{st::WindowInHand, st::WindowBusy, st::WindowPick, st::DoorKnifePick,
                                            {0, 0}, 2, 7, 7, 0.5f, 1, 2, 2.2, 2.2, 8};
inline constexpr ItemStepTuning kDigStep{st::PickaxeInHand, st::PickaxeBusy, st::PickaxePick, st::StickPick,
                                         {-60, 30}, 2, 2, 2, 0.25f, 3, 3.5, 3.7, 3.7, 0};
inline constexpr ItemStepTuning kStickStep{st::StickInHand, st::StickBusy, st::StickPick, st::Brush1Pick,
                                           {0, 0}, 2, 3, 3, 0.5f, 1, 2, 2.2, 2.2, 17};
inline constexpr ItemStepTuning kStoneStep{st::StoneInHand, st::StoneBusy, st::StonePick, st::LevelOver,
                                           {0, 0}, 2, 3, 3, 0.5f, 1, 2, 2.2, 2.2, 23};
inline constexpr double kNextToolAfterExit = 1;  // from ToolOut to the next ToolCome

// ---- stage 1: the shears ----
inline constexpr double kToolJumpTime = 1;
inline constexpr float kToolJumpHeight = 100;
inline constexpr float kShearsFromTarget = -300;  // the jump lands this far left of the target
inline constexpr Vec2 kShearsCut{600, 0};
inline constexpr double kShearsCutTime = 4;
inline constexpr double kSnipFirst = 1, kSnipInterval = 2;
inline constexpr int kSnips = 2;
inline constexpr int kSnipFrames = 8;
inline constexpr double kSnipFrameTime = 0.25;
inline constexpr const char* kWeedsCut = "backside_frem_3_pvjex.png";
inline constexpr int kWeedsCutFrames = 3;
inline constexpr double kWeedsCutFrameTime = 1, kWeedsCutWait = 1;
inline constexpr int kGrassFrames = 7;
inline constexpr double kGrassFrameTime = 0.5, kGrassWait = 0.5;

// ---- stage 2: the box ----
inline constexpr Vec2 kLidJump{-170, -175};
inline constexpr float kLidJumpHeight = 150;
inline constexpr double kLidJumpTime = 1;
inline constexpr double kLidWoodSoundAt = 1;
inline constexpr Vec2 kLidBurst{904.25f, 240.64f};
inline constexpr float kLidBurstScale = 0.5f;
inline constexpr double kLidBurstDelay = 1;

// ---- stage 3: the plucker ----
inline constexpr Vec2 kPluckerGrip{50, 70};       // targets 1 and 3
inline constexpr Vec2 kPluckerGripWide{90, 70};   // target 2
inline constexpr Vec2 kPluckerOverBox{952.72f, 373.11f};
inline constexpr Vec2 kPluckerOverBoxWide{992.72f, 373.11f};
inline constexpr double kPluckerToBoxTime = 0.5, kPluckerOverBoxWait = 1;
inline constexpr int kBoxFrontZ = 4, kPluckerCatchZ = 2, kInsectCaughtZ = 3, kPluckerHeldZ = 5;
inline constexpr Vec2 kInsectDrop1{902.72f, 303.11f};
inline constexpr Vec2 kInsectDrop2{901.18f, 81.92f};
inline constexpr double kInsectDrop1Time = 0.5, kInsectDrop2Time = 1;
inline constexpr Vec2 kInsectBurst{905.79f, 251.90f};
inline constexpr double kLidCloseWait = 3.2;

// ---- stage 4: the first knife ----
inline constexpr Vec2 kKnifeAbove{0, 60};
inline constexpr double kKnifeWait = 1;
inline constexpr Vec2 kKnifeCutShort{0, -80};    // target 1
inline constexpr Vec2 kKnifeCutLong{0, -350};    // target 2
inline constexpr double kKnifeCutTime = 1;
inline constexpr const char* kPumpkinCutStick = "cut_stick_pvjex.png";
inline constexpr const char* kPumpkinCut = "cut_pumkin_pvjex.png";
inline constexpr double kPumpkinTapHintAfterExit = 1;
inline constexpr float kPumpkinTapBurstScale = 1;
inline constexpr double kPumpkinTapBurstDelay = 0.5;

// ---- stages 6 and 7: auto-trace paths (a jump to point 1, then moves to 2..6) ----
inline constexpr std::array<double, 5> kTraceMoveTimes{1, 0.5, 0.5, 1, 1};
using TracePath = std::array<Vec2, 6>;
inline constexpr std::array<TracePath, 3> kMarkerPaths{{
    {{{337.75f, 419.84f}, {340.82f, 541.70f}, {393.79f, 587.78f}, {444.45f, 538.63f}, {446.75f, 397.31f}, {341.59f, 411.65f}}},
    {{{784.50f, 381.95f}, {785.27f, 528.39f}, {829.03f, 574.47f}, {885.06f, 532.48f}, {891.20f, 403.46f}, {782.97f, 380.93f}}},
    {{{561.90f, 270.34f}, {551.92f, 419.84f}, {619.47f, 474.11f}, {686.25f, 420.87f}, {673.20f, 272.38f}, {564.97f, 270.34f}}},
}};
inline constexpr std::array<const char*, 3> kMarkerOutlines{
    "left_window_stroke_2_pvjex.png", "right_window_stroke_2_pvjex.png", "door_stroke_2_pvjex.png"};
inline constexpr std::array<TracePath, 3> kKnife2Paths{{
    {{{214.93f, 253.95f}, {217.23f, 387.07f}, {280.18f, 440.32f}, {322.40f, 373.76f}, {322.40f, 238.59f}, {214.93f, 254.98f}}},
    {{{658.62f, 221.18f}, {658.62f, 369.67f}, {707.74f, 419.84f}, {764.55f, 368.64f}, {769.15f, 242.69f}, {659.38f, 221.18f}}},
    {{{439.08f, 113.66f}, {426.03f, 259.07f}, {495.88f, 314.37f}, {561.90f, 250.88f}, {551.92f, 115.71f}, {438.31f, 111.62f}}},
}};
inline constexpr std::array<const char*, 3> kKnife2Outlines{
    "left_window_stroke_3_pvjex.png", "right_window_stroke_3_pvjex.png", "door_stroke_3_pvjex.png"};
inline constexpr double kMarkerSoundFirst = 1, kMarkerSoundInterval = 2;
inline constexpr int kMarkerSounds = 2;
inline constexpr double kKnifeSoundFirst = 1, kKnifeSoundInterval = 1;
inline constexpr int kKnifeSounds = 4;

// ---- stage 15: the door hole ----
inline constexpr Vec2 kDoorKnifeProbe{0, 135};  // the knife cuts this far above the finger
inline constexpr Vec2 kDoorSawStart{601.81f, 293.89f};
inline constexpr Vec2 kDoorSawEnd{614.86f, 293.89f};
inline constexpr int kDoorSawStrokes = 4;
inline constexpr double kDoorSawStrokeTime = 0.25, kHoleFadeTime = 1;
inline constexpr Vec2 kHoleBurst{606.42f, 452.61f};
inline constexpr float kHoleBurstScale = 0.25f;
inline constexpr double kHoleBurstDelay = 3;

// ---- stage 16: the pickaxe ----
inline constexpr Vec2 kPickaxeGrip{90.58f, 82.94f};
inline constexpr int kPickaxeSwingFrames = 4;
inline constexpr double kPickaxeSwingFrameTime = 0.5;
inline constexpr double kDigSoundFirst = 1, kDigDustFirst = 1.5, kDigEffectInterval = 1;
inline constexpr int kDigEffects = 2;
inline constexpr double kDigHoleFadeAt = 1.5, kDigHoleFadeTime = 1.5;
inline constexpr Vec2 kDustPos{2.30f, 29.70f};  // in the pickaxe's own space
inline constexpr int kDustZ = 5;

// ---- stage 20 to 22: painting ----
inline constexpr Vec2 kBrushProbe{-40, -40};
inline constexpr float kBrushProbeScale = 1;
inline constexpr float kPaintDotSize = 50;  // diameter, one dot per design unit of travel
inline constexpr double kPaintSoundGuard = 2.04;
inline constexpr float kMeterPerPoint = 4.545f;
inline constexpr float kMeterFull = 50;
inline constexpr double kMeterGoDelay = 0.5;
inline constexpr double kBrushHomeTime = 1;
inline constexpr float kPaintAreaBurstScale = 1;
inline constexpr double kPaintAreaBurstDelay = 0.1, kPaintFinalBurstDelay = 0.5;

// ---- effects, praise and the end ----
inline constexpr const char* kBurstFile = "Gen_Par.plist";
inline constexpr const char* kGrassCutFile = "GrassCut_Particle.plist";
inline constexpr const char* kDustFile = "BrickDust.plist";
inline constexpr const char* kEndFile = "paperparticle2.plist";
inline constexpr Vec2 kEndParticlePos{512, 768};
inline constexpr int kBurstZ = 10, kEndZ = 100;
inline constexpr double kPraiseCooldown = 1.6;
inline constexpr std::array<const char*, 10> kPraiseVoices{
    "amazing.mp3", "awesome.mp3", "perfect.mp3", "fantastic.mp3", "great.mp3",
    "welldone.mp3", "wonderful.mp3", "you_are_very_telented.mp3", "you_have_got_skills.mp3",
    "excellent.mp3"};

namespace snd {
inline constexpr const char* Pick = "button_touch.mp3";
inline constexpr const char* Hit = "open_the_popup.mp3";
inline constexpr const char* ToolMoves = "MacroTool_Come.mp3";
inline constexpr const char* ToolBack = "general_tools_back_to_place.mp3";
inline constexpr const char* Wood = "button_touch_Wood.mp3";
inline constexpr const char* Bubble = "HintPopupSound.mp3";
inline constexpr const char* Scissor = "Scissor.mp3";
inline constexpr const char* Pluck = "Pluck.mp3";
inline constexpr const char* Knife = "knife.mp3";
inline constexpr const char* Marker = "marker.mp3";
inline constexpr const char* Cut = "ZJ_cut.mp3";
inline constexpr const char* Saw = "ad_rub.mp3";
inline constexpr const char* Dig = "dig.mp3";
inline constexpr const char* Paint = "XW_Cream.mp3";
inline constexpr const char* Walk = "WalkONGrass.mp3";
inline constexpr const char* Laugh = "mixkit-cartoon-monkey-laugh-100.mp3";
inline constexpr const char* ToolComplete = "tool_complete.mp3";
inline constexpr const char* Cheer = "cheer.mp3";
}  // namespace snd

}  // namespace pumpkin

namespace pumpkin {

// ---- the hint table ----
// Which tool a hint glides from, and where it points.
enum class Tool { None, Shears, Plucker, Knife, Marker, Knife2, Window, DoorKnife, Pickaxe, Stick,
                  Brush1, Brush2, Brush3, Stone };
enum class HintTarget {
    Zones,        // rings 1..n at HitZone[0..n-1]; glide to HitZone[0]
    ZoneOfItem,   // ring 1 at HitZone[ItemCount]; glide there (one piece at a time)
    Hole,         // ring 1 at the door hole; glide there
    BoxLidTap,    // the hand taps the box lid
    PumpkinTap,   // the hand taps the pumpkin
    PaintAreas,   // arrows above the two paint zones; glide to the first
    StoneShadow,  // glide to the shadow of the stone in play
};
struct HintRow {
    int first, last;  // hint numbers of the row
    Tool tool;
    HintTarget target;
    int rings;        // Zones only
    int paint_group;  // PaintAreas only, 0-based
};
inline constexpr std::array<HintRow, 14> kHints{{
    {1, 1, Tool::Shears, HintTarget::Zones, 2, 0},
    {2, 2, Tool::None, HintTarget::BoxLidTap, 0, 0},
    {3, 3, Tool::Plucker, HintTarget::Zones, 3, 0},
    {4, 4, Tool::Knife, HintTarget::Zones, 2, 0},
    {5, 5, Tool::None, HintTarget::PumpkinTap, 0, 0},
    {6, 6, Tool::Marker, HintTarget::Zones, 3, 0},
    {7, 7, Tool::Knife2, HintTarget::Zones, 3, 0},
    {8, 14, Tool::Window, HintTarget::ZoneOfItem, 1, 0},
    {15, 15, Tool::DoorKnife, HintTarget::Hole, 1, 0},
    {16, 16, Tool::Pickaxe, HintTarget::Zones, 2, 0},
    {17, 19, Tool::Stick, HintTarget::ZoneOfItem, 1, 0},
    {20, 20, Tool::Brush1, HintTarget::PaintAreas, 0, 0},
    {21, 21, Tool::Brush2, HintTarget::PaintAreas, 0, 1},
    {22, 22, Tool::Brush3, HintTarget::PaintAreas, 0, 2},
}};
// Hints 23..25 glide each stone to its shadow.
inline constexpr HintRow kStoneHint{23, 25, Tool::Stone, HintTarget::StoneShadow, 0, 0};
// Every move the dispatcher starts: delay 0, scale 1, rotation 0, for ever.
inline constexpr float kHintDelay = 0, kHintScale = 1;
inline constexpr int kHintRotation = 0, kHintRepeat = -1;

}  // namespace pumpkin
