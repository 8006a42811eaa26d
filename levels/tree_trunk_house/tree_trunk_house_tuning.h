// Level 3, the tree-trunk house: every position, duration, count and picture name of the
// level, in play order. Positions are in the 1024 x 768 design space, times in seconds,
// opacities 0..255, z is the local drawing order inside the scene layer.
#pragma once

#include <array>

#include "eng/types.h"
#include "levels/common/character_anims.h"

namespace tree_trunk {

using eng::Vec2;

// ---- StepState: the numbers the touch handlers switch on ----
// Pick: touch began may pick the step's tool. In hand: the tool follows the finger and
// touch ended returns it. Working: the step code runs; touches do nothing.
namespace step {
inline constexpr int kOpening = 0;
inline constexpr int kShearsPick = 1, kShearsInHand = 2;
inline constexpr int kChainsawPick = 3, kChainsawInHand = 4, kChainsawCutting = 5, kChainsawDone = 6;
inline constexpr int kShearsWorking = kChainsawPick;  // the shears' work already waits for the saw
inline constexpr int kMarkerPick = 14, kMarkerInHand = 15, kMarkerTracing = 16;
inline constexpr int kCutterPick = 17, kCutterInHand = 18, kCutterCutting = 19;
inline constexpr int kGluePick = 20, kGlueInHand = 21;
inline constexpr int kPlankPick = 22, kPlankInHand = 23, kPlankLanding = 24;
inline constexpr int kGlueWorking = kPlankPick;  // the glue's work already waits for the planks
inline constexpr int kGlue2Pick = 25, kGlue2InHand = 26, kGlue2Tracing = 27;
inline constexpr int kWindowPick = 28, kWindowInHand = 29, kWindowLanding = 30;
inline constexpr int kDrillPick = 31, kDrillInHand = 32, kDrilling = 33;
inline constexpr int kStickPick = 34, kStickInHand = 35, kStickLanding = 36;
inline constexpr int kMowerTap = 37, kMowing = 38;
inline constexpr int kStonePick = 39, kStoneInHand = 40, kStoneLanding = 41;
inline constexpr int kLevelDone = 42;
}  // namespace step

// ---- TouchLock values ----
inline constexpr int kLockOpening = 1000;  // from set-up until the first tool has come
inline constexpr int kLockHeld = 1;        // from a pick until the next unlock
inline constexpr int kUnlocked = 0;

// ---- Timer names (one timer per name on the scene layer) ----
inline constexpr const char* kUnlockTimer = "touch_manage";
inline constexpr const char* kRandomTimer = "RandomAnimation";
inline constexpr const char* kIdleTimer = "IdelAnimation";

// ---- Opacity states of targets and tools ----
inline constexpr int kOpen = 255;     // target open / tool not finished
inline constexpr int kDone = 254;     // target done / step's completion already ran
inline constexpr int kWaiting = 250;  // target that waits its turn (the saw's second line)

// ---- Analytics and the panel ----
inline constexpr const char* kScreenName = "TreeTrunkHouse_View";
inline constexpr const char* kAnalyticsBase = "TreeTrunkHouse_View";  // + Start, End, Exit, Next
inline constexpr const char* kEndEvent = "TreeTrunkHouse_ViewEnd";
inline constexpr int kPanelZ = 20;

// ---- Scenery and ambient loops ----
inline constexpr Vec2 kScreenCentre{512, 384};
inline constexpr const char* kSkyPicture = "trunk_house_sky_ttjex.png";
inline constexpr const char* kBackgroundPicture = "trunk_house_bg_ttjex.png";
inline constexpr const char* kBackgroundTopPicture = "up_bg_ttjex.png";

inline constexpr const char* kCloudPattern = "cloud%d_ttjex.png";
inline constexpr std::array<Vec2, 2> kCloudStart{{{1200, 726.69f}, {1200, 676.69f}}};
inline constexpr Vec2 kCloudDrift{-1400, 0};
inline constexpr float kCloudDriftTime = 15;
inline constexpr std::array<float, 2> kCloudLoopDelay{1, 12};

struct ButterflyLook {
    const char* picture1;
    const char* picture2;
    Vec2 start;
    bool mirrored;
    float drift_x;     // one crossing, design units
    float loop_delay;  // seconds after set-up until the crossing loop starts
};
inline constexpr std::array<ButterflyLook, 4> kButterflies{{
    {"ranibow_butterfly1_ttjex.png", "ranibow_butterfly2_ttjex.png", {-100, 708.61f}, false, +1600, 1},
    {"blue_butterfly1_ttjex.png", "blue_butterfly2_ttjex.png", {1124, 608.61f}, true, -1600, 6},
    {"pink_butterflay_1_ttjex.png", "pink_butterflay_2_ttjex.png", {-100, 508.61f}, false, +1600, 3},
    {"yellowbutterflay1_ttjex.png", "yellowbutterflay2_ttjex.png", {1124, 408.61f}, false, -1600, 10},
}};
inline constexpr float kButterflyFrameTime = 0.25f;
inline constexpr float kButterflyCrossTime = 18;
inline constexpr float kButterflyPause = 2;

// ---- Character and the walk-in opening ----
inline constexpr const char* kCharacterSkeleton = "murlo_jex.json";
inline constexpr const char* kCharacterAtlas = "murlo_jex.atlas";
inline constexpr Vec2 kCharacterStart{-461, 217};
inline constexpr float kCharacterScale = 0.65f;  // faces right with -scale horizontally
inline constexpr float kWalkInDelay = 0.5f;
inline constexpr Vec2 kWalkInBy{600, 0};
inline constexpr float kWalkInTime = 2;

inline constexpr const char* kBubblePicture = "QX_Thinkingpopup.png";
inline constexpr const char* kBubbleHousePicture = "tree_trunk_house_pop_jex111.png";
inline constexpr Vec2 kBubblePosition{251, 470};
inline constexpr Vec2 kBubbleAnchor{0.3f, 0.1f};
inline constexpr Vec2 kBubbleHousePosition{148, 157};
inline constexpr int kBubbleZ = 10;
inline constexpr float kBubbleWait = 2.6f;
inline constexpr float kBubblePopTime = 0.4f;
inline constexpr float kBubbleStay = 1;
inline constexpr const char* kBubbleSound = "HintPopupSound.mp3";

// Character places and moods.
inline constexpr Vec2 kWalkAwayPoint{689, 232};
inline constexpr Vec2 kWalkHomePoint{139, 232};
// At home at x 139 or less; out on a walk right of it up to 689 inclusive: no x between the
// two, or a walk cut short at x 139.6 would leave the character neither home nor out.
inline constexpr float kHomeX = 139;
inline constexpr float kOutOnWalkMaxX = 689;
inline constexpr float kWalkTime = 4;
inline constexpr float kHurryHomeTime = 0.7f;
inline constexpr int kWalkPauseMin = 1, kWalkPauseMax = 6;  // whole seconds at the far end
inline constexpr float kWalkBackRest = 0.3f;
inline constexpr float kRandomAnimInterval = 4;
inline constexpr float kRandomAnimFirst = 0.2f;
inline constexpr float kRandomAnimAfterCheer = 3;
inline constexpr float kCheerRest = 0.1f;
inline constexpr float kIdleInterval = 10;

inline constexpr const char* kAnimNormal = kit::kNormalAnim;
inline constexpr const char* kAnimHappyJump = kit::kHappyJumpAnim;
inline constexpr const char* kAnimLaugh = kit::kLaughAnim;
inline constexpr const char* kAnimWalk = kit::kWalkAnim;
inline constexpr const char* kAnimWatching = kit::kWatchHappyAnim;
inline constexpr const char* kAnimSad = kit::kSadAnim;
inline constexpr const char* kWalkSound = "WalkONGrass.mp3";
inline constexpr const char* kLaughSound = "mixkit-cartoon-monkey-laugh-100.mp3";

// ---- Hints ----
inline constexpr const char* kHandPicture = "hand_pointer.png";
inline constexpr Vec2 kHandAnchor{0.1f, 0.9f};
inline constexpr int kHandZ = 100;
inline constexpr const char* kRingPicture = "INDICATION.png";
inline constexpr int kRingCount = 20;
inline constexpr int kRingZ = 5;
inline constexpr float kGlideTime = 1.0f;
inline constexpr float kGlideFadeTime = 0.5f;
inline constexpr float kTapTime = 0.3f;
inline constexpr float kTapShrink = 0.1f;
inline constexpr float kRingFadeTime = 0.1f;
inline constexpr float kRingPulseTime = 0.4f;
inline constexpr float kRingGrow = 0.1f;
inline constexpr int kHintForever = -1;
inline constexpr Vec2 kPlankHintTarget{518.91f, 652.29f};
inline constexpr Vec2 kMowerTapPoint{302.44f, 84.99f};

// ---- Probe, zones, praise timer ----
inline constexpr const char* kBoxPicture = "CloseNormal.png";
inline constexpr Vec2 kProbeStart{516.87f, 96.00f};
inline constexpr float kProbeStartScaleX = 3, kProbeStartScaleY = 6;
inline constexpr int kProbeZ = 30;
inline constexpr Vec2 kProbeAway{-2000, -2000};
inline constexpr int kZoneCount = 10;
inline constexpr float kZoneScale = 3;
inline constexpr std::array<Vec2, 5> kZoneStart{{
    {640, 384}, {501.18f, 313.20f}, {741.86f, 259.20f}, {3937.46f, 55.20f}, {3439.89f, 25.20f}}};
inline constexpr int kTimerNodeZ = 100;

// ---- Tool tray ----
inline constexpr Vec2 kTraySlide{1000, 0};  // tray position + slide = thumb slot
inline constexpr float kTraySlideTime = 1;
inline constexpr int kThumbZ = 5;
inline constexpr float kArrivalHintDelay = 1;  // arrival -> hint (closure A)
inline constexpr float kArrivalUnlockDelay = 0.2f;  // hint -> unlock (closure B)

// ---- Tool return ----
inline constexpr float kReturnTime = 0.5f;
inline constexpr float kReturnUnlock = 0.6f;

// ---- Sounds of the step cycle ----
inline constexpr const char* kPickSound = "button_touch.mp3";
inline constexpr const char* kReturnSound = "general_tools_back_to_place.mp3";
inline constexpr const char* kToolComeSound = "MacroTool_Come.mp3";
inline constexpr const char* kAcceptSound = "open_the_popup.mp3";
inline constexpr const char* kWoodSound = "button_touch_Wood.mp3";
inline constexpr const char* kScissorSound = "Scissor.mp3";
inline constexpr const char* kMarkerSound = "marker.mp3";
inline constexpr const char* kDrillSound = "Dentist_drill.mp3";
inline constexpr const char* kGlueSound = "XW_Cream.mp3";
inline constexpr const char* kSawSound = "cutter_Short.mp3";
inline constexpr const char* kMowerSound = "GrassCuttter_shortest.mp3";

// ---- Tool-complete burst, praise and the level end ----
inline constexpr const char* kBurstFile = "Gen_Par.plist";
inline constexpr int kBurstZ = 10;
inline constexpr const char* kToolCompleteSound = "tool_complete.mp3";
inline constexpr float kPraiseCooldown = 1.6f;
// The praise voices are the kit's ten, in turn.
inline constexpr const char* kEndParticleFile = "paperparticle2.plist";
inline constexpr Vec2 kEndParticlePosition{512, 768};
inline constexpr int kEndParticleZ = 100;
inline constexpr const char* kCheerSound = "cheer.mp3";

// ---- Step sprites (drawn in this order at z 0) ----
inline constexpr const char* kTrunkPicture1 = "house1_ttjex.png";
inline constexpr const char* kTrunkPicture2 = "house2_ttjex.png";
inline constexpr const char* kTrunkPicture3 = "house3_ttjex.png";
inline constexpr const char* kLawnPicture = "gress_for_cutter_ttjex.png";
inline constexpr Vec2 kLawnPosition{608.72f, 58.37f};
inline constexpr const char* kTuftPattern = "gress%d_ttjex.png";
inline constexpr std::array<Vec2, 6> kTuftPositions{{
    {310.28f, 134.14f}, {424.66f, 110.59f}, {499.89f, 132.10f},
    {601.98f, 132.10f}, {712.52f, 124.93f}, {825.36f, 123.90f}}};
inline constexpr const char* kGuideLinePattern = "line%d_ttjex.png";
inline constexpr std::array<Vec2, 2> kGuideLinePositions{{{596.44f, 584.71f}, {454.43f, 585.73f}}};
inline constexpr const char* kWindowOutlinePattern = "window_outline_shadowwhite_%d.png";
inline constexpr const char* kWindowMarkedPattern = "window_outline_ttjex_%d.png";
inline constexpr const char* kWindowCutPattern = "window_cut_inside_ttjex_%d.png";
inline constexpr std::array<Vec2, 3> kWindowPositions{{
    {581.85f, 464.90f}, {432.17f, 353.28f}, {573.41f, 282.62f}}};
inline constexpr const char* kGlueSpotPattern = "fevicol_%d_ttjex.png";
inline constexpr std::array<Vec2, 4> kGlueSpotPositions{{
    {607.18f, 556.03f}, {591.83f, 594.95f}, {455.20f, 598.02f}, {438.31f, 560.13f}}};
inline constexpr const char* kRoofShadowPattern = "%d_leftoutline_shadow_ttjex.png";
inline constexpr const char* kRoofPlankPattern = "%d_left_ttjex.png";
inline constexpr std::array<Vec2, 6> kRoofSlots{{
    {415.28f, 519.17f}, {428.33f, 580.61f}, {438.31f, 622.59f},
    {634.05f, 516.10f}, {621.00f, 578.56f}, {609.49f, 621.57f}}};
inline constexpr const char* kGluedFramePattern = "window_ttjex_%d.png";
inline constexpr const char* kStickHolePicture = "wood_stick_hole_inside_ttjex.png";
inline constexpr std::array<Vec2, 2> kStickHolePositions{{{497.42f, 302.08f}, {649.40f, 302.08f}}};

// ---- Tool thumbs (tray positions; the slot is tray + kTraySlide) ----
inline constexpr const char* kShearsThumbPicture = "shear_thumb_pvjex.png";
inline constexpr const char* kShearsUsePicture = "shear_use_1_pvjex.png";
inline constexpr const char* kShearsUsePicture2 = "shear_use_2_pvjex.png";
inline constexpr Vec2 kShearsTray{-906.33f, 112.64f};
inline constexpr const char* kGrassCutParticleFile = "GrassCut_Particle.plist";
inline constexpr Vec2 kGrassCutParticleAt{184.99f, 75.78f};  // inside the shears

inline constexpr const char* kChainsawThumbPicture = "2_chainsaw_thumb_ttjex.png";
inline constexpr const char* kChainsawUseFirst = "2_chainsaw_use2_ttjex.png";
inline constexpr const char* kChainsawUseSecond = "2_chainsaw_use_ttjex.png";
inline constexpr Vec2 kChainsawTray{-867, 112.64f};
inline constexpr const char* kWoodCutParticleFile = "WoodCut_Particle.plist";
inline constexpr std::array<Vec2, 2> kWoodCutParticleAt{{{6.14f, 151.55f}, {236.43f, 107.52f}}};
inline constexpr int kBehindThumbZ = kThumbZ - 6;  // tool particles drawn behind their tool

inline constexpr const char* kMarkerThumbPicture = "marker_thumb_pvjex.png";
inline constexpr const char* kMarkerUsePicture = "marker_use_pvjex.png";
inline constexpr Vec2 kMarkerTray{-906.33f, 112.64f};

inline constexpr const char* kCutterThumbPicture = "cutter_drill_thumb_ttjex.png";
inline constexpr const char* kCutterUsePattern = "cutter_drill_use%d_ttjex.png";  // 1..4
inline constexpr Vec2 kCutterTray{-906.33f, 112.64f};
inline constexpr const char* kCutterParticleFile = "BrownDrill_Particle.plist";
inline constexpr Vec2 kCutterParticleAt{128.19f, 63.49f};  // inside the cutter

inline constexpr const char* kGlueThumbPicture = "fevicol_thumb_ttjex.png";
inline constexpr const char* kGlueUsePicture = "fevicol_use_ttjex.png";
inline constexpr Vec2 kGlueTray{-906.33f, 112.64f};

inline constexpr const char* kPlankThumbPattern = "house_roof_%d_thumb_ttjex.png";
inline constexpr std::array<Vec2, 6> kPlankTray{{
    {-858.76f, 47.10f}, {-860.29f, 60.42f}, {-858.76f, 72.70f},
    {-857.22f, 88.06f}, {-854.92f, 99.33f}, {-852.62f, 111.62f}}};
inline constexpr const char* kPlankCarrierPicture = "house_roof_1_thumb_ttjex.png";
inline constexpr Vec2 kPlankCarrierAt{141.24f, 72.70f};
inline constexpr int kPlankHintThumb = 3;

inline constexpr Vec2 kGlue2Tray{-906.33f, 112.64f};

inline constexpr const char* kWindowThumbPattern = "window _thumb_ttjex_%d.png";
inline constexpr const char* kWindowUsePattern = "window_ttjex%d.png";
inline constexpr Vec2 kWindowTray{-886.33f, 112.64f};
inline constexpr int kFittedWindowZ = 1;

inline constexpr const char* kDrillThumbPicture = "drill machine_thumb_ttjex.png";
inline constexpr const char* kDrillUsePicture1 = "drill_machine_use1_ttjex.png";
inline constexpr const char* kDrillUsePicture2 = "drill_machine_use2_ttjex.png";
inline constexpr Vec2 kDrillTray{-906.33f, 112.64f};
inline constexpr Vec2 kDrillParticleStart{145.85f, 129.02f};
inline constexpr int kDrillParticleZ = kThumbZ - 5;

inline constexpr const char* kStickOutlinePattern = "wood_stick _left_ttjex_%d.png";
inline constexpr const char* kStickPattern = "wood_stick _left_ttjex_1%d.png";  // thumb and set stick
inline constexpr std::array<Vec2, 5> kStickOutlinePositions{{
    {493.58f, 320.51f}, {651.71f, 317.44f}, {575.71f, 356.35f}, {576.48f, 164.79f}, {578.02f, 194.46f}}};
inline constexpr int kFaintStickOutlines = 2;  // outlines 1 and 2 show faintly
inline constexpr int kFaintOpacity = 100;
inline constexpr Vec2 kStickTray{-906.33f, 112.64f};

inline constexpr const char* kMowerPicture = "grass_cutter_machine_ttjex.png";
inline constexpr Vec2 kMowerTray{-713.68f, 131.07f};
inline constexpr const char* kMowParticleFile = "MachineGrass_Particle.plist";
inline constexpr Vec2 kMowParticleAt{196.51f, 131.07f};

inline constexpr const char* kStoneOutlinePattern = "stone_path%d_outline_shdaow_ttjex.png";
inline constexpr const char* kStonePattern = "stone_path%d_ttjex.png";  // thumb and laid stone
inline constexpr std::array<Vec2, 3> kStoneOutlinePositions{{
    {581.85f, 116.74f}, {556.52f, 56.32f}, {492.81f, 4.10f}}};
inline constexpr Vec2 kStoneTray{-887, 112.64f};

// ---- Counts ----
inline constexpr int kTufts = 6, kCuts = 2, kWindows = 3, kGlueSpots = 4, kPlanks = 6;
inline constexpr int kHoles = 2, kSticks = 5, kStones = 3;

// ---- Tool arrivals (ToolCome numbers) and hints (OneWayHand numbers) ----
namespace arrival {
inline constexpr int kShears = 1, kChainsaw = 2, kMarker = 4, kCutter = 5, kGlue = 6, kPlanks = 7;
inline constexpr int kGlue2 = 8, kFirstWindow = 9, kDrill = 12, kFirstStick = 13, kMower = 18;
inline constexpr int kFirstStone = 19, kLast = 21;
}  // namespace arrival
namespace hint {
inline constexpr int kShears = 1, kFirstCut = 2, kSecondCut = 3, kMarker = 4, kCutter = 5;
inline constexpr int kGlue = 6, kPlanks = 7, kGlue2 = 8, kFirstWindow = 9, kDrill = 12;
inline constexpr int kFirstStick = 13, kMower = 18, kFirstStone = 19, kLast = 21;
}  // namespace hint
// ToolOut numbers.
namespace exit_no {
inline constexpr int kShears = 1, kChainsaw = 2, kMarker = 4, kCutter = 5, kGlue = 6, kPlanks = 7;
inline constexpr int kGlue2 = 8, kDrill = 12, kMower = 18;
}  // namespace exit_no
inline constexpr float kExitTime = 1;

// ---- Shared shape of a step's timed work ----
inline constexpr float kJumpTime = 1;
inline constexpr float kJumpHeight = 100;
inline constexpr float kHomeTime = 0.5f;
inline constexpr float kNextToolDelay = 1;      // ToolOut -> next ToolCome
inline constexpr float kUnlockAfterRestore = 0.2f;  // pick value restored -> touch_manage
inline constexpr float kToolSoundFirst = 1;     // accepted -> first tool sound

// Step 1: trim the grass.
inline constexpr Vec2 kShearsZone{553.45f, 103.42f};
inline constexpr float kShearsProbeScale = 2;
inline constexpr Vec2 kShearsJumpFromZone{-300, 0};
inline constexpr float kTuftCutEvery = 0.5f;
inline constexpr Vec2 kShearsSweep{600, 0};
inline constexpr float kShearsSweepTime = 4;
inline constexpr float kScissorInterval = 2;
inline constexpr int kScissorRepeat = 1;
inline constexpr int kScissorFrames = 8;
inline constexpr float kScissorFrameTime = 0.25f;
inline constexpr float kShearsBurstScale = 0.5f, kShearsBurstDelay = 5;

// Step 2: saw the trunk top.
inline constexpr float kChainsawProbeScale = 3;
inline constexpr std::array<Vec2, 2> kChainsawProbeOffset{{{-125, 100}, {125, 100}}};
inline constexpr std::array<Vec2, 2> kChainsawZones{{{607.18f, 576.51f}, {441.38f, 571.39f}}};
inline constexpr std::array<Vec2, 2> kCutJumpTo{{{624.07f, 610.31f}, {407.60f, 622.59f}}};
inline constexpr std::array<Vec2, 2> kCutMoveTo{{{815.21f, 422.91f}, {225.68f, 433.15f}}};
inline constexpr float kCutMoveTime = 1;
inline constexpr float kCutBurstScale = 0.5f, kCutBurstDelay = 2.5f;
inline constexpr float kFirstCutRestore = 2.5f;
inline constexpr float kSecondCutExit = 2.7f;

// Steps 3 and 4: mark and cut out the windows (auto-traced).
struct TracePath {
    Vec2 jump_to;
    std::array<Vec2, 5> moves;
};
inline constexpr std::array<float, 5> kTraceMoveTimes{1, 0.5f, 0.5f, 1, 1};
inline constexpr float kTraceProbeScale = 2;
inline constexpr Vec2 kMarkerProbeOffset{0, -60};
inline constexpr Vec2 kCutterProbeOffset{60, 60};
inline constexpr std::array<TracePath, 3> kMarkerPaths{{
    {{558.06f, 495.62f}, {{{561.13f, 568.32f}, {594.90f, 590.85f}, {629.45f, 567.30f}, {632.52f, 495.62f}, {563.43f, 494.59f}}}},
    {{409.14f, 384.00f}, {{{409.14f, 451.59f}, {442.15f, 478.21f}, {475.92f, 455.68f}, {482.06f, 382.98f}, {410.67f, 381.95f}}}},
    {{531.19f, 286.72f}, {{{527.35f, 395.27f}, {587.23f, 431.11f}, {647.87f, 389.12f}, {646.33f, 286.72f}, {533.49f, 285.70f}}}},
}};
inline constexpr std::array<TracePath, 3> kCutterPaths{{
    {{483.60f, 428.03f}, {{{485.90f, 503.81f}, {515.84f, 529.41f}, {553.45f, 510.98f}, {555.75f, 431.11f}, {484.37f, 428.03f}}}},
    {{334.68f, 319.49f}, {{{336.22f, 392.19f}, {366.15f, 413.70f}, {404.53f, 395.27f}, {406.84f, 323.59f}, {333.91f, 319.49f}}}},
    {{454.43f, 220.16f}, {{{450.59f, 315.39f}, {509.70f, 365.57f}, {575.71f, 319.49f}, {571.87f, 222.21f}, {456.73f, 221.18f}}}},
}};
inline constexpr float kTraceSoundInterval = 2;
inline constexpr int kTraceSoundRepeat = 1;
inline constexpr int kCutterFrames = 4;  // pictures 1..4
inline constexpr int kCutterFrameRounds = 2;  // shown twice per loop
inline constexpr float kCutterFrameTime = 0.25f;
inline constexpr float kTraceBurstScale = 0.5f, kTraceBurstDelay = 5;
inline constexpr float kTraceRestore = 5.5f;
inline constexpr float kTraceExit = 5.7f;

// Step 5: glue the roof edge.
inline constexpr Vec2 kGlueZone{523.51f, 617.47f};
inline constexpr float kGlueProbeScale = 2;
inline constexpr float kGlueSoundInterval = 1;
inline constexpr int kGlueSoundRepeat = 1;
inline constexpr Vec2 kGlueJumpTo{517.37f, 690.18f};
inline constexpr std::array<Vec2, 4> kGlueMoves{{
    {689.32f, 565.25f}, {518.91f, 723.97f}, {359.24f, 570.37f}, {518.91f, 690.18f}}};
inline constexpr float kGlueMoveTime = 0.5f;
inline constexpr float kGlueSpotFadeTime = 0.5f;
inline constexpr float kGlueBurstScale = 0.5f, kGlueBurstDelay = 5;

// Step 6: lay the roof planks.
inline constexpr float kPlankProbeScale = 2;
inline constexpr float kPlankSpin = 360;
inline constexpr float kPlankHomeTime = 0.01f;
inline constexpr float kPlankBurstScale = 0.25f, kPlankBurstDelay = 1;
inline constexpr float kPlankRestore = 1;
inline constexpr float kPlankExit = 1.2f;

// Step 7: glue the window frames (auto-traced).
inline constexpr Vec2 kGlue2ProbeOffset{0, -60};
inline constexpr std::array<TracePath, 3> kGlue2Paths{{
    {{545.01f, 485.38f}, {{{545.01f, 564.23f}, {574.18f, 581.63f}, {612.56f, 562.18f}, {613.33f, 487.43f}, {545.78f, 485.38f}}}},
    {{393.79f, 374.79f}, {{{395.32f, 451.59f}, {426.03f, 472.07f}, {463.64f, 447.49f}, {463.64f, 374.79f}, {395.32f, 372.74f}}}},
    {{515.84f, 276.48f}, {{{512.00f, 380.93f}, {569.57f, 427.01f}, {632.52f, 378.88f}, {633.28f, 280.58f}, {513.54f, 279.55f}}}},
}};

// Steps 8, 10, 12: the pieces (windows, sticks, stones).
inline constexpr float kPieceProbeScale = 2;
inline constexpr float kPieceBurstScale = 0.5f, kPieceBurstDelay = 1;
inline constexpr float kNextPieceDelay = 1;     // accepted -> next piece's ToolCome
inline constexpr float kPieceRestore = 1;       // that ToolCome -> pick value again
inline constexpr float kPieceUnlock = 2.2f;     // accepted -> touch_manage / step end

// Step 9: drill the stick holes.
inline constexpr Vec2 kDrillProbeOffset{60, 30};
inline constexpr float kDrillProbeScale = 2;
inline constexpr std::array<Vec2, 2> kDrillParticleAt{{{499.72f, 297.99f}, {650.94f, 299.01f}}};
inline constexpr Vec2 kDrillJumpFromZone{-69.85f, -61.44f};
inline constexpr float kDrillFrameTime = 0.5f;
inline constexpr float kHoleFadeDelay = 1, kHoleFadeTime = 2;
inline constexpr float kDrillBurstScale = 0.25f, kDrillBurstDelay = 3;
inline constexpr float kDrillRestore = 3.5f;
inline constexpr float kDrillExit = 3.7f;

// Step 11: mow the lawn (one tap).
inline constexpr Vec2 kMowBy{500, 0};
inline constexpr float kMowTime = 2;
inline constexpr float kMowerExitWait = 0.5f;
inline constexpr float kMowNextStoneWait = 1.5f;
inline constexpr float kLawnFadeTime = 2;
inline constexpr Vec2 kMowBurstAt{613.33f, 58.37f};
inline constexpr float kMowBurstScale = 0.5f, kMowBurstDelay = 2;

// ---- Picture sizes that matter to play (design units) ----
// Thumbs are touched, the probe and the zones are intersected, the outlines of the stones
// are targets. Sizes of the app's pictures as drawn for the 1024 x 768 design.
inline constexpr eng::Size kBoxSize{40, 40};
inline constexpr eng::Size kThumbSize{110, 110};
inline constexpr eng::Size kPlankThumbSize{170, 36};
inline constexpr eng::Size kStickThumbSize{60, 120};
inline constexpr eng::Size kStoneThumbSize{110, 60};
inline constexpr eng::Size kMowerSize{150, 110};
inline constexpr eng::Size kStoneOutlineSize{120, 60};
inline constexpr eng::Size kStickOutlineSize{40, 120};
inline constexpr eng::Size kRoofSlotSize{200, 60};
inline constexpr eng::Size kWindowOutlineSize{110, 130};
inline constexpr eng::Size kFullScreen{1024, 768};

}  // namespace tree_trunk
