// Level 7, the watermelon house: every position, duration, count, sound and picture name
// of the level, in play order. Positions are in the 1024 x 768 design space, times in
// seconds, opacities 0..255, z is the local drawing order inside the scene layer.
#pragma once

#include <array>
#include <cstdint>

#include "eng/types.h"

namespace watermelon {

using eng::Size;
using eng::Vec2;

// ---- StepState: what the three touch handlers switch on ----
namespace step {
// The starting value for touch: while it stands, onTouchBegan passes an unlocked touch to TapLeaf
// and looks at no thumb.
inline constexpr int kLeaves = 0;          // a leaf may be tapped
// ToolCome and ReturnTool both end here, so arriving tools and returned tools are picked through
// the same branch.
inline constexpr int kPick = 1;            // the current tool may be picked from its thumb
// Steps 2, 3, 4, 6 and 7 equal their tool number plus one, and PickTool computes them that way.
// Renumbering either list alone would start the wrong handler.
inline constexpr int kTowel = 2;
inline constexpr int kKnife = 3;
inline constexpr int kScoop = 4;           // big spoon in hand
inline constexpr int kMarker = 5;
inline constexpr int kDoorKnife = 6;
inline constexpr int kGlue = 7;
// The upper end of the first range in onTouchEnded: a step numbered from 2 to 8 sends its tool
// home on release.
inline constexpr int kDoorPiece = 8;       // tools 7 to 9
inline constexpr int kStepPiece = 11;      // tools 10 to 15
// The middle can has no name of its own and is written as kSprayFirst + 1, so the three values
// must stay consecutive.
inline constexpr int kSprayFirst = 17;     // can 16; 18 and 19 for cans 17 and 18
inline constexpr int kSprayLast = 19;
// Lies just outside the spray range, which keeps a released water can from being sent home.
inline constexpr int kWater = 20;
inline constexpr int kSlide = 21;
// Set when a scoop ends and again by ReturnSpoon. It needs ItemCount of at least 1 to accept a
// pick, so there is a piece to carry.
inline constexpr int kSpoonLies = 101;     // a piece on the spoon: pick it to carry
inline constexpr int kCarry = 102;
inline constexpr int kFlip = 103;          // the emptied half may be tapped
// Has no case in the touch handlers. Lock() pairs it with kLocked while animations run.
inline constexpr int kBusy = 1000;
}  // namespace step

// ---- TouchLock and HammerState values ----
inline constexpr int kUnlocked = 0;
// The one TouchLock value under which moves and releases are acted on; PickTool and
// PickSpoonToCarry set it.
inline constexpr int kHeld = 1;
inline constexpr int kLocked = 1000;
namespace hammer {
// Kept apart from StepState so that the hammer can be offered while a tool number is still
// current. ToolCome(4) sets kPick and an early release goes through kBusy back to kPick.
inline constexpr int kNone = 0, kPick = 1, kInHand = 2, kBusy = 1000;
}

// ---- ReactionMode values of the puppy ----
namespace mode {
inline constexpr int kIdle = 0, kFirstWalk = 1, kCheer = 2, kSad = 3, kSecondWalk = 4;
}

// ---- Tools by ToolNo ----
namespace tool {
// The numbers are also the order of play, since ToolCome reaches the next tool by adding one. They
// index the thumb and in-use sprites as well.
inline constexpr int kTowel = 1, kKnife = 2, kSpoon = 3, kMarker = 4, kDoorKnife = 5, kGlue = 6;
inline constexpr int kFirstDoorPiece = 7, kLastDoorPiece = 9;
inline constexpr int kFirstStepPiece = 10, kLastStepPiece = 15;
// These three lie inside the 10 to 15 range above, so a range test for step pieces accepts them
// too.
inline constexpr int kFirstStick = 13, kSecondStick = 14, kCheerPiece = 12;
inline constexpr int kFirstCan = 16, kLastCan = 18;
inline constexpr int kWaterCan = 19, kSlide = 20;
// ToolCome brings nothing more once ToolNo reaches this, and kThumbSlot takes its size from it; a
// new tool needs a change in both.
inline constexpr int kCount = 20;
}  // namespace tool

// ---- Tag and opacity states ----
inline constexpr int kTagOpen = -1;
inline constexpr int kLeafGone = 100;
inline constexpr int kFirstTapDone = 1;   // Background's tag after the first leaf
inline constexpr int kCutDone = 10;
inline constexpr int kDoorWorked = 100;
// MoveSlide writes this on the shadow at the moment of landing, and its test for an open tag then
// fails for later moves.
inline constexpr int kPlaced = 1;          // shadows of steps, sticks, slide
inline constexpr int kScooped = 10;        // Probe's tag once the spoon has scooped
// SecondBowlful and ToolOut compare with kTagOpen, so what matters is that this value differs from
// -1.
inline constexpr int kSecondBowl = 10;     // BowlBack's tag during the second bowlful
inline constexpr int kSprayRunning = 1;    // a can's tag once its frames run
// Lets Progress_Go stop the frame loop alone, without cutting the can's glide home.
inline constexpr int kSprayFramesTag = 7016;  // action tag of a can's spraying frames
inline constexpr int kWobbleTag = 7004;       // action tag of a doorway tool's wobble
inline constexpr int kBlinkTag = 7005;        // action tag of a line's or shadow's blink
// ToolCome(1) gives this to every hint arrow, which makes them all usable for the new tool.
inline constexpr uint8_t kOpenOpacity = 255;
// One below full, a difference too small to see, so the opacity can serve as a flag that
// BounceArrow reads.
inline constexpr uint8_t kDoneOpacity = 254;

// ---- Analytics and the panel ----
inline constexpr const char* kScreenName = "WaterMelonView";
inline constexpr const char* kAnalyticsBase = "WaterMelonView";  // + Start, End, Exit, Next
inline constexpr const char* kEndEvent = "WaterMelonViewEnd";
inline constexpr int kPanelZ = 200;

// ---- Sounds ----
inline constexpr const char* kWalkSound = "sand_step.mp3";
inline constexpr const char* kTapSound = "button_touch.mp3";
inline constexpr const char* kTraySound = "MacroTool_Come.mp3";
inline constexpr const char* kReturnSound = "tool_back_to_place.mp3";
inline constexpr const char* kCompleteSound = "tool_complete.mp3";
inline constexpr const char* kLandSound1 = "bubble_pop.mp3";
inline constexpr const char* kLandSound2 = "jumping.mp3";
inline constexpr const char* kTowelSound = "towel.mp3";
inline constexpr double kTowelGuard = 0.63;
inline constexpr const char* kKnifeSound = "knife.mp3";
inline constexpr const char* kScoopSound = "spoonBowl_interect.mp3";
inline constexpr const char* kDropSound = "bubble4.mp3";
inline constexpr const char* kMarkerSound = "marker.mp3";
inline constexpr const char* kGlueSound = "XK_Glue.mp3";
inline constexpr const char* kWoodSound = "button_touch_Wood.mp3";
inline constexpr double kSecondKnock = 0.4;
inline constexpr const char* kSpraySound = "spray.mp3";
// Given to play_guarded with each hit, because a spraying move can happen many times a second.
inline constexpr double kSprayGuard = 0.65;
inline constexpr const char* kWaterSound = "Effect_water.mp3";
inline constexpr const char* kIdleLaughSound = "monkey_happysfx.mp3";
inline constexpr const char* kCheerSound = "cartoon_happy_sound.mp3";
inline constexpr const char* kSadSound = "BabySad_1.mp3";
inline constexpr const char* kBurstFile = "tool_end_vy_7.plist";
inline constexpr const char* kFlipBurstFile = "tool_end_vy_9.plist";

// ---- Scenery ----
inline constexpr Vec2 kScreenCentre{512, 384};
inline constexpr const char* kBeachPicture = "wt_beach_bg.png";
inline constexpr const char* kCloudPattern = "pr2_cloud_%d.png";
// All three x values lie beyond the 1024 width, so the clouds begin off the right side.
inline constexpr std::array<Vec2, 3> kCloudAt{{{1283, 719}, {1644, 727}, {1477, 716}}};
inline constexpr std::array<double, 3> kCloudWait{0, 7, 15};
// Added to the x values above, these give -217, -56 and -23, past the left edge.
inline constexpr std::array<float, 3> kCloudDrift{-1500, -1700, -1500};
inline constexpr double kCloudCross = 35, kCloudBack = 0.1;
inline constexpr const char* kTreeSkeleton = "coconut_tree.json";
inline constexpr const char* kTreeAtlas = "coconut_tree.atlas";
inline constexpr std::array<Vec2, 3> kTreeAt{{{39, 523}, {79, 502}, {921, 572}}};
inline constexpr float kTreeTimeScale = 0.3f;
inline constexpr const char* kStonePattern = "wt_stone_%d.png";
inline constexpr std::array<Vec2, 2> kStoneAt{{{912, 585}, {135, 520}}};

// ---- The puppy ----
inline constexpr const char* kPuppySkeleton = "puppy.json";
inline constexpr const char* kPuppyAtlas = "puppy.atlas";
inline constexpr Vec2 kPuppyStart{1388, 262};
inline constexpr float kPuppyScaleX = 0.7f, kPuppyScaleY = 0.9f;  // faces left; -0.7 faces right
inline constexpr float kPuppyTimeScale = 0.8f;
// Added to kPuppyStart this gives (888, 262), the point from which kSecondWalk sets out.
inline constexpr Vec2 kPuppyWalkIn{-500, 0};
inline constexpr double kWalkInTime = 2, kWalkInRest = 0.5;
inline constexpr double kFirstSadWait = 5;
inline constexpr double kIdleNormal = 4, kIdleLaugh = 3;
// A leg names just its end and its time; where it begins is the end of the leg before.
struct WalkLeg { Vec2 to; double seconds; };
// The home leg should end at start, as it does in both walks below, so that the puppy is back in
// its place afterwards.
struct PuppyWalk {
    Vec2 start;
    WalkLeg out;    // facing left
    WalkLeg back;   // facing right
    double watch;   // watching happy at the turning point
    WalkLeg home;
};
// Adds up to 3 + 2 + 2 + 2 = 9 s with the watching pause included; the second walk takes 8 s.
inline constexpr PuppyWalk kFirstWalk{{888, 212}, {{129, 192}, 3}, {{706, 278}, 2}, 2, {{888, 212}, 2}};
inline constexpr PuppyWalk kSecondWalk{{888, 262}, {{108, 262}, 2}, {{417, 351}, 2}, 2, {{888, 262}, 2}};
inline constexpr Vec2 kPuppyAfterLeaves{888, 112};
// Applied by Splash_Effect under the white flash, so the jump to the new place is not seen.
inline constexpr Vec2 kPuppyInCloseUp{878, 212};

// ---- Reaction delays (who arms what) ----
inline constexpr double kArmFirstWalk = 0.1, kArmCheerSoon = 0.1, kArmIdleAtPick = 0.2, kArmIdleAtCarry = 0.1;
// The wait after a return, 7 s, is longer than the 3 s after an arrival.
inline constexpr double kArmSadAfterReturn = 7, kArmSadAtArrival = 3, kArmSecondWalk = 2, kArmSadAfterItem = 6;
inline constexpr double kArmCheerAfterDoors = 2.5, kArmCheerAfterStick = 1.6;

// ---- Watermelon and leaves ----
inline constexpr const char* kWatermelonPicture = "wt_watermelon.png";
inline constexpr const char* kDirtPicture = "wt_dirt_on_watermelon1.png";
inline constexpr Vec2 kWatermelonAt{512, 357};
inline constexpr const char* kLeafPicture = "wt_leafe.png";
inline constexpr int kLeaves = 11;
inline constexpr std::array<Vec2, kLeaves> kLeafAt{{{509, 558}, {403, 436}, {650, 286}, {481, 153}, {521, 321},
                                                     {635, 460}, {347, 346}, {497, 416}, {400, 225}, {598, 181},
                                                     {700, 390}}};
inline constexpr int kTurnedLeaves = 5;  // leaves 1 to 5 lie turned by 90 degrees
inline constexpr double kLeafWaitStep = 0.3, kLeafSway = 3;
inline constexpr float kLeafSwayBy = 5;
inline constexpr double kLeafShrink = 0.2, kLeafJump = 0.2, kLeafDrop = 0.2;
// The drop is larger than the 768 scene height: even the highest leaf, at y 558, ends at -442.
inline constexpr float kLeafShrinkTo = 0.7f, kLeafJumpHeight = 30, kLeafDropBy = -1000;
inline constexpr double kLeafUnlock = 0.5;
inline constexpr Vec2 kLeavesBurstAt{493, 338};
inline constexpr double kLeavesBurstDelay = 0.5, kTowelWait = 2;
inline constexpr Vec2 kOpeningTapAt{514, 291};

// ---- Towel (a rub step) ----
inline constexpr int kDirtStep = -2, kDirtDoneAt = 10;
inline constexpr double kTowelMeterStep = 0.4;
inline constexpr Vec2 kTowelBurstAt{505, 310};

// ---- Knife cut ----
inline constexpr const char* kHalfPattern = "wt_watermelonpart_%d.png";
inline constexpr std::array<Vec2, 2> kHalfAt{{{511, 354}, {508, 358}}};
inline constexpr const char* kCutLinePicture = "Wt_cut_hint.png";
inline constexpr Vec2 kCutLineAt{511, 367};
// Six points make five legs, and five legs of 0.5 s give the 2.5 s of kTraceTime. A point added
// here would need a longer time there.
inline constexpr std::array<Vec2, 6> kKnifePath{{{145, 256}, {235, 183}, {319, 166}, {467, 171}, {578, 206}, {612, 243}}};
inline constexpr double kTraceLeg = 0.5;   // each leg of every auto-trace path
inline constexpr double kTraceTime = 2.5;  // five legs
inline constexpr Vec2 kCutBurstAt{479, 322};
inline constexpr float kHalfJumpHeight = 20, kHalfTilt = 5;
inline constexpr double kHalfJump = 0.5, kHalfTiltTime = 0.3;
inline constexpr double kKnifeThumbBack = 3, kFlashAfterThumb = 1.5;

// ---- White flash and the close-up ----
inline constexpr const char* kFlashPicture = "white-screen_welka.png";
// White is full from 0.5 s and starts to fade at 0.8 s, so kFlashFull must stay between the two.
// The spoon is called at 1.1 s, shortly before the fade ends at 1.2 s.
inline constexpr double kFlashIn = 0.5, kFlashHold = 0.3, kFlashOut = 0.4, kFlashFull = 0.6, kSpoonAfterFlash = 1.1;
inline constexpr const char* kCloseUpPattern = "water_melon_bowel_part%d.png";
inline constexpr std::array<Vec2, 2> kCloseUpAt{{{250, 326}, {806, 152}}};
inline constexpr const char* kHolePattern = "wt_dig_parts_%d.png";
// The second bowlful is the difference, 3 pieces. ToolOut loops over 1 to 4 for the first bowl and
// 5 to 7 for the second.
inline constexpr int kScoops = 7, kFirstBowlful = 4;
// Entry k - 1 belongs to scoop k: the first four are dug in the left half and the last three in
// the right one.
inline constexpr std::array<Vec2, kScoops> kHoleAt{{{253, 463}, {253, 463}, {253, 463}, {253, 463}, {790, 204},
                                                    {790, 204}, {796, 204}}};

// ---- Bowl and spoon ----
inline constexpr const char* kBowlBackPicture = "wt_bowl_back_part.png";
inline constexpr const char* kBowlFrontPicture = "wt_bowl_front_part.png";
inline constexpr Vec2 kBowlAt{418, 124};
inline constexpr const char* kBowlPiecePattern = "wt_watermelon_big_piece_in_bowl_%d.png";
inline constexpr std::array<Vec2, kScoops> kBowlPieceAt{{{351, 158}, {428, 163}, {492, 150}, {404, 127}, {380, 144},
                                                         {470, 148}, {411, 121}}};
inline constexpr const char* kFlippedPicture = "wt_watermelon_flip_part.png";
inline constexpr Vec2 kFlippedAt{254, 375};
inline constexpr const char* kSpoonPiecePicture = "wt_watermelon_piece_in_big_spoon.png";
// MoveCarry slides the piece from here to (40, 30) and then places it back, so each scoop begins
// from the same spot.
inline constexpr Vec2 kSpoonPieceAt{70, 60};
inline constexpr const char* kSpoonFrontPicture = "wt_big_spoon_front_part.png";
inline constexpr Vec2 kSpoonFrontAt{135, 133};
// With the probe at (246, 454) the spoon comes to lie at (336, 554).
inline constexpr Vec2 kScoopRest{90, 100};      // where the spoon lies, from the probe
inline constexpr float kScoopJumpHeight = 100, kScoopTilt = -40;
// The jump and the first tilt end at 0.5 + 0.3 = 0.8 s, when the piece appears on the spoon. The
// hole shows 0.1 s earlier, while the spoon still covers the move.
inline constexpr double kScoopJump = 0.5, kScoopTiltTime = 0.3, kPieceOnSpoon = 0.8, kHoleShows = 0.7;
inline constexpr double kScoopBurstDelay = 1, kScoopUnlock = 1.1;
// For the first bowl piece, at (351, 158), the spoon tips at (421, 308).
inline constexpr Vec2 kOverBowl{70, 150};       // where the spoon tips, from the bowl piece
inline constexpr float kCarryJumpHeight = 150, kCarryTilt = -30;
// The jump, two tilts and the glide away take 0.5 + 0.2 + 0.2 + 0.5 = 1.4 s. The thumb waits in
// kBowlfulThumb and kNextScoopWait match that sum, so a change here needs one there.
inline constexpr double kCarryJump = 0.5, kCarryTiltTime = 0.2, kCarryAway = 0.5;
inline constexpr Vec2 kSpoonAway{115, 81};
// Sliding starts when the jump ends, and 0.5 + 0.3 gives the 0.8 s at which the bowl piece shows.
// The two pictures then change places without a gap.
inline constexpr double kPieceSlides = 0.5, kPieceSlideTime = 0.3, kBowlPieceShows = 0.8, kCarryBurstDelay = 1;
inline constexpr Vec2 kPieceSlideBy{-30, -30};
inline constexpr Vec2 kCarryBurstAt{423, 174};
// The bowl leaves 0.1 s after the thumb has returned, so the spoon is already back in the tray.
inline constexpr double kBowlfulThumb = 1.4, kBowlOutWait = 1.5, kNextScoopWait = 1.4;
inline constexpr Vec2 kSecondHalfProbe{797, 200};
inline constexpr double kBowlBackWait = 2.5, kFlipOfferWait = 1.9, kFlipTapDelay = 1.8;
inline constexpr Vec2 kFlipTapAt{227, 283};
inline constexpr Vec2 kFlipBurstAt{237, 354};
inline constexpr double kWobbleStep = 0.1;
// Six steps of 0.1 s take 0.6 s. The last must be (1, 1), or the shell would stay stretched.
inline constexpr std::array<Vec2, 6> kShellWobble{{{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}}};
inline constexpr Vec2 kDoorwaysProbe{359, 360};
// Longer than the 0.6 s wobble, so the shell is at rest when the marker comes.
inline constexpr double kMarkerAfterFlip = 1.5;

// ---- Doorways ----
inline constexpr int kDoors = 3;
inline constexpr const char* kDoorLinePattern = "wt_line_indication_%d.png";
inline constexpr const char* kDoorHolePattern = "wt_housered_part_%d.png";
inline constexpr const char* kDoorGluePattern = "glue_door_outline%d.png";
inline constexpr const char* kDoorMarkedPattern = "door_Finaloutline_%d.png";
inline constexpr std::array<Vec2, kDoors> kDoorLineAt{{{249, 283}, {93, 372}, {403, 428}}};
inline constexpr std::array<Vec2, kDoors> kDoorHoleAt{{{247, 283}, {91, 374}, {401, 423}}};
inline constexpr std::array<Vec2, kDoors> kDoorGlueAt{{{249, 283}, {93, 373}, {404, 429}}};
inline constexpr float kWobbleAngle = 3;
inline constexpr double kWobbleHalf = 0.2, kToolHomeAfterTrace = 0.5, kThumbAfterTrace = 3;
inline constexpr double kDoorsThumbShown = 0.5, kNextDoorWait = 3;
inline constexpr double kMarkerNextTool = 5.5, kDoorKnifeNextTool = 4.6, kGlueNextTool = 4.6;
inline constexpr int kMirroredGlueDoor = 2;
using DoorPath = std::array<Vec2, 6>;  // start, then five points
// One path per doorway. Each of these ends within ten units of its start, which closes the
// outline.
inline constexpr std::array<DoorPath, kDoors> kMarkerPaths{{
    {{{246, 226}, {238, 414}, {312, 457}, {378, 420}, {376, 225}, {246, 222}}},
    {{{116, 388}, {117, 465}, {155, 484}, {189, 466}, {195, 372}, {117, 382}}},
    {{{415, 418}, {420, 538}, {469, 555}, {506, 536}, {517, 428}, {416, 411}}},
}};
// Has its own points rather than the marker's, since a path gives the tool's position and each
// tool works from a different place in its picture.
inline constexpr std::array<DoorPath, kDoors> kDoorKnifePaths{{
    {{{194, 55}, {191, 258}, {263, 291}, {325, 264}, {324, 55}, {199, 50}}},
    {{{63, 217}, {65, 302}, {105, 320}, {136, 307}, {140, 211}, {68, 216}}},
    {{{361, 243}, {360, 372}, {416, 392}, {463, 373}, {466, 255}, {361, 243}}},
}};
inline constexpr std::array<DoorPath, kDoors> kGluePaths{{
    {{{124, 201}, {118, 399}, {184, 440}, {255, 406}, {248, 198}, {122, 199}}},
    {{{118, 364}, {119, 454}, {154, 466}, {191, 444}, {189, 350}, {113, 364}}},
    {{{293, 391}, {295, 512}, {357, 542}, {398, 510}, {397, 403}, {301, 388}}},
}};

// ---- Doorway pieces, steps and sticks ----
inline constexpr std::array<Vec2, 3> kDoorPieceAt{{{244, 290}, {83, 378}, {402, 430}}};  // pieces 7..9
inline constexpr const char* kShadowPattern = "wt_set_step_shadow_%d.png";
// Used as landing spot and as hint target. ToolHint and ToolCome(4) read entry ShadowIndex - 1, so
// the order must follow the shadows' numbers.
inline constexpr std::array<Vec2, 6> kShadowAt{{{249, 117}, {247, 139}, {246, 166}, {491, 228}, {592, 269}, {481, 370}}};  // 10..15
inline constexpr float kLandJumpHeight = 150;
// The burst delay equals the jump time, so the burst comes as the piece touches down.
inline constexpr double kLandJump = 0.5, kLandBurstDelay = 0.5, kNextPieceWait = 1, kDoorsCovered = 0.5;
// Used for both the rise and the fall, which makes a shadow's full blink 1 s long.
inline constexpr double kBlinkHalf = 0.5;
inline constexpr const char* kHammerThumbPicture = "hammer_thumb.png";
inline constexpr Vec2 kHammerSlot{103, 75};
inline constexpr const char* kHammerUsePicture = "pr2_hammer_use_1.png";
inline constexpr Vec2 kHammerUseAt{113, 85};
inline constexpr std::array<const char*, 3> kHammerBlow{"pr2_hammer_use_2.png", "pr2_hammer_use_1.png", "pr2_hammer_use_3.png"};
inline constexpr std::array<const char*, 4> kStickSinks{"wt_wooden_stick_1_1.png", "wt_wooden_stick_1_2.png",
                                                        "wt_wooden_stick_1_3.png", "wt_wooden_stick_1_4.png"};
inline constexpr Vec2 kBlowFrom{-50, 170};
inline constexpr double kFrameTime = 0.2, kHammerHome = 0.5, kStickSinkWait = 0.2;
inline constexpr double kHammerThumbBack = 1.1, kAfterHammerLeaves = 2, kHammerBurstDelay = 0.7;

// ---- Sprays, water and slide ----
inline constexpr const char* kBalconyPattern = "wt_blcny_part_%d.png";
inline constexpr int kBalconyParts = 8;
// Part k uses entry k - 1. Parts 5 and 8 lie almost on the same spot, and the third can colours
// them together.
inline constexpr std::array<Vec2, kBalconyParts> kBalconyAt{{{246, 290}, {80, 380}, {401, 423}, {248, 279},
                                                             {80, 382}, {398, 423}, {251, 277}, {82, 381}}};
inline constexpr const char* kArrowPicture = "hint.png";
inline constexpr std::array<Vec2, 3> kArrowAt{{{242, 272}, {406, 451}, {72, 426}}};
inline constexpr float kArrowRotation = 180, kArrowBounce = 10;
inline constexpr double kArrowJump = 0.5;
// Arrow k must point at balcony part k, because SprayPartDone hides the arrow by the part's
// number. The order differs from kArrowAt, where the second place is on the right.
inline constexpr std::array<Vec2, 3> kFirstCanArrowAt{{{240, 312}, {73, 415}, {400, 444}}};  // arrows 1, 2, 3
inline constexpr Vec2 kSecondCanArrowAt{237, 324};
inline constexpr Vec2 kThirdCanArrowAt{72, 391};
inline constexpr const char* kSprayPattern = "spray_%d.plist";  // with the can's number
inline constexpr Vec2 kSprayAt{62, 170};
inline constexpr float kSprayScaleY = 0.7f;
// One entry per can. The opacity step is used for parts 1 and 2 of the first can; MoveSprayCan
// takes 2 for other parts.
struct CanLook {
    Vec2 probe;          // DragProbe from the finger
    int opacity_step;    // per move on the main part
    double dial_step;    // per part hit
    const char* frame1;
    const char* frame2;
};
// The first can has three parts to colour, so its dial moves a tenth as far per hit as that of the
// others.
inline constexpr std::array<CanLook, 3> kCans{{
    {{-60, 70}, 1, 0.04, "wt_use_tool161.png", "wt_use_tool16.png"},
    {{-50, 50}, 2, 0.4, "wt_use_tool171.png", "wt_use_tool17.png"},
    {{-50, 50}, 2, 0.4, "wt_use_tool181.png", "wt_use_tool18.png"},
}};
inline constexpr int kFastFirstCanPart = 3;  // part 3 fills twice as fast under can 16
inline constexpr int kSprayDoneAt = 245;
// The second and third cans rub one part each. The twin copies the third can's opacity, while
// parts 7 and 6 are set to full by the first can, at its first hit and at its end.
inline constexpr int kSecondCanPart = 4, kThirdCanPart = 5, kThirdCanTwin = 8, kFirstCanAlways = 7, kFirstCanLast = 6;
inline constexpr const char* kPoolHalfPicture = "water_melon_bowel_part2.png";
inline constexpr const char* kPoolHolePicture = "wt_dig_parts_7.png";
inline constexpr std::array<Vec2, 2> kPoolAt{{{806, 152}, {800, 204}}};  // half, hole (on screen)
// The half, shown at x 806, thus waits at 1806; ToolCome slides it in with the water can.
inline constexpr float kPoolOffset = 1000;  // they wait this far right
inline constexpr const char* kPoolWaterPicture = "wt_water_in_small_watermelon.png";
inline constexpr Vec2 kPoolWaterAt{800, 204};
inline constexpr const char* kShowerFile = "shower_water.plist";
inline constexpr Vec2 kShowerAt{998, 494};
inline constexpr float kShowerScaleY = 0.8f;
// To bring the spout onto the hole at (800, 204) the finger must be near (262, 38).
inline constexpr Vec2 kSpout{538, 166};
inline constexpr Vec2 kPouringAt{234, 140};
// The shower ends 0.2 s after the pool is full. The thumb wait is that 3.2 s plus the 0.5 s glide,
// so keep the sum when changing either.
inline constexpr double kPoolFill = 3, kCanHomeWait = 3.2, kWaterThumbWait = 3.7, kSlideWait = 1;
inline constexpr const char* kSlideShadowPicture = "slider_shadow.png";
inline constexpr Vec2 kSlideShadowAt{610, 302};
inline constexpr double kLevelEndWait = 2;

// ---- Tray, thumbs and in-use pictures ----
inline constexpr const char* kThumbPattern = "wt_thumb_tool%d.png";
inline constexpr const char* kUsePattern = "wt_use_tool%d.png";
// Entry ToolNo - 1. PickTool copies the thumb's position into HomePos, so this is also where a
// released tool goes.
inline constexpr std::array<Vec2, tool::kCount> kThumbSlot{{{83, 104}, {90, 133}, {125, 97}, {60, 87}, {63, 98},
                                                            {69, 91}, {90, 121}, {59, 80}, {54, 96}, {94, 55},
                                                            {95, 73}, {94, 38}, {41, 80}, {41, 81}, {80, 60},
                                                            {73, 73}, {73, 75}, {72, 78}, {63, 61}, {91, 78}}};
inline constexpr float kSmallThumbScale = 0.8f;  // tools 7 to 20
inline constexpr float kTrayOffset = 1000;
// Touch stays locked this long after each arrival, which keeps a thumb from being picked while it
// is sliding.
inline constexpr double kArrivalUnlock = 1.1;

// ---- Meter, hand, probe ----
inline constexpr Vec2 kMeterBackAt{742, 612}, kMeterDialAt{744, 474}, kMeterTopAt{744, 593};
inline constexpr int kMeterZ = 10, kMeterBackZ = 2;
// The dial goes back to 0 after this pause, in the same action that hides the meter's back.
inline constexpr double kMeterFullShown = 0.5;
inline constexpr const char* kHandPicture = "hand_pointer.png";
inline constexpr int kHandZ = 100;
inline constexpr const char* kProbePicture = "CloseSelected.png";
inline constexpr Vec2 kProbeStart{528, 379};
inline constexpr Vec2 kKnifeProbe{283, 398};
inline constexpr Vec2 kCloseUpHoleProbe{246, 454};
// At scale 5 the 40 x 40 probe covers 200 x 200, so the spoon need not be placed exactly.
inline constexpr float kProbeScale = 2, kScoopProbeScale = 5, kDragProbeScale = 1;
inline constexpr int kProbeZ = 100;
inline constexpr double kHintDelay = 1, kHintAgain = 0.5;
// Leaves time for the meter's 0.5 s and the old thumb's slide out before the next tool comes in.
inline constexpr double kProgressNext = 2.5;
struct HintGlide { Vec2 from; Vec2 to; };
inline constexpr Vec2 kToolHintFrom{124, 70};
inline constexpr Vec2 kDoorPieceHintFrom{96, 74};
inline constexpr Vec2 kStepPieceHintFrom{96, 64};
inline constexpr Vec2 kHammerHintFrom{62, 43};
// Read with ToolNo - 16. The last entry is the pool, the water can's target.
inline constexpr std::array<Vec2, 4> kCanHintTo{{{249, 270}, {248, 264}, {76, 374}, {829, 180}}};  // tools 16..19
// Ends on the second half, which is the one to be scooped when the bowl returns.
inline constexpr HintGlide kBowlAgainHint{{173, 138}, {811, 230}};
// MoveScoop shows this pair's glide from the half to the bowl; MoveCarry uses the next pair to
// send the child back for another piece.
inline constexpr HintGlide kToBowlFirst{{301, 470}, {429, 169}};
inline constexpr HintGlide kToBowlSecond{{815, 205}, {428, 183}};
inline constexpr HintGlide kToHalfFirst{{173, 138}, {272, 446}};
inline constexpr HintGlide kToHalfSecond{{164, 138}, {821, 200}};
inline constexpr double kToBowlFirstDelay = 1, kSlowHintDelay = 1.4;

// ---- Level end ----
inline constexpr const char* kEndParticle = "paperparticle.plist";
inline constexpr Vec2 kEndParticleAt{499, 946};
inline constexpr float kEndParticleTime = 2;
// Drawn above the hand and the probe, at 100, and below the panel, at 200.
inline constexpr int kEndParticleZ = 101;
// The puppy calms down half a second before the 2 s end particle is over.
inline constexpr double kEndNormalWait = 1.5;

// ---- Picture sizes that play depends on (the pictures are not on this machine) ----
inline constexpr Size kFullScreen{1024, 768};
inline constexpr Size kLeafSize{90, 60};
inline constexpr Size kMelonSize{600, 450};
// The handlers compare bounding boxes, so this size and its scale decide how close a tool must
// come.
inline constexpr Size kProbeSize{40, 40};
inline constexpr Size kThumbSize{100, 100};
inline constexpr Size kTowelSize{120, 100};
inline constexpr Size kKnifeSize{160, 60};
inline constexpr Size kCutLineSize{480, 200};
inline constexpr Size kSpoonSize{180, 140};
inline constexpr Size kBigHalfSize{420, 380};
inline constexpr Size kSmallHalfSize{260, 200};
inline constexpr Size kPenSize{50, 110};
inline constexpr Size kDoorSize{120, 160};
inline constexpr Size kStepSize{100, 40};
inline constexpr Size kHammerSize{100, 100};
inline constexpr Size kCanSize{80, 140};
inline constexpr Size kBalconySize{150, 150};
inline constexpr Size kWaterCanSize{200, 150};
// A larger box would let the water can start pouring from further away.
inline constexpr Size kPoolHoleSize{80, 60};
inline constexpr Size kSlideSize{200, 160};
inline constexpr Size kArrowSize{40, 50};
inline constexpr Size kHandSize{80, 80};

}  // namespace watermelon
