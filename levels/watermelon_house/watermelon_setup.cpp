// Level 7 set-up: the scene factory, every node of the level built once in drawing order,
// the ambient loops and the opening (the puppy walks in, the hand taps the watermelon).
#include <string>

#include "eng/action.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "levels/common/scene_frame.h"
#include "levels/common/white_flash.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

// The sizes are registered before the layer is created, because building the layer makes sprites
// from those pictures. The caller gets a scene even when set-up fails.
std::shared_ptr<eng::Scene> WaterMelon_View::createScene() {
    RegisterPictureSizes();
    auto scene = eng::Scene::create();
    auto layer = eng::create_node<WaterMelon_View>();
    if (layer) {
        scene->add_child(layer);
    } else {
        eng::log::error("WaterMelon_View", "set-up failed; the scene stays empty");
    }
    return scene;
}

WaterMelon_View::WaterMelon_View() = default;

// The global must not outlive the panel it points to; a newer scene of this level may
// already have written its own.
WaterMelon_View::~WaterMelon_View() { kit::release_panel(&WaterMelonCoin_View, Panel); }

// The Build calls add nodes from back to front, so swapping two of them changes what covers what.
// They must come before StartOpening, which runs its actions on the Puppy made by BuildScenery.
bool WaterMelon_View::init() {
    if (!eng::Layer::init()) return false;

    kit::Prologue prologue;
    prologue.panel_slot = &WaterMelonCoin_View;
    prologue.panel_order = kPanelZ;
    prologue.screen = kScreenName;
    prologue.base_name = kAnalyticsBase;
    Panel = kit::run_setup_prologue(this, prologue);

    BuildScenery();
    BuildCloseUp();
    BuildDoorwaysAndTools();
    BuildMeterAndHints();

    auto touches = eng::TouchListener::create();
    touches->on_began = [this](eng::Touch& t, eng::Event& e) { return onTouchBegan(t, e); };
    touches->on_moved = [this](eng::Touch& t, eng::Event& e) { onTouchMoved(t, e); };
    touches->on_ended = [this](eng::Touch& t, eng::Event& e) { onTouchEnded(t, e); };
    add_touch_listener(std::move(touches));
    add_keyboard_listener(eng::KeyboardListener::create());  // the layer's own key handling

    StartOpening();
    // The sad reaction plays only if PlayerActed is still false when the timer fires.
    // kFirstSadWait has to outlast the walk-in and its rest: the reaction calls StopPuppy, which
    // would cut off the opening before the callback that unlocks touches.
    ArmReaction(mode::kSad, kFirstSadWait);
    return true;
}

// Sizes of the pictures that play depends on: what is tapped, what is dragged and what
// it must meet. The rest keep the engine's default size.
void WaterMelon_View::RegisterPictureSizes() {
    auto& pictures = eng::Pictures::instance();
    pictures.add_sizes({
        {kBeachPicture, kFullScreen},
        {kFlashPicture, kFullScreen},
        {kLeafPicture, kLeafSize},
        {kWatermelonPicture, kMelonSize},
        {kDirtPicture, kMelonSize},
        {kProbePicture, kProbeSize},
        {kCutLinePicture, kCutLineSize},
        {"water_melon_bowel_part1.png", kBigHalfSize},
        {"water_melon_bowel_part2.png", kSmallHalfSize},
        {kFlippedPicture, kBigHalfSize},
        {kHammerThumbPicture, kThumbSize},
        {kHammerUsePicture, kHammerSize},
        {kSlideShadowPicture, kSlideSize},
        {kPoolHolePicture, kPoolHoleSize},
        {kArrowPicture, kArrowSize},
        {kHandPicture, kHandSize},
    });
    // The size tests are not exclusive. When two match, the later one wins, so a tool with a size
    // of its own must be tested after any range that holds it. A tool that matches none keeps
    // kThumbSize.
    for (int n = 1; n <= tool::kCount; ++n) {
        const std::string thumb = eng::picture_name(kThumbPattern, n);
        const std::string use = eng::picture_name(kUsePattern, n);
        Size use_size = kThumbSize;
        if (n == tool::kTowel) use_size = kTowelSize;
        if (n == tool::kKnife) use_size = kKnifeSize;
        if (n == tool::kSpoon) use_size = kSpoonSize;
        if (n >= tool::kMarker && n <= tool::kGlue) use_size = kPenSize;
        if (n >= tool::kFirstDoorPiece && n <= tool::kLastDoorPiece) use_size = kDoorSize;
        if (n >= tool::kFirstStepPiece && n <= tool::kLastStepPiece) use_size = kStepSize;
        if (n >= tool::kFirstCan && n <= tool::kLastCan) use_size = kCanSize;
        if (n == tool::kWaterCan) use_size = kWaterCanSize;
        if (n == tool::kSlide) use_size = kSlideSize;
        pictures.add_sizes({{thumb, kThumbSize}, {use, use_size}});
    }
    for (const CanLook& can : kCans) pictures.add_sizes({{can.frame1, kCanSize}});
    for (const char* frame : kHammerBlow) pictures.add_sizes({{frame, kHammerSize}});
    for (const char* frame : kStickSinks) pictures.add_sizes({{frame, kStepSize}});
    for (int k = 1; k <= kDoors; ++k) {
        pictures.add_sizes({{eng::picture_name(kDoorLinePattern, k), kDoorSize},
                            {eng::picture_name(kDoorHolePattern, k), kDoorSize},
                            {eng::picture_name(kDoorGluePattern, k), kDoorSize},
                            {eng::picture_name(kDoorMarkedPattern, k), kDoorSize}});
    }
    for (int n = tool::kFirstStepPiece; n <= tool::kLastStepPiece; ++n)
        pictures.add_sizes({{eng::picture_name(kShadowPattern, n), kStepSize}});
    for (int k = 1; k <= kBalconyParts; ++k) pictures.add_sizes({{eng::picture_name(kBalconyPattern, k), kBalconySize}});
}

// A null parent means the layer itself. The node tree owns the sprite, and the returned pointer
// holds only while the sprite stays in the tree.
eng::Sprite* WaterMelon_View::AddSprite(const std::string& picture, Vec2 at, int z, eng::Node* parent) {
    auto sprite = eng::Sprite::create(picture);
    sprite->set_position(at);
    eng::Node* owner = parent ? parent : this;
    return owner->add(std::move(sprite), z);
}

// The parent takes ownership here too, but there is no fallback to the layer, so it must not be
// null. The effect stays unseen until something makes it visible.
eng::ParticleSystem* WaterMelon_View::AddParticle(const std::string& file, Vec2 at, Vec2 scale, eng::Node* parent) {
    auto particle = eng::ParticleSystem::create(file);
    particle->set_position(at);
    particle->set_scale(scale.x, scale.y);
    particle->set_duration(-1);
    particle->set_visible(false);
    return parent->add(std::move(particle), 0);
}

void WaterMelon_View::BuildScenery() {
    Background = AddSprite(kBeachPicture, kScreenCentre);
    for (size_t i = 0; i < Cloud.size(); ++i) {
        Sprite* cloud = Cloud[i] = AddSprite(eng::picture_name(kCloudPattern, static_cast<int>(i) + 1), kCloudAt[i]);
        // One lap shows the cloud, drifts it across, hides it and returns it unseen to its start.
        // The optional wait sits inside the repeat, so a lap lasts kCloudWait[i] + kCloudCross +
        // kCloudBack. The cloud is visible during its first wait and hidden during later ones.
        auto cycle = act::seq(act::show(), act::move_to(kCloudCross, kCloudAt[i] + Vec2{kCloudDrift[i], 0}), act::hide(),
                              act::move_to(kCloudBack, kCloudAt[i]));
        if (kCloudWait[i] > 0) cycle = act::seq(act::delay(kCloudWait[i]), std::move(cycle));
        cloud->run_action(act::repeat_forever(std::move(cycle)));
    }
    for (size_t i = 0; i < CoconutTree.size(); ++i) {
        auto tree = eng::SkeletonNode::create(kTreeSkeleton, kTreeAtlas);
        tree->set_position(kTreeAt[i]);
        tree->set_time_scale(kTreeTimeScale);
        tree->set_animation(0, "animation", true);
        CoconutTree[i] = add(std::move(tree), 0);
    }
    for (size_t i = 0; i < Stone.size(); ++i)
        Stone[i] = AddSprite(eng::picture_name(kStonePattern, static_cast<int>(i) + 1), kStoneAt[i]);

    auto puppy = eng::SkeletonNode::create(kPuppySkeleton, kPuppyAtlas);
    puppy->set_position(kPuppyStart);
    puppy->set_scale(kPuppyScaleX, kPuppyScaleY);
    puppy->set_time_scale(kPuppyTimeScale);
    puppy->set_animation(0, kit::kWalkAnim, true);
    Puppy = add(std::move(puppy), 0);

    Watermelon = AddSprite(kWatermelonPicture, kWatermelonAt);
    // Dirt lies exactly over the melon, with the same place and size. It starts fully opaque
    // because the towel's rub step works on this opacity, with 0 as the finished value in
    // kTowelRub.
    Dirt = AddSprite(kDirtPicture, kWatermelonAt);
    Dirt->set_opacity(255);
    // k counts from 1 and the arrays from 0: leaf 3 sits in slot 2 and waits three kLeafWaitStep.
    // The sway targets are absolute, so repeated cycles don't creep away from the leaf's place.
    for (int k = 1; k <= kLeaves; ++k) {
        const Vec2 at = kLeafAt[static_cast<size_t>(k - 1)];
        Sprite* leaf = Leaf[static_cast<size_t>(k - 1)] = AddSprite(kLeafPicture, at);
        leaf->set_rotation(k <= kTurnedLeaves ? 90.0f : 0.0f);
        leaf->set_tag(kTagOpen);
        // The wait is part of each cycle, so the leaves sway out of step.
        leaf->run_action(act::repeat_forever(act::seq(act::delay(kLeafWaitStep * k),
                                                      act::move_to(kLeafSway, at + Vec2{0, kLeafSwayBy}),
                                                      act::move_to(kLeafSway, at - Vec2{0, kLeafSwayBy}))));
    }
    // This tag records whether a leaf has been tapped yet. TapLeaf changes it on the first hit, so
    // the first walk is armed once.
    Background->set_tag(kTagOpen);
}

void WaterMelon_View::BuildCloseUp() {
    for (size_t i = 0; i < MelonHalf.size(); ++i) {
        MelonHalf[i] = AddSprite(eng::picture_name(kHalfPattern, static_cast<int>(i) + 1), kHalfAt[i]);
        MelonHalf[i]->set_visible(false);
    }
    CutLine = AddSprite(kCutLinePicture, kCutLineAt);
    CutLine->set_visible(false);
    CutLine->set_tag(kTagOpen);

    // Hiding the layer hides its children too, so the close-up halves need no hiding of their own.
    // The scoop holes are hidden one by one because they must stay unseen when the layer is shown.
    CloseUpLayer = add(eng::Layer::create(), 0);
    CloseUpLayer->set_visible(false);
    for (size_t i = 0; i < CloseUpHalf.size(); ++i)
        CloseUpHalf[i] = AddSprite(eng::picture_name(kCloseUpPattern, static_cast<int>(i) + 1), kCloseUpAt[i], 0, CloseUpLayer);
    for (size_t i = 0; i < ScoopHole.size(); ++i) {
        ScoopHole[i] = AddSprite(eng::picture_name(kHolePattern, static_cast<int>(i) + 1), kHoleAt[i], 0, CloseUpLayer);
        ScoopHole[i]->set_visible(false);
    }

    // Back and front share one shift, so they stay aligned if moved together; the pieces are not
    // shifted. Creating the pieces between the two draws them over the back and behind the front.
    const Vec2 bowl_waits = kBowlAt - Vec2{kTrayOffset, 0};
    BowlBack = AddSprite(kBowlBackPicture, bowl_waits);
    BowlBack->set_tag(kTagOpen);
    for (size_t i = 0; i < BowlPiece.size(); ++i) {
        BowlPiece[i] = AddSprite(eng::picture_name(kBowlPiecePattern, static_cast<int>(i) + 1), kBowlPieceAt[i]);
        BowlPiece[i]->set_visible(false);
    }
    BowlFront = AddSprite(kBowlFrontPicture, bowl_waits);
    FlippedShell = AddSprite(kFlippedPicture, kFlippedAt);
    FlippedShell->set_visible(false);
}

void WaterMelon_View::BuildDoorwaysAndTools() {
    for (size_t k = 0; k < kDoors; ++k) {
        const int n = static_cast<int>(k) + 1;
        DoorLine[k] = AddSprite(eng::picture_name(kDoorLinePattern, n), kDoorLineAt[k]);
        DoorHole[k] = AddSprite(eng::picture_name(kDoorHolePattern, n), kDoorHoleAt[k]);
        DoorGlue[k] = AddSprite(eng::picture_name(kDoorGluePattern, n), kDoorGlueAt[k]);
        // Being hidden does not close a doorway part: MoveDoorTool looks at the tag and the
        // bounding box, not at visibility. Each part stays open until its own tool reaches it.
        for (Sprite* s : {DoorLine[k], DoorHole[k], DoorGlue[k]}) {
            s->set_visible(false);
            s->set_tag(kTagOpen);
        }
    }
    // These are landing targets; the piece seen to land is the ToolUse sprite. Opacity serves as
    // their state mark: MoveDoorPiece accepts a target only at exactly kOpenOpacity and sets
    // kDoneOpacity on a hit.
    for (size_t i = 0; i < DoorPiece.size(); ++i) {
        DoorPiece[i] = AddSprite(eng::picture_name(kUsePattern, tool::kFirstDoorPiece + static_cast<int>(i)), kDoorPieceAt[i]);
        DoorPiece[i]->set_visible(false);
        DoorPiece[i]->set_opacity(kOpenOpacity);
    }
    for (size_t i = 0; i < PieceShadow.size(); ++i) {
        PieceShadow[i] = AddSprite(eng::picture_name(kShadowPattern, tool::kFirstStepPiece + static_cast<int>(i)), kShadowAt[i]);
        PieceShadow[i]->set_visible(false);
        PieceShadow[i]->set_tag(kTagOpen);
    }
    // Use sprites are added in two batches, so that the step pieces and later tools are drawn over
    // the balcony and the arrows. Together the two loops have to cover 1 to kCount, because later
    // code looks tools up by number. Each sprite starts at the origin and needs a position before
    // it is shown.
    auto add_use = [this](int n) {
        Sprite* use = ToolUse[static_cast<size_t>(n - 1)] = AddSprite(eng::picture_name(kUsePattern, n), {});
        use->set_visible(false);
        use->set_tag(kTagOpen);
    };
    for (int n = 1; n <= tool::kLastDoorPiece; ++n) add_use(n);
    for (size_t i = 0; i < BalconyPart.size(); ++i) {
        BalconyPart[i] = AddSprite(eng::picture_name(kBalconyPattern, static_cast<int>(i) + 1), kBalconyAt[i]);
        BalconyPart[i]->set_opacity(0);
    }
    for (size_t i = 0; i < HintArrow.size(); ++i) {
        HintArrow[i] = AddSprite(kArrowPicture, kArrowAt[i]);
        HintArrow[i]->set_visible(false);
        HintArrow[i]->set_rotation(kArrowRotation);
    }
    for (int n = tool::kFirstStepPiece; n <= tool::kCount; ++n) add_use(n);
    const kit::TraySlide tray{.offset = kTrayOffset};
    for (int n = 1; n <= tool::kCount; ++n) {
        Sprite* thumb = ToolThumb[static_cast<size_t>(n - 1)] =
            AddSprite(eng::picture_name(kThumbPattern, n), kit::waiting_place(kThumbSlot[static_cast<size_t>(n - 1)], tray));
        thumb->set_scale(n < tool::kFirstDoorPiece ? 1.0f : kSmallThumbScale);
    }
    PoolHalf = AddSprite(kPoolHalfPicture, kPoolAt[0] + Vec2{kPoolOffset, 0});
    PoolHole = AddSprite(kPoolHolePicture, kPoolAt[1] + Vec2{kPoolOffset, 0});
    PoolWater = AddSprite(kPoolWaterPicture, kPoolWaterAt);
    PoolWater->set_scale(0);
    SlideShadow = AddSprite(kSlideShadowPicture, kSlideShadowAt);
    SlideShadow->set_opacity(0);
    SlideShadow->set_tag(kTagOpen);
    for (size_t k = 0; k < SprayFx.size(); ++k) {
        const int can = tool::kFirstCan + static_cast<int>(k);
        // Each spray is a child of its can, so it moves with the can and can't show while the can
        // is hidden. The can's use sprite must exist before this loop runs.
        SprayFx[k] = AddParticle(eng::picture_name(kSprayPattern, can), kSprayAt, {1, kSprayScaleY}, Piece(ToolUse, can));
    }
    Sprite* spoon = Piece(ToolUse, tool::kSpoon);
    SpoonPiece = AddSprite(kSpoonPiecePicture, kSpoonPieceAt, 0, spoon);
    SpoonPiece->set_visible(false);
    SpoonFront = AddSprite(kSpoonFrontPicture, kSpoonFrontAt, 0, spoon);
    // The hammer has its own two sprites outside the numbered tools. ToolNo can therefore keep the
    // stick's number while the hammer is in use, and MoveHammer relies on that.
    HammerThumb = AddSprite(kHammerThumbPicture, kit::waiting_place(kHammerSlot, tray));
    HammerUse = AddSprite(kHammerUsePicture, kHammerUseAt);
    HammerUse->set_visible(false);
    Sprite* water_can = Piece(ToolUse, tool::kWaterCan);
    ShowerFx = AddParticle(kShowerFile, kShowerAt, {1, kShowerScaleY}, water_can);
    // Lifts the can, and the shower attached to it, over siblings of lower order regardless of
    // when they were added.
    water_can->set_local_order(5);
}

void WaterMelon_View::BuildMeterAndHints() {
    kit::MeterLayout layout;
    layout.back_at = kMeterBackAt;
    layout.dial_at = kMeterDialAt;
    layout.top_at = kMeterTopAt;
    layout.order = kMeterZ;
    layout.back_order_after = kMeterBackZ;
    Meter = kit::build_half_dial(this, layout);

    kit::WhiteFlash flash;
    flash.picture = kFlashPicture;
    flash.order = 0;
    WhiteFlash = kit::build_white_flash(this, flash);

    HandPointer = AddSprite(kHandPicture, kParkingSpot, kHandZ);
    HandPointer->set_scale(0);
    HandPointer->set_opacity(0);
    // The probe is an unseen contact area: the towel and the knife act when their bounding box
    // meets its box. Its scale sets how easily they reach it, and MoveTowel moves it for the
    // knife.
    Probe = AddSprite(kProbePicture, kProbeStart, kProbeZ);
    Probe->set_scale(kProbeScale);
    Probe->set_visible(false);
    Probe->set_tag(kTagOpen);
}

// The looping walk sound has to be stopped by hand, and the callback does so only after the move
// and the rest. Unlocking touches comes last, so anything that stops the puppy's actions earlier
// also skips the unlock.
void WaterMelon_View::StartOpening() {
    LoopSoundId = eng::audio::play(kWalkSound, true);
    Puppy->run_action(act::seq(act::move_by(kWalkInTime, kPuppyWalkIn), act::delay(kWalkInRest), act::call([this] {
                                   Puppy->set_animation(0, kit::kNormalAnim, true);
                                   eng::audio::stop(LoopSoundId);
                                   HandTapEffect(kOpeningTapAt, 0, 1, -1, 0);
                                   TouchLock = kUnlocked;
                               })));
}
