// Level 5, the shell house: every position, duration, count and picture name of the level,
// in play order. Positions are in the 1024 x 768 design space, times in seconds, opacities
// 0..255, z is the local drawing order inside the scene layer. Arrays of places are
// indexed by piece number - 1.
#pragma once

#include <array>

#include "eng/types.h"
#include "levels/common/character_anims.h"

namespace shell {

using eng::Size;
using eng::Vec2;

// ---- StepState: the numbers the touch handlers switch on ----
// Odd values up to 29 are pick values (touch began may pick the step's tool); the value one
// higher is the in-hand value (touch moved works, touch ended returns the tool).
namespace step {
inline constexpr int kGarbagePick = 1, kGarbageInHand = 2;
inline constexpr int kBlowerPick = 3, kBlowerInHand = 4;
inline constexpr int kSprayPick = 5, kSprayInHand = 6;
inline constexpr int kTowelPick = 7, kTowelInHand = 8;
inline constexpr int kMarkerPick = 9, kMarkerInHand = 10;
inline constexpr int kCutterPick = 11, kCutterInHand = 12;
inline constexpr int kDoorStepPick = 13, kDoorStepInHand = 14;
inline constexpr int kGluePick = 15, kGlueInHand = 16;
inline constexpr int kPartPick = 17, kPartInHand = 18;
inline constexpr int kBrushPick = 19, kBrushInHand = 20;
inline constexpr int kRegionReturning = 22;  // a colour's first region (or region 7) is done
inline constexpr int kStonePick = 23, kStoneInHand = 24;
inline constexpr int kLeafPick = 25, kLeafInHand = 26;
inline constexpr int kPathPick = 27, kPathInHand = 28;
inline constexpr int kChimneyPick = 29, kChimneyInHand = 30;
inline constexpr int kLevelDone = 31;
inline constexpr int kColourLeaving = 100;  // a colour is done; pot and brush leave
}  // namespace step

// ---- TouchLock values ----
inline constexpr int kUnlocked = 0;
inline constexpr int kLocked = 1;         // a tool in hand or on its way
inline constexpr int kRegionLock = 100;   // a colour region has just been finished

// ---- Opacity and tag states ----
inline constexpr int kOpen = 255;
inline constexpr int kDone = 254;     // binned litter, finished border, counted check point
inline constexpr int kTagOpen = -1;   // pieces: not placed yet
inline constexpr int kTagPlaced = 100;
inline constexpr int kOutlineOpen = 1, kOutlineMarked = 100, kOutlineCut = 200;  // MarkOutline
inline constexpr int kGlueOpen = 1, kGlueDone = 100;                               // GlueArea

// ---- Timer names (one per name on the scene layer) ----
inline constexpr const char* kUnlockTimer = "touchmanage";
inline constexpr const char* kRandomTimer = "RandomAnimation";
inline constexpr const char* kIdleTimer = "IdelAnimation";
inline constexpr const char* kIndicateTimer = "Indicate";
inline constexpr const char* kArrivalSoundTimer = "tool_Come_Sound";
inline constexpr const char* kBackSoundTimer = "tool_back_place_sound";
inline constexpr const char* kPopupTimer = "PopupSound";

// ---- Analytics and the panel ----
inline constexpr const char* kScreenName = "ShellHouse";
inline constexpr const char* kAnalyticsBase = "ShellHouse";  // + Start, End, Exit, Next
inline constexpr const char* kEndEvent = "ShellHouseEnd";
inline constexpr int kPanelZ = 10;

// ---- Tray and common moves ----
inline constexpr float kTrayOffset = 500;     // thumbs wait this far left of their slot
inline constexpr float kArriveDelay = 0.2f;   // before a thumb slides in
inline constexpr float kArriveTime = 0.5f;    // the slide in (ease back out)
inline constexpr float kArriveHintDelay = 0.7f;
inline constexpr float kArriveUnlock = 0.7f;
inline constexpr float kArriveSoundAt = 0.5f;
inline constexpr float kHomeTime = 0.5f;      // home moves (ease back in-out)
inline constexpr float kOutTime = 0.5f;       // slide out (ease back in)
inline constexpr float kReturnThumbDelay = 0.5f;
inline constexpr float kBackSoundDelay = 0.5f;
inline constexpr float kReleaseHintDelay = 0.5f;
inline constexpr float kPartReleaseHintDelay = 0.7f;
inline constexpr float kPopupSoundDelay = 0.3f;
inline constexpr float kLandJumpTime = 0.5f;  // pieces and tools jump onto their target
inline constexpr float kLandJumpHeight = 110;
inline constexpr Vec2 kHintFromThumb{525, -35};  // an arrival's hint starts this far from the thumb
inline constexpr Vec2 kHintFromHome{25, -30};    // a release's hint, from HomePos
inline constexpr Vec2 kHintFromToolHome{25, -35};  // the rub tools' release hint, from HomePos
inline constexpr Vec2 kHintFromStone{25, -35};     // after a stone, from the next open stone
inline constexpr Vec2 kHintToOutline{20, 40};
inline constexpr Vec2 kHintToShadow{15, -20};
inline constexpr Vec2 kHintToMud{20, -30};
inline constexpr Vec2 kHintToSand{30, 0};
inline constexpr Vec2 kHintToDoorStep{20, 10};
inline constexpr Vec2 kHintToBin{15, -25};

// ---- Scenery ----
inline constexpr const char* kBackgroundSkeleton = "shell_bg.json";
inline constexpr const char* kBackgroundAtlas = "shell_bg.atlas";
inline constexpr Vec2 kBackgroundAt{509.5f, -2.26f};
inline constexpr const char* kBackgroundAnim = "animation";
inline constexpr float kBackgroundTimeScale = 0.3f;
inline constexpr const char* kHiddenSlot = "shell";

inline constexpr const char* kShellPicture = "QX_shell_white.png";
inline constexpr Vec2 kShellAt{512, 460};

// ---- Kitten and the walk-in opening ----
inline constexpr const char* kKittenSkeleton = "yellow_kitty.json";
inline constexpr const char* kKittenAtlas = "yellow_kitty.atlas";
inline constexpr Vec2 kKittenStart{-461, 217};
inline constexpr float kKittenScale = 0.65f;  // faces right with -scale horizontally
inline constexpr float kKittenTimeScale = 0.6f;
inline constexpr float kWalkInDelay = 0.5f;
inline constexpr Vec2 kWalkInBy{600, 0};
inline constexpr float kWalkInTime = 2;
inline constexpr const char* kBubblePicture = "QX_Thinkingpopup.png";
inline constexpr const char* kBubbleHousePicture = "QX_shell_house.png";
inline constexpr Vec2 kBubbleAt{251, 470};
inline constexpr Vec2 kBubbleAnchor{0.3f, 0.1f};
inline constexpr Vec2 kBubbleHouseAt{148, 157};
inline constexpr float kBubbleWait = 2.6f;
inline constexpr float kBubblePopTime = 0.4f;
inline constexpr float kBubbleStay = 1;
inline constexpr const char* kBubbleSound = "HintPopupSound.mp3";

inline constexpr Vec2 kWalkAwayPoint{689, 239};
inline constexpr Vec2 kWalkHomePoint{139, 239};
// At home at x 139 or less; out on a walk right of it up to 689 inclusive.
inline constexpr float kHomeX = 139;
inline constexpr float kOutOnWalkMaxX = 689;
inline constexpr float kWalkTime = 4;
inline constexpr float kHurryHomeTime = 0.7f;
inline constexpr int kWalkPauseMin = 1, kWalkPauseMax = 6;
inline constexpr float kWalkBackRest = 0.3f;
inline constexpr float kRandomInterval = 4;
inline constexpr float kRandomFirst = 0.2f;
inline constexpr float kRandomAfterCheer = 3;
inline constexpr float kCheerRest = 0.1f;
inline constexpr float kIdleInterval = 10;
inline constexpr const char* kWalkSound = "WalkONGrass.mp3";
inline constexpr const char* kWatchSound = "mixkit-cartoon-monkey-laugh-100.mp3";
inline constexpr const char* kCheerJumpSound = "mixkit-cartoon-laugh-voice-2882.mp3";
inline constexpr const char* kCheerLaughSound = "mixkit-cartoon-voice-laugh-343.mp3";
inline constexpr const char* kSadVoicePattern = "BabySad_%d.mp3";
inline constexpr int kSadVoices = 3;

// ---- Hints and sounds of the cycle ----
inline constexpr const char* kHandPicture = "QX_hand_pointer.png";
inline constexpr int kHandZ = 100;
inline constexpr float kHandGlobalZ = 2;
inline constexpr const char* kPickSound = "touch_.mp3";
inline constexpr const char* kArrivalSound = "tool_comes in-1.mp3";
inline constexpr const char* kBackSound = "general_tools_back_to_place.mp3";
inline constexpr const char* kPopupSound = "open_the_popup.mp3";

// ---- Meter ----
inline constexpr Vec2 kMeterBackOut{1392.817474f, 152.609436f};
inline constexpr Vec2 kMeterDialOut{1394.352707f, 14.36908f};
inline constexpr Vec2 kMeterDialBuilt{894.352707f, 14.36908f};  // on screen at 0 percent
inline constexpr Vec2 kMeterTopOut{1394.352707f, 133.153442f};
inline constexpr float kMeterIn = -500;  // the in places are the out places moved by this in x
inline constexpr int kMeterZ = 10;
inline constexpr float kMeterMoveTime = 0.4f;
inline constexpr float kMeterOutDelay = 0.5f;
inline constexpr const char* kMeterOutSound = "tool_back_to_place.mp3";
inline constexpr float kMeterFull = 50;
inline constexpr const char* kMeterBackPicture = "progress_bar_back_part1.png";
inline constexpr const char* kMeterDialPicture = "progress_bar.png";
inline constexpr const char* kMeterTopPicture = "Progress_bar_up_part.png";
inline constexpr Vec2 kMeterDialAnchor{0, 0.5f};
inline constexpr float kMeterDialRotation = -90;  // the quarter turn

// ---- Tool exits ----
inline constexpr float kExitDelay = 0.2f;     // every exit sequence starts with this
inline constexpr float kThumbShowAt = 0.7f;   // a rub tool's thumb shows when the tool is home
inline constexpr float kPotLeavesAt = 0.9f;
inline constexpr float kNextRegionHintDelay = 0.1f;

// ---- Bursts and the level end ----
inline constexpr const char* kBurstPattern = "toolsParticle_%d.plist";
inline constexpr int kBurstFiles = 4;
inline constexpr const char* kVoicePattern = "appreciation_sound_%d.mp3";
inline constexpr int kVoices = 11;
inline constexpr const char* kChimePattern = "magical_sound_%d.mp3";
inline constexpr int kChimes = 10;
inline constexpr int kBurstZ = 10;
inline constexpr float kBurstGlobalZ = 20;
inline constexpr const char* kEndParticle = "View_End.plist";
inline constexpr Vec2 kEndParticleAt{384, 512};
inline constexpr float kEndParticleSeconds = 2;
inline constexpr int kEndParticleZ = 101;
inline constexpr const char* kCheerSound = "cheer.mp3";
inline constexpr float kLevelEndDelay = 1;

// ---- Parking ----
inline constexpr const char* kProbePicture = "CloseNormal.png";  // DropZone and check points
inline constexpr Vec2 kDropZoneAt{110, 200};
inline constexpr int kDropZoneZ = 100;

// ---- Step 1: garbage disposal ----
inline constexpr int kGarbage = 10;
inline constexpr const char* kGarbagePattern = "QX_garbage_%d.png";
inline constexpr std::array<Vec2, kGarbage> kGarbageAt{{{842, 319}, {802, 191}, {647, 158}, {324, 157}, {476, 221},
                                                       {535, 44}, {864, 94}, {511, 129}, {336, 70}, {946, 178}}};
inline constexpr const char* kDustbinBackPicture = "QX_dustbin_back.png";
inline constexpr const char* kDustbinFrontPicture = "QX_dustbin_front.png";
inline constexpr Vec2 kDustbinSlot{96, 156};
inline constexpr const char* kIndicationParticle = "indication_particle.plist";
inline constexpr float kIndicateSeconds = 1;
inline constexpr float kIndicateAfterDrop = 1;
inline constexpr float kIndicateAfterMiss = 3;
inline constexpr float kGarbageHeldZ = 3;
inline constexpr float kDustbinFrontDropZ = 2;
inline constexpr Vec2 kBinMouth{104, 227};
inline constexpr float kBinJumpHeight = 60;
inline constexpr float kBinFallTime = 0.5f;
inline constexpr float kBinFallHeight = 40;
inline constexpr float kBinFallBase = -140;  // plus 5 per piece number
inline constexpr float kBinFallPerPiece = 5;
inline constexpr float kGarbageUnlock = 1.0f;
inline constexpr float kCatchSoundAt = 0.9f;
inline constexpr float kWobbleDelay = 0.6f;
inline constexpr float kWobbleStage = 0.2f;
inline constexpr const char* kCatchSound = "ZJ_Dustbin_Catch.mp3";
inline constexpr float kBinBurstDelay = 1.2f;
inline constexpr float kBinExitDelay = 0.2f;

// ---- Steps 2-4: sand, spray, towel ----
inline constexpr int kSandHeaps = 5;
inline constexpr const char* kSandPattern = "QX_sand_%d.png";
inline constexpr std::array<Vec2, kSandHeaps> kSandAt{{{291, 679}, {330, 635}, {375, 571}, {404, 388}, {605, 441}}};
inline constexpr int kMudSpots = 4;
inline constexpr const char* kMudPattern = "QX_mud_use_%d.png";
inline constexpr std::array<Vec2, kMudSpots> kMudAt{{{416, 642}, {307, 653}, {647, 462}, {373, 513}}};
inline constexpr const char* kWaterPattern = "QX_water_use_%d.png";
inline constexpr std::array<Vec2, kMudSpots> kWaterAt{{{415, 641}, {310, 655}, {657, 461}, {390, 516}}};
inline constexpr Vec2 kToolSlot{96, 92};  // most thumbs rest here
inline constexpr Vec2 kToolWaitAt{kToolSlot.x - kTrayOffset, kToolSlot.y};  // and wait here
inline constexpr const char* kBlowerThumbPicture = "QX_blower_thumb.png";
inline constexpr const char* kBlowerUsePicture = "QX_blower_use.png";
inline constexpr const char* kDryerParticle = "QX_DryerPartical.plist";
inline constexpr Vec2 kDryerAt{120, 92};
inline constexpr const char* kSprayThumbPicture = "QX_water_spray_thumb.png";
inline constexpr const char* kSprayUsePicture = "QX_water_spray_use_1.png";
inline constexpr const char* kSprayParticle = "ZK_Water_spray1.plist";
inline constexpr Vec2 kSprayFxAt{23, 166};
inline constexpr float kSprayFxRotation = 12;
inline constexpr const char* kTowelThumbPicture = "QX_towel_thumb.png";
inline constexpr const char* kTowelUsePicture = "QX_towel_use.png";

struct RubTuning {
    int opacity_step;   // per move over an open target
    int done_at;        // threshold (<= for washing away, >= for wetting)
    int done_opacity;   // set when the target is done
    double meter_step;  // added to the dial per move
    const char* sound;
    double guard_seconds;
};
inline constexpr RubTuning kSandRub{-1, 10, 0, 0.04, "hairDryerWorks.mp3", 4.91};
inline constexpr RubTuning kWetRub{+1, 250, 255, 0.05, "ZJ_towel_rub.mp3", 0.79};
inline constexpr RubTuning kWipeRub{-1, 10, 0, 0.05, "ZJ_towel_rub.mp3", 0.79};

// ---- Steps 5-9: outlines, door step, glue, parts ----
inline constexpr int kOutlines = 2;
inline constexpr const char* kMarkerLinePattern = "QX_MarkerLine_%d.png";
inline constexpr std::array<Vec2, kOutlines> kOpeningAt{{{570.03f, 329.785f}, {349.962f, 379}}};
inline constexpr const char* kMarkOutlinePattern = "QX_Mark_Line_%d.png";
inline constexpr std::array<Vec2, kOutlines> kMarkOutlineAt{{{469, 330}, {304, 378.107f}}};
inline constexpr Vec2 kOutlineAnchor{0, 0.5f};
inline constexpr const char* kMarkerThumbPicture = "QX_Marker_thumb.png";
inline constexpr const char* kMarkerUsePicture = "QX_Marker_use.png";
inline constexpr const char* kCutLinePattern = "QX_CutterItems_%d.png";
inline constexpr const char* kCutterThumbPicture = "QX_cutter_drill_thumb.png";
inline constexpr const char* kCutterUsePicture = "QX_cutter_drill_use_1.png";
inline constexpr const char* kCutterParticle = "QX_ShellStonePartical12.plist";
inline constexpr Vec2 kCutterFxAt{111, 71};
inline constexpr const char* kStepShadowPicture = "QX_step_shadow.png";
inline constexpr const char* kStepThumbPicture = "QX_step_thumb.png";
inline constexpr const char* kStepSetPicture = "QX_step_set.png";
inline constexpr Vec2 kStepAt{576.067f, 207.489f};
inline constexpr Vec2 kStepSlot{105, 92};
inline constexpr const char* kGlueAreaPattern = "QX_GlueApply_%d.png";
inline constexpr std::array<Vec2, kOutlines> kGlueAreaAt{{{570.03f, 329.785f}, {309, 378.107f}}};
inline constexpr const char* kGlueThumbPicture = "QX_glue_thumb.png";
inline constexpr const char* kGlueUsePicture = "QX_glue_use.png";
inline constexpr int kParts = 2;
inline constexpr const char* kPartThumbPattern = "QX_PalceItemsThumb_%d.png";
inline constexpr const char* kPartSetPattern = "QX_PlaceItems_%d.png";
inline constexpr float kTraceJumpTime = 0.5f;
inline constexpr float kTraceJumpHeight = 110;
inline constexpr float kTracePause = 0.1f;
inline constexpr float kTraceHomeDelay = 0.2f;
inline constexpr float kFillDelay = 0.6f;
inline constexpr float kPartsDoneDelay = 0.6f;
inline constexpr float kPartUnlock = 0.5f;
inline constexpr std::array<Vec2, kOutlines> kOutlineBurstAt{{{532, 366}, {336, 392}}};

struct TracePoint {
    float seconds;
    Vec2 to;
};
struct TraceTuning {
    Vec2 jump_to;
    std::array<TracePoint, 6> moves;  // seconds 0 ends the path
    float fill_seconds;               // 0: the tool fills no outline
};
// [tool][outline]: marker, cutter, glue.
inline constexpr TraceTuning kMarkerTrace[kOutlines] = {
    {{576.318f, 518.847f}, {{{0.4f, {657, 477}}, {0.7f, {687, 309}}, {0.7f, {534, 315}}, {0.2f, {498, 295}},
                             {0.5f, {503, 468}}, {0.4f, {578, 513}}}}, 2.9f},
    {{372.197f, 517.227f}, {{{0.2f, {400, 496}}, {0.5f, {393, 399}}, {0.5f, {333, 401}}, {0.5f, {335, 508}},
                             {0.2f, {363, 516}}, {0, {}}}}, 1.9f},
};
inline constexpr TraceTuning kCutterTrace[kOutlines] = {
    {{528, 412}, {{{0.3f, {595, 371}}, {0.4f, {626, 214}}, {0.7f, {436, 205}}, {0.5f, {435, 362}},
                   {0.3f, {495, 420}}, {0, {}}}}, 0},
    {{303, 408}, {{{0.2f, {333, 402}}, {0.5f, {333, 291}}, {0.5f, {271, 303}}, {0.4f, {260, 384}},
                   {0.2f, {280, 424}}, {0, {}}}}, 0},
};
inline constexpr TraceTuning kGlueTrace[kOutlines] = {
    {{601, 280}, {{{0.4f, {581, 416}}, {0.4f, {525, 461}}, {0.3f, {458, 449}}, {0.4f, {418, 395}},
                   {0.3f, {419, 270}}, {0, {}}}}, 1.6f},
    {{281, 472}, {{{0.2f, {311, 456}}, {0.5f, {310, 365}}, {0.5f, {251, 365}}, {0.5f, {251, 463}},
                   {0.2f, {277, 473}}, {0, {}}}}, 1.9f},
};
// Hint (and unlock) delay after the first outline, by which outline came first.
inline constexpr std::array<float, kOutlines> kMarkerNextDelay{4.2f, 3.2f};
inline constexpr std::array<float, kOutlines> kCutterNextDelay{3.5f, 3.1f};
inline constexpr std::array<float, kOutlines> kGlueNextDelay{3.1f, 3.2f};
inline constexpr const char* kMarkerSound = "marker.mp3";
inline constexpr const char* kCutterSound = "cutter_Short.mp3";
inline constexpr const char* kGlueSound = "glue.mp3";

// ---- Step 10: painting ----
inline constexpr int kRegions = 7;
inline constexpr int kColours = 4;
inline constexpr int kCheckSlots = 200;  // per region; set-up builds kCheckBuilt of them
inline constexpr int kCheckBuilt = 190;
inline constexpr const char* kRegionPattern = "QX_shell_color_use%d.png";
inline constexpr const char* kBorderPattern = "QX_ColorBorder_0%d.png";
inline constexpr std::array<Vec2, kRegions> kRegionAt{{{517.836f, 420.362f}, {328.118f, 634.259f}, {373.585f, 574.974f},
                                                      {292.85f, 680.505f}, {569, 327}, {347, 378}, {568, 313}}};
inline constexpr const char* kPotPattern = "QX_ColorPaint_%d.png";
inline constexpr Vec2 kPotSlot{96, 98};
inline constexpr const char* kBrushPattern = "QX_PaintBrush_%d.png";
inline constexpr Vec2 kBrushSlot{132, 189};
inline constexpr float kBrushRotation = -23;
inline constexpr float kMaskLineWidth = 2;
inline constexpr float kPaintDotSize = 30;
inline constexpr Vec2 kPaintDotOffset{-35, -50};
inline constexpr Vec2 kBrushTipOffset{-45, -50};  // the collider from the finger
inline constexpr float kBrushTipScale = 0.43f;
inline constexpr const char* kPaintSound = "QZ_color_paint.mp3";
inline constexpr double kPaintGuard = 0.65;
inline constexpr int kFirstLateRegion = 5;  // regions 5..7 draw over the fitted parts

// Paint check points of each region, point 1 first (rows padded to the longest).
inline constexpr int kMostCheckPoints = 77;
inline constexpr std::array<std::array<Vec2, kMostCheckPoints>, kRegions> kCheckPoints{{
    {{{445, 596}, {484, 606}, {523, 608}, {564, 602}, {601, 585}, {639, 566}, {673, 530}, {703, 493}, {730, 446},
      {743, 396}, {406, 579}, {374, 555}, {342, 527}, {320, 487}, {303, 442}, {300, 395}, {309, 346}, {324, 306},
      {352, 268}, {387, 241}, {430, 229}, {475, 243}, {518, 257}, {558, 257}, {595, 252}, {635, 251}, {673, 252},
      {708, 262}, {735, 292}, {745, 343}, {367, 483}, {400, 519}, {434, 544}, {469, 562}, {511, 564}, {551, 559},
      {593, 540}, {625, 521}, {656, 486}, {687, 437}, {703, 369}, {585, 360}, {524, 459}, {469, 510}, {429, 489},
      {394, 443}, {351, 429}, {372, 365}, {393, 318}, {412, 280}, {433, 384}, {445, 431}, {482, 461}, {518, 514},
      {570, 501}, {607, 458}, {641, 422}, {657, 372}, {676, 320}, {708, 329}, {483, 394}, {398, 404}, {441, 334},
      {456, 287}, {503, 297}, {545, 295}, {597, 302}, {640, 297}, {621, 348}, {591, 405}, {559, 438}, {518, 417},
      {546, 385}, {481, 342}, {515, 352}, {552, 339}, {340, 378}}},
    {{{278, 598}, {284, 634}, {307, 660}, {334, 676}, {366, 673}, {323, 643}, {303, 617}, {346, 657}}},
    {{{287, 563}, {290, 524}, {320, 545}, {341, 576}, {367, 601}, {401, 617}, {430, 627}, {462, 636}, {312, 588},
      {334, 616}, {360, 634}, {388, 648}, {422, 655}}},
    {{{273, 674}, {298, 694}}},
    {{{490, 229}, {484, 271}, {479, 312}, {483, 353}, {497, 387}, {520, 412}, {552, 428}, {589, 424}, {621, 405},
      {643, 375}, {651, 338}, {657, 303}, {657, 266}, {655, 233}}},
    {{{317, 336}, {312, 374}, {317, 413}, {348, 427}, {382, 427}, {379, 386}, {378, 349}, {367, 320}, {338, 320},
      {317, 336}, {312, 374}, {317, 413}, {348, 427}, {382, 427}, {379, 386}, {378, 349}, {367, 320}, {338, 320}}},
    {{{531, 372}, {559, 391}, {592, 384}, {617, 359}, {625, 317}, {627, 278}, {627, 241}, {508, 344}, {512, 305},
      {511, 266}, {521, 232}, {555, 226}, {594, 233}, {545, 337}, {549, 299}, {554, 265}, {588, 265}, {587, 295},
      {587, 328}, {574, 359}}},
}};

struct RegionTuning {
    int brush;          // 1..4
    int points;         // check points in use
    double increment;   // meter per counted point
    float window_low;   // finished when the meter is strictly inside (low, high)
    float window_high;
    float meter_then;   // meter set on finishing
};
inline constexpr std::array<RegionTuning, kRegions> kRegionTable{{
    {1, 77, 0.324, 23, 25, 25},
    {1, 8, 3.125, 46, 50, 50},
    {2, 13, 1.923, 23, 25, 25},
    {2, 2, 12.5, 37, 50, 50},
    {3, 14, 1.785, 23, 25, 25},
    {3, 9, 2.777, 46, 50, 50},
    {4, 20, 2.5, 47, 50, 50},
}};

// ---- Steps 11-14: stones, leaf bunches, path stones, chimney ----
inline constexpr int kStones = 3;
inline constexpr const char* kStoneShadowPattern = "QX_stone_shadow%d.png";
inline constexpr std::array<Vec2, kStones> kStoneShadowAt{{{363, 225}, {321, 241}, {747, 245}}};
inline constexpr const char* kStonePattern = "QX_stone_use%d.png";
inline constexpr std::array<Vec2, kStones> kStoneSlot{{{88, 91}, {150, 55}, {198, 94}}};
inline constexpr int kLeaves = 2;
inline constexpr const char* kLeafShadowPattern = "QX_LeavesShadow_%d.png";
inline constexpr const char* kLeafSetPattern = "QX_LeavesUse_%d.png";
inline constexpr std::array<Vec2, kLeaves> kLeafAt{{{264, 323}, {802, 394}}};
inline constexpr const char* kLeafThumbPattern = "QX_LeavesThumb_%d.png";
inline constexpr std::array<Vec2, kLeaves> kLeafSlot{{{114, 111}, {135, 140}}};
inline constexpr int kPathStones = 6;
inline constexpr const char* kPathShadowPattern = "QX_pathe_stone_shadow%d.png";
inline constexpr std::array<Vec2, kPathStones> kPathShadowAt{
    {{537, 165}, {578, 142}, {635, 166}, {522, 125}, {582, 110}, {646, 132}}};
inline constexpr const char* kPathStonePattern = "QX_pathe_stone_use_%d.png";
inline constexpr std::array<Vec2, kPathStones> kPathSlot{{{72, 126}, {109, 89}, {160, 120}, {57, 73}, {102, 50}, {165, 77}}};
inline constexpr const char* kChimneyShadowPicture = "QX_chimony_shadow.png";
inline constexpr const char* kChimneySetPicture = "QX_chimony_use.png";
inline constexpr Vec2 kChimneyAt{638, 613};
inline constexpr const char* kChimneyThumbPicture = "QX_chimony_thumb.png";
inline constexpr float kStoneHeldZ = 2;
inline constexpr float kDecorDoneDelay = 0.6f;
inline constexpr float kDecorUnlock = 0.5f;
inline constexpr float kDecorHintDelay = 0.6f;
inline constexpr float kLeafBurstDelay = 0.6f;
inline constexpr const char* kStoneSound = "stone_4.mp3";
inline constexpr const char* kLeafSound = "ingredients_put.mp3";
inline constexpr const char* kPathSound = "stone.mp3";
inline constexpr const char* kChimneySound = "SfxWindChime10 edited.mp3";

// ---- Picture sizes that play depends on (the assets are not on this machine) ----
inline constexpr Size kThumbSize{110, 110};
inline constexpr Size kToolUseSize{120, 100};
inline constexpr Size kProbeSize{40, 40};
inline constexpr Size kGarbageSize{70, 60};
inline constexpr Size kDustbinSize{150, 170};
inline constexpr Size kSandSize{90, 60};
inline constexpr Size kMudSize{90, 70};
inline constexpr Size kMarkOutlineSize{210, 230};
inline constexpr Size kMarkOutline2Size{100, 130};
inline constexpr Size kOpeningSize{200, 230};
inline constexpr Size kOpening2Size{100, 130};
inline constexpr Size kStepSize{120, 60};
inline constexpr Size kBrushSize{50, 150};
inline constexpr Size kPotSize{90, 90};
inline constexpr Size kStoneSize{60, 50};
inline constexpr Size kLeafSize{90, 90};
inline constexpr Size kPathStoneSize{45, 35};
inline constexpr Size kChimneySize{70, 90};
inline constexpr Size kShellSize{520, 480};
inline constexpr std::array<Size, kRegions> kRegionSize{
    {{480, 420}, {120, 110}, {200, 140}, {60, 50}, {200, 220}, {90, 130}, {140, 180}}};

}  // namespace shell
