// Level 8, the flower house: every position, duration, count and picture name of the level,
// in play order. Positions are in the 1024 x 768 design space (a child's point is in its
// parent's space where it says "in"), times in seconds, opacities 0..255, z the local
// drawing order inside the scene layer.
#pragma once

#include <array>

#include "eng/types.h"
#include "levels/common/character_anims.h"

namespace flower {

using eng::Size;
using eng::Vec2;

// ---- StepState: the numbers the touch handlers switch on ----
// Pick: touch began may pick the step's tool. In hand (pick + 1): the tool follows the
// finger and touch ended returns it. Busy: a step's work, a return or a change of step runs.
namespace step {
inline constexpr int kShearsPick = 1, kShearsInHand = 2;
inline constexpr int kLitterPick = 3, kLitterInHand = 4;
inline constexpr int kFlowerTap = 5;
inline constexpr int kTweezersPick = 6, kTweezersInHand = 7;
inline constexpr int kMarkerPick = 8, kMarkerInHand = 9;
inline constexpr int kDoorPick = 10, kDoorInHand = 11;
inline constexpr int kDoorStepPick = 12, kDoorStepInHand = 13;
inline constexpr int kGluePick = 14, kGlueInHand = 15;
inline constexpr int kLampPick = 16, kLampInHand = 17;
inline constexpr int kFireflyPick = 18, kFireflyInHand = 19;
inline constexpr int kLeafPick = 20, kLeafInHand = 21;
inline constexpr int kColourSprayPick = 22, kColourSprayInHand = 23;
inline constexpr int kFlowerSprayPick = 24, kFlowerSprayInHand = 25;
inline constexpr int kButterflyPick = 26, kButterflyInHand = 27;
inline constexpr int kBusy = 1000;
}  // namespace step

// ToolCome numbers: the step numbers.
namespace arrival {
inline constexpr int kShears = 1, kLitter = 2, kFlowerTap = 3, kTweezers = 4, kMarker = 5, kDoor = 6,
                     kDoorSteps = 7, kGlue = 8, kLamp = 9, kFirefly = 10, kLeaf = 11, kColourSpray = 12,
                     kFlowerSpray = 13, kButterfly = 14;
}  // namespace arrival

inline constexpr int kLocked = 1, kUnlocked = 0;
inline constexpr int kCountDone = 1000;  // ItemCount, DoorNo, LeafNo once their step is over

// ---- Opacity states ----
inline constexpr int kOpen = 255;
inline constexpr int kDone = 254;       // litter in the bin, outline traced, door fitted, leaf laid
inline constexpr int kStepLaid = 253;   // a laid door step

// ---- Timer names on the layer ----
inline constexpr const char* kRandomTimer = "RandomAnimation";
inline constexpr const char* kIdleTimer = "IdelAnimation";

// ---- Analytics and the panel ----
inline constexpr const char* kScreenName = "FlowerHouseView";
inline constexpr const char* kAnalyticsBase = "FlowerHouseView";  // + Start, End, Exit, Next
inline constexpr const char* kEndEvent = "FlowerHouseViewEnd";
inline constexpr int kPanelZ = 10;

// ---- Sounds shared by the steps ----
inline constexpr const char* kPickSound = "button_touch.mp3";
inline constexpr const char* kReturnSound = "general_tools_back_to_place.mp3";
inline constexpr const char* kToolComeSound = "MacroTool_Come.mp3";
inline constexpr const char* kPopSound = "bubble_pop.mp3";
inline constexpr const char* kJumpSound = "jumping.mp3";
inline constexpr const char* kToolCompleteSound = "tool_complete.mp3";

// ---- Tray: thumbs wait 1000 left of their slot and slide in 1 s, eased back in-out ----
inline constexpr float kTrayOffset = 1000;
inline constexpr float kTraySlideTime = 1;

// ---- Scenery and ambient loops ----
inline constexpr const char* kBackgroundPicture = "bg_morvi.png";
inline constexpr Vec2 kScreenCentre{512, 384};
inline constexpr const char* kCloudPattern = "cloud_0%d.png";
inline constexpr std::array<Vec2, 4> kCloudStart{{{1951, 666}, {1636, 710}, {1405, 676}, {1187, 697}}};
inline constexpr float kCloudDriftX = -2300;
inline constexpr float kCloudDriftTime = 40;
inline constexpr const char* kTreesPicture = "bg_trees_morvi.png";
inline constexpr Vec2 kTreesAt{171.177429f, 622.593933f};

inline constexpr const char* kButterflyFramePattern = "ButterflyAnimation_%d_%d_morvi.png";  // k, frame
inline constexpr const char* kButterflyFirstFrame = "ButterflyAnimation_1_1_morvi.png";
inline constexpr float kButterflyFrameTime = 0.4f;
inline constexpr std::array<Vec2, 4> kButterflySpot{{{56, 643}, {941, 602}, {508, 708}, {183, 517}}};
inline constexpr float kButterflyFlightTime = 2;

// ---- Step 1 sprites: branch and shears ----
inline constexpr const char* kBranchShadowPicture = "flower_branch_shadow_morvi.png";
inline constexpr Vec2 kBranchShadowAt{270, 199};
inline constexpr const char* kBranchPicture = "flower_branch_morvi.png";
inline constexpr Vec2 kBranchAt{270, 204};
inline constexpr const char* kShearThumbPicture = "shear_thumb_morvi.png";
inline constexpr Vec2 kShearSlot{101, 90};
inline constexpr const char* kShearUsePicture = "shear_use_ani_1_morvi.png";
inline constexpr std::array<const char*, 3> kShearFrames{
    {"shear_use_ani_2_morvi.png", "shear_use_ani_3_morvi.png", "shear_use_ani_1_morvi.png"}};
inline constexpr float kShearFrameTime = 0.3f;
inline constexpr Vec2 kShearHome{80, 78};
inline constexpr Vec2 kShearZone{498, 190};        // HitZone2 while the shears are in hand
inline constexpr Vec2 kShearRing{503, 196};
inline constexpr Vec2 kShearCutAt{414, 198};
inline constexpr const char* kScissorSound = "JW_Scissors.mp3";
inline constexpr float kScissorDelay = 0.5f;
inline constexpr float kShearBackTime = 0.5f;
inline constexpr float kBranchFallDelay = 0.9f;
inline constexpr Vec2 kBranchFall{0, -1000};
inline constexpr float kBranchFallTime = 0.5f;
inline constexpr float kShearExitDelay = 1.4f;

// ---- Step 3 sprites: the small flower ----
inline constexpr const char* kSmallFlowerShadowPicture = "flower_shadow_morvi.png";
inline constexpr Vec2 kSmallFlowerShadowAt{752, 198};
inline constexpr const char* kSmallFlowerPicture = "flower_morvi.png";
inline constexpr Vec2 kSmallFlowerAt{753, 206};
inline constexpr Vec2 kFlowerTapHint{745, 167};
inline constexpr int kBounceRounds = 3;
inline constexpr float kBounceTime = 0.9f;
inline constexpr float kBounceHeight = 10;
inline constexpr int kBounceJumps = 2;

// ---- Step 2: litter and dustbin ----
inline constexpr int kLitter = 10;
inline constexpr const char* kWasteShadowPattern = "waste_%d_shadow_morvi.png";
inline constexpr const char* kWastePattern = "waste_%d_morvi.png";
inline constexpr std::array<Vec2, kLitter> kWasteAt{{{467, 58}, {913, 30}, {82, 380}, {201, 376}, {239, 35},
                                                     {251, 240}, {490, 353}, {867, 375}, {330, 367}, {978, 366}}};
inline constexpr const char* kDustbinBackPicture = "dustbin_back_morvi.png";
inline constexpr const char* kDustbinFrontPicture = "dustbin_front_morvi.png";
inline constexpr Vec2 kDustbinSlot{105, 136};
inline constexpr Vec2 kBinZone{118, 148};           // HitZone1 while a piece is in hand
inline constexpr Vec2 kIntoBin{112, 44};
inline constexpr float kIntoBinTime = 0.5f;
inline constexpr float kIntoBinHeight = 100;
inline constexpr int kDustbinFrontZ = 5;
inline constexpr float kWobblePart = 0.2f;
inline constexpr float kArrowAbove = 40;            // arrows stand this far above their piece
inline constexpr float kNextPieceWait = 0.5f;
inline constexpr int kLiftedZ = 1000;               // a piece in hand draws over everything
inline constexpr float kBinExitDelay = 2;

// ---- The rabbit and the walk-in opening (after the litter) ----
inline constexpr const char* kRabbitSkeleton = "rabbit.json";
inline constexpr const char* kRabbitAtlas = "rabbit.atlas";
inline constexpr Vec2 kRabbitStart{-416, 151};
inline constexpr float kRabbitScale = 0.5f;         // faces right with -scale horizontally
inline constexpr float kRabbitTimeScale = 0.7f;
inline constexpr float kWalkInDelay = 2.5f;
inline constexpr Vec2 kWalkInBy{600, 0};
inline constexpr float kWalkInTime = 2;
inline constexpr const char* kBubblePicture = "QX_Thinkingpopup.png";
inline constexpr Vec2 kBubbleAt{251, 470};
inline constexpr Vec2 kBubbleAnchor{0.3f, 0.1f};
inline constexpr const char* kBubbleHousePicture = "popup_house_morvi.png";
inline constexpr Vec2 kBubbleHouseAt{148, 132};     // in the bubble
inline constexpr float kBubbleWait = 4.5f;
inline constexpr float kBubblePopTime = 0.4f;
inline constexpr float kBubbleStay = 1;
inline constexpr const char* kBubbleSound = "HintPopupSound.mp3";

inline constexpr const char* kAnimNormal = kit::kNormalAnim;
inline constexpr const char* kAnimHappyJump = kit::kHappyJumpAnim;
inline constexpr const char* kAnimLaugh = kit::kLaughAnim;
inline constexpr const char* kAnimWalk = kit::kWalkAnim;
inline constexpr const char* kAnimWatching = kit::kWatchHappyAnim;
inline constexpr const char* kAnimSad = kit::kSadAnim;
inline constexpr Vec2 kWalkAwayPoint{734, 166};
inline constexpr Vec2 kWalkHomePoint{184, 166};
// At home at x 184 or less; out on the walk right of it, up to x 734 inclusive: no x is
// neither, or a rabbit stopped a fraction right of home would never cheer again.
inline constexpr float kHomeX = 184;
inline constexpr float kOutOnWalkMaxX = 734;
inline constexpr float kWalkTime = 4;
inline constexpr float kHurryHomeTime = 0.7f;
inline constexpr int kWalkPauseMin = 1, kWalkPauseMax = 6;
inline constexpr float kWalkBackRest = 0.3f;
inline constexpr float kCheerRest = 0.1f;
inline constexpr float kRandomAnimInterval = 4;
inline constexpr float kRandomAnimFirst = 0.2f;
inline constexpr float kRandomAnimAfterCheer = 3;
inline constexpr float kIdleInterval = 10;
inline constexpr const char* kWalkSound = "WalkONGrass.mp3";
inline constexpr const char* kLaughSound = "mixkit-cartoon-monkey-laugh-100.mp3";
inline constexpr const char* kSadVoicePattern = "BabySad_%d.mp3";
inline constexpr int kSadVoices = 3;

// ---- The flower house ----
inline constexpr const char* kGroundFlowersPicture = "ground-flowers_morvi.png";
inline constexpr Vec2 kGroundFlowersAt{488, 244};
inline constexpr const char* kFlowerParticleFile = "Flower_Particlek.plist";
inline constexpr Vec2 kFlowerParticleAt{517, 188};
inline constexpr const char* kFlowerBackPicture = "flower_back_morvi.png";
inline constexpr Vec2 kFlowerBackAt{498, 388};
inline constexpr const char* kBeetlePicture = "beetle_morvi.png";
inline constexpr Vec2 kBeetleAt{199, 348};          // in the flower house
inline constexpr const char* kFlowerFrontPicture = "flower_front_morvi.png";
inline constexpr Vec2 kFlowerFrontAt{215, 270};     // in the flower house
inline constexpr const char* kFlowerColourPicture = "flower_color_morvi.png";
inline constexpr Vec2 kFlowerColourAt{497, 362};

// ---- Step 4: tweezers ----
inline constexpr const char* kTweezersUsePicture = "twiser_ani_01_morvi.png";
inline constexpr const char* kTweezersClosedPicture = "twiser_ani_02_morvi.png";
inline constexpr const char* kTweezersThumbPicture = "twiser_thumb_morvi.png";
inline constexpr Vec2 kTweezersSlot{135, 71};
inline constexpr Vec2 kTweezersZone{494, 611};      // HitZone2 while the tweezers are in hand
inline constexpr Vec2 kTweezersProbe{-80, -10};     // HitZone1 from the finger
inline constexpr Vec2 kTweezersHintFrom{122, 74};
inline constexpr Vec2 kTweezersHintTo{499, 479};
inline constexpr Vec2 kTweezersGrab{578, 560};
inline constexpr float kTweezersGrabTime = 0.5f;
inline constexpr float kTweezersGrabHeight = 100;
inline constexpr int kPluckRounds = 3;
inline constexpr float kPluckTurn = 0.2f;
inline constexpr float kPluckAngle = 2;
inline constexpr float kPluckSettle = 0.1f;
inline constexpr Vec2 kTweezersLift{0, 40};
inline constexpr float kTweezersLiftTime = 0.5f;
inline constexpr float kTweezersLiftHold = 3;
inline constexpr Vec2 kBeetleFromTweezers{-50, 40};
inline constexpr float kBeetleCarryTime = 0.5f;
inline constexpr float kBeetleHold = 0.5f;
inline constexpr Vec2 kBeetleAway{-1000, 300};
inline constexpr float kBeetleAwayTime = 1.5f;
inline constexpr float kTweezersHomeTime = 0.5f;
inline constexpr float kTweezersNextWait = 0.5f;
inline constexpr const char* kTweezersSound = "tweezers_close.mp3";

// ---- Steps 5 to 7: doors ----
inline constexpr int kDoors = 3;
inline constexpr const char* kDoorMarkPattern = "door_indecater_%d_morvi.png";
inline constexpr const char* kDoorCutPattern = "door_cut_%d_morvi.png";
inline constexpr const char* kDoorUsePattern = "door_use_%d_morvi.png";
inline constexpr std::array<Vec2, kDoors> kDoorAt{{{504, 244}, {663, 310}, {333, 293}}};
inline constexpr const char* kDoorStepShadowPattern = "door_step_shadow_%d_morvi.png";
inline constexpr std::array<Vec2, kDoors> kDoorStepShadowAt{{{507, 124}, {332, 216}, {671, 231}}};
inline constexpr const char* kDoorThumbPattern = "door_thumb_%d_morvi.png";
inline constexpr Vec2 kDoorSlot{132, 122};
inline constexpr const char* kDoorStepPattern = "door_step_use_%d_morvi.png";
inline constexpr std::array<Vec2, kDoors> kDoorStepSlot{{{129, 100}, {71, 173}, {176, 174}}};
inline constexpr const char* kMarkerThumbPicture = "butterfly_thumb_morvi.png";  // also the butterfly of step 14
inline constexpr const char* kMarkerShadowPicture = "butterfly_thumb_shadow_morvi.png";
inline constexpr Vec2 kMarkerSlot{129, 101};
inline constexpr Vec2 kMarkerShadowSlot{127, 104};
inline constexpr Vec2 kMarkerTip{-10, 50};          // HitZone1 from the marker
inline constexpr const char* kMarkerSound = "marker copy.mp3";
inline constexpr float kTraceLeg = 0.3f;
struct DoorTrace {
    Vec2 start;
    std::array<Vec2, 4> through;
    int legs;
};
inline constexpr std::array<DoorTrace, kDoors> kDoorTraces{{
    {{504, 71}, {{{430, 188}, {501, 318}, {585, 189}, {506, 67}}}, 4},
    {{636, 188}, {{{656, 333}, {696, 192}, {641, 189}, {0, 0}}}, 3},
    {{303, 177}, {{{328, 317}, {365, 201}, {309, 171}, {0, 0}}}, 3},
}};
inline constexpr float kTracedShowDelay = 0.9f;
inline constexpr float kMarkerNextWait = 1.2f;
inline constexpr float kMarkerShadowBackWait = 1.5f;
inline constexpr float kDoorFitTime = 0.5f;
inline constexpr float kDoorFitHeight = 100;
inline constexpr float kNextDoorWait = 1;
inline constexpr float kDoorStepLayTime = 0.5f;
inline constexpr float kDoorStepLayHeight = 100;
inline constexpr float kDoorStepSettle = 0.5f;
inline constexpr float kNextDoorStepWait = 1;

// ---- Steps 8 to 11: glue, lamp, firefly, leaves ----
inline constexpr const char* kGlueGelPicture = "glue_use_gel_morvi.png";
inline constexpr Vec2 kGlueGelAt{502, 416};
inline constexpr const char* kGlueShadowPicture = "glue_thumb_shadow_morvi.png";
inline constexpr Vec2 kGlueShadowSlot{130, 103};
inline constexpr const char* kGlueThumbPicture = "glue_thumb_morvi.png";
inline constexpr Vec2 kGlueSlot{129, 101};
inline constexpr const char* kGlueUsePicture = "glue_use_morvi.png";
inline constexpr Vec2 kGlueUseAt{430, 462};
inline constexpr Vec2 kGlueSqueezeAt{422, 464};
inline constexpr float kGlueTilt = 120;
inline constexpr float kGlueTiltTime = 0.3f;
inline constexpr float kGlueSqueezeTime = 1;
inline constexpr float kGlueHomeTime = 0.5f;
inline constexpr float kGelGrowTime = 1;
inline constexpr float kGlueShadowExitDelay = 2.1f;
inline constexpr const char* kGlueSound = "XK_Glue.mp3";
inline constexpr const char* kLampThumbPicture = "lamp_thumb_morvi.png";
inline constexpr Vec2 kLampSlot{129, 141};
inline constexpr const char* kLampBackPicture = "lamp_use_back_morvi.png";
inline constexpr Vec2 kLampAt{497, 442};
inline constexpr Vec2 kLampDropAt{503, 425};
inline constexpr const char* kBackLightPicture = "back_light_morvi.png";
inline constexpr Vec2 kBackLightAt{93, 0};          // in the lamp
inline constexpr const char* kFireflyUsePicture = "firefly_use_morvi.png";
inline constexpr Vec2 kFireflyUseAt{85, 7};         // in the lamp
inline constexpr const char* kFrontLightPicture = "front_light_morvi.png";
inline constexpr Vec2 kFrontLightAt{97, 0};         // in the lamp
inline constexpr const char* kLampFrontPicture = "lamp_use_front_morvi.png";
inline constexpr Vec2 kLampFrontAt{90, 88};         // in the lamp
inline constexpr const char* kFireflyShadowPicture = "firefly_thumb_shadow.png";
inline constexpr Vec2 kFireflyShadowSlot{129, 141};
inline constexpr const char* kFireflyThumbPicture = "firefly_thumb.png";
inline constexpr Vec2 kFireflySlot{126, 143};
inline constexpr Vec2 kFireflyRing{489, 389};
inline constexpr Vec2 kFireflyBurstAt{498, 359};
inline constexpr float kHopTime = 0.5f;
inline constexpr float kHopHeight = 10;
inline constexpr float kLightWait = 0.5f;
inline constexpr int kLeaves = 5;
inline constexpr const char* kLeafShadowPattern = "leaf_%d_shadow_morvi.png";
inline constexpr const char* kLeafPattern = "leaf_%d_morvi.png";
inline constexpr std::array<Vec2, kLeaves> kLeafAt{{{351, 137}, {379, 88}, {512, 71}, {641, 83}, {663, 139}}};
inline constexpr const char* kLeafThumbPattern = "leaf_thumb_%d_morvi.png";
inline constexpr Vec2 kLeafSlot{112, 121};
inline constexpr float kLeafLayTime = 0.5f;
inline constexpr float kLeafLayHeight = 100;
inline constexpr float kLeafSettle = 0.5f;
inline constexpr float kNextLeafWait = 1;
inline constexpr float kLastLeafWait = 2;
inline constexpr float kReturnTime = 0.3f;          // most tools go home in this
inline constexpr float kPieceReturnTime = 0.5f;     // doors and leaves
inline constexpr float kThumbBackDelay = 0.3f;      // the tray thumb shows again after this
inline constexpr float kReturnCooldown = 0.3f;      // on the background after a litter or step return
inline constexpr float kHintAgainDelay = 0.7f;      // hand hint after a return
inline constexpr float kArrowAgainDelay = 0.6f;

// ---- Steps 12 to 14: sprays and butterfly ----
inline constexpr const char* kFlowerSprayThumbPicture = "flower_spray_thumb_morvi.png";
inline constexpr Vec2 kFlowerSpraySlot{124, 142};
inline constexpr const char* kFlowerSprayUsePicture = "flower_spray_use_morvi.png";
inline constexpr const char* kBottleSprayFile = "Bottle_Spray_Jexlan.plist";
inline constexpr Vec2 kBottleSprayAt{128, 202};     // in the flower spray
inline constexpr const char* kColourSprayThumbPicture = "thumb_colour_spray_morvi.png";
inline constexpr Vec2 kColourSpraySlot{102, 185};
inline constexpr const char* kColourSprayUsePicture = "use_colour_spray_morvi.png";
inline constexpr const char* kColourSprayFile = "SprayParticle_QUSV.plist";
inline constexpr Vec2 kColourSprayParticleAt{88, 241};  // in the colour spray
inline constexpr Vec2 kSprayHome{129, 101};         // where both sprayers go back to
inline constexpr Vec2 kColourHintFrom{98, 98};
inline constexpr Vec2 kColourHintTo{498, 335};
inline constexpr Vec2 kFlowerHintTo{754, 302};
inline constexpr Vec2 kColourBurstAt{446, 436};
inline constexpr int kColourStep = 1;               // opacity per move over the house
inline constexpr int kColourDoneAt = 245;
inline constexpr double kMeterStep = 0.2;           // percent per accepted move
inline constexpr float kColourSoundGuard = 0.47f;
inline constexpr const char* kColourSound = "shower_water.mp3";
inline constexpr int kGroundStep = 2;
inline constexpr int kGroundDoneAt = 246;
inline constexpr float kFlowerSoundGuard = 0.84f;
inline constexpr const char* kFlowerSound = "cleaningSpray.mp3";
inline constexpr float kFlowersSpringWait = 0.8f;
inline constexpr float kSprayBackDelay = 0.5f;
inline constexpr float kSprayBackTime = 0.5f;
inline constexpr float kSprayThumbShow = 1;
inline constexpr float kSprayThumbExitWait = 0.5f;
inline constexpr float kSprayNextWait = 0.6f;
inline constexpr Vec2 kButterflyZone{500, 578};
inline constexpr Vec2 kButterflyLand{502, 587};
inline constexpr float kLandTime = 0.5f;
inline constexpr float kLandHeight = 10;
inline constexpr int kLandJumps = 5;
inline constexpr float kLandRest = 0.5f;
inline constexpr float kEndWait = 1;

// ---- The squash of a landed piece: (x, y) scales, 0.1 s each ----
inline constexpr float kSquashStep = 0.1f;
inline constexpr std::array<Vec2, 6> kSquash{{{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}}};
inline constexpr std::array<Vec2, 6> kLandSquash{{{1.1f, 1}, {1, 1.1f}, {1, 1}, {1.2f, 1.1f}, {1, 1}, {1, 1}}};

// ---- Meter, hints, bursts, level end ----
inline constexpr const char* kMeterBackPicture = "progress_bar_back_part1.png";
inline constexpr const char* kMeterDialPicture = "progress_bar.png";
inline constexpr const char* kMeterTopPicture = "Progress_bar_up_part_S.png";
inline constexpr Vec2 kMeterBackAt{123, 572};       // on screen; waits 1000 to the left
inline constexpr Vec2 kMeterDialAt{125, 432};
inline constexpr Vec2 kMeterTopAt{122, 542};
inline constexpr int kMeterZ = 10;
inline constexpr float kMeterEmptyWait = 1.1f;
inline constexpr const char* kHandPicture = "hand_pointer_morvi.png";
inline constexpr Vec2 kHandAnchor{0.5f, 0.9f};
inline constexpr float kHandRotation = -145;
inline constexpr int kHandZ = 200;
inline constexpr const char* kArrowPicture = "hint_morvi.png";
inline constexpr int kArrows = 15;
inline constexpr int kArrowZ = 100;
inline constexpr float kArrowJumpTime = 0.7f;
inline constexpr float kArrowJumpHeight = 10;
inline constexpr const char* kRingPicture = "INDICATION_morvi.png";
inline constexpr int kRings = 20;
inline constexpr float kHintDelay = 1.1f;           // every arrival's hint
inline constexpr int kSoundGuardZ = 100;
inline constexpr const char* kZonePicture = "CloseNormal.png";
inline constexpr Vec2 kZone1At{313, 445};
inline constexpr Vec2 kZone2At{491, 510};
inline constexpr float kZone1Scale = 1.5f;
inline constexpr float kZone2Scale = 2;
inline constexpr int kZoneZ = 10;
inline constexpr const char* kPaperFile = "paperparticle.plist";
inline constexpr Vec2 kPaperAt{384, 1012};
inline constexpr float kPaperDuration = 3;
inline constexpr int kPaperZ = 100;
inline constexpr int kBurstZ = 15;
inline constexpr float kPraiseCooldown = 1.0f;
inline constexpr std::array<const char*, 9> kBurstFiles{{"p_done.plist", "addtime.plist", "activitySelection.plist",
                                                          "bag_particles.plist", "bowl_particles.plist",
                                                          "brevonstack.plist", "newParticles_1.plist",
                                                          "newParticles_4.plist", "shoes_particle.plist"}};
inline constexpr const char* kEndSound = "KV_Full_Screen.mp3";
inline constexpr const char* kCheerSound = "cheer.mp3";

// ---- The hint of each arrival (ToolCome n) ----
// The hint that each arrival starts: 1.1 s after the arrival, scale 1, for ever.
enum class Hint { None, Ring, Arrows, Tap, Glide };
struct ArrivalHint {
    Hint kind;
    Vec2 at;  // ring or tap point, glide start
    Vec2 to;  // glide end
};
inline constexpr std::array<ArrivalHint, 15> kArrivalHints{{
    {Hint::None, {}, {}},                                   // (no arrival 0)
    {Hint::Ring, kShearRing, {}},                           // 1 shears
    {Hint::Arrows, {}, {}},                                 // 2 litter: one arrow over each piece
    {Hint::Tap, kFlowerTapHint, {}},                        // 3 the small flower
    {Hint::Glide, kTweezersHintFrom, kTweezersHintTo},      // 4 tweezers
    {Hint::None, {}, {}},                                   // 5 marker: the outlines show the way
    {Hint::None, {}, {}},                                   // 6 door
    {Hint::None, {}, {}},                                   // 7 door steps
    {Hint::Ring, kGlueGelAt, {}},                           // 8 glue
    {Hint::Ring, kGlueGelAt, {}},                           // 9 lamp
    {Hint::Ring, kFireflyRing, {}},                         // 10 firefly
    {Hint::None, {}, {}},                                   // 11 leaf
    {Hint::Glide, kColourHintFrom, kColourHintTo},          // 12 colour spray
    {Hint::Glide, {}, kFlowerHintTo},                       // 13 flower spray: from the thumb's set-up place
    {Hint::Ring, kButterflyZone, {}},                       // 14 butterfly
}};

// ---- Picture sizes that play depends on (what is touched or intersected) ----
inline constexpr Size kFullScreen{1024, 768};
inline constexpr Size kThumbSize{90, 90};
inline constexpr Size kZoneSize{40, 40};            // CloseNormal.png before its scale
inline constexpr Size kWasteSize{60, 50};
inline constexpr Size kDustbinSize{120, 140};
inline constexpr Size kShearUseSize{120, 80};
inline constexpr Size kSmallFlowerSize{110, 150};
inline constexpr Size kFlowerHouseSize{430, 540};
inline constexpr Size kBeetleSize{60, 50};
inline constexpr Size kDoorMarkSize{100, 150};
inline constexpr Size kDoorThumbSize{70, 100};
inline constexpr Size kDoorStepSize{56, 36};
inline constexpr Size kDoorStepShadowSize{80, 40};
inline constexpr Size kGelSize{80, 60};
inline constexpr Size kLeafSize{70, 44};
inline constexpr Size kLeafThumbSize{70, 60};
inline constexpr Size kSprayUseSize{120, 150};
inline constexpr Size kGroundFlowersSize{700, 150};
inline constexpr Size kLampSize{180, 180};
inline constexpr Size kRabbitSize{220, 320};

}  // namespace flower
