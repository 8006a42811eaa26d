// The acorn house's tuning block: every position, duration, count, drawing order, picture,
// sound and particle of the level, grouped in play order.
// Positions are design units (1024 x 768, y up); durations are seconds; z is the drawing
// order among the layer's children; tags are the engine's node tags used as state.
#pragma once

#include <array>

#include "app/globals.h"
#include "eng/types.h"
#include "levels/common/character_anims.h"

namespace acorn {

using eng::Vec2;

// ---- tags used as state ----
inline constexpr int kTagOpen = -1;   // tappable / pickable / not yet done
inline constexpr int kTagDone = 10;   // finished, or not yet open (acorns)

// ---- analytics ----
inline constexpr const char* kScreenName = "AcornHouseView";
inline constexpr const char* kBaseName = "AcornHouseView";  // + "Start", "End", "Exit", "Next"
inline constexpr const char* kEndEvent = "AcornHouseViewEnd";

// ---- frame of the scene ----
inline constexpr int kPanelZ = 40;
inline constexpr Vec2 kCentre{512, 384};
inline constexpr const char* kBackgroundPicture = "AH_Bg.png";
inline constexpr const char* kTreeViewBackground = "AV_bg_2.png";
inline constexpr const char* kTreePicture = "AV_bg_tree.png";
inline constexpr const char* kWhiteFlashPicture = "white_bg.png";
inline constexpr const char* kDotPicture = "A_dummy_dot.png";  // the drag probe and the decor zones
inline constexpr int kDragProbeZ = -100;
inline constexpr int kWhiteFlashZ = 100;

// ---- opening: the walking monkey and the thought bubble ----
inline constexpr const char* kMonkeyJson = "AH_monkey.json";
inline constexpr const char* kMonkeyAtlas = "AH_monkey.atlas";
inline constexpr Vec2 kMonkeyStart{-400, 259.52f};
inline constexpr Vec2 kMonkeyStop{113.94f, 259.52f};
inline constexpr float kMonkeyScale = 0.5f;  // mirrored on x
inline constexpr int kMonkeyZ = 2;
inline constexpr double kWalkInTime = 3;
inline constexpr const char* kWalkSound = "WalkONGrass.mp3";
inline constexpr const char* kBubblePicture = "AHThinkingpopup.png";
inline constexpr Vec2 kBubblePos{220, 471};
inline constexpr Vec2 kBubbleAnchor{0.3f, 0.1f};
inline constexpr int kBubbleZ = 2;
inline constexpr const char* kBubbleHousePicture = "AH_house.png";
inline constexpr Vec2 kBubbleHousePos{150, 132};  // in the bubble's space
inline constexpr float kBubbleHouseScale = 0.9f;
inline constexpr double kBubbleWait = 0.1;
inline constexpr double kBubblePop = 0.4;
inline constexpr double kBubbleStay = 1;
inline constexpr const char* kBubbleSound = "HintPopupSound.mp3";

// ---- step 0: the acorns ----
inline constexpr int kAcornCount = 4;
inline constexpr const char* kAcornPicture = "acorn_0%d.png";
inline constexpr const char* kAcornShadowPicture = "acorn_0%d_shadow.png";
inline constexpr std::array<Vec2, kAcornCount> kAcornPoints{{
    {362, 418}, {545, 287}, {732, 401.171f}, {464.823f, 99.74f}}};
inline constexpr std::array<Vec2, kAcornCount> kAcornShadowPoints{{  // in each acorn's space
    {106.27f, 38.32f}, {91.95f, 19.56f}, {60.55f, 17.75f}, {59.4f, 23.34f}}};
inline constexpr int kAcornZ = 1;
inline constexpr int kAcornFallingZ = 10;
inline constexpr double kAcornTapBusy = 2;       // no tap and no pick for this long after a tap
inline constexpr double kSquashStep = 0.1;       // each of the six squash scalings
inline constexpr double kAcornJumpTime = 0.5;
inline constexpr float kAcornJumpHeight = 100;
inline constexpr float kAcornTurn = 360;         // degrees, during the jump
inline constexpr double kAcornFallTime = 0.5;
inline constexpr Vec2 kAcornFall{0, -600};
inline constexpr const char* kAcornTapSound = "fruit put in jar.mp3";
inline constexpr int kAcornsBeforeFirst = 3;     // acorn 1 opens after this many have landed

// ---- step 1: the big acorn and the knife ----
inline constexpr const char* kBlackScreenPicture = "AB_black_screen.png";
inline constexpr int kBlackScreenZ = 1;
inline constexpr double kBlackScreenWait = 1;
inline constexpr double kBlackScreenFade = 1;
inline constexpr const char* kBigAcornBottomPicture = "AV_acorn_bottam_part.png";
inline constexpr Vec2 kBigAcornBottomPos{481.175f, 163.804f};
inline constexpr int kBigAcornBottomZ = 1;
inline constexpr const char* kBigAcornTopPicture = "AV_acorn_up_part.png";
inline constexpr Vec2 kBigAcornTopPos{483.628f, 411.183f};
inline constexpr int kBigAcornTopZ = 3;
inline constexpr int kKnifeArrivalDelay = 1;     // whole seconds
inline constexpr Vec2 kKnifeCutStart{354.12f, 149};
inline constexpr Vec2 kKnifeCutEnd{602.37f, 149};
inline constexpr double kKnifeCutTime = 1;
inline constexpr int kKnifeCutZ = 2;             // behind the top half
inline constexpr int kKnifeBackZ = 5;
inline constexpr Vec2 kBigAcornFall{0, -600};
inline constexpr double kBigAcornFallTime = 1;
inline constexpr const char* kKnifeSound = "knife_cut.mp3";

// ---- view change ----
inline constexpr double kFlashDelay = 1.5;       // from the knife's return to the flash
inline constexpr double kFlashFade = 0.5;        // in, stay and out
inline constexpr double kSwitchAfterDelay = 0.7; // the switch falls 0.2 s into the full white
inline constexpr double kBusyAfterSwitch = 2.35;
inline constexpr const char* kFlashSound = "dresup_change.mp3";

// ---- step 2: the branches and the axe ----
inline constexpr int kBranchCount = 3;
inline constexpr const char* kBranchPicture = "AV_branch_0%d.png";
inline constexpr std::array<Vec2, kBranchCount> kBranchPoints{{
    {669.798f, 454.443f}, {260.04f, 364.691f}, {794.034f, 433.275f}}};
inline constexpr const char* kBranchZonePicture = "AV_Thumb_knife_1.png";
inline constexpr std::array<Vec2, kBranchCount> kBranchZonePoints{{
    {853.789f, 322.173f}, {383.024f, 268.911f}, {855.507f, 488.83f}}};
inline constexpr std::array<Vec2, kBranchCount> kAxePoints{{
    {868.571f, 185.918f}, {409.833f, 127.502f}, {902.933f, 349.14f}}};
inline constexpr int kBranch1Z = 2;
inline constexpr const char* kWoodParticle = "AV_Woodparticle.plist";
inline constexpr int kWoodParticleZ = 100;
inline constexpr int kChopCount = 3;             // three knocks back and forth
inline constexpr float kChopAngle = -10;         // degrees
inline constexpr double kChopTurn = 0.2;
inline constexpr double kChopPause = 0.2;
inline constexpr const char* kChopSound = "ZJ_Put_Sound.mp3";
inline constexpr Vec2 kBranchFall{0, -800};
inline constexpr double kBranchFallTime = 0.5;
inline constexpr const char* kBranchFallSound = "QW_Tree_Catch.mp3";
inline constexpr int kAxeWorkZ = 2;
inline constexpr int kAxeBackZ = 5;

// ---- the tree monkey ----
inline constexpr const char* kTreeMonkeyJson = "monkey_on_tree.json";
inline constexpr const char* kTreeMonkeyAtlas = "monkey_on_tree.atlas";
inline constexpr Vec2 kTreeMonkeyPos{260, 275};
inline constexpr float kTreeMonkeyScale = 0.5f;
inline constexpr int kTreeMonkeyZ = 9;
inline constexpr int kTreeMonkeyFrontZ = 20;
inline constexpr double kTreeMonkeyWalkIn = 2.35;
inline constexpr const char* kTreeMonkeyWalkSound = "Move_jump_happy.mp3";

// ---- step 3: the sticks ----
inline constexpr int kStickCount = 7;
inline constexpr const char* kStickShadowPicture = "shadow_wood_sticks_0%d.png";
inline constexpr const char* kStickPicture = "wood_sticks_0%d.png";
inline constexpr std::array<Vec2, kStickCount> kStickPoints{{
    {347.657f, 184.058f}, {421.715f, 182.321f}, {496.526f, 183.891f}, {571.365f, 181.321f},
    {650.409f, 183.255f}, {727.861f, 182.474f}, {801.737f, 184.19f}}};
inline constexpr int kSticksArrivalDelay = 1;    // the sticks after the axe, whole seconds

// ---- step 4: the acorn piece ----
inline constexpr const char* kAcornPiecePicture = "A_Use_acorn.png";
inline constexpr const char* kAcornPieceShadowPicture = "A_Use_acorn_shadow.png";
inline constexpr Vec2 kAcornPiecePos{578.305f, 404.967f};
inline constexpr int kAcornPieceArrivalDelay = 1;

// ---- step 5: the chalk ----
inline constexpr int kOutlineCount = 2;          // chalk lines, holes, glued frames
inline constexpr int kTracePoints = 7;
inline constexpr const char* kChalkLinePicture = "A_Tool5_Line_%d.png";
inline constexpr std::array<Vec2, kOutlineCount> kChalkLinePoints{{{501.489f, 259.225f}, {642.43f, 378.449f}}};
inline constexpr std::array<std::array<Vec2, kTracePoints>, kOutlineCount> kChalkPaths{{
    {{{517.818f, 225.672f}, {510.752f, 327.241f}, {540.781f, 381.117f}, {614.088f, 363.453f},
      {620.522f, 292.675f}, {616.769f, 212.246f}, {616.769f, 212.246f}}},
    {{{678.351f, 373.944f}, {654.516f, 408.544f}, {685.271f, 455.83f}, {766.083f, 433.555f},
      {759.192f, 385.87f}, {721.154f, 365.473f}, {721.154f, 365.473f}}}}};
inline constexpr const char* kChalkPowderParticle = "Chalk_Powder.plist";
inline constexpr Vec2 kChalkPowderPos{19, 20};   // in the chalk's space
inline constexpr double kTraceLeg = 0.3;         // each leg of an auto-trace
inline constexpr double kOutlineFadeWait = 0.9;
inline constexpr double kOutlineFade = 1.6;
inline constexpr const char* kChalkSound = "A_write.mp3";
inline constexpr int kWoodpeckerArrivalDelay = 1;

// ---- step 6: the woodpecker ----
inline constexpr const char* kWoodpeckerJson = "A_woodpecker.json";
inline constexpr const char* kWoodpeckerAtlas = "A_woodpecker.atlas";
inline constexpr const char* kWoodpeckerThumbAnimation = "woodpecker_thumb_animation";
inline constexpr const char* kWoodpeckerUseAnimation = "woodpecker_use_animation";
inline constexpr Vec2 kWoodpeckerHome{121.508f, 16};
inline constexpr int kWoodpeckerZ = 21;
inline constexpr const char* kPeckHolePicture = "Tool6_Part_%d.png";
inline constexpr std::array<Vec2, kOutlineCount> kPeckHolePoints{{{499.952f, 259.225f}, {641.781f, 380.097f}}};
inline constexpr std::array<Vec2, kOutlineCount> kPeckJumpPoints{{{367.054f, 43.718f}, {503.952f, 185.032f}}};
inline constexpr int kPeckPathPoints = 5;
inline constexpr std::array<std::array<Vec2, kPeckPathPoints>, kOutlineCount> kPeckPaths{{
    {{{293.23f, 0}, {303.21f, 96.26f}, {351.57f, 169.98f}, {414.51f, 76.8f}, {409.14f, 0}}},
    {{{438.31f, 175.1f}, {509.7f, 243.71f}, {557.29f, 166.9f}, {508.16f, 147.46f}, {438.31f, 175.1f}}}}};
inline constexpr double kHoleFadeWait = 0.3;
inline constexpr const char* kBirdParticle = "Bird_Woodparticle.plist";
inline constexpr int kBirdParticleZ = 22;
inline constexpr const char* kPeckSound = "A_Bird_Cut.mp3";
inline constexpr Vec2 kWoodpeckerHintFrom{122.82f, 205.82f};  // about 190 above its home
inline constexpr int kGlueArrivalDelay = 1;

// ---- step 7: the glue ----
inline constexpr const char* kGlueFramePicture = "Tool7_Part_%d.png";
inline constexpr std::array<Vec2, kOutlineCount> kGlueFramePoints{{{498.343f, 262.519f}, {645.232f, 377.499f}}};
inline constexpr std::array<std::array<Vec2, kTracePoints>, kOutlineCount> kGluePaths{{
    {{{371.818f, 225.672f}, {364.752f, 327.241f}, {394.781f, 381.117f}, {468.088f, 363.453f},
      {474.522f, 292.675f}, {470.769f, 212.246f}, {470.769f, 212.246f}}},
    {{{532.351f, 373.944f}, {508.516f, 408.544f}, {539.271f, 455.83f}, {620.083f, 433.555f},
      {613.192f, 385.87f}, {575.154f, 365.473f}, {575.154f, 365.473f}}}}};
inline constexpr const char* kGlueSound = "A_Glue.mp3";
inline constexpr int kSetPieceArrivalDelay = 1;

// What stands on a glued frame (its tag).
inline constexpr int kFrameGlued = 10;
inline constexpr int kFrameFirstPiece = 20;
inline constexpr int kFrameSecondPiece = 30;
inline constexpr int kFrameRoof = 40;

// ---- steps 8 to 11: the set pieces; 13 and 14: the roof ----
inline constexpr std::array<Vec2, 4> kSetPiecePoints{{
    {502.518f, 265.599f}, {645.372f, 376.606f}, {501.635f, 259.3f}, {645.936f, 376.796f}}};
inline constexpr std::array<Vec2, 2> kRoofPoints{{{502, 344.069f}, {646.015f, 419.702f}}};
inline constexpr int kLatePieceZ = 9;            // set pieces 3 and 4 once they land
inline constexpr int kRoofZ = 12;                // roof pieces once they land
inline constexpr double kDropJump = 0.3;         // every drop and every jump to a target
inline constexpr float kDropJumpHeight = 20;

// One drop onto a glued frame: the frame's tag says which piece may come next.
struct FrameDrop {
    int tool;
    int frame;      // 1 or 2
    int needs;      // the frame's tag before
    int gives;      // and after
    Vec2 land;
    int land_z;     // drawing order once landed; kKeepHeldZ: the one kept at pick-up; kNoZ: none
};
inline constexpr int kKeepHeldZ = -1000;
inline constexpr int kNoZ = -1001;

inline constexpr FrameDrop kDrops[] = {
    {8, 1, kFrameGlued, kFrameFirstPiece, kSetPiecePoints[0], kNoZ},
    {9, 2, kFrameGlued, kFrameFirstPiece, kSetPiecePoints[1], kKeepHeldZ},
    {10, 1, kFrameFirstPiece, kFrameSecondPiece, kSetPiecePoints[2], kLatePieceZ},
    {11, 2, kFrameFirstPiece, kFrameSecondPiece, kSetPiecePoints[3], kLatePieceZ},
    {13, 1, kFrameSecondPiece, kFrameRoof, kRoofPoints[0], kRoofZ},
    {14, 2, kFrameSecondPiece, kFrameRoof, kRoofPoints[1], kRoofZ},
};

// ---- step 12: the second acorn and the chainsaw ----
inline constexpr int kBlackScreen2Z = 30;
inline constexpr const char* kSawAcornTopPicture = "T12_acorn_up_part.png";
inline constexpr Vec2 kSawAcornTopPos{500, 438};
inline constexpr int kSawAcornTopZ = 33;
inline constexpr const char* kSawAcornBottomPicture = "T12_acorn_bottom_part.png";
inline constexpr Vec2 kSawAcornBottomPos{500, 236.593f};
inline constexpr int kSawAcornBottomZ = 31;
inline constexpr int kSawAcornTopCut = 30;       // its tag once the chainsaw is accepted
inline constexpr int kChainsawArrivalDelay = 1;
inline constexpr Vec2 kSawCutStart{289.694f, 278.107f};
inline constexpr Vec2 kSawCutMiddle{441.709f, 330};
inline constexpr Vec2 kSawCutEnd{583.566f, 279.562f};
inline constexpr double kSawLeg = 1;
inline constexpr int kSawCutZ = 32;
inline constexpr int kSawBackZ = 33;
inline constexpr double kSawBackTime = 0.3;
inline constexpr double kSplitWait = 0.5;
inline constexpr Vec2 kSplitSlide{-900, 0};
inline constexpr double kSplitTime = 0.5;
inline constexpr const char* kSawSound = "XJ_Saw.mp3";

// ---- steps 15 and 16: the sprays (rub steps) ----
inline constexpr int kLayerCount = 2;            // colour layers per spray
inline constexpr const char* kBrownLayerPicture = "A_Color_Brown_%d.png";
inline constexpr std::array<Vec2, kLayerCount> kBrownPoints{{{502.518f, 264.599f}, {645.372f, 376.606f}}};
inline constexpr std::array<int, kLayerCount> kBrownLayerZ{10, 12};
inline constexpr const char* kYellowLayerPicture = "A_Color_Yellow_%d.png";
inline constexpr std::array<Vec2, kLayerCount> kYellowPoints{{{501.635f, 259.3f}, {574.559f, 312.404f}}};
inline constexpr std::array<int, kLayerCount> kYellowLayerZ{10, 0};
inline constexpr int kSprayOpacityStep = 1;      // per accepted move
inline constexpr int kSprayLayerDone = 251;      // opacity at which a layer is done
inline constexpr uint8_t kLayerFull = 255;
inline constexpr float kSprayMeterStep = 0.0996f; // percent per accepted move
inline constexpr float kMeterFull = 50;          // half the dial
inline constexpr double kSprayFrame = 0.2;
inline constexpr const char* kSpraySound = "A_spray.mp3";
inline constexpr int kNextSprayDelay = 1;
inline constexpr double kSprayBack = 0.2;

// ---- steps 17 to 19: the leaf and the vines ----
inline constexpr int kDecorCount = 3;
inline constexpr std::array<Vec2, kDecorCount> kDecorPoints{{{483.675f, 551.891f}, {513.923f, 424.877f}, {726.135f, 397.751f}}};
inline constexpr Vec2 kDecorZoneScale{2, 3};
inline constexpr int kDecorZoneZ = -1;
inline constexpr int kDecorLandedZ = 9;
inline constexpr double kLevelEndWait = 1;       // from vine 2's landing to the level end

// ---- the tool tray ----
inline constexpr int kToolCount = 19;
inline constexpr int kWoodpeckerTool = 6;
inline constexpr float kTrayOffset = 700;        // a thumb waits this far left of its slot
inline constexpr float kTrayOutX = -700;         // where ToolOut sends a thumb
inline constexpr double kTraySlide = 0.5;        // ease-back-in, in and out
inline constexpr const char* kTraySound = "Entry_SFX.mp3";
inline constexpr int kThumbZ = 30;
inline constexpr int kUseZ = 10;
inline constexpr int kHeldZ = 21;                // tools 9 to 19 but 12, while held
inline constexpr int kChainsawHeldZ = 40;
inline constexpr double kToolBack = 0.3;         // a tool's own move back to its slot after work
inline constexpr double kToolReturn = 0.2;       // the tool return when the finger lifts early
inline constexpr double kPickBusy = 0.5;         // no further pick for this long after one
inline constexpr const char* kPickSound = "button_touch.mp3";
inline constexpr const char* kAcceptSound = "open_the_popup.mp3";
inline constexpr const char* kFallSound = "tools_fall.mp3";
inline constexpr Vec2 kAxeAnchor{0.5f, 0.2f};

struct ToolRow {
    const char* thumb;
    const char* use;
    Vec2 slot;
    Vec2 hold;   // the held sprite's place from the finger
    Vec2 probe;  // the drag probe's place from the held sprite
};
inline constexpr Vec2 kParked = kParkingSpot;
// Index tool - 1.
inline constexpr std::array<ToolRow, kToolCount> kTools{{
    {"AV_Thumb_knife_1.png", "AV_use_knife_1.png", {118.387f, 123.665f}, {30, 100}, {87, 90}},
    {"AV_axe_panel.png", "AV_axe_use.png", {61.364f, 130.364f}, {-63, 100}, {-50, 130}},
    {"AV_wood_sticks_panel.png", "AV_wood_sticks_move.png", {109.431f, 88.263f}, {0, 100}, {0, 0}},
    {"A_Thumb_acorn.png", "A_Thumb_acorn.png", {95.172f, 97.256f}, {0, 100}, {0, 0}},
    {"A_Thumb_chalk_panel.png", "A_Thumb_chalk_use.png", {91.017f, 92}, {0, 100}, {0, 0}},
    {"AA_woodpecker.png", "AA_woodpecker.png", kParked, {0, 80}, {150, 240}},  // the skeleton serves
    {"A_glue_thumb.png", "A_glue_use.png", {86.21f, 95.349f}, {0, 100}, {0, 0}},
    {"A_set_thumb_1.png", "A_set_use_1.png", {93, 115.77f}, {0, 100}, {0, 0}},
    {"A_set_thumb_2.png", "A_set_use_2.png", {93, 115.77f}, {0, 100}, {0, 0}},
    {"A_set_thumb_3.png", "A_set_use_3.png", {95.554f, 115.542f}, {0, 100}, {0, 0}},
    {"A_set_thumb_4.png", "A_set_use_4.png", {92.738f, 103.099f}, {0, 100}, {0, 0}},
    {"A_chainsaw_panel.png", "A_chainsaw_use.png", {110.851f, 98.923f}, {60, 100}, {60, 90}},
    {"A_Tool_Thumb_Roof.png", "A_Tool_13_1.png", {104.45f, 61}, {0, 100}, {0, 0}},
    {"A_Tool_Thumb_Roof.png", "A_Tool_13_2.png", {104.45f, 61}, {0, 100}, {0, 0}},
    {"A_thumb_brown_spray.png", "A_brown_use_spray_1.png", {86.407f, 108.607f}, {0, 100}, {-20, 60}},
    {"A_thumb_yellow_spray.png", "A_yellow_use_spray_1.png", {86.407f, 108.607f}, {0, 100}, {-20, 60}},
    {"A_leaf_panel.png", "A_leaf_use.png", {134.688f, 97.717f}, {0, 100}, {0, 0}},
    {"A_vine_panel_01.png", "A_vine_use_01.png", {135.644f, 135.548f}, {0, 100}, {0, 0}},
    {"A_vine_panel_02.png", "A_vine_use_02.png", {125.81f, 141.09f}, {0, 100}, {0, 0}},
}};
// Drawing-order exceptions of set-up.
inline constexpr int kChainsawZ = 35;            // thumb and in-use sprite of tool 12
inline constexpr int kRoofUseZ = 12;             // in-use sprites of tools 13 and 14
inline constexpr int kDecorUseZ = 15;            // in-use sprites of tools 17 to 19
// The spray animation frames, tools 15 and 16.
inline constexpr std::array<std::array<const char*, 2>, 2> kSprayFrames{{
    {"A_brown_use_spray_1.png", "A_brown_use_spray_2.png"},
    {"A_yellow_use_spray_1.png", "A_yellow_use_spray_2.png"}}};

// ---- the half-dial meter (the sprays) ----
inline constexpr const char* kMeterBackPicture = "progress_bar_back_part1.png";
inline constexpr const char* kMeterDialPicture = "progress_bar.png";
inline constexpr const char* kMeterTopPicture = "Progress_bar_up_part_S.png";
inline constexpr Vec2 kMeterBackPos{-877, 572};  // off screen; +1000 on x when shown
inline constexpr Vec2 kMeterDialPos{-875, 432};
inline constexpr Vec2 kMeterTopPos{-878, 542};
inline constexpr Vec2 kMeterDialAnchor{0, 0.5f};
inline constexpr float kMeterDialRotation = -90;
inline constexpr int kMeterZ = 10;
inline constexpr float kMeterTravel = 1000;
inline constexpr double kMeterSlide = 1;         // ease-back-in-out
inline constexpr double kMeterResetWait = 1.1;
inline constexpr const char* kMeterSound = "MacroTool_Come.mp3";

// ---- hints ----
inline constexpr const char* kHandPicture = "A_hand_pointer.png";
inline constexpr Vec2 kHandAnchor{0, 1};
inline constexpr int kHandZ = 100;
inline constexpr double kGlideTime = 1.0;
inline constexpr double kGlideFade = 0.5;
inline constexpr double kPulseTime = 0.3;
inline constexpr float kPulseShrink = 0.1f;
inline constexpr int kHintCount = 20;            // hints 0 to 19

// ---- characters ----
inline constexpr double kNormalToSad = 3.34;
inline constexpr double kHappyJumpTime = 2;
inline constexpr double kLaughTime = 1.67;
inline constexpr double kWatchingTime = 2;
inline constexpr const char* kSadSound = "BabySad_1.mp3";
inline constexpr const char* kHappySound = "cartoon_happy_sound.mp3";
inline constexpr const char* kLaughSound = "monkey_happysfx.mp3";
// The walking monkey's animations: those of every house character.
inline constexpr const char* kWalkAnimation = kit::kWalkAnim;
inline constexpr const char* kNormalAnimation = kit::kNormalAnim;
inline constexpr const char* kHappyAnimation = kit::kHappyJumpAnim;
inline constexpr const char* kSadAnimation = kit::kSadAnim;
// The tree monkey's own names.
inline constexpr const char* kTreeWalkAnimation = "1_walk_animation";
inline constexpr const char* kTreeNormalAnimation = "2_normal_animation2";
inline constexpr const char* kTreeHappyAnimation = "3_happy_with_jump";
inline constexpr const char* kTreeLaughAnimation = "4_laugh_with_close_eyes_animation";
inline constexpr const char* kTreeWatchingAnimation = "5_watching_happy_animation";
inline constexpr const char* kTreeSadAnimation = "6_sad_animation";
// The tree monkey's cheer after a step: one of these reactions, drawn at random.
inline constexpr int kTreeMonkeyCheers[] = {3, 2, 4};

// ---- praise, bursts and the level end ----
inline constexpr double kPraiseCooldown = 1.6;
// The praise voices are the kit's ten, in their turn.
inline constexpr const char* kBurstParticle = "All_tool_final_pa.plist";
inline constexpr int kBurstZ = 15;
inline constexpr const char* kBurstSound = "tool_complete.mp3";
inline constexpr const char* kEndParticle = "ZQ_Full_Screen_1.plist";
inline constexpr int kEndParticleZ = 20;
inline constexpr const char* kEndSound = "KV_Full_Screen.mp3";
inline constexpr const char* kCheerSound = "cheer.mp3";
inline constexpr double kCheerWait = 1;

// ---- picture sizes that matter to play (design units) ----
// Thumbs and targets are hit-tested by their boxes; these sizes make every target reachable
// with its tool's offsets from a finger on screen, even under a banner squeeze.
struct PictureSize {
    const char* picture;
    eng::Size size;
};
inline constexpr PictureSize kPictureSizes[] = {
    {"acorn_01.png", {110, 130}}, {"acorn_02.png", {110, 130}},
    {"acorn_03.png", {110, 130}}, {"acorn_04.png", {110, 130}},
    {"A_dummy_dot.png", {10, 10}},
    {"AV_acorn_bottam_part.png", {420, 260}}, {"AV_acorn_up_part.png", {430, 330}},
    {"AV_Thumb_knife_1.png", {100, 110}},  // also the branch zones
    {"AV_axe_panel.png", {100, 110}}, {"AV_wood_sticks_panel.png", {110, 100}},
    {"A_Thumb_acorn.png", {100, 100}}, {"A_Thumb_chalk_panel.png", {90, 110}},
    {"A_woodpecker.json", {160, 200}},
    {"A_glue_thumb.png", {90, 120}},
    {"A_set_thumb_1.png", {110, 110}}, {"A_set_thumb_2.png", {110, 110}},
    {"A_set_thumb_3.png", {110, 110}}, {"A_set_thumb_4.png", {110, 110}},
    {"A_chainsaw_panel.png", {130, 100}}, {"A_Tool_Thumb_Roof.png", {130, 80}},
    {"A_thumb_brown_spray.png", {80, 130}}, {"A_thumb_yellow_spray.png", {80, 130}},
    {"A_leaf_panel.png", {120, 100}}, {"A_vine_panel_01.png", {110, 140}},
    {"A_vine_panel_02.png", {110, 140}},
    {"shadow_wood_sticks_01.png", {60, 150}}, {"shadow_wood_sticks_02.png", {60, 150}},
    {"shadow_wood_sticks_03.png", {60, 150}}, {"shadow_wood_sticks_04.png", {60, 150}},
    {"shadow_wood_sticks_05.png", {60, 150}}, {"shadow_wood_sticks_06.png", {60, 150}},
    {"shadow_wood_sticks_07.png", {60, 150}},
    {"A_Use_acorn.png", {140, 140}},
    {"A_Tool5_Line_1.png", {150, 200}}, {"A_Tool5_Line_2.png", {130, 130}},
    {"Tool6_Part_1.png", {150, 200}}, {"Tool6_Part_2.png", {130, 130}},
    {"Tool7_Part_1.png", {150, 200}}, {"Tool7_Part_2.png", {130, 130}},
    {"T12_acorn_up_part.png", {400, 220}}, {"T12_acorn_bottom_part.png", {400, 200}},
    {"A_Color_Brown_1.png", {260, 300}}, {"A_Color_Brown_2.png", {160, 160}},
    {"A_Color_Yellow_1.png", {240, 280}}, {"A_Color_Yellow_2.png", {200, 120}},
};

}  // namespace acorn
