// Level 3 set-up: the scene factory, the scenery with its ambient loops, every sprite the
// steps use, and the walk-in opening that brings the first tool.
#include <string>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "levels/common/scene_frame.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"
#include "screens/frame_screen_parts.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

// Sizes are registered first so that they are in place before the scene and its sprites come into
// being.
std::shared_ptr<eng::Scene> TreeTrunkHouse_View::createScene() {
    RegisterPictureSizes();
    return eng::scene_with<TreeTrunkHouse_View>("TreeTrunkHouse_View");
}

// The global must not outlive the panel it points to; a newer scene of this level may
// already have written its own.
TreeTrunkHouse_View::~TreeTrunkHouse_View() { kit::release_panel(&Coin_TreeTrunkHouse_View, Panel); }

// Builds the level from back to front, then starts the timers and the opening, and opens the touch
// input last. If the base layer fails, it returns false before any sprite, timer or panel exists.
bool TreeTrunkHouse_View::init() {
    if (!eng::Layer::init()) return false;

    // The prologue gets the address of the same global that the destructor releases. Its result is
    // kept in Panel so that the destructor can tell its own panel from one written by a newer
    // scene.
    Panel = kit::run_setup_prologue(this, {.panel_slot = &Coin_TreeTrunkHouse_View,
                                           .panel_order = kPanelZ,
                                           .screen = kScreenName,
                                           .base_name = kAnalyticsBase,
                                           .squeeze_after_analytics = true});

    // Much of what these calls add has order 0, so the order of the calls, and of the lines inside
    // them, decides which of those sprites is added over which. Moving a call can put the trunk
    // behind the background.
    BuildScenery();
    BuildStepSprites();
    BuildHintSprites();
    BuildToolsAndTargets();
    BuildProbeAndZones();
    // The opening's lock value is set before the listener is added below, so the first touch
    // already meets it.
    TouchLock = kLockOpening;

    // Each timer fires once and starts an action that repeats by itself, so the cloud callbacks
    // never schedule themselves again.
    schedule_once("Cloud_1", [this](float dt) { Cloud_1(dt); }, kCloudLoopDelay[0]);
    schedule_once("Cloud_2", [this](float dt) { Cloud_2(dt); }, kCloudLoopDelay[1]);
    // The opening uses Character and ThoughtBubble, which BuildScenery has to create first.
    StartOpening();

    // Input comes last because the touch handlers move thumbs, the probe and zones that exist only
    // after the build calls.
    ListenToTouches(this, false);
    return true;
}

// Sizes of the pictures that play depends on: what is touched (the thumbs), what is
// intersected (the probe, the zones, the stone outlines) and what covers the screen.
void TreeTrunkHouse_View::RegisterPictureSizes() {
    // Each size is tied to the exact picture name, including the spaces and odd spellings. The
    // numbered names have to agree with what picture_name makes from the level's patterns, so
    // renaming a picture means changing it in both places.
    eng::Pictures::instance().add_sizes({
        {kBoxPicture, kBoxSize},
        {kSkyPicture, kFullScreen},
        {kBackgroundPicture, kFullScreen},
        {kBackgroundTopPicture, kFullScreen},
        {kShearsThumbPicture, kThumbSize},
        {kChainsawThumbPicture, kThumbSize},
        {kMarkerThumbPicture, kThumbSize},
        {kCutterThumbPicture, kThumbSize},
        {kGlueThumbPicture, kThumbSize},
        {"house_roof_1_thumb_ttjex.png", kPlankThumbSize},
        {"house_roof_2_thumb_ttjex.png", kPlankThumbSize},
        {"house_roof_3_thumb_ttjex.png", kPlankThumbSize},
        {"house_roof_4_thumb_ttjex.png", kPlankThumbSize},
        {"house_roof_5_thumb_ttjex.png", kPlankThumbSize},
        {"house_roof_6_thumb_ttjex.png", kPlankThumbSize},
        {"window _thumb_ttjex_1.png", kThumbSize},
        {"window _thumb_ttjex_2.png", kThumbSize},
        {"window _thumb_ttjex_3.png", kThumbSize},
        {kDrillThumbPicture, kThumbSize},
        {"wood_stick _left_ttjex_11.png", kStickThumbSize},
        {"wood_stick _left_ttjex_12.png", kStickThumbSize},
        {"wood_stick _left_ttjex_13.png", kStickThumbSize},
        {"wood_stick _left_ttjex_14.png", kStickThumbSize},
        {"wood_stick _left_ttjex_15.png", kStickThumbSize},
        {"wood_stick _left_ttjex_1.png", kStickOutlineSize},
        {"wood_stick _left_ttjex_2.png", kStickOutlineSize},
        {"wood_stick _left_ttjex_3.png", kStickOutlineSize},
        {"wood_stick _left_ttjex_4.png", kStickOutlineSize},
        {"wood_stick _left_ttjex_5.png", kStickOutlineSize},
        {kMowerPicture, kMowerSize},
        {"stone_path1_ttjex.png", kStoneThumbSize},
        {"stone_path2_ttjex.png", kStoneThumbSize},
        {"stone_path3_ttjex.png", kStoneThumbSize},
        {"stone_path1_outline_shdaow_ttjex.png", kStoneOutlineSize},
        {"stone_path2_outline_shdaow_ttjex.png", kStoneOutlineSize},
        {"stone_path3_outline_shdaow_ttjex.png", kStoneOutlineSize},
        {"1_leftoutline_shadow_ttjex.png", kRoofSlotSize},
        {"2_leftoutline_shadow_ttjex.png", kRoofSlotSize},
        {"3_leftoutline_shadow_ttjex.png", kRoofSlotSize},
        {"4_leftoutline_shadow_ttjex.png", kRoofSlotSize},
        {"5_leftoutline_shadow_ttjex.png", kRoofSlotSize},
        {"6_leftoutline_shadow_ttjex.png", kRoofSlotSize},
        {"window_outline_shadowwhite_1.png", kWindowOutlineSize},
        {"window_outline_shadowwhite_2.png", kWindowOutlineSize},
        {"window_outline_shadowwhite_3.png", kWindowOutlineSize},
    });
}

// Without a parent the sprite goes straight onto the view. With one, the position counts from that
// parent and the sprite moves and scales along with it.
eng::Sprite* TreeTrunkHouse_View::AddSprite(const std::string& picture, Vec2 at, int z, eng::Node* parent) {
    auto sprite = eng::Sprite::create(picture);
    sprite->set_position(at);
    eng::Node* owner = parent ? parent : this;
    // Ownership moves into the node tree here. The returned pointer only observes the sprite, so
    // the members that store it must not delete it.
    return owner->add(std::move(sprite), z);
}

// Unlike AddSprite, this has no fallback for a null parent: a caller that wants the particle on
// the view passes this.
eng::ParticleSystem* TreeTrunkHouse_View::AddParticle(const std::string& file, Vec2 at, int z, eng::Node* parent) {
    auto particle = eng::ParticleSystem::create(file);
    particle->set_position(at);
    // Particles start hidden, and the step actions show them just for the time the tool is
    // working.
    particle->set_visible(false);
    return parent->add(std::move(particle), z);
}

void TreeTrunkHouse_View::BuildScenery() {
    Sky = AddSprite(kSkyPicture, kScreenCentre, 0);
    // Pictures count from 1 and the array from 0, so Clouds[0] gets picture 1. The clouds go in
    // after the sky and before the background, which lets them pass behind the scenery.
    for (size_t i = 0; i < Clouds.size(); ++i) Clouds[i] = AddSprite(eng::picture_name(kCloudPattern, i + 1), kCloudStart[i], 0);
    Background = AddSprite(kBackgroundPicture, kScreenCentre, 0);
    BackgroundTop = AddSprite(kBackgroundTopPicture, kScreenCentre, 0);
    // The look table sets the count, so Butterflies needs at least as many entries as
    // kButterflies.
    for (size_t i = 0; i < kButterflies.size(); ++i) {
        Butterflies[i] = AddSprite(kButterflies[i].picture1, kButterflies[i].start, 0);
        Butterflies[i]->set_flipped_x(kButterflies[i].mirrored);
    }

    // The wings start flapping at once, while the flights below wait for each butterfly's own
    // delay. The argument is unused; it is there to fit the timer signature.
    bird_animation(0);
    schedule_once("Birds_1", [this](float dt) { Birds_1(dt); }, kButterflies[0].loop_delay);
    schedule_once("Birds_12", [this](float dt) { Birds_12(dt); }, kButterflies[1].loop_delay);
    schedule_once("Birds_13", [this](float dt) { Birds_13(dt); }, kButterflies[2].loop_delay);
    schedule_once("Birds_14", [this](float dt) { Birds_14(dt); }, kButterflies[3].loop_delay);

    auto character = eng::SkeletonNode::create(kCharacterSkeleton, kCharacterAtlas);
    // The walk cycle already loops on the spot here. StartOpening adds the movement and changes
    // the cycle on arrival.
    character->set_animation(0, kAnimWalk, true);
    character->set_position(kCharacterStart);
    // The negative x scale mirrors the figure and keeps its size, so a change of size has to reach
    // both arguments.
    character->set_scale(-kCharacterScale, kCharacterScale);
    Character = add(std::move(character), 0);

    ThoughtBubble = AddSprite(kBubblePicture, kBubblePosition, kBubbleZ);
    // Zero scale keeps the bubble out of sight until the opening pops it up to 1 and later shrinks
    // it back to 0.
    ThoughtBubble->set_scale(0);
    ThoughtBubble->set_anchor_point(kBubbleAnchor);
    // As a child of the bubble, the house grows and shrinks with it and needs no action of its
    // own. Its position counts from the bubble, not from the screen.
    BubbleHouse = AddSprite(kBubbleHousePicture, kBubbleHousePosition, kBubbleZ, ThoughtBubble);
}

// Creates the trunk and the marks of the later steps at once, each in its waiting state. Marks
// that are switched on start invisible; marks that fade in start visible with opacity 0, because a
// fade would not show on an invisible sprite.
void TreeTrunkHouse_View::BuildStepSprites() {
    Trunk = AddSprite(kTrunkPicture1, kScreenCentre, 0);
    LawnGrass = AddSprite(kLawnPicture, kLawnPosition, 0);
    for (int i = 0; i < kTufts; ++i) {
        // The parking spot is just a passing value here, as the next line puts the tuft at its own
        // place.
        GrassTufts[i] = AddSprite(eng::picture_name(kTuftPattern, i + 1), kParkingSpot, 0);
        GrassTufts[i]->set_position(kTuftPositions[i]);
    }
    for (int i = 0; i < kCuts; ++i) {
        GuideLines[i] = AddSprite(eng::picture_name(kGuideLinePattern, i + 1), kParkingSpot, 0);
        GuideLines[i]->set_position(kGuideLinePositions[i]);
        // SawCut hides a guide line again when the saw lands on it.
        GuideLines[i]->set_visible(false);
    }
    for (int i = 0; i < kWindows; ++i) {
        WindowOutlines[i] = AddSprite(eng::picture_name(kWindowOutlinePattern, i + 1), kParkingSpot, 0);
        WindowOutlines[i]->set_position(kWindowPositions[i]);
        // The outlines appear when the second saw cut finishes the chainsaw. The same sprites
        // later take the marked and then the cut picture, and go away when the window is fitted.
        WindowOutlines[i]->set_visible(false);
    }
    for (int i = 0; i < kGlueSpots; ++i) {
        GlueSpots[i] = AddSprite(eng::picture_name(kGlueSpotPattern, i + 1), kParkingSpot, 0);
        GlueSpots[i]->set_position(kGlueSpotPositions[i]);
        // GlueRoofEdge fades these in one by one, so opacity has to be the thing that hides them.
        GlueSpots[i]->set_opacity(0);
    }
    for (int i = 0; i < kPlanks; ++i) {
        RoofShadows[i] = AddSprite(eng::picture_name(kRoofShadowPattern, i + 1), kParkingSpot, 0);
        RoofShadows[i]->set_position(kRoofSlots[i]);
        // A shadow becomes visible when the planks arrive, and LayPlank later swaps its picture
        // for the laid plank. The sprite therefore stays in use after the step.
        RoofShadows[i]->set_visible(false);
    }
    for (int i = 0; i < kWindows; ++i) {
        GluedFrames[i] = AddSprite(eng::picture_name(kGluedFramePattern, i + 1), kParkingSpot, 0);
        GluedFrames[i]->set_position(kWindowPositions[i]);
        // The frames lie exactly on the window outlines and are added after them. GlueWindowFrame
        // shows one, and FitWindow hides it under the window.
        GluedFrames[i]->set_visible(false);
    }
    for (int i = 0; i < kHoles; ++i) {
        StickHoles[i] = AddSprite(kStickHolePicture, kParkingSpot, 0);
        StickHoles[i]->set_position(kStickHolePositions[i]);
        // DrillHole fades the hole in while the drill is at work on it.
        StickHoles[i]->set_opacity(0);
    }
}

void TreeTrunkHouse_View::BuildHintSprites() {
    // The loop variable is a reference, so the new sprite lands in the Round1 array itself. Both
    // scale and opacity start at zero, and code that shows a ring has to raise both.
    for (auto& ring : Round1) {
        ring = AddSprite(kRingPicture, kParkingSpot, kRingZ);
        ring->set_scale(0);
        ring->set_opacity(0);
    }
    HandPointer = AddSprite(kHandPicture, kParkingSpot, kHandZ);
    HandPointer->set_scale(0, 0);
    HandPointer->set_anchor_point(kHandAnchor);
    HandPointer->set_opacity(0);
    HandPointer->set_rotation(0);
}

// Creates each tool and loose piece at its tray position, together with the particles and the
// outlines that belong to them. Nothing is created when a step begins; ToolCome is called later
// for a sprite that already exists.
void TreeTrunkHouse_View::BuildToolsAndTargets() {
    ShearsThumb = AddSprite(kShearsThumbPicture, kShearsTray, kThumbZ);
    // The particle hangs on the shears, so it follows their sweep over the grass without being
    // moved itself.
    GrassCutParticle = AddParticle(kGrassCutParticleFile, kGrassCutParticleAt, kThumbZ, ShearsThumb);

    ChainsawThumb = AddSprite(kChainsawThumbPicture, kChainsawTray, kThumbZ);
    // Each cut has its own particle because the offset from the saw differs from cut to cut.
    // SawCut picks it with the same index as the guide line.
    for (int i = 0; i < kCuts; ++i)
        WoodCutParticles[i] = AddParticle(kWoodCutParticleFile, kWoodCutParticleAt[i], kBehindThumbZ, ChainsawThumb);

    MarkerThumb = AddSprite(kMarkerThumbPicture, kMarkerTray, kThumbZ);
    CutterThumb = AddSprite(kCutterThumbPicture, kCutterTray, kThumbZ);
    CutterDrillParticle = AddParticle(kCutterParticleFile, kCutterParticleAt, kBehindThumbZ, CutterThumb);
    GlueThumb = AddSprite(kGlueThumbPicture, kGlueTray, kThumbZ);

    for (int i = 0; i < kPlanks; ++i) {
        // The planks lie side by side at separate tray positions, while windows, sticks and stones
        // each share one.
        PlankThumbs[i] = AddSprite(eng::picture_name(kPlankThumbPattern, i + 1), kParkingSpot, kThumbZ);
        PlankThumbs[i]->set_position(kPlankTray[i]);
    }
    // The drag moves this one carrier for each plank in turn, and the plank thumbs are not what
    // lands on the roof.
    PlankCarrier = AddSprite(kPlankCarrierPicture, kPlankCarrierAt, kThumbZ);
    PlankCarrier->set_visible(false);

    // The second tube shares the first one's picture but is a sprite of its own, so its tray
    // position and its opacity flag do not depend on step 5.
    Glue2Thumb = AddSprite(kGlueThumbPicture, kGlue2Tray, kThumbZ);
    for (int i = 0; i < kWindows; ++i)
        WindowThumbs[i] = AddSprite(eng::picture_name(kWindowThumbPattern, i + 1), kWindowTray, kThumbZ);

    DrillThumb = AddSprite(kDrillThumbPicture, kDrillTray, kThumbZ);
    // This particle belongs to the view, not to the drill. It stays at the hole where DrillHole
    // puts it, whatever the drill does, and its positions are in view coordinates.
    DrillParticle = AddParticle(kCutterParticleFile, kDrillParticleStart, 0, this);
    // The order 0 given at creation is replaced here.
    reorder_child(DrillParticle, kDrillParticleZ);

    for (int i = 0; i < kSticks; ++i) {
        StickOutlines[i] = AddSprite(eng::picture_name(kStickOutlinePattern, i + 1), kStickOutlinePositions[i], kThumbZ);
        StickOutlines[i]->set_visible(false);
        // The index counts from 0 here, while SetStick compares k, which counts from 1. With a
        // limit of 2, indexes 0 and 1 start faint, and sticks 1 and 2 are raised to full opacity
        // when set.
        StickOutlines[i]->set_opacity(i < kFaintStickOutlines ? kFaintOpacity : kOpen);
    }
    for (int i = 0; i < kSticks; ++i)
        StickThumbs[i] = AddSprite(eng::picture_name(kStickPattern, i + 1), kStickTray, kThumbZ);

    GrassCutterThumb = AddSprite(kMowerPicture, kMowerTray, kThumbZ);
    MowParticle = AddParticle(kMowParticleFile, kMowParticleAt, kThumbZ, this);

    for (int i = 0; i < kStones; ++i) {
        StoneOutlines[i] = AddSprite(eng::picture_name(kStoneOutlinePattern, i + 1), kStoneOutlinePositions[i], kThumbZ);
        // The stone outlines are hidden by opacity and stay visible as nodes. They also serve as
        // the drop targets in MoveStone.
        StoneOutlines[i]->set_opacity(0);
    }
    for (int i = 0; i < kStones; ++i)
        StoneThumbs[i] = AddSprite(eng::picture_name(kStonePattern, i + 1), kStoneTray, kThumbZ);
}

// Creates the invisible boxes that decide whether a drag has reached its target: one probe that
// travels with the tool and a set of zones that the steps share.
void TreeTrunkHouse_View::BuildProbeAndZones() {
    DragProbe = AddSprite(kBoxPicture, kProbeStart, kProbeZ);
    DragProbe->set_scale(kProbeStartScaleX, kProbeStartScaleY);
    DragProbe->set_visible(false);
    for (int i = 0; i < kZoneCount; ++i) {
        // The start table may be shorter than the number of zones, and the remainder wraps round
        // it. With 3 starts, zone index 3 gets start 0 again.
        HitZone[i] = AddSprite(kBoxPicture, kZoneStart[i % kZoneStart.size()], 0);
        HitZone[i]->set_visible(false);
    }
    TimerNode = AddSprite(kBoxPicture, kParkingSpot, kTimerNodeZ);
}

// ---- ambient loops ----

void TreeTrunkHouse_View::bird_animation(float) {
    for (size_t i = 0; i < kButterflies.size(); ++i) {
        const auto& look = kButterflies[i];
        // The flapping changes just the picture, so it can run beside the crossing, which changes
        // just the position, on the same sprite.
        Butterflies[i]->run_action(act::repeat_forever(
            act::animate({look.picture1, look.picture2, look.picture1, look.picture2}, kButterflyFrameTime)));
    }
}

namespace {
// One butterfly crossing for ever: across, back to the start, a short rest.
eng::Action Crossing(const ButterflyLook& look) {
    // The move is relative but the return is absolute, so small errors cannot add up over many
    // rounds. From x 100 with a drift of 900, the butterfly reaches 1000 and is put back at
    // exactly 100.
    return act::repeat_forever(act::seq(act::move_by(kButterflyCrossTime, {look.drift_x, 0}),
                                        act::place(look.start), act::delay(kButterflyPause)));
}
eng::Action Drift(Vec2 start) {
    // The same loop as a crossing but without a rest: the cloud jumps back and drifts on at once.
    return act::repeat_forever(act::seq(act::move_by(kCloudDriftTime, kCloudDrift), act::place(start)));
}
}  // namespace

void TreeTrunkHouse_View::Birds_1(float) { Butterflies[0]->run_action(Crossing(kButterflies[0])); }
void TreeTrunkHouse_View::Birds_12(float) {
    Butterflies[1]->set_position(kButterflies[1].start);
    Butterflies[1]->run_action(Crossing(kButterflies[1]));
}
void TreeTrunkHouse_View::Birds_13(float) { Butterflies[2]->run_action(Crossing(kButterflies[2])); }
void TreeTrunkHouse_View::Birds_14(float) { Butterflies[3]->run_action(Crossing(kButterflies[3])); }
void TreeTrunkHouse_View::Cloud_1(float) { Clouds[0]->run_action(Drift(kCloudStart[0])); }
void TreeTrunkHouse_View::Cloud_2(float) { Clouds[1]->run_action(Drift(kCloudStart[1])); }

// ---- the walk-in opening ----

void TreeTrunkHouse_View::StartOpening() {
    // The walk's target is worked out right now from the current position, so Character must
    // already stand at its start. The walk cycle also plays during the delay before the move.
    Character->run_action(act::seq(act::delay(kWalkInDelay),
                                   act::move_to(kWalkInTime, Character->position() + kWalkInBy),
                                   act::call([this] { Character->set_animation(0, kAnimNormal, true); })));
    // The bubble runs beside the walk on its own clock. A longer walk does not push it back, so
    // the two sets of times have to be tuned together.
    ThoughtBubble->run_action(act::seq(
        act::delay(kBubbleWait),
        act::call([] { eng::audio::play(kBubbleSound); }),
        act::back_out(act::scale_to(kBubblePopTime, 1)),
        act::delay(kBubbleStay),
        act::back_in(act::scale_to(kBubblePopTime, 0)),
        act::call([this] {
            // The shears are sent for only after the bubble has closed, and the same callback
            // opens the pick step.
            ToolCome(arrival::kShears, 0);
            StepState = step::kShearsPick;
        })));
}
