// The second shoe scene's set-up, the mouse's reactions, and the hint, sound, burst and
// level-end operations that the steps share.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/kit.h"
#include "levels/shoe_house/shoes_sizes.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view_pr2.h"
#include "screens/frame_screen_parts.h"

using namespace eng;
using namespace shoes;
using namespace shoes::house;

namespace {

// Builds the scene's nodes in their starting state and holds the services the steps call. init
// creates the sprites, tools, particles and meter, then calls ToolCome(1) to begin play.
// ScheduleReaction stores a mood and starts a timer, and Random_Animation acts on that mood when
// the timer fires, with StopCharacter clearing the previous one. Burst and ViewCompleteParticle
// end a step and the level.
constexpr const char* kReactionKey = "Random_Animation";

// The parent takes ownership; the returned pointer is borrowed and is good for as long as the
// parent keeps the sprite.
Sprite* AddSprite(Node* parent, const std::string& picture, Vec2 at, int order = 0) {
    auto s = Sprite::create(picture);
    s->set_position(at);
    return parent->add(std::move(s), order);
}

}  // namespace

std::shared_ptr<Scene> ShoesViewPr2::createScene() {
    // The picture sizes are registered before the scene is made, so they are in place before any
    // step compares bounding boxes.
    RegisterHousePictureSizes();
    return scene_with<ShoesViewPr2>("ShoesViewPr2");
}

// Repeats the release done in on_exit, which covers a layer destroyed without leaving the stage.
// In the usual course both run, so release_panel has to bear a second call.
ShoesViewPr2::~ShoesViewPr2() { kit::release_panel(&CoinPanal_ShoesViewPr2, Panel); }

void ShoesViewPr2::on_exit() {
    kit::release_panel(&CoinPanal_ShoesViewPr2, Panel);
    Layer::on_exit();
}

// The order matters. BuildToolParticles hangs its particles on sprites from BuildTools, and
// ToolCome at the end uses the background, the mouse, the thumbs, the arrows and the hand, so
// these must all exist by then.
bool ShoesViewPr2::init() {
    if (!Layer::init()) return false;
    Panel = kit::run_setup_prologue(this, {.panel_slot = &CoinPanal_ShoesViewPr2,
                                           .panel_order = kPanelOrder,
                                           .screen = kScreen,
                                           .base_name = kScreen});

    Background = AddSprite(this, kBackground, kBackgroundAt);
    BuildBees();

    auto mouse = SkeletonNode::create(kMouseJson, kMouseAtlas);
    mouse->set_position(kMouseHome);
    mouse->set_scale(kMouseScaleX, kMouseScaleY);
    mouse->set_time_scale(kMouseTimeScale);
    mouse->set_animation(0, kit::kNormalAnim, true);
    Character = add(std::move(mouse));

    auto leaves = SkeletonNode::create(kLeavesJson, kLeavesAtlas);
    leaves->set_position(kLeavesAt);
    leaves->set_time_scale(kLeavesTimeScale);
    leaves->set_animation(0, kLeavesAnim, true);
    Leaves = add(std::move(leaves));

    BuildStepSprites();
    BuildTools();
    BuildToolParticles();

    Meter = kit::build_half_dial(this, {.back_picture = kMeterBack,
                                        .dial_picture = kMeterDial,
                                        .top_picture = kMeterTop,
                                        .back_at = kMeterBackAt,
                                        .dial_at = kMeterDialAt,
                                        .top_at = kMeterTopAt,
                                        .order = kMeterOrder,
                                        .back_order_after = kMeterBackOrderAfter});

    HandPointer = AddSprite(this, kHandPicture, kParkingSpot, kHandOrder);
    HandPointer->set_scale(0);
    HandPointer->set_opacity(0);

    // Stays hidden; its box is what counts. CapSprayMove puts it under the finger to test for
    // contact, so its scale decides how near the finger must come.
    DragProbe = AddSprite(this, kProbePicture, kParkingSpot, kHandOrder);
    DragProbe->set_scale(kProbeScaleWash);
    DragProbe->set_visible(false);

    for (int n = 1; n <= 2; ++n) {
        GlueArrows[n] = AddSprite(this, kGlueArrow, kGlueLinesAt[n - 1]);
        GlueArrows[n]->set_rotation(kGlueArrowRotation);
        GlueArrows[n]->set_opacity(kArrowReady);
        GlueArrows[n]->set_visible(false);
    }

    ListenToTouches(this, false);
    add_keyboard_listener(KeyboardListener::create());

    // The first tool comes the same way as the later ones, with touches closed until the arrival
    // timer opens them.
    ToolCome(1);
    return true;
}

void ShoesViewPr2::BuildBees() {
    // Bees is filled from 1 while its tables start at 0, so Bees[1] takes entry 0.
    for (int j = 1; j <= 5; ++j) {
        Vec2 home = kBeesAt[j - 1];
        Sprite* bee = AddSprite(this, kBeeFrame1, home);
        bee->set_flipped_x(kBeeFlipped[j - 1]);
        bee->run_action(act::repeat_forever(act::animate({kBeeFrame1, kBeeFrame2}, kBeeFrameSeconds)));
        // The delay lies inside the loop, so it is waited out on each round: bee 1 pauses for one
        // kBeeStagger and bee 5 for five. Their rounds differ in length, and the bees do not fall
        // into step. The wing frames run as a separate endless action.
        bee->run_action(act::repeat_forever(act::seq(act::delay(j * kBeeStagger),
                                                     act::move_to(kBeeOutSeconds, home + kBeeHover),
                                                     act::move_to(kBeeBackSeconds, home))));
        Bees[j] = bee;
    }
}

void ShoesViewPr2::BuildStepSprites() {
    StitchSeam = AddSprite(this, kStitchFrame1, kStitchAt);
    PolishOverlay = AddSprite(this, kPolish, kPolishAt);
    // Left visible at opacity 0, unlike the tray picture below, which is switched off as a whole.
    PolishOverlay->set_opacity(0);
    BrushTrayPicture = AddSprite(this, kBrushTray, kBrushTrayAt);
    BrushTrayPicture->set_visible(false);
    for (int j = 1; j <= kMudCount; ++j) MudPatches[j] = AddSprite(this, picture_name(kMud, j), kMudAt[j - 1]);
    for (int i = 1; i <= kDropCount; ++i) {
        WaterDrops[i] = AddSprite(this, picture_name(kDrop, i), kDropsAt[i - 1]);
        WaterDrops[i]->set_opacity(0);
    }
    for (int n = 1; n <= 2; ++n) {
        DoorLines[n] = AddSprite(this, picture_name(kDoorLine, n), kDoorLinesAt[n - 1]);
        DoorLines[n]->set_visible(false);
        // The tag carries the outline's progress: OutlineMove takes a line from kLineOpen to
        // kLineDrawn with the marker and on to kLineSawn with the saw, and refuses a line in the
        // wrong state. Glue lines go from kGlueOpen to kGlued in the same way.
        DoorLines[n]->set_tag(kLineOpen);
        GlueLines[n] = AddSprite(this, picture_name(kGlueLine, n), kGlueLinesAt[n - 1]);
        GlueLines[n]->set_visible(false);
        GlueLines[n]->set_tag(kGlueOpen);
    }
    for (int n = 1; n <= 2; ++n) {
        StandShadows[n] = AddSprite(this, kStandShadow, kStandShadowsAt[n - 1]);
        StandShadows[n]->set_visible(false);
    }
    // Shadows are stored under the tool number but placed from a table that starts at 0. If the
    // first part were tool 7, PartShadows[7] would take entry 0 and PartShadows[8] entry 1.
    for (int t = kFirstPart; t <= kLastPart; ++t) {
        PartShadows[t] = AddSprite(this, picture_name(kPartShadow, t), kPartShadowsAt[t - kFirstPart]);
        PartShadows[t]->set_opacity(0);
    }
    Lace = AddSprite(this, kLace, kLaceAt);
    Lace->set_visible(false);
    // Keeps LaceTap from answering stray touches before the lace piece has been dropped; a hidden
    // sprite still has a box that could be hit.
    Lace->set_tag(kLaceNotPlaced);
    HatShadow = AddSprite(this, kHatShadow, kHatAt);
    HatShadow->set_visible(false);
    HammerThumb = AddSprite(this, kHammerThumb, kit::waiting_place(kHammerSlot, Tray()));
}

void ShoesViewPr2::BuildTools() {
    for (int t = 1; t <= kToolCount; ++t) {
        // kThumbSlots is read with the tool number itself, unlike the tables read with n - 1, so
        // tool 1 takes entry 1.
        ToolThumb[t] = AddSprite(this, picture_name(kToolThumb, t), kit::waiting_place(kThumbSlots[t], Tray()));
        // The origin is just a placeholder, since PickTool moves the sprite to its thumb before
        // showing it.
        ToolUse[t] = AddSprite(this, picture_name(kToolUse, t), Vec2{0, 0});
        ToolUse[t]->set_visible(false);
    }
    HammerUse = AddSprite(this, kHammerUse, kHammerSlot);
    HammerUse->set_visible(false);
    // Lies at the same point as the hat's shadow and starts fully transparent; the spray's rubbing
    // raises its opacity until the hat is coloured.
    ColorCap = AddSprite(this, kColorCap, kHatAt);
    ColorCap->set_opacity(0);
}

void ShoesViewPr2::BuildToolParticles() {
    // A duration of -1 means the system emits without end, so the steps turn the effect on and off
    // by visibility alone.
    auto endless = [](const char* file, Vec2 at) {
        auto p = ParticleSystem::create(file);
        p->set_position(at);
        p->set_duration(-1);
        p->set_visible(false);
        return p;
    };
    // As children of the tools the particles follow them by themselves, and their positions are
    // relative to the tool's picture.
    ShowerSpray = ToolUse[kShower]->add(endless(kShowerParticle, kShowerParticleAt));
    auto dust = endless(kBrushParticle, kBrushParticleAt);
    dust->set_scale(kBrushParticleScale);
    BrushDust = ToolUse[kBrush]->add(std::move(dust), -1);  // behind the brush
    CapSpray = ToolUse[kCapSpray]->add(endless(kCapParticle, kCapParticleAt));
}

// ---- the mouse ----

void ShoesViewPr2::ScheduleReaction(int mode, double delay) {
    // One key serves all moods, so at most one reaction is waiting and the latest request wins. A
    // tool picked up before kSadAfterArrival has run out, for example, replaces the sad mood with
    // the idle loop. ReactionMode is read when the timer fires.
    unschedule(kReactionKey);
    ReactionMode = mode;
    if (mode == kSad) PlayerActed = false;
    schedule_once(kReactionKey, [this](float dt) { Random_Animation(dt); }, static_cast<float>(delay));
}

// Stops the actions but leaves position, scale and the playing skeleton animation as they are. A
// walk may be cut while the mouse is mirrored or far from home, so a caller that needs the home
// pose must set it.
void ShoesViewPr2::StopCharacter() {
    Character->stop_all_actions();
    // A walk cut short must not leave its footsteps looping.
    audio::stop(WalkSoundId);
}

void ShoesViewPr2::Random_Animation(float) {
    // Nothing is drawn by chance: the mode stored by ScheduleReaction decides. An unknown mode
    // leaves the mouse as it is.
    switch (ReactionMode) {
        case kIdleLoop:
            StopCharacter();
            audio::stop(ReactionSoundId);
            Character->run_action(act::repeat_forever(
                act::seq(act::call([this] { Character->set_animation(0, kit::kNormalAnim, true); }),
                         act::delay(kIdleNormalSeconds), act::call([this] {
                             // The id is kept because this loop runs until another reaction
                             // begins, which then stops a laugh still sounding.
                             ReactionSoundId = audio::play(kLaughSound);
                             Character->set_animation(0, kit::kLaughAnim, true);
                         }),
                         act::delay(kIdleLaughSeconds))));
            break;
        case kWalk:
            StopCharacter();
            audio::stop(ReactionSoundId);
            Character->set_position(kMouseHome);
            WalkSoundId = audio::play(kWalkSound, true);
            Character->set_animation(0, kit::kWalkAnim, true);
            // Walks to the far point, turns by negating the x scale, comes back to the watching
            // spot, looks on, then turns again for the way home. The closing call restores the
            // scale, without which the mouse would stay mirrored.
            Character->run_action(act::seq(
                act::move_to(kWalkFarSeconds, kWalkFar), act::call([this] { Character->set_scale_x(-kMouseScaleX); }),
                act::move_to(kWalkWatchSeconds, kWalkWatch), act::call([this] {
                    audio::stop(WalkSoundId);
                    Character->set_scale_x(kMouseScaleX);
                    Character->set_animation(0, kit::kWatchHappyAnim, true);
                }),
                act::delay(kWalkWatchPause), act::call([this] {
                    Character->set_scale_x(-kMouseScaleX);
                    Character->set_animation(0, kit::kWalkAnim, true);
                }),
                act::move_to(kWalkHomeSeconds, kMouseHome), act::call([this] {
                    Character->set_scale(kMouseScaleX, kMouseScaleY);
                    Character->set_animation(0, kit::kNormalAnim, true);
                })));
            break;
        case kHappy:
            StopCharacter();
            // Sets scale and position afresh, since this mood may interrupt a walk halfway.
            Character->set_scale(kMouseScaleX, kMouseScaleY);
            audio::stop(ReactionSoundId);
            Character->set_position(kMouseHome);
            audio::play(kHappySound);
            Character->set_animation(0, kit::kHappyJumpAnim, true);
            break;
        case kSad:
            // Tested before anything is stopped, so a player who has acted keeps the mouse's
            // current animation and sounds undisturbed.
            if (PlayerActed) break;
            StopCharacter();
            audio::stop(ReactionSoundId);
            audio::play(kSadSound);
            Character->set_animation(0, kit::kSadAnim, true);
            break;
        default:
            break;
    }
}

// ---- hints, sounds, bursts, level end ----

void ShoesViewPr2::Tap_Sound() { kit::StopHandHint(HandPointer, {.sound = kTapSound}); }

void ShoesViewPr2::Intersects_Sound() {
    audio::play(kPopSound);
    audio::play(kJumpSound);
}

void ShoesViewPr2::Burst(Vec2 at, double delay, const char* particle, float scale) {
    // A null particle selects the standard burst, which lets a caller such as CapSprayMove pass a
    // scale without naming a file. PraisePairNo is handed over by address and belongs to the
    // scene, so its value carries over from one burst to the next.
    BurstParticle = kit::ToolCompleteParticle(this, {.particle = particle ? particle : kBurstParticle,
                                                     .at = at,
                                                     .scale = scale,
                                                     .delay = delay,
                                                     .duration = static_cast<float>(kBurstSeconds),
                                                     .global_order = kBurstGlobalOrder,
                                                     .praise = kit::Burst::Praise::Pair,
                                                     .pair_number = &PraisePairNo,
                                                     .pair_runner = this});
}

void ShoesViewPr2::ViewCompleteParticle(float) {
    // The mouse may still be in its happy jump from Progress_Go when the level ends, so it is
    // calmed by a timer of its own.
    kit::after(Background, kEndMouseCalmAfter, [this] { Character->set_animation(0, kit::kNormalAnim, true); });
    EndParticle = kit::run_level_end(this, {.particle = kEndParticle,
                                            .at = kEndParticleAt,
                                            .duration = kEndParticleSeconds,
                                            .order = kEndParticleOrder,
                                            .end_event = std::string(kScreen) + "End",
                                            .panel = CoinPanal_ShoesViewPr2});
}
