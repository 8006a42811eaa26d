// Level 1, the shoe house: every position, time, count and picture of its two scenes, in
// play order. Positions are design units (1024 x 768, y up); times are seconds; angles are
// degrees clockwise; opacities are 8-bit.
#pragma once

#include <array>

#include "eng/types.h"
#include "levels/common/auto_trace.h"
#include "levels/common/tool_tray.h"

namespace shoes {

using eng::Vec2;

// Shared by both scenes.
inline constexpr int kPanelOrder = 200;
// Lower than kPanelOrder, so the two keep distinct layers. The paper shower at the level end takes
// 101, one step past this value.
inline constexpr int kHandOrder = 100;
// Larger than any slot's x, so a waiting thumb is well off the left edge. The trowel's slot at x
// 154 gives a waiting place of 154 - 1000 = -846.
inline constexpr float kTrayOffset = 1000;       // thumbs wait this far left of their slot
// The unlock delays after an arrival in both scenes are longer than this slide. Raising it means
// raising them too, or a tool could unlock while its thumb is still moving.
inline constexpr double kTraySlideSeconds = 1.0;
inline constexpr const char* kTrayComeSound = "MacroTool_Come.mp3";
// Every thumb of both scenes slides in and out of the tray this way.
inline kit::TraySlide Tray() { return {.offset = kTrayOffset, .seconds = kTraySlideSeconds, .sound = kTrayComeSound}; }
inline constexpr const char* kHandPicture = "hand_pointer.png";
inline constexpr const char* kTapSound = "button_touch.mp3";
inline constexpr const char* kMouseJson = "mouse.json";
inline constexpr const char* kMouseAtlas = "mouse.atlas";
// The minus sign mirrors the mouse. Its size across is 0.7 and its height 0.8, so the two scales
// differ on purpose of value, not only in sign.
inline constexpr float kMouseScaleX = -0.7f;     // facing right
inline constexpr float kMouseScaleY = 0.8f;
inline constexpr const char* kBurstParticle = "tool_end_vy_7.plist";
inline constexpr double kBurstSeconds = 0.7;
inline constexpr float kBurstGlobalOrder = 1;
// Equal to the tray slide, so a hint counted from the start of the slide begins as the thumb
// stops.
inline constexpr double kHintGlideDelay = 1.0;   // a hint after an arrival
inline constexpr double kHintReturnDelay = 0.5;  // a hint after a tool return

// ---------------------------------------------------------------------------------------
// First scene: dig out the shoes.
namespace dig {

inline constexpr const char* kScreen = "ShoesView";  // analytics base name too
inline constexpr const char* kBackground = "sh_bg.png";
inline constexpr Vec2 kBackgroundAt{512, 384};

// Starts 301 units left of the screen, at the same height as house::kMouseHome, so that the
// walk-in needs only a sideways move.
inline constexpr Vec2 kMouseStart{-301, 198};
inline constexpr float kMouseTimeScale = 0.6f;

// This array and the next two hold three places each, matching pictures 1 to 3 of their patterns.
// Adding a fourth place also needs a fourth picture and a fourth size entry.
inline constexpr std::array<Vec2, 3> kDugSandAt{{{569, 238}, {665, 277}, {832, 309}}};
inline constexpr std::array<Vec2, 3> kShoesAt{{{519, 288}, {592, 222}, {758, 336}}};
// Each heap lies close to the dug sand with the same index: the first is at {568, 236} against
// {569, 238}. Move the two together, or the dug patch will no longer show where the heap was.
inline constexpr std::array<Vec2, 3> kHeapsAt{{{568, 236}, {703, 279}, {849, 302}}};
// This pattern and the next two take one whole number, counted from 1 in the file names, while the
// arrays above count from 0.
inline constexpr const char* kDugSand = "Sh_down_sand_%d.png";
inline constexpr const char* kShoe = "pr_shoes_%d.png";
inline constexpr const char* kHeap = "Sh_up_sand_%d.png";
inline constexpr const char* kSandPile = "pr1_shoes_1.png";
inline constexpr Vec2 kSandPileAt{613, 366};

inline constexpr const char* kTrowelThumb = "Sh_trowel_thumb.png";
inline constexpr const char* kTrowelUse = "Sh_trowel_use.png";
inline constexpr Vec2 kTrowelSlot{154, 136};
inline constexpr const char* kSandParticle = "ShovelSand.plist";
inline constexpr Vec2 kSandParticleAt{200, 1};  // in the trowel's own space

inline constexpr const char* kBubble1 = "shoes_hose_popup_1.png";
inline constexpr const char* kBubble2 = "shoes_hose_popup.png";
inline constexpr Vec2 kBubblesAt{347, 620};

// Stage 1: the trowel comes.
inline constexpr Vec2 kHintFrom{202, 129};
inline constexpr Vec2 kHintTo{630, 322};
// A tenth of a second longer than the tray slide, so even when counted from the start of the
// slide, the unlock comes after the thumb has stopped.
inline constexpr double kUnlockAfterArrival = 1.1;

// The dig.
inline constexpr const char* kDigSound = "garden_shovel_hit_after_covering_sand.mp3";
inline constexpr float kDigTiltDegrees = 30;
inline constexpr double kDigTiltSeconds = 0.3;
inline constexpr double kDigUntiltSeconds = 0.2;
// Three tilts of 0.3 down and 0.2 back take 3 x 0.5 = 1.5 seconds, which is exactly kDigSeconds.
// Changing the count or either tilt time makes the tilting end before or after the sweep.
inline constexpr int kDigTilts = 3;
inline constexpr Vec2 kDigFrom{389, 337};
inline constexpr Vec2 kDigTo{731, 432};
inline constexpr double kDigSeconds = 1.5;
inline constexpr Vec2 kDigBurstAt{644, 342};
inline constexpr double kTrowelHomeSeconds = 0.5;
// The 1.5 second sweep plus the 0.5 second trip home makes 2.0, so the thumb leaves once the
// trowel is back.
inline constexpr double kThumbLeavesAfter = 2.0;
// One beat per heap, each at the end of a tilt of 0.5 seconds. The last beat falls at 1.5,
// together with the end of the sweep.
inline constexpr std::array<double, 3> kHeapBeats{0.5, 1.0, 1.5};  // after the dig starts

// Release before the dig.
inline constexpr const char* kReturnSound = "tool_back_to_place.mp3";
inline constexpr double kReturnSeconds = 0.5;
inline constexpr double kThumbBackAfter = 0.5;
// A tenth of a second after both the trip home and the thumb's return, which take 0.5 each, so the
// tool is not free again while it is still travelling.
inline constexpr double kUnlockAfterReturn = 0.6;

// Stage 2: the walk-in and the bubbles.
inline constexpr const char* kWalkSound = "sand_step.mp3";
// From x -301 this ends at 199, which is house::kMouseHome.x. The second scene can thus open with
// the mouse where the first one left it. Change the start, the distance and the home together.
inline constexpr float kWalkDistance = 500;
inline constexpr double kWalkSeconds = 3.0;
inline constexpr double kWalkPause = 0.5;
inline constexpr const char* kBubbleSound = "bubble_pop.mp3";
inline constexpr double kBubble1After = 5.5;
inline constexpr double kBubble1PopSeconds = 0.3;
// The first bubble starts at 5.5 and takes 0.3 to pop, ending at 5.8, so the second follows a
// tenth of a second later.
inline constexpr double kBubble2After = 5.9;
inline constexpr double kBubble2PopSeconds = 0.2;

// Stage 3: the white flash and the hand-over.
inline constexpr int kFlashOrder = 8;
inline constexpr double kHandOverAfter = 0.7;

}  // namespace dig

// ---------------------------------------------------------------------------------------
// Second scene: the shoe becomes the house.
namespace house {

inline constexpr const char* kScreen = "ShoesViewPr2";  // analytics base name too
inline constexpr const char* kBackground = "pr_zoom_bg.png";
inline constexpr Vec2 kBackgroundAt{512, 384};

// Ambient bees and leaves.
inline constexpr const char* kBeeFrame1 = "pr2_bee_ani_1.png";
inline constexpr const char* kBeeFrame2 = "pr2_bee_ani_2.png";
inline constexpr std::array<Vec2, 5> kBeesAt{{{106, 547}, {169, 504}, {35, 541}, {985, 546}, {922, 574}}};
// Runs parallel to kBeesAt: entry i belongs to the bee at place i, so both arrays must be
// reordered or extended together.
inline constexpr std::array<bool, 5> kBeeFlipped{false, false, true, false, true};
inline constexpr double kBeeFrameSeconds = 0.2;
// With five bees counted from 0, the last one waits 4 x 0.2 = 0.8 seconds, which keeps them from
// moving in step.
inline constexpr double kBeeStagger = 0.2;  // bee j waits j times this
// A small offset, not a place on the screen. The way out takes 0.7 seconds and the way back 0.5,
// so one hover lasts 1.2.
inline constexpr Vec2 kBeeHover{10, 5};
inline constexpr double kBeeOutSeconds = 0.7;
inline constexpr double kBeeBackSeconds = 0.5;
inline constexpr const char* kLeavesJson = "leavs.json";
inline constexpr const char* kLeavesAtlas = "leavs.atlas";
inline constexpr const char* kLeavesAnim = "leavs_animation";
inline constexpr Vec2 kLeavesAt{508, 742};
// A tenth of normal speed: one second of the animation lasts ten seconds on screen.
inline constexpr float kLeavesTimeScale = 0.1f;

// The mouse and its reactions.
inline constexpr Vec2 kMouseHome{199, 198};
inline constexpr float kMouseTimeScale = 0.9f;
inline constexpr const char* kLaughSound = "monkey_happysfx.mp3";
inline constexpr double kIdleNormalSeconds = 4.0;
inline constexpr double kIdleLaughSeconds = 3.0;
inline constexpr const char* kWalkSound = "sand_step.mp3";
inline constexpr Vec2 kWalkFar{949, 198};
inline constexpr double kWalkFarSeconds = 2.0;
inline constexpr Vec2 kWalkWatch{648, 213};
inline constexpr double kWalkWatchSeconds = 1.0;
inline constexpr double kWalkWatchPause = 1.0;
inline constexpr double kWalkHomeSeconds = 1.0;
inline constexpr const char* kHappySound = "cartoon_happy_sound.mp3";
inline constexpr const char* kPopSound = "bubble_pop.mp3";  // with kJumpSound: a tool meets its target
inline constexpr const char* kJumpSound = "jumping.mp3";
inline constexpr const char* kSadSound = "BabySad_1.mp3";
// Reaction delays.
inline constexpr double kWalkAfterArrival = 1.5;
inline constexpr double kSadAfterArrival = 3.0;
inline constexpr double kIdleAfterPick = 0.5;
inline constexpr double kSadAfterReturn = 7.0;
inline constexpr double kHappyAfterRubStep = 0.1;
inline constexpr double kHappyAfterStitches = 0.1;
inline constexpr double kHappyAfterSecondCut = 2.5;  // saw and glue
inline constexpr double kHappyAfterPart = 0.5;      // after the parts below
// These are tool numbers, not indexes into the part arrays. Part 9, for example, is entry 1 of
// kPartShadowsAt.
inline constexpr std::array<int, 3> kCheeredParts{9, 12, 15};
inline constexpr double kHappyAfterStrike = 0.7;
inline constexpr double kHappyAfterLastTap = 0.3;

// Tools in order: thumbs "pr2_thumb_tool%d.png", in use "pr2_use_tool%d.png".
inline constexpr int kToolCount = 18;
inline constexpr const char* kToolThumb = "pr2_thumb_tool%d.png";
inline constexpr const char* kToolUse = "pr2_use_tool%d.png";
// One entry more than there are tools, so that a tool number is the index without subtracting 1.
// The hat, tool 17, reads entry 17, {121, 94}. A new tool needs its slot at the matching position.
inline constexpr std::array<Vec2, kToolCount + 1> kThumbSlots{{
    {0, 0},                                                             // unused
    {79, 60}, {83, 58}, {82, 93}, {93, 55},                             // shower, towel, needle, brush
    {95, 52}, {102, 52}, {91, 87},                                      // marker, saw, glue
    {100, 76}, {96, 74}, {100, 70}, {91, 70}, {86, 68}, {84, 79}, {84, 81}, {98, 69},  // parts 8..15
    {97, 73}, {121, 94}, {106, 104},                                    // lace piece, hat, cap spray
}};
inline constexpr int kShower = 1, kTowel = 2, kNeedle = 3, kBrush = 4, kMarker = 5, kSaw = 6, kGlue = 7;
// The two stands, 13 and 14, lie inside the range 8 to 15, so a test for a house part is true for
// them as well. Code that treats stands differently has to test for them separately.
inline constexpr int kFirstPart = 8, kLastPart = 15, kFirstStand = 13, kSecondStand = 14;
inline constexpr int kLacePiece = 16, kHat = 17, kCapSpray = 18;
// Longer than the dig scene's 1.1, and 0.6 past the end of a tray slide counted from its start.
inline constexpr double kUnlockAfterArrival = 1.6;

// Hints after arrivals and returns (glide from, to).
inline constexpr Vec2 kHintFromNeedle{109, 91};
inline constexpr Vec2 kHintToNeedle{582, 427};
inline constexpr Vec2 kHintFromParts{109, 81};  // tools 9..14 and 16
inline constexpr int kPartHintedToAPoint = 9;        // its hint ends at kHintToPart9
// Not the same as the part's shadow, which is at {695, 216}. Moving that shadow leaves this hint
// where it is, so adjust both.
inline constexpr Vec2 kHintToPart9{721, 204};
inline constexpr int kFirstPartHintedToShadow = 10;  // 10..14: the hint ends on the part's shadow
inline constexpr int kLastPartHintedToShadow = 14;
inline constexpr Vec2 kHintToLace{575, 358};
inline constexpr Vec2 kHintFromOthers{109, 71};
inline constexpr Vec2 kHintToOthers{464, 333};

// Tool return.
inline constexpr const char* kReturnSound = "tool_back.mp3";
inline constexpr double kReturnSeconds = 0.5;
inline constexpr double kThumbBackAfter = 0.5;
inline constexpr double kUnlockAfterReturn = 0.6;

// Probe and meter.
inline constexpr const char* kProbePicture = "CloseSelected.png";
// The probe picture is 40 x 40, so a scale of 5 makes it 200 x 200.
inline constexpr float kProbeScaleWash = 5;
// Makes the probe 80 x 80, so later tools have to be brought closer to their targets than the
// shower.
inline constexpr float kProbeScaleLater = 2;  // from the end of the shower on
inline constexpr const char* kMeterBack = "progress_bar_back_part1.png";
inline constexpr const char* kMeterDial = "progress_bar.png";
inline constexpr const char* kMeterTop = "Progress_bar_up_part.png";
inline constexpr Vec2 kMeterBackAt{822, 522};
inline constexpr Vec2 kMeterDialAt{824, 384};
inline constexpr Vec2 kMeterTopAt{824, 503};
inline constexpr int kMeterOrder = 10;
inline constexpr int kMeterBackOrderAfter = 2;

// Rub-step end.
inline constexpr double kRubToolHomeSeconds = 0.5;
inline constexpr double kRubThumbOutAfter = 0.5;
inline constexpr double kMeterAwayAfter = 0.5;
inline constexpr double kNextToolAfterRub = 2.5;

// ---- Wash, dry, stitch and polish ----
inline constexpr const char* kStitchFrame1 = "stiches_ani_1.png";
inline constexpr Vec2 kStitchAt{539, 327};
inline constexpr const char* kPolish = "polish_shoes.png";
// Same place as kStitchAt, and both pictures are 480 x 360, so the polish covers the stitched shoe
// exactly. Move the two together.
inline constexpr Vec2 kPolishAt{539, 327};
// The name fits the kToolUse pattern, but 41 is not a tool number, since tools end at kToolCount.
// This is an extra picture for the brush, tool 4, and has to be named in full.
inline constexpr const char* kBrushTray = "pr2_use_tool41.png";
inline constexpr Vec2 kBrushTrayAt{113, 85};
inline constexpr const char* kMud = "pr2_shoes_mud_use%d.png";
// Must hold kMudCount places. Likewise kDropsAt below must hold kDropCount, which is one more
// because the fifth drop has no mud patch of its own.
inline constexpr std::array<Vec2, 4> kMudAt{{{421, 169}, {373, 283}, {657, 188}, {438, 370}}};
inline constexpr const char* kDrop = "pr2_water_use_%d.png";
inline constexpr std::array<Vec2, 5> kDropsAt{{{512, 309}, {667, 182}, {387, 306}, {662, 211}, {420, 171}}};
inline constexpr const char* kShowerParticle = "hand_spa_shower.plist";
inline constexpr Vec2 kShowerParticleAt{995, 491};  // in the shower's own space
inline constexpr const char* kBrushParticle = "brushdust.plist";
inline constexpr Vec2 kBrushParticleAt{50, 30};    // in the brush's own space
inline constexpr float kBrushParticleScale = 1.1f;
inline constexpr Vec2 kRubBurstAt{514, 267};

// Shower: the spray lands right of the finger, the shower hangs left below it.
inline constexpr Vec2 kShowerOffset{-200, -200};
inline constexpr Vec2 kShowerProbeOffset{300, -50};
inline constexpr const char* kShowerSound = "shower.mp3";
inline constexpr double kShowerSoundSeconds = 4.66;
inline constexpr int kMudStep = -2;          // per move over a patch
// From a full 255, steps of 2 pass this limit after 123 moves, at 255 - 246 = 9. Stopping here
// keeps the value clear of 0, below which an 8-bit opacity would wrap round to a high one.
inline constexpr int kMudDoneAt = 10;        // washed at 10 or less
// Over the 123 moves that wash a patch, a drop starting from 0 reaches 246, still within the 8-bit
// limit of 255.
inline constexpr int kDropFill = 2;          // drop j per move over patch j
inline constexpr int kLastDropFill = 1;      // drop 5 per washed move, up to 255
inline constexpr double kShowerMeterStep = 0.09;
inline constexpr int kMudCount = 4;

// Towel.
inline constexpr const char* kTowelSound = "towel.mp3";
inline constexpr double kTowelSoundSeconds = 1.0;
inline constexpr int kDropStep = -2;
inline constexpr int kDropDoneAt = 10;
// A drop needs at most 123 moves, so five need up to 615, and 615 x 0.08 = 49.2. That is close to
// the 49 of the brush and the cap spray. Changing the drop step or count calls for a new meter
// step.
inline constexpr double kTowelMeterStep = 0.08;
inline constexpr int kDropCount = 5;

// Needle.
inline constexpr Vec2 kSeamProbeAt{556, 452};
inline constexpr float kNeedleTiltDegrees = 20;
inline constexpr double kNeedleTiltSeconds = 0.3;
inline constexpr double kNeedleUntiltSeconds = 0.2;
// Four tilts of 0.3 and 0.2 take 2.0 seconds, the same as kNeedleSewSeconds, so the needle tilts
// for as long as it sews.
inline constexpr int kNeedleTilts = 4;
inline constexpr Vec2 kNeedleJumpTo{562, 351};
inline constexpr float kNeedleJumpHeight = 50;
inline constexpr double kNeedleJumpSeconds = 0.2;
inline constexpr const char* kStitchSound = "taka_levena.mp3";
inline constexpr Vec2 kNeedleSewTo{534, 385};
inline constexpr double kNeedleSewSeconds = 2.0;
inline constexpr double kNeedleHomeSeconds = 0.5;
// The jump, the sewing and the trip home take 0.2 + 2.0 + 0.5 = 2.7, so the thumb leaves just
// after the needle is back.
inline constexpr double kNeedleThumbOutAfter = 2.8;
// The sum of the 0.2 jump and the 2.0 of sewing. Keep it in step with both.
inline constexpr double kStitchesDoneAfter = 2.2;
inline constexpr double kNextToolAfterStitches = 1.5;  // after the happy reaction
inline constexpr double kStitchFramesAfter = 0.5;
inline constexpr double kStitchFrameSeconds = 0.5;
// Starts at frame 2, because frame 1 is the picture already named by kStitchFrame1. Four frames of
// 0.5 seconds last 2.0, the length of the sewing.
inline constexpr std::array<const char*, 4> kStitchFrames{"stiches_ani_2.png", "stiches_ani_3.png",
                                                          "stiches_ani_4.png", "stiches_ani_5.png"};
inline constexpr Vec2 kStitchBurstAt{555, 453};

// Brush.
inline constexpr const char* kBrushSound = "brush.mp3";
inline constexpr double kBrushSoundSeconds = 1.0;
inline constexpr int kPolishStep = 1;
// With steps of 1 from 0 this takes 245 moves, and stops 10 short of the 8-bit top.
inline constexpr int kPolishDoneAt = 245;
// 245 moves x 0.2 = 49 on the meter by the end of the polish.
inline constexpr double kBrushMeterStep = 0.2;

// ---- Door outlines: marker, saw and glue ----
inline constexpr const char* kDoorLine = "door_line_%d.png";
inline constexpr std::array<Vec2, 2> kDoorLinesAt{{{412, 387}, {698, 220}}};
inline constexpr const char* kGlueLine = "door_glue_line_%d.png";
inline constexpr std::array<Vec2, 2> kGlueLinesAt{{{410, 388}, {698, 220}}};
inline constexpr const char* kGlueArrow = "hint.png";
inline constexpr float kGlueArrowRotation = 180;
inline constexpr float kGlueArrowJumpHeight = 10;
inline constexpr double kGlueArrowJumpSeconds = 0.5;
inline constexpr double kLineBlinkSeconds = 0.5;
inline constexpr uint8_t kLineBlinkLow = 100;
inline constexpr float kWiggleDegrees = 5;
inline constexpr double kWiggleSeconds = 0.2;
// Must differ from the tag of any other action on the same tool, since the tag is what tells the
// wiggle from the trace running beside it.
inline constexpr int kWiggleTag = 51;  // the wiggle alone is stopped, never the trace
// Ordered marker, saw, glue, like the first index of kTraces, so a tool's entry is its number
// minus kMarker: the glue, 7, gives 7 - 5 = 2.
inline constexpr std::array<const char*, 3> kTraceSounds{"marker.mp3", "axxxeee.mp3", "XK_Glue.mp3"};
// Same sizes as the open outlines, as are the sawn ones below, so changing the picture leaves the
// outline in place. Entry 0 is the first outline, at kDoorLinesAt[0].
inline constexpr std::array<const char*, 2> kDrawnLines{"door_line_change_1.png", "door_line_change_2.png"};
inline constexpr std::array<const char*, 2> kSawnLines{"door_cut_Shape_1.png", "door_cut_Shape_2.png"};
inline constexpr double kTraceHomeSeconds = 0.5;
// Each of the six paths in kTraces adds up to 2.0 seconds, for example 0.7 + 0.7 + 0.6 for the
// first glue path. With 0.5 for the trip home that makes 2.5. Retiming a path breaks this match,
// so keep the sums equal.
inline constexpr double kOutlineBurstAfter = 2.5;
inline constexpr double kOutlineThumbAfter = 2.5;
// Matches the 2.0 seconds of a trace, so the cheer falls at the end of the drawing and before the
// marker is home.
inline constexpr double kMarkerHappyAfter = 2.0;
inline constexpr double kMarkerThumbPause = 0.2;
inline constexpr double kNextToolAfterOutlines = 2.0;
// Outline tags and arrow states.
inline constexpr int kLineOpen = -1, kLineDrawn = 1, kLineSawn = 2;
inline constexpr int kGlueOpen = -1, kGlued = 1;
// One step apart on the 8-bit scale, so as opacities the two look alike to the player while code
// can still tell them apart. Compare for the exact value.
inline constexpr uint8_t kArrowReady = 255, kArrowDone = 254;
inline constexpr int kToolUsedOnce = 1;  // saw and glue after their first outline

// Auto-trace paths by tool (marker, saw, glue) and outline.
inline const kit::TracePath kTraces[3][2] = {
    {{{417, 385}, {{{420, 492}, 0.5}, {{490, 490}, 0.5}, {{500, 380}, 0.5}, {{419, 387}, 0.5}}},
     {{704, 271},
      {{{704, 271}, 0.3}, {{719, 307}, 0.2}, {{764, 308}, 0.3}, {{780, 283}, 0.2}, {{773, 250}, 0.3},
       {{732, 241}, 0.2}, {{712, 254}, 0.3}, {{705, 283}, 0.2}}}},
    {{{310, 321}, {{{315, 423}, 0.5}, {{383, 427}, 0.5}, {{397, 321}, 0.5}, {{315, 325}, 0.5}}},
     {{602, 219},
      {{{630, 250}, 0.3}, {{667, 246}, 0.2}, {{681, 216}, 0.3}, {{669, 188}, 0.2}, {{641, 176}, 0.3},
       {{613, 192}, 0.2}, {{600, 214}, 0.5}}}},
    {{{310, 364}, {{{310, 465}, 0.7}, {{382, 469}, 0.7}, {{393, 362}, 0.6}}},
     {{596, 248},
      {{{609, 282}, 0.3}, {{640, 295}, 0.2}, {{671, 276}, 0.3}, {{669, 236}, 0.2}, {{643, 218}, 0.3},
       {{615, 223}, 0.2}, {{599, 236}, 0.3}, {{598, 256}, 0.2}}}},
};

// ---- House parts and hammer ----
inline constexpr const char* kPartShadow = "Pr2_houseShadow_%d.png";
// Entry 0 is part 8, so a part's index is its number minus kFirstPart: part 13 reads entry 5,
// {467, 193}.
inline constexpr std::array<Vec2, 8> kPartShadowsAt{
    {{410, 384}, {695, 216}, {626, 146}, {572, 207}, {512, 256}, {467, 193}, {358, 210}, {402, 307}}};  // 8..15
inline constexpr const char* kStandShadow = "Pr2_stand_shadow.png";
// Indexed by the part number minus kFirstStand. Each place lies almost straight below the shadow
// of the same part: {466, 121} is 72 units under {467, 193}.
inline constexpr std::array<Vec2, 2> kStandShadowsAt{{{466, 121}, {356, 134}}};  // for 13, 14
// The peak stays below 255, so the shadow never looks like a solid part, and the low of 100 keeps
// it visible throughout.
inline constexpr uint8_t kPartBlinkHigh = 180, kPartBlinkLow = 100;
inline constexpr double kPartBlinkUpSeconds = 0.5, kPartBlinkDownSeconds = 0.3;
inline constexpr float kPartJumpHeight = 150;
inline constexpr double kPartJumpSeconds = 0.5;
// Equal to the jump time, so the burst comes as the part lands.
inline constexpr double kPartBurstAfter = 0.5;
inline constexpr double kHammerAfterStand = 0.9;
inline constexpr double kNextToolAfterPart = 1.5;
inline constexpr const char* kHammerThumb = "hammer_thumb.png";
inline constexpr Vec2 kHammerSlot{113, 85};
inline constexpr const char* kHammerUse = "pr2_hammer_use_1.png";
inline constexpr Vec2 kHammerHintFrom{95, 67};
inline constexpr double kHammerUnlockAfterArrival = 1.1;
inline constexpr const char* kStrikeSound = "button_touch_Wood.mp3";
// Frames last 0.2 each, so the third strike frame begins at 0.4, and the second knock is heard
// with it.
inline constexpr double kSecondKnockAfter = 0.4;
inline constexpr Vec2 kStrikeOffset{-50, 130};
// The order is 2, 1, 3: the resting picture from kHammerUse comes back between the two blows.
inline constexpr std::array<const char*, 3> kStrikeFrames{"pr2_hammer_use_2.png", "pr2_hammer_use_1.png",
                                                          "pr2_hammer_use_3.png"};
inline constexpr double kStrikeFrameSeconds = 0.2;
inline constexpr double kHammerHomeSeconds = 0.5;
// Three frames take 0.6 and the trip home 0.5, which gives 1.1. Change it whenever either of those
// changes.
inline constexpr double kHammerThumbBackAfter = 1.1;
inline constexpr double kHammerThumbOutPause = 0.1;
inline constexpr double kStandSinkAfter = 0.2;
inline constexpr float kStandSinkStep = 5;
inline constexpr double kStandSinkSeconds = 0.1;
inline constexpr double kStrikeBurstAfter = 0.7;

// ---- Lace, hat and cap spray ----
inline constexpr const char* kLace = "pr2_lace_ani_1.png";
inline constexpr const char* kLaceTapped = "pr2_lace_change_%d.png";
inline constexpr Vec2 kLaceAt{556, 357};
inline constexpr Vec2 kLaceJumpTo{570, 351};
inline constexpr float kLaceJumpHeight = 150;
inline constexpr double kLaceJumpSeconds = 0.5;
// Equal to the jump time, so the lace on the shoe appears as the thrown piece lands. A shorter
// time would show both at once.
inline constexpr double kLaceShowAfter = 0.5;
inline constexpr Vec2 kLaceBurstAt{575, 360};
inline constexpr double kLaceBurstAfter = 0.4;
inline constexpr Vec2 kLaceTapAt{583, 357};
inline constexpr double kLaceFirstTapHintAfter = 0.4;
inline constexpr double kLaceTapHintAfter = 0.5;
inline constexpr double kLaceReadyAfter = 0.5;
inline constexpr double kLaceSettleSeconds = 0.6;
// Must equal the number of pr2_lace_change pictures, which run from 1 to 4, as each tap count
// picks one through kLaceTapped.
inline constexpr int kLaceTaps = 4;
inline constexpr Vec2 kLaceTapBurstAt{576, 334};
inline constexpr const char* kLaceTapParticle = "tool_end_vy_6.plist";
inline constexpr double kHatAfterLastTap = 2.0;
// Marks for a state, not amounts. As with the outlines, the glue and the nozzle, -1 stands for not
// begun.
inline constexpr int kLaceNotPlaced = -1, kLaceReady = 10, kLaceSettling = 200;
inline constexpr double kSquashStepSeconds = 0.1;

inline constexpr const char* kHatShadow = "pr2_hat_shadow.png";
inline constexpr Vec2 kHatAt{465, 575};
inline constexpr double kHatShadowFadeSeconds = 0.5;
inline constexpr uint8_t kHatShadowLow = 100;
inline constexpr float kHatJumpHeight = 150;
inline constexpr double kHatJumpSeconds = 0.5;
// The hat lands after 0.5, so the spray follows half a second later.
inline constexpr double kSprayAfterHat = 1.0;
inline constexpr Vec2 kHatBurstAt{458, 553};
inline constexpr double kHatBurstAfter = 0.5;

// Has the same 200 x 150 size as the hat and its shadow, so it covers the hat exactly when put at
// the same place.
inline constexpr const char* kColorCap = "pr2_ColorCap.png";
inline constexpr const char* kCapParticle = "capspray.plist";
inline constexpr Vec2 kCapParticleAt{65, 198};  // in the spray's own space
inline constexpr int kSprayHeldOrder = 1;  // over the hat while it sprays
inline constexpr const char* kCapSpraySound = "cleaningSpray.mp3";
inline constexpr double kCapSpraySoundSeconds = 0.84;
inline constexpr int kCapStep = 1;
inline constexpr int kCapDoneAt = 245;
// 245 steps x 0.2 = 49, the same total as for the brush.
inline constexpr double kCapMeterStep = 0.2;
inline constexpr std::array<const char*, 2> kNozzleFrames{"pr2_use_tool18_1.png", "pr2_use_tool18.png"};
inline constexpr double kNozzleFrameSeconds = 0.5;
inline constexpr int kNozzleOff = -1, kNozzleOn = 10;
inline constexpr float kCapBurstScale = 0;  // heard, not seen
inline constexpr double kLevelEndAfter = 2.0;

// ---- Level end ----
inline constexpr const char* kEndParticle = "paperparticle.plist";
// At y 946 this is 178 units above the top of the 768-high screen, so the paper comes into view
// from above.
inline constexpr Vec2 kEndParticleAt{499, 946};
inline constexpr float kEndParticleSeconds = 2;
// One more than kHandOrder and still less than kPanelOrder, so the paper goes over the hand but
// stays under the panel.
inline constexpr int kEndParticleOrder = 101;
inline constexpr double kEndMouseCalmAfter = 1.5;

}  // namespace house
}  // namespace shoes
