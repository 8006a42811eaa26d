// Acorn house: the scene factory, set-up of everything the steps share, the walk-in opening
// and the view change from the big acorn to the tree.
#include "levels/acorn_house/acorn_house_view.h"

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "levels/common/meter.h"
#include "levels/common/scene_frame.h"
#include "levels/common/white_flash.h"
#include "screens/frame_screen_parts.h"

using namespace acorn;
namespace act = eng::act;
using eng::Sprite;
using eng::Vec2;

namespace {

// Used twice, to build the flash sprite in CreateMeterAndHelpers and to run it in FlashScreen, so
// both work from the same values. Fade in, hold and fade out take kFlashFade each, which makes a
// flash three times that long.
const kit::WhiteFlash kFlash{.picture = kWhiteFlashPicture,
                             .at = kCentre,
                             .order = kWhiteFlashZ,
                             .fade_in_seconds = kFlashFade,
                             .hold_seconds = kFlashFade,
                             .fade_out_seconds = kFlashFade};

// A sprite of `picture` at `pos`, added to `parent` at drawing order z.
Sprite* AddSprite(eng::Node* parent, const std::string& picture, Vec2 pos, int z) {
    auto* sprite = parent->add(Sprite::create(picture), z);
    sprite->set_position(pos);
    return sprite;
}

eng::SkeletonNode* AddSkeleton(eng::Node* parent, const char* json, const char* atlas, Vec2 pos, int z) {
    auto* node = parent->add(eng::SkeletonNode::create(json, atlas), z);
    node->set_position(pos);
    return node;
}

eng::ParticleSystem* AddParticle(eng::Node* parent, const char* plist, Vec2 pos, int z) {
    auto* particle = parent->add(eng::ParticleSystem::create(plist), z);
    particle->set_position(pos);
    // Stopped at once so that nothing is emitted during set-up. A step starts the effect when it
    // needs it, as Tool2_Action does with reset_system on the wood chips.
    particle->stop_system();
    return particle;
}

}  // namespace

std::shared_ptr<eng::Scene> Acorn_House_View::createScene() {
    // The picture sizes are registered before the scene is made, so they are in place when init
    // creates its sprites.
    for (const PictureSize& entry : kPictureSizes)
        eng::Pictures::instance().add_sizes({{entry.picture, entry.size}});
    return eng::scene_with<Acorn_House_View>("Acorn_House_View");
}

std::shared_ptr<Acorn_House_View> Acorn_House_View::create() {
    return eng::create_node<Acorn_House_View>();
}

bool Acorn_House_View::init() {
    if (!Layer::init()) return false;

    OwnPanel = kit::run_setup_prologue(this, {.panel_slot = &Coin_Acorn_House_View,
                                              .panel_order = kPanelZ,
                                              .screen = kScreenName,
                                              .base_name = kBaseName,
                                              .squeeze_after_analytics = true});

    // The order of these calls matters. The frame comes first because sprites with equal z are
    // drawn in the order they were added, which keeps the background behind the tree and the
    // branches. The tools come before the step sprites because the chalk powder is attached to
    // ToolUse[4]. The opening runs last, as it uses the monkey, the bubble, the acorns and the
    // hand.
    CreateFrame();
    CreateAcorns();
    CreateTools();
    CreateStepSprites();
    CreateMeterAndHelpers();
    RegisterTouches();
    character_come();
    return true;
}

void Acorn_House_View::on_exit() {
    // The panel goes with this scene: leave no stale handle behind.
    kit::release_panel(&Coin_Acorn_House_View, OwnPanel);
    Layer::on_exit();
}

void Acorn_House_View::CreateFrame() {
    // Shows no picture. It exists to carry the delays that IsBusy looks for.
    BusyNode = add(Sprite::create_empty(), 0);
    Background = AddSprite(this, kBackgroundPicture, kCentre, 0);
    Tree = AddSprite(this, kTreePicture, kCentre, 0);
    Tree->set_visible(false);

    Character = AddSkeleton(this, kMonkeyJson, kMonkeyAtlas, kMonkeyStart, kMonkeyZ);
    // The negative x scale mirrors the monkey without changing its size.
    Character->set_scale(-kMonkeyScale, kMonkeyScale);
    Character->set_animation(0, kWalkAnimation, true);

    ThoughtBubble = AddSprite(this, kBubblePicture, kBubblePos, kBubbleZ);
    // Starts at nothing, and character_come grows it to 1 and shrinks it back to 0. The house is a
    // child of the bubble, so it scales along with it.
    ThoughtBubble->set_scale(0);
    ThoughtBubble->set_anchor_point(kBubbleAnchor);
    BubbleHouse = AddSprite(ThoughtBubble, kBubbleHousePicture, kBubbleHousePos, 0);
    BubbleHouse->set_scale(kBubbleHouseScale);
}

void Acorn_House_View::CreateAcorns() {
    for (int k = 1; k <= kAcornCount; ++k) {
        Sprite* acorn = AddSprite(this, eng::picture_name(kAcornPicture, k), kAcornPoints[k - 1], kAcornZ);
        acorn->set_tag(kTagDone);  // the opening opens them
        Acorns[k - 1] = acorn;
        // As a child of the acorn the shadow is placed relative to it and would move with it,
        // which is why Tool0_Action hides it before the acorn falls. The z of -1 puts it behind
        // its acorn.
        AcornShadows[k - 1] = AddSprite(acorn, eng::picture_name(kAcornShadowPicture, k), kAcornShadowPoints[k - 1], -1);
    }
}

void Acorn_House_View::CreateTools() {
    for (int k = 1; k <= kToolCount; ++k) {
        const ToolRow& row = kTools[k - 1];
        // The thumb waits kTrayOffset to the left of its slot. The slot itself is the place that
        // hint glides start from and that used tools return to.
        ToolThumb[k - 1] = AddSprite(this, row.thumb, row.slot - Vec2{kTrayOffset, 0}, kThumbZ);
        ToolUse[k - 1] = AddSprite(this, row.use, kParked, kUseZ);
    }
    // The indices are one below the tool numbers: 11 is tool 12, and 12 and 13 are tools 13 and
    // 14. The loop below counts in tool numbers instead and subtracts 1 itself.
    ToolThumb[11]->set_local_order(kChainsawZ);
    ToolUse[11]->set_local_order(kChainsawZ);
    ToolUse[12]->set_local_order(kRoofUseZ);
    ToolUse[13]->set_local_order(kRoofUseZ);
    for (int k = 17; k <= 19; ++k) ToolUse[k - 1]->set_local_order(kDecorUseZ);
    // The anchor is the point the axe turns about when it chops. It is also the point that lands
    // on kAxePoints, so moving it shifts both the swing and the place where the axe comes down.
    ToolUse[1]->set_anchor_point(kAxeAnchor);
}

void Acorn_House_View::CreateStepSprites() {
    // Step 1: the big acorn on its dark backdrop.
    BlackScreen = AddSprite(this, kBlackScreenPicture, kCentre, kBlackScreenZ);
    // Transparent rather than hidden, because AcornLanded brings it up with a fade. The two acorn
    // halves are hidden instead and are switched on when that fade has ended.
    BlackScreen->set_opacity(0);
    BigAcornBottom = AddSprite(this, kBigAcornBottomPicture, kBigAcornBottomPos, kBigAcornBottomZ);
    BigAcornBottom->set_visible(false);
    BigAcornTop = AddSprite(this, kBigAcornTopPicture, kBigAcornTopPos, kBigAcornTopZ);
    BigAcornTop->set_visible(false);

    // Step 2: branches and the axe's hidden targets.
    for (int k = 1; k <= kBranchCount; ++k) {
        // Branch 1 has a drawing order of its own. Branches 2 and 3 share z 0 with the background
        // and the tree and lie over them because they are added later.
        Branches[k - 1] = AddSprite(this, eng::picture_name(kBranchPicture, k), kBranchPoints[k - 1], k == 1 ? kBranch1Z : 0);
        Branches[k - 1]->set_visible(false);
    }
    for (int k = 1; k <= kBranchCount; ++k) {
        // Zone k stands for branch k. Its tag says whether that branch is still to be chopped, and
        // its position places the wood chips and the burst.
        BranchZones[k - 1] = AddSprite(this, kBranchZonePicture, kBranchZonePoints[k - 1], 0);
        BranchZones[k - 1]->set_visible(false);
    }
    WoodParticle = AddParticle(this, kWoodParticle, kParked, kWoodParticleZ);

    // Steps 3 to 7, z 0, in the order that decides which is drawn on top.
    for (int k = 1; k <= kStickCount; ++k) {
        StickShadows[k - 1] = AddSprite(this, eng::picture_name(kStickShadowPicture, k), kStickPoints[k - 1], 0);
        StickShadows[k - 1]->set_visible(false);
    }
    AcornPieceShadow = AddSprite(this, kAcornPieceShadowPicture, kAcornPiecePos, 0);
    AcornPieceShadow->set_visible(false);
    AcornPiece = AddSprite(this, kAcornPiecePicture, kAcornPiecePos, 0);
    AcornPiece->set_visible(false);
    for (int k = 1; k <= kOutlineCount; ++k) {
        ChalkLines[k - 1] = AddSprite(this, eng::picture_name(kChalkLinePicture, k), kChalkLinePoints[k - 1], 0);
        ChalkLines[k - 1]->set_opacity(0);
        PeckHoles[k - 1] = AddSprite(this, eng::picture_name(kPeckHolePicture, k), kPeckHolePoints[k - 1], 0);
        PeckHoles[k - 1]->set_opacity(0);
        GlueFrames[k - 1] = AddSprite(this, eng::picture_name(kGlueFramePicture, k), kGlueFramePoints[k - 1], 0);
        GlueFrames[k - 1]->set_opacity(0);
    }
    // A child of tool 5's sprite, so its position is relative to the tool and the powder travels
    // with it as it is dragged.
    ChalkPowder = AddParticle(ToolUse[4], kChalkPowderParticle, kChalkPowderPos, 0);
    ChalkPowder->set_visible(false);
    BirdParticle = AddParticle(this, kBirdParticle, kParked, kBirdParticleZ);
    BirdParticle->set_visible(false);

    // Step 12: the second acorn.
    BlackScreen2 = AddSprite(this, kBlackScreenPicture, kCentre, kBlackScreen2Z);
    BlackScreen2->set_opacity(0);
    SawAcornTop = AddSprite(this, kSawAcornTopPicture, kSawAcornTopPos, kSawAcornTopZ);
    SawAcornTop->set_visible(false);
    SawAcornBottom = AddSprite(this, kSawAcornBottomPicture, kSawAcornBottomPos, kSawAcornBottomZ);
    SawAcornBottom->set_visible(false);

    // Steps 15 to 19: the colour layers and the decor zones.
    for (int k = 1; k <= kLayerCount; ++k) {
        BrownLayers[k - 1] = AddSprite(this, eng::picture_name(kBrownLayerPicture, k), kBrownPoints[k - 1], kBrownLayerZ[k - 1]);
        // The layers must start at zero opacity, because Spray raises the opacity with each
        // accepted rub and takes the value reached as the measure of progress.
        BrownLayers[k - 1]->set_opacity(0);
        YellowLayers[k - 1] = AddSprite(this, eng::picture_name(kYellowLayerPicture, k), kYellowPoints[k - 1], kYellowLayerZ[k - 1]);
        YellowLayers[k - 1]->set_opacity(0);
    }
    for (int k = 1; k <= kDecorCount; ++k) {
        // Zone k serves tool k + 16, so tool 17 is tested against DecorZones[0]. The scale sets
        // the size of the drop area separately in x and y.
        DecorZones[k - 1] = AddSprite(this, kDotPicture, kDecorPoints[k - 1], kDecorZoneZ);
        DecorZones[k - 1]->set_scale(kDecorZoneScale.x, kDecorZoneScale.y);
    }
}

void Acorn_House_View::CreateMeterAndHelpers() {
    kit::MeterLayout layout;
    layout.back_picture = kMeterBackPicture;
    layout.dial_picture = kMeterDialPicture;
    layout.top_picture = kMeterTopPicture;
    layout.back_at = kMeterBackPos;
    layout.dial_at = kMeterDialPos;
    layout.top_at = kMeterTopPos;
    layout.order = kMeterZ;
    layout.hide_back_and_top = false;  // off screen instead, until a spray brings it in
    layout.dial_anchor = kMeterDialAnchor;
    layout.dial_rotation = kMeterDialRotation;
    const kit::HalfDialMeter meter = kit::build_half_dial(this, layout);
    // The three parts are kept as members so that Meter() can put them together again for the rub
    // steps.
    PbarBack = meter.back;
    PbarDial = meter.dial;
    PbarUp = meter.top;

    HandPointer = AddSprite(this, kHandPicture, kParked, kHandZ);
    HandPointer->set_scale(0);
    HandPointer->set_anchor_point(kHandAnchor);
    HandPointer->set_opacity(0);

    DragProbe = AddSprite(this, kDotPicture, kParked, kDragProbeZ);
    WhiteFlash = kit::build_white_flash(this, kFlash);

    TreeMonkey = AddSkeleton(this, kTreeMonkeyJson, kTreeMonkeyAtlas, kTreeMonkeyPos, kTreeMonkeyZ);
    TreeMonkey->set_scale(kTreeMonkeyScale);
    TreeMonkey->set_visible(false);

    // Waits to the left of its home by the same kTrayOffset as the thumbs.
    Woodpecker = AddSkeleton(this, kWoodpeckerJson, kWoodpeckerAtlas, kWoodpeckerHome - Vec2{kTrayOffset, 0}, kWoodpeckerZ);
    Woodpecker->set_animation(0, kWoodpeckerThumbAnimation, true);
    Woodpecker->set_tag(kTagDone);  // pickable once it has come
}

void Acorn_House_View::RegisterTouches() {
    ListenToTouches(this, false);
}

void Acorn_House_View::character_come() {
    // The sound starts together with the walk and loops, so its id is kept for the stop on
    // arrival. LoopSoundId is shared with later steps, such as the knife cut, and holds one sound
    // at a time.
    Character->run_action(act::seq(
        act::together(act::move_to(kWalkInTime, kMonkeyStop),
                      act::call([this] { LoopSoundId = eng::audio::play(kWalkSound, true); })),
        act::call([this] {
            eng::audio::stop(LoopSoundId);
            ThoughtBubble->run_action(act::seq(
                act::delay(kBubbleWait),
                act::together(act::back_out(act::scale_to(kBubblePop, 1)),
                              act::call([] { eng::audio::play(kBubbleSound); })),
                act::delay(kBubbleStay),
                act::back_in(act::scale_to(kBubblePop, 0)),
                act::call([this] {
                    // Starts at 2 because acorn 1 stays closed until AcornLanded opens it. The
                    // tags must be set before the hint is asked for: FirstOpen looks for open
                    // acorns and would otherwise find none, leaving no hand on screen. Here it
                    // settles on acorn 4.
                    for (int k = 2; k <= kAcornCount; ++k) Acorns[k - 1]->set_tag(kTagOpen);
                    ShowHandHint(0);
                })));
            Character_Animation(1);  // last: it stops the monkey's own actions
        })));
}

void Acorn_House_View::FlashScreen(float delay) {
    // The flash and the switch run on two nodes side by side, and both count their delay from this
    // call.
    Background->run_action(act::seq(
        act::delay(delay),
        act::call([this] {
            eng::audio::play(kFlashSound);
            kit::run_white_flash(WhiteFlash, kFlash);
        })));
    // The busy node keeps taps and picks away until well after the switch.
    BusyNode->run_action(act::seq(
        act::delay(delay + kSwitchAfterDelay),
        act::call([this] {
            Screen_Change();
            // The axe is called after Screen_Change, so that the branches it works on are already
            // in view.
            ToolCome(2, 0);
        }),
        act::delay(kBusyAfterSwitch)));
}

// The bottom half of the big acorn is not touched here, since Tool1_Action has already moved it
// down by kBigAcornFall. The branch zones stay hidden and serve as drop targets all the same.
void Acorn_House_View::Screen_Change() {
    BlackScreen->set_visible(false);
    Background->set_picture(kTreeViewBackground);
    Character->set_visible(false);
    BigAcornTop->set_visible(false);
    Tree->set_visible(true);
    for (Sprite* branch : Branches) branch->set_visible(true);
}
