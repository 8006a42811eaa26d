// Level 6, the mushroom house: every position, duration, count and picture name of the
// level, in play order. Positions are in the 1024 x 768 design space, times in seconds,
// opacities 0..255, z is the local drawing order inside the scene layer.
#pragma once

#include <array>

#include "eng/types.h"
#include "levels/common/character_anims.h"

namespace mushroom {

using eng::Size;
using eng::Vec2;

// ---- StepState: pick values are even, in-hand values odd (pick + 1) ----
namespace step {
// For steps 1 to 18 the pick value is 2 * (step - 1), so value / 2 + 1 gives the step back from
// either value of a pair: the vine's 34 and 35 both give 18. A new step in the middle shifts each
// later pair, so compare with these names and not with plain numbers.
inline constexpr int kTrowelPick = 0, kTrowelInHand = 1;     // 1 mushroom removal
// Leaves are tapped and not carried, so this step has no in-hand value and 3 stays unused. It
// keeps its place in the even series so that the arithmetic for the later steps still holds.
inline constexpr int kLeafTap = 2;                           // 2 leaf clearing (taps only)
inline constexpr int kSprayPick = 4, kSprayInHand = 5;       // 3 insect spraying
inline constexpr int kStonePick = 6, kStoneInHand = 7;       // 4 stone hauling
inline constexpr int kMarkerPick = 8, kMarkerInHand = 9;     // 5 outline marking
inline constexpr int kKnifePick = 10, kKnifeInHand = 11;     // 6 outline cutting
inline constexpr int kHousePick = 12, kHouseInHand = 13;     // 7 house assembly
inline constexpr int kDrillPick = 14, kDrillInHand = 15;     // 8 drilling
inline constexpr int kRoofPick = 16, kRoofInHand = 17;       // 9 roofing
inline constexpr int kStepPick = 18, kStepInHand = 19;       // 10 step laying
inline constexpr int kPaint1Pick = 20, kPaint1InHand = 21;   // 11 painting, first colour
inline constexpr int kPaint2Pick = 22, kPaint2InHand = 23;   // 12 painting, second colour
inline constexpr int kPaint3Pick = 24, kPaint3InHand = 25;   // 13 painting, third colour
inline constexpr int kChimneyPick = 26, kChimneyInHand = 27; // 14 chimney fitting
inline constexpr int kBigPick = 28, kBigInHand = 29;         // 15 big mushroom planting
inline constexpr int kDigPick = 30, kDigInHand = 31;         // 16 hole digging
inline constexpr int kPlantPick = 32, kPlantInHand = 33;     // 17 flower planting
inline constexpr int kVinePick = 34, kVineInHand = 35;       // 18 vine hanging
// Lies far above the last step value, 35, so it can't be mistaken for a step. It is even, however,
// as is kBusy, so a bare even-number test would take both for pick states; check the range or the
// exact value first.
inline constexpr int kIdle = 100;                            // opening, and a colour done
inline constexpr int kBusy = 1000;                           // work, return, exit or arrival
}  // namespace step

// Arrivals outnumber steps by four because some steps bring their pieces one at a time: house
// assembly has three arrivals (7 to 9), big mushrooms two (17 and 18) and flower planting two (20
// and 21). The three laid steps share arrival 12. Don't use an arrival number as a step number.
inline constexpr int kArrivals = 22;  // ToolCome 1..22
inline constexpr int kSteps = 18;     // ToolOut 1..18

// ---- Opacity states ----
inline constexpr int kOpen = 255;
// One below full opacity looks the same to the eye but differs in an exact comparison, so a
// sprite's opacity can also carry its state. Code that sets or fades such a sprite to 255 puts it
// back to kOpen and loses the mark.
inline constexpr int kDone = 254;

// ---- Timer names on the layer ----
inline constexpr const char* kRandomTimer = "RandomAnimation";
// Timer names act as keys, so starting and stopping a timer must use the same text. Go through the
// constant and don't retype the string.
inline constexpr const char* kIdleTimer = "IdelAnimation";
inline constexpr float kRandomInterval = 4;     // s
// Counted from the same touch, calls at 0.2, 4.2 and 8.2 s fit in before the 10 s idle limit.
// Changing the interval or the limit changes how many random animations play before the bear turns
// sad.
inline constexpr float kRandomFirst = 0.2f;     // s, first call after the arrival or a touch
inline constexpr float kRandomAfterCheer = 3;   // s, first call after a cheer
inline constexpr float kIdleInterval = 10;      // s without a touch until the bear turns sad

// ---- Analytics and the panel ----
inline constexpr const char* kScreenName = "MashroomHouse";
inline constexpr const char* kAnalyticsBase = "MashroomHouseView";  // + Start, End, Exit, Next
// Equals kAnalyticsBase with End added. The two are separate literals, so a new base name has to
// be entered here as well.
inline constexpr const char* kEndEvent = "MashroomHouseViewEnd";
inline constexpr int kPanelZ = 10;

// ---- Sounds ----
inline constexpr const char* kToolComeSound = "MacroTool_Come.mp3";
inline constexpr const char* kPickSound = "touch_.mp3";
inline constexpr const char* kAcceptSound = "bubble_pop.mp3";
inline constexpr const char* kJumpSound = "jumping.mp3";
inline constexpr const char* kWalkSound = "WalkONGrass.mp3";
inline constexpr const char* kBubbleSound = "Meet_thinkBubble.mp3";
inline constexpr const char* kThinkSound = "Think_02.mp3";
inline constexpr const char* kWatchLaughSound = "mixkit-cartoon-monkey-laugh-100.mp3";
inline constexpr const char* kGiggleSound = "mixkit-cartoon-giggles-417.mp3";
inline constexpr const char* kLaughSound = "mixkit-cartoon-voice-laugh-343.mp3";
inline constexpr const char* kSadSound = "BabySad_1.mp3";
inline constexpr const char* kTrowelSound = "cutter.mp3";
inline constexpr const char* kSpraySound = "cleaningSpray.mp3";
inline constexpr double kSprayGuard = 0.84;
inline constexpr const char* kKillPattern = "kill_%d.mp3";
inline constexpr const char* kStonePutSound = "stone put.mp3";
inline constexpr const char* kMarkerSound = "marker.mp3";
inline constexpr const char* kKnifeSound = "chezze_grate_sd.mp3";
inline constexpr const char* kTraceJumpSound = "cartoon_jump.mp3";
inline constexpr const char* kDrillSound = "drill.mp3";
inline constexpr const char* kPaintSound = "QZ_color_paint.mp3";
inline constexpr double kPaintGuard = 0.65;
inline constexpr const char* kDigSound = "garden_dig.mp3";
inline constexpr const char* kClapSound = "Claping.mp3";
inline constexpr const char* kCheerSound = "cheer.mp3";

// ---- Scenery (set-up rows 1 to 5, 17) ----
inline constexpr Vec2 kScreenCentre{512, 384};
inline constexpr Size kFullScreen{1024, 768};
inline constexpr const char* kBackBackgroundPicture = "back_background_Welka.png";
inline constexpr const char* kCloudPattern = "%dCloud_Welka.png";
inline constexpr int kClouds = 4;
// The outer braces are for std::array and the inner ones for the built-in array it holds; the
// extra pair is needed because the elements are braced too. Each x lies beyond the right edge at
// 1024, so the clouds start out of view and drift in one after another.
inline constexpr std::array<Vec2, kClouds> kCloudAt{{{1951, 666}, {1636, 710}, {1405, 676}, {1187, 697}}};
// With kCloudTime this is 2300 / 40 = 57.5 units per second. The cloud that starts farthest out
// ends at 1951 - 2300 = -349, left of the screen, so the jump back to the start can't be seen.
// Starting a cloud farther right needs a longer travel.
inline constexpr float kCloudTravel = 2300;  // design units leftwards per crossing
inline constexpr double kCloudTime = 40;
inline constexpr const char* kMoonJson = "moon.json";
inline constexpr const char* kMoonAtlas = "moon.atlas";
inline constexpr const char* kMoonAnim = "moon_animation";
inline constexpr Vec2 kMoonAt{799.089f, 589.826f};
// A fifth of normal speed: one second of the animation lasts five seconds on screen.
inline constexpr float kMoonTimeScale = 0.2f;
inline constexpr const char* kFrontBackgroundPicture = "front_background_Welka.png";
inline constexpr const char* kMoonLightPicture = "moon_light_Welka.png";
inline constexpr double kMoonLightFade = 10;
inline constexpr const char* kFrontGrassPicture = "grass_Welka.png";
inline constexpr Vec2 kFrontGrassAt{465, 159};

// ---- The bear and its opening ----
inline constexpr const char* kBearJson = "bear.json";
inline constexpr const char* kBearAtlas = "bear.atlas";
// Starts left of the screen and shares its y with kBearHome, so the walk-in is level: 500 units in
// 5 s, or 100 per second.
inline constexpr Vec2 kBearStart{-373, 146};
inline constexpr Vec2 kBearHome{127, 146};        // after the walk-in
// Same x as kBearHome but 15 higher, the same y as kBearWalkTo, which keeps the later walks level.
// Code that asks whether the bear is home should therefore go by x, as y has two valid values.
inline constexpr Vec2 kBearHomeAfterWalk{127, 161};
inline constexpr Vec2 kBearWalkTo{677, 161};
// Only the x scale changes sign to turn the bear. The y scale stays positive, or the bear would
// stand on its head, and both keep the size 0.5, or it would be stretched.
inline constexpr float kBearScale = 0.5f;         // faces left; -0.5 in x faces right
inline constexpr float kBearTimeScale = 0.4f;
inline constexpr double kWalkInTime = 5;
inline constexpr double kWalkInSettle = 0.2;
inline constexpr double kWalkTime = 4;
inline constexpr int kWatchMin = 1, kWatchMax = 6;  // s the bear watches at the far end
inline constexpr double kWalkBackSettle = 0.3;
inline constexpr double kHurryHomeTime = 0.7;
inline constexpr double kCheerSettle = 0.1;
// The lower limit is one unit past the home x of 127, so a bear at rest doesn't count as away. The
// upper limit lies beyond the walk target at 677, so one watching at the far end does. Move these
// limits whenever either place moves.
inline constexpr float kAwayMinX = 128, kAwayMaxX = 689;  // bear counts as away from home
inline constexpr const char* kBubblePicture = "QX_Thinkingpopup.png";
inline constexpr const char* kBubbleHousePicture = "QX_Thinkingpopup_S.png";
inline constexpr Vec2 kBubbleAt{109, 397};
inline constexpr Vec2 kBubbleAnchor{0.3f, 0.1f};
inline constexpr Vec2 kBubbleHouseAt{149.777f, 128.114f};
// Equals kWalkInTime + kWalkInSettle (5 + 0.2), so the bubble appears once the bear has arrived
// and settled. It is a number of its own: a longer walk-in needs a longer delay here too.
inline constexpr double kBubbleDelay = 5.2;
inline constexpr double kBubblePop = 0.4;
inline constexpr double kBubbleHold = 1;  // twice: before and after the think voice
inline constexpr double kBubbleToFirstTool = 0.2;

// ---- Insects (row 18) and their patrols ----
inline constexpr int kInsects = 5;
inline constexpr const char* kInsectJson = "insent.json";
inline constexpr const char* kInsectAtlas = "insent.atlas";
inline constexpr const char* kInsectAnim = "insent_animation";
inline constexpr std::array<Vec2, kInsects> kInsectAt{
    {{409, 291}, {577, 328}, {358.196f, 477.727f}, {668.188f, 461.566f}, {512, 164}}};
// Degrees, in the order of kInsectAt and kPatrols. Insects 3 and 4 lie tilted to opposite sides.
inline constexpr std::array<float, kInsects> kInsectRotation{0, 0, 60, -60, 0};
// Minimum plus a random share of the spread gives 0.3 to 0.5, so the insects don't all move their
// limbs in step.
inline constexpr float kInsectTimeScaleMin = 0.3f, kInsectTimeScaleSpread = 0.2f;
// One leg of a patrol: a wait, a move, a turn (scale -1) or a turn back (scale 1).
struct PatrolLeg {
    // Only Move reads the target; Move and Wait use the seconds, while Turn and TurnBack leave
    // them at 0. The kind has no default of its own, and an empty {} makes it Move, the first
    // enumerator.
    enum Kind { Move, Wait, Turn, TurnBack } kind;
    Vec2 to{};
    double seconds = 0;
};
// Set by the longest patrol, the second insect's, which fills all eight places. Shorter ones are
// padded with kNoLeg.
inline constexpr int kPatrolLegs = 8;
using Patrol = std::array<PatrolLeg, kPatrolLegs>;
// A wait of 0 s, which does nothing. Write this padding out: a place left out of a Patrol would be
// filled with an empty leg, which is a Move to the default position in 0 s, and the insect would
// jump there.
inline constexpr PatrolLeg kNoLeg{PatrolLeg::Wait, {}, 0};
// Row n belongs to kInsectAt[n], and targets are scene positions, not offsets. Every Turn has one
// later TurnBack, so a round ends facing as it began. The last move ends near the start, not on
// it: insect 1 starts at {409, 291} and ends at {388, 248}. Rounds differ in length, 19 s for the
// first insect and 32.5 s for the second, so the insects drift apart in time.
inline constexpr std::array<Patrol, kInsects> kPatrols{{
    {{{PatrolLeg::Move, {408, 526}, 10}, {PatrolLeg::Wait, {}, 0.5}, {PatrolLeg::Turn},
      {PatrolLeg::Move, {388, 248}, 7}, {PatrolLeg::TurnBack}, {PatrolLeg::Wait, {}, 1.5}, kNoLeg, kNoLeg}},
    {{{PatrolLeg::Move, {585, 544}, 7}, {PatrolLeg::Wait, {}, 1}, {PatrolLeg::Turn},
      {PatrolLeg::Move, {594, 385}, 10}, {PatrolLeg::Wait, {}, 1}, {PatrolLeg::Move, {596, 265}, 13},
      {PatrolLeg::TurnBack}, {PatrolLeg::Wait, {}, 0.5}}},
    {{{PatrolLeg::Move, {584.446f, 567.345f}, 8}, {PatrolLeg::Wait, {}, 2.5}, {PatrolLeg::Turn},
      {PatrolLeg::Wait, {}, 0.3}, {PatrolLeg::Move, {367.011f, 485.072f}, 9}, {PatrolLeg::TurnBack},
      {PatrolLeg::Wait, {}, 1.5}, kNoLeg}},
    {{{PatrolLeg::Move, {443.408f, 567.345f}, 10}, {PatrolLeg::Wait, {}, 0.5}, {PatrolLeg::Turn},
      {PatrolLeg::Move, {659.374f, 423.368f}, 10}, {PatrolLeg::TurnBack}, {PatrolLeg::Wait, {}, 2.5}, kNoLeg, kNoLeg}},
    {{{PatrolLeg::Move, {503, 411}, 14}, {PatrolLeg::Wait, {}, 2}, {PatrolLeg::Turn},
      {PatrolLeg::Move, {511, 160}, 8}, {PatrolLeg::Wait, {}, 0.5}, {PatrolLeg::TurnBack}, kNoLeg, kNoLeg}},
}};

// ---- House (rows 8 to 16) ----
inline constexpr const char* kChimneyPicture = "Chimni_3_Welka.png";
inline constexpr Vec2 kChimneyAt{706, 551};
inline constexpr const char* kBigMushroomUsePattern = "Bmushroom_%d_use_Welka.png";
inline constexpr std::array<Vec2, 2> kBigMushroomAt{{{708, 194}, {260, 239}}};
inline constexpr const char* kHouseBasePicture = "base_Welka.png";
inline constexpr Vec2 kHouseBaseAt{519, 388};
inline constexpr float kHouseBaseScale = 1.01f;
inline constexpr const char* kHouseBackRoundPicture = "up_part_back_round_Welka.png";
inline constexpr Vec2 kHouseBackRoundAt{511, 385};
inline constexpr const char* kHouseUpPartPicture = "up_part_Welka.png";
inline constexpr Vec2 kHouseUpPartAt{508, 381};
inline constexpr const char* kHouseUpTopPicture = "up_part_up_Welka.png";
inline constexpr Vec2 kHouseUpTopAt{512, 362};
inline constexpr const char* kHouseRoundPicture = "round_Welka.png";
inline constexpr Vec2 kHouseRoundAt{510, 385};
inline constexpr const char* kPaintColourPattern = "welka_shell_color_use_%d.png";
inline constexpr int kPaintSets = 3;
inline constexpr std::array<Vec2, kPaintSets> kPaintColourAt{{{519, 390}, {509, 386}, {510, 385}}};
// The first colour takes kHouseBaseScale, 1.01, so that it covers the base exactly; the other two
// stay at 1. If the base is rescaled, change the first entry with it.
inline constexpr std::array<float, kPaintSets> kPaintColourScale{1.01f, 1, 1};
inline constexpr Size kPaintColourSize{440, 540};

// ---- Outlines (row 16) ----
inline constexpr int kOpenings = 3;
inline constexpr const char* kMarkerGuidePattern = "MarkerLines_%d_Welka.png";
inline constexpr const char* kMarkedOutlinePattern = "MarkerStrock_%d_Welka.png";
inline constexpr const char* kCutOutlinePattern = "KnifeCut_%d_Welka.png";
// The order of the openings is shared by kOutlineArrowAt, kMarkerPaths and kKnifePaths. Reordering
// one table alone would send a tool along the outline of another opening.
inline constexpr std::array<Vec2, kOpenings> kOpeningAt{{{505, 215}, {373, 286}, {625, 285}}};

// ---- Garden items (rows 19 to 23) ----
inline constexpr int kLeaves = 5;
inline constexpr const char* kLeafPattern = "%d_Leaf_Welka.png";
inline constexpr std::array<Vec2, kLeaves> kLeafAt{{{659, 167}, {733, 164}, {660, 196}, {303, 148}, {269, 174}}};
// Leaves are numbered from 1 in the picture names but from 0 in kLeafAt, so right-hand leaves are
// the indices below 3. The split decides which of the two arrows below belongs to a leaf.
inline constexpr int kRightLeaves = 3;                  // leaves 1..3 lie right, 4 and 5 left
inline constexpr Vec2 kRightArrowAt{689, 224};          // HintArrow[1]
inline constexpr Vec2 kLeftArrowAt{312, 224};           // HintArrow[2]
inline constexpr double kLeafSpin = 0.5;                // s per 720 degrees
// An offset, not a place. It exceeds the screen height of 768, so even the highest leaf, at y 196,
// ends at -804, well out of view.
inline constexpr Vec2 kLeafFall{0, -1000};
inline constexpr double kLeafFallTime = 1;
// Shorter than kLeafFallTime, so the next leaf can be tapped while the last one is still falling.
// Code must not assume that only one leaf is in motion.
inline constexpr double kLeafNextTap = 0.8;
inline constexpr int kSmallMushrooms = 2;
inline constexpr const char* kSmallShadowPattern = "mushroom_%d_shadow_Welka.png";
inline constexpr const char* kSmallMushroomPattern = "mushroom_%d_Welka.png";
inline constexpr std::array<Vec2, 2> kSmallShadowAt{{{571, 178}, {391, 171}}};
inline constexpr std::array<Vec2, 2> kSmallMushroomAt{{{575, 189}, {391, 180}}};
inline constexpr Vec2 kMushroomMarkerOffset{0, -40};
inline constexpr int kStones = 3;
inline constexpr const char* kGroundStonePattern = "trolly_stone_%d_Welka.png";
inline constexpr std::array<Vec2, kStones> kStoneAt{{{189, 60}, {499, 37}, {757, 53}}};
inline constexpr const char* kDrillHolePicture = "drill_hole_Welka.png";
inline constexpr std::array<Vec2, 2> kDrillHoleAt{{{439, 267}, {569, 267}}};
inline constexpr const char* kPlantHolePattern = "hole_%d_Welka.png";
// Hole 1 is the left one. kHoleDigPoint, kDigDustPlace and kPlantSetAt follow the same order and
// have to move with it.
inline constexpr std::array<Vec2, 2> kPlantHoleAt{{{188, 107}, {779, 38}}};

// ---- Tools (rows 24 to 40); a thumb waits kTrayOffset left of its slot ----
inline constexpr float kTrayOffset = 1000;
inline constexpr double kTrayTime = 1;
inline constexpr const char* kTrowelThumbPicture = "trowel_thumb_Welka.png";
inline constexpr const char* kTrowelUsePicture = "trowel_use_Welka.png";
inline constexpr Vec2 kTrowelSlot{108.74f, 71.308f};
// A fraction of the picture, and the point that position and rotation refer to. Changing an anchor
// shifts the whole picture against its target, so the use positions tuned for that tool would need
// new numbers.
inline constexpr Vec2 kTrowelAnchor{0.1f, 0.9f};
inline constexpr const char* kSprayThumbPicture = "spray_thumb_Welka.png";
inline constexpr const char* kSprayUsePicture = "spray_use_1_Welka.png";
inline constexpr Vec2 kSpraySlot{99.901f, 94.593f};
inline constexpr Vec2 kSprayAnchor{0.5f, 0.1f};
inline constexpr const char* kSprayParticleFile = "spraynew.plist";
inline constexpr Vec2 kSprayParticleAt{103.556f, 164.962f};  // in the spray's space
inline constexpr float kSprayParticleRotation = -20;
inline constexpr const char* kIndicationPicture = "INDICATION_Welka.png";
inline constexpr const char* kTrolleyPicture = "trolly_Welka.png";
// This is kTrolleyAt with 1000 added to x. Unlike the thumbs, the trolley comes in from the right,
// so its offset has the opposite sign.
inline constexpr Vec2 kTrolleyWaitAt{1870.966f, 244.779f};  // 1000 right of its place
inline constexpr const char* kTrolleyStonePattern = "trolly_stone_%d_Welka_Stone.png";
// Relative to the trolley: the values fit inside kTrolleySize, 260 x 200, while the trolley itself
// stands near x 871. The stones therefore travel with it. kStoneInTrolley is the matching place in
// scene coordinates; don't mix the two.
inline constexpr std::array<Vec2, kStones> kTrolleyStoneAt{{{149.124f, 133.606f}, {67.757f, 129.51f}, {99.997f, 123.366f}}};
inline constexpr const char* kTrolleyFrontPicture = "trolly_front_Welka.png";
inline constexpr Vec2 kTrolleyFrontAt{167.547f, 104.934f};
inline constexpr const char* kMarkerThumbPicture = "marker_thumb_Stone_Welka.png";
inline constexpr const char* kMarkerUsePicture = "marker_use_Stone_Welka.png";
inline constexpr Vec2 kMarkerSlot{106.123f, 72.531f};
inline constexpr Vec2 kMarkerAnchor{0.7f, 0.8f};
inline constexpr const char* kKnifeThumbPicture = "knife_thumb_Welka.png";
inline constexpr const char* kKnifeUsePicture = "knife_use_Welka.png";
inline constexpr Vec2 kKnifeSlot{104.753f, 66.963f};
inline constexpr Vec2 kKnifeAnchor{0.9f, 0.8f};
inline constexpr const char* kDrillThumbPicture = "drill_machine_thumb_Welka.png";
inline constexpr const char* kDrillUsePicture = "drill_machine_1_Welka.png";
inline constexpr Vec2 kDrillSlot{80.654f, 81.346f};
inline constexpr Vec2 kDrillAnchor{0.15f, 0.1f};
inline constexpr const char* kHouseShadowPattern = "HouseShadows_%d_Welka.png";
inline constexpr const char* kHouseThumbPattern = "HouseThumb_%d_Welka.png";
inline constexpr const char* kHouseUsePattern = "HouseUse_%d_Welka.png";
inline constexpr std::array<Vec2, kOpenings> kHouseSlot{{{102, 84}, {102, 51}, {96, 60}}};
inline constexpr const char* kBucketPattern = "%d_Bucket_Welka.png";
inline constexpr const char* kBrushPattern = "%d_Brush_Welka.png";
inline constexpr Vec2 kBucketSlot{105.93f, 91.136f};
inline constexpr Vec2 kBrushSlot{146.614f, 180.225f};
inline constexpr int kBrushZ = 3;

// ---- Pieces (rows 41 to 49), all at z 2 ----
inline constexpr int kPieceZ = 2;
inline constexpr const char* kRoofPattern = "roof_%d_Welka.png";  // 1 shadow, 2 thumb, 3 piece
inline constexpr Vec2 kRoofAt{505, 302};
inline constexpr Vec2 kRoofSlot{97, 63};
inline constexpr int kStepsLaid = 3;
inline constexpr const char* kStepShadowPattern = "step_thumb_%d_Welka.png";
inline constexpr const char* kStepThumbPattern = "%d_stepThumb_Welka.png";
inline constexpr const char* kStepUsePattern = "step_use_%d_Welka.png";
inline constexpr std::array<Vec2, kStepsLaid> kStepAt{{{503, 106}, {503, 104}, {505, 105}}};
inline constexpr std::array<Vec2, kStepsLaid> kStepSlot{{{102, 64}, {99, 100}, {101, 130}}};
inline constexpr const char* kChimneyPattern = "Chimni_%d_Welka.png";  // 1 shadow, 2 thumb
inline constexpr Vec2 kChimneySlot{75, 68};
// The finished place kChimneyAt with 1000 taken off x (706 - 1000 = -294), so the piece waits out
// of view at the right height.
inline constexpr Vec2 kChimneyPieceAt{-294, 551};
inline constexpr const char* kBigShadowPattern = "Bmushroom_%d_shadow_Welka.png";
inline constexpr const char* kBigThumbPattern = "Bmushroom_%d_thumb_Welka.png";
inline constexpr std::array<Vec2, 2> kBigSlot{{{95, 84}, {92, 79}}};
inline constexpr const char* kPlantThumbPattern = "%d_plant_thumb_Welka.png";
inline constexpr const char* kPlantUsePattern = "%d_plant_use_Welka.png";
inline constexpr std::array<Vec2, 2> kPlantSlot{{{67, 104}, {59, 98}}};
// One above kPieceZ, an exception to the common layer of the other pieces, so plants draw over
// them.
inline constexpr int kPlantPieceZ = 3;
inline constexpr std::array<Vec2, 2> kPlantSetAt{{{166, 162}, {764, 81}}};  // where plant 1, 2 lands
inline constexpr const char* kYellowPlantJson = "yellow_plant.json";
inline constexpr const char* kYellowPlantAtlas = "yellow_plant.atlas";
inline constexpr Vec2 kYellowPlantAt{778, 35};
inline constexpr const char* kPinkFlowerJson = "pink_flower.json";
inline constexpr const char* kPinkFlowerAtlas = "pink_flower.atlas";
// Matches hole 1 at {188, 107}, while the yellow plant matches hole 2 at {779, 38}. The pink
// flower thus belongs to plant 1, although the yellow one is declared first.
inline constexpr Vec2 kPinkFlowerAt{187, 108};
inline constexpr const char* kPlantAnim = "animation";
inline constexpr float kPlantTimeScale = 0.4f;
inline constexpr const char* kVinePattern = "%d_vine_welka.png";  // 1 shadow, 2 thumb, 3 piece
inline constexpr Vec2 kVineAt{502, 434};
inline constexpr Vec2 kVineSlot{52, 62};
// Parked far beyond the right edge with the y of kVineAt, so only x has to change to bring the
// piece into place.
inline constexpr Vec2 kVinePieceAt{5020, 434};
inline constexpr const char* kFlowerVineJson = "flower_vine.json";
inline constexpr const char* kFlowerVineAtlas = "flower_vine.atlas";
inline constexpr const char* kFlowerVineAnim = "flower_vine";
inline constexpr Vec2 kFlowerVineAt{508, 403};
// The space is part of the file name; this string has to match the file exactly.
inline constexpr const char* kDigDustFile = "dirtDust_1 copy.plist";
inline constexpr Vec2 kDigDustAt{103.556f, 164.962f};
inline constexpr int kDigDustZ = 5;

// ---- Meter (rows 51 to 53), 1000 left of its places ----
inline constexpr const char* kPbarBackPicture = "progress_bar_back_part1.png";
inline constexpr const char* kPbarDialPicture = "progress_bar.png";
inline constexpr const char* kPbarUpPicture = "Progress_bar_up_part_S.png";
// The place after the slide-in. Before that, this part stands at 123 - 1000 = -877, and the other
// two are shifted by the same amount so the meter moves as one.
inline constexpr Vec2 kPbarBackAt{123, 572};
inline constexpr Vec2 kPbarDialAt{125, 432};
inline constexpr Vec2 kPbarUpAt{122, 542};
inline constexpr int kPbarZ = 10;
inline constexpr float kMeterPerInsect = 10;  // percent
inline constexpr double kMeterStepTime = 0.5;
inline constexpr double kMeterEmptyAfter = 1.1;

// ---- Hint sprites (rows 55 to 58) ----
inline constexpr int kMarkers = 10;
inline constexpr const char* kHintArrowPicture = "hint_Welka.png";
inline constexpr double kMarkerSpinTime = 2;     // to 720 degrees
inline constexpr double kArrowJumpTime = 0.5;
inline constexpr float kArrowJumpHeight = 50;
inline constexpr const char* kHandPicture = "hand_pointer_Welka.png";
// The anchor sits near the lower right corner, so the 100 x 120 picture lies mostly up and left of
// the given point: at {231, 7} it covers x 151 to 251 and y -5 to 115. This is why hint points lie
// to the right of and below what the hand shows, some of them under the screen edge.
inline constexpr Vec2 kHandAnchor{0.8f, 0.1f};
// Higher than the probe at 20 and the meter, burst and end effects at 10, so none of them covers
// the hand when they share a parent.
inline constexpr int kHandZ = 30;
inline constexpr const char* kBoxPicture = "CloseSelected.png";  // probe, zone, check points
inline constexpr int kProbeZ = 20;
// Just longer than kTrayTime, so the hand starts 0.1 s after the tool has slid into its slot. A
// slower tray needs a later hint, or the hand would point at an empty place.
inline constexpr double kHintDelay = 1.1;          // at every arrival
inline constexpr double kReturnHintDelay = 0.4;    // after a return of steps 1, 3, 4, 16
inline constexpr double kGlideTime = 1;
inline constexpr double kGlideFade = 0.5;

// ---- Arrivals ----
inline constexpr double kBounceTime = 0.5;
inline constexpr float kBounceHeight = 20;
// Both jumps share kBounceTime, so each lasts 0.25 s. With kBounceRest a full round takes 2.5 s.
inline constexpr int kBounceJumps = 2;
inline constexpr double kBounceRest = 2;
inline constexpr double kArrivalSettle = 0.2;   // after the bounce starts, before the pick
inline constexpr double kLeafArrivalWait = 0.2;
inline constexpr double kStepsArrivalWait = 1.1;
inline constexpr double kExitTimer = 0.2;
// Applied to a kBoxSize box of 64 units, this gives a target 192 units wide and high, which
// forgives an inexact drop.
inline constexpr float kHitZoneScale = 3;
inline constexpr Vec2 kDropZoneAt{820.918f, 274.161f};
inline constexpr Vec2 kTrolleyAt{870.966f, 244.779f};
inline constexpr float kDrillMarkerScale = 0.7f;
inline constexpr int kHouseRoundPaintZ = 2;
inline constexpr int kTrowelDigZ = 3;
inline constexpr std::array<Vec2, kOpenings> kOutlineArrowAt{{{505, 351}, {377, 377}, {623, 371}}};

// The glide hint of each arrival (from, to); arrival 2 has none.
struct Glide {
    // Both points place the hand's anchor in the scene, so they include the hand's own shift and
    // aren't the centres of the tool and its target.
    Vec2 from, to;
};
// Indexed directly by arrival number, hence the extra entry at 0. Entries 0 and 2 are empty, and
// arrival 2 must be skipped, as its glide would go nowhere. When adding an arrival, insert its row
// in order and raise kArrivals: surplus rows fail to compile, but missing ones are silently filled
// with empty glides.
inline constexpr std::array<Glide, kArrivals + 1> kArrivalHint{{
    {},                                                 // (unused)
    {{231, 7}, {650, 55}},                              // 1 trowel
    {},                                                 // 2 leaves: none
    {{231, 7}, {570.398f, 269.777f}},                   // 3 spray
    {{311.826f, -22.585f}, {906.834f, 188.973f}},       // 4 trolley
    {{234, 0}, {594, 226}},                             // 5 marker
    {{232, 0}, {594, 226}},                             // 6 knife
    {{237, 0}, {595, 123}},                             // 7 house piece 1
    {{205, 0}, {454, 197}},                             // 8 house piece 2
    {{219, 0}, {713, 202}},                             // 9 house piece 3
    {{231, 7}, {523, 179}},                             // 10 drill
    {{231, 7}, {650, 55}},                              // 11 roof
    {{246, 21}, {644, 22}},                             // 12 steps
    {{260, 113}, {611, 406}},                           // 13 first colour
    {{260, 113}, {619, 219}},                           // 14 second colour
    {{260, 113}, {552, 437}},                           // 15 third colour
    {{174, 2}, {793, 454}},                             // 16 chimney
    {{227, 0}, {799, 75}},                              // 17 big mushroom 1
    {{224, 0}, {355, 121}},                             // 18 big mushroom 2
    {{220, 2}, {877, -10}},                             // 19 trowel again
    {{150, 0}, {282, 27}},                              // 20 plant 1
    {{158, 0}, {884, -10}},                             // 21 plant 2
    {{220, 2}, {579, 356}},                             // 22 vine
}};

// Hints after a tool return (from, to); the stone's start depends on the stone.
inline constexpr Glide kTrowelReturnHint{{231, 7}, {650, 55}};
inline constexpr Glide kSprayReturnHint{{231, 7}, {604.188f, 296.221f}};
// Indexed by the stone, since each lies at its own spot, while the target is the same for all
// three. The first entry repeats the start of arrival 4.
inline constexpr std::array<Vec2, kStones> kStoneReturnFrom{{{311.826f, -22.585f}, {612, -10}, {856, -10}}};
inline constexpr Vec2 kStoneReturnTo{906.834f, 188.973f};
inline constexpr Glide kDigReturnHint{{220, 2}, {877, -10}};

// ---- Touch handling and the tool return ----
inline constexpr double kReturnTime = 0.3;
inline constexpr double kPieceReturnSettle = 0.2;   // house pieces and steps
inline constexpr float kReturnSpin = 720;          // stones and big mushrooms
inline constexpr double kShadowPulse = 1;
inline constexpr uint8_t kShadowLow = 100;
inline constexpr uint8_t kCutOutlineFaded = 100;

// ---- Step 1 and 16: the trowel ----
inline constexpr double kLoopStartDelay = 0.7;
// Where the trowel's anchor goes, not the mushroom's place. Each entry lies about 200 units left
// of and somewhat above the mushroom of the same index: 374.862 against 575, and 189.747 against
// 391.
inline constexpr std::array<Vec2, 2> kDigPoint{{{374.862f, 220.493f}, {189.747f, 232.246f}}};
// Built like kDigPoint but for the planting holes: about 160 left of and 128 above each, for
// example {27, 235} for the hole at {188, 107}.
inline constexpr std::array<Vec2, 2> kHoleDigPoint{{{27, 235}, {622, 167}}};
inline constexpr std::array<Vec2, 2> kDigDustPlace{{{186, 107}, {770, 62}}};
inline constexpr double kTrowelReach = 0.2;
inline constexpr float kTrowelTilt = -10, kTrowelRock = -12, kTrowelLift = -20;
inline constexpr double kTrowelHold = 0.5, kTrowelRockTime = 0.3, kTrowelLiftTime = 0.1;
// Equals kTrowelReach + kTrowelHold (0.2 + 0.5), so the mushroom doesn't stir until the trowel has
// reached it and held. Keep the sum in step when changing either part.
inline constexpr double kMushroomWait = 0.7;
inline constexpr float kMushroomWobble = 2;
inline constexpr double kMushroomWobbleTime = 0.3;
inline constexpr float kPopHeight = 100;
inline constexpr double kPopTime = 0.5;
inline constexpr double kMushroomOutTime = 0.8;
inline constexpr Vec2 kOutOfScreen{0, -1000};
inline constexpr double kTrowelJumpWait = 0.2;
inline constexpr double kTrowelBurstWait = 1.2;
inline constexpr double kTrowelHomeWait = 1.5;
inline constexpr double kHoleFadeWait = 0.7, kHoleFadeTime = 1;

// ---- Step 3: the spray ----
inline constexpr Vec2 kSprayAtInsect{70, -90};
inline constexpr double kSprayHold = 2;
// Slightly shorter than kSprayHold, so the insect drops 0.2 s before the spraying ends when both
// are counted from its start.
inline constexpr double kInsectDropWait = 1.8;
inline constexpr Vec2 kInsectBurstAt{489.739105f, 395.26532f};

// ---- Step 4: the stones ----
inline constexpr Vec2 kStoneInTrolley{815.634f, 313.68f};
inline constexpr float kStoneHopHeight = 50;
inline constexpr double kStoneHopTime = 0.5;
inline constexpr double kStoneBurstWait = 0.3, kStoneNextWait = 1;

// ---- Steps 5 and 6: marker and knife paths (sprite positions) ----
inline constexpr double kTraceLoopDelay = 0.5;
inline constexpr double kTraceJumpTime = 0.5;
inline constexpr float kTraceJumpHeight = 100;
// Time for one point whatever its distance, so long stretches run faster than short ones. Seven
// points take 2.1 s and five take 1.5 s.
inline constexpr double kTracePointTime = 0.3;
inline constexpr double kTraceEndWait = 0.3;
inline constexpr float kKnifeWiggle = 5;
inline constexpr double kKnifeWiggleTime = 0.1;
// Capacity of the longest table, the first marker path. A path with more points needs a larger
// value here to compile.
inline constexpr int kMaxTracePoints = 7;
struct TraceTable {
    Vec2 start;
    // Number of points that are filled in. Loops have to stop here and not at the array's size:
    // the five-point paths leave two default entries behind, which would drag the tool away from
    // the outline. Nothing ties it to the list, so update it by hand.
    int count;
    std::array<Vec2, kMaxTracePoints> points;
};
// Each path ends close to its start and so closes the outline: the first runs from {499, 229}
// round to {497, 224}.
inline constexpr std::array<TraceTable, kOpenings> kMarkerPaths{{
    {{499, 229}, 7, {{{492, 299}, {527, 375}, {578, 394}, {624, 357}, {644, 291}, {646, 223}, {497, 224}}}},
    {{453, 424}, 5, {{{474, 391}, {457, 347}, {412, 344}, {404, 394}, {443, 424}}}},
    {{670, 418}, 5, {{{720, 395}, {713, 354}, {680, 348}, {657, 384}, {675, 417}}}},
}};
// Same openings as kMarkerPaths but different numbers, because the knife has another anchor and
// size: the first opening starts at {637, 243} here and at {499, 229} for the marker. The tables
// can't stand in for each other.
inline constexpr std::array<TraceTable, kOpenings> kKnifePaths{{
    {{637, 243}, 6, {{{641, 359}, {693, 404}, {756, 386}, {779, 319}, {779, 239}, {641, 237}}}},
    {{587, 441}, 5, {{{611, 414}, {583, 357}, {538, 380}, {554, 430}, {599, 437}}}},
    {{822, 435}, 5, {{{858, 398}, {842, 360}, {799, 382}, {804, 423}, {829, 434}}}},
}};

// ---- Steps 7, 9, 10, 14, 15, 17, 18: the drop bounce ----
inline constexpr double kDropJumpTime = 0.3;
inline constexpr float kDropJumpHeight = 30;
inline constexpr int kDropJumps = 2;
inline constexpr double kDropScaleTime = 0.1;
// Factors for x and y, played in order at kDropScaleTime each. The last has to be {1, 1}, or the
// piece would stay squashed.
inline constexpr std::array<Vec2, 6> kDropScales{{{0.8f, 1.0f}, {1.0f, 0.8f}, {1.0f, 1.0f}, {1.1f, 0.9f}, {0.9f, 1.0f}, {1.0f, 1.0f}}};
// Six scales of 0.1 s each, as long as the whole squash. Adding a scale or changing its time means
// changing this sum as well; kDropEndWait should stay longer so that the bounce can finish.
inline constexpr double kDropBounceTime = 0.6;
inline constexpr double kDropBurstWait = 0.3, kDropEndWait = 1;

// ---- Step 8: the drill ----
inline constexpr std::array<Vec2, 2> kDrillAt{{{313, 198}, {443, 198}}};
inline constexpr double kDrillLoopDelay = 0.5;
inline constexpr double kDrillHoleWait = 0.5, kDrillHoleFade = 1;
inline constexpr int kDrillShakes = 10;
inline constexpr float kDrillShakeScale = 1.02f;
inline constexpr double kDrillShakeTime = 0.1;
inline constexpr double kDrillHomeWait = 1;

// ---- Steps 11 to 13: painting ----
inline constexpr int kPaintPointsA = 24, kPaintPointsB = 49, kPaintPointsC = 6;
inline constexpr Vec2 kProbeOffset{-30, -35};
inline constexpr float kProbeRotation = 50;
// Stretches the 64-unit probe box to 192 x 64, so the brush reaches check points from farther to
// the sides. The third set has only six points to find.
inline constexpr Vec2 kThirdColourProbeScale{3, 1};
inline constexpr Vec2 kDotOffset{-35, -50};
inline constexpr float kDotSize = 30;  // point size of a dot; its radius is half
inline constexpr uint8_t kTopFaint = 100, kTopHalf = 200;
inline constexpr const char* kTopHalfPicture = "4_Clr_Welka.png";
// The two ranges don't touch: 10 and 11 lie outside both. Keep them apart and in rising order when
// retuning.
inline constexpr int kFaintFrom = 2, kFaintTo = 9, kHalfFrom = 12, kHalfTo = 19;
inline constexpr std::array<Vec2, kPaintPointsA> kPaintPointA{{
    {360, 419}, {333, 462}, {355, 528}, {395, 569}, {440, 599}, {486, 616}, {540, 620}, {591, 591},
    {628, 549}, {657, 503}, {676, 445}, {647, 386}, {624, 453}, {601, 505}, {570, 536}, {531, 573},
    {526, 512}, {566, 477}, {477, 484}, {418, 488}, {377, 486}, {429, 543}, {477, 559}, {454, 518}}};
// Scene positions. All 49 lie inside the second colour picture, which at {509, 386} and 440 x 540
// spans x 289 to 729 and y 116 to 656. Keep new points within that area.
inline constexpr std::array<Vec2, kPaintPointsB> kPaintPointB{{
    {402, 403}, {421, 449}, {478, 452}, {533, 451}, {591, 432}, {624, 389}, {628, 337}, {649, 286},
    {663, 228}, {657, 177}, {618, 157}, {581, 144}, {537, 139}, {486, 140}, {442, 143}, {390, 148},
    {349, 165}, {316, 205}, {313, 257}, {331, 302}, {361, 346}, {452, 414}, {537, 413}, {494, 393},
    {583, 380}, {584, 321}, {530, 334}, {475, 335}, {430, 372}, {414, 314}, {365, 284}, {430, 267},
    {484, 277}, {541, 280}, {615, 264}, {601, 197}, {549, 207}, {496, 194}, {464, 221}, {431, 185},
    {393, 210}, {363, 236}, {342, 403}, {312, 467}, {364, 578}, {457, 635}, {565, 637}, {637, 580},
    {703, 461}}};
inline constexpr std::array<Vec2, kPaintPointsC> kPaintPointC{
    {{364, 471}, {374, 535}, {455, 530}, {558, 591}, {570, 510}, {655, 465}}};

// ---- Level end ----
inline constexpr const char* kBurstFile = "All_tool_final_pa.plist";
inline constexpr float kBurstScale = 0.8f;
inline constexpr int kBurstZ = 10;
inline constexpr int kPraiseCount = 10;
inline constexpr const char* kEndOkFile = "okicon.plist";
inline constexpr const char* kEndStarsFile = "effect_juqing01_star01.plist";
inline constexpr const char* kEndStars2File = "effect_juqing03_star01.plist";
inline constexpr Vec2 kEndOkAt{512, 384}, kEndStarsAt{512, 512}, kEndStars2At{377, 427};
inline constexpr float kEndOkDuration = 5, kEndStars2Duration = 5;
inline constexpr int kEndZ = 10;

// ---- Picture sizes that play depends on (design units) ----
inline constexpr Size kThumbSize{110, 110};
inline constexpr Size kBrushSize{70, 150};
inline constexpr Size kLeafSize{80, 60};
inline constexpr Size kSmallMushroomSize{90, 90};
inline constexpr Size kTrowelUseSize{100, 100};
inline constexpr Size kSprayUseSize{90, 160};
inline constexpr Size kMarkerUseSize{60, 150};
inline constexpr Size kKnifeUseSize{70, 160};
inline constexpr Size kDrillUseSize{150, 120};
inline constexpr Size kIndicationSize{80, 80};
inline constexpr Size kHintArrowSize{60, 80};
inline constexpr Size kStoneSize{90, 70};
// The base for the scaled boxes: kHitZoneScale and kThirdColourProbeScale multiply it, so a change
// here alters how easily drops and brush strokes count.
inline constexpr Size kBoxSize{64, 64};
inline constexpr Size kDoorSize{150, 200};
inline constexpr Size kWindowSize{110, 110};
inline constexpr Size kRoofSize{400, 200};
inline constexpr Size kStepSize{160, 60};
inline constexpr Size kChimneySize{100, 140};
inline constexpr Size kBigMushroomSize{200, 250};
inline constexpr Size kPlantSize{110, 130};
inline constexpr Size kPlantHoleSize{90, 50};
inline constexpr Size kDrillHoleSize{40, 40};
inline constexpr Size kVineSize{300, 200};
inline constexpr Size kTrolleySize{260, 200};
inline constexpr Size kHandSize{100, 120};

}  // namespace mushroom
