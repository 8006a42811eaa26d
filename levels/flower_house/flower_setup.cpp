// Level 8 set-up: the scene factory and every node of the level, built once in drawing
// order; later code only moves, shows, hides, fades and retextures them.
#include <string>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/log.h"
#include "levels/common/scene_frame.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

namespace {
// Where a thumb waits before its arrival.
Vec2 Waiting(Vec2 slot) { return {slot.x - kTrayOffset, slot.y}; }
}  // namespace

// The sizes are registered before the view is made, because init() creates its sprites from those
// pictures at once.
std::shared_ptr<eng::Scene> FlowerHouseView::createScene() {
    RegisterPictureSizes();
    return eng::scene_with<FlowerHouseView>(kScreenName);
}

std::shared_ptr<FlowerHouseView> FlowerHouseView::create() { return eng::create_node<FlowerHouseView>(); }

// The global must not outlive the panel it points to; a newer scene of this level may
// already have written its own.
FlowerHouseView::~FlowerHouseView() { kit::release_panel(&coin_Flower, Panel); }

// Order matters here: the base layer, then the shared prologue, then the step state, the nodes,
// the first tool and last the input. If the base layer fails, nothing is built and false is
// returned.
bool FlowerHouseView::init() {
    if (!eng::Layer::init()) return false;

    kit::Prologue prologue;
    // The destructor hands this same global to release_panel together with Panel, so the slot and
    // the kept panel belong together and must be changed as a pair.
    prologue.panel_slot = &coin_Flower;
    prologue.panel_order = kPanelZ;
    prologue.screen = kScreenName;
    prologue.base_name = kAnalyticsBase;
    prologue.squeeze_after_analytics = true;
    Panel = kit::run_setup_prologue(this, prologue);

    // Touch starts locked, and init() has no unlock of its own, so a finger on the screen during
    // the opening cannot start the step early.
    StepState = step::kShearsPick;
    TouchLock = kLocked;
    // DoorNo and LeafNo must be set before the builders run: the door and leaf thumbs take their
    // first picture from them, so 1 gives each thumb picture 1.
    DoorNo = 1;
    LeafNo = 1;

    // Nodes with the same order are drawn in the order they were added, so these calls, and the
    // lines inside them, are also the layering from back to front. Moving one changes what covers
    // what.
    BuildScenery();
    BuildClearingSprites();
    BuildHouseSprites();
    BuildDoorAndDecorSprites();
    BuildSprayAndHintSprites();

    // The first arrival comes after all the builders, since it works on sprites that must exist by
    // then.
    ToolCome(arrival::kShears, 0);

    auto listener = eng::TouchListener::create();
    // The callbacks hold a bare this, so the listener must not outlive the view; handing it to the
    // layer ties the two together. The result of onTouchBegan is passed on, while the other two
    // report nothing.
    listener->on_began = [this](eng::Touch& t, eng::Event& e) { return onTouchBegan(t, e); };
    listener->on_moved = [this](eng::Touch& t, eng::Event& e) { onTouchMoved(t, e); };
    listener->on_ended = [this](eng::Touch& t, eng::Event& e) { onTouchEnded(t, e); };
    add_touch_listener(std::move(listener));
    add_keyboard_listener(eng::KeyboardListener::create());  // the back key does nothing here
    return true;
}

// Sizes of the pictures that play depends on: what is touched, what is intersected and
// what covers the screen. The assets' own sizes win where the pictures are there.
void FlowerHouseView::RegisterPictureSizes() {
    // Pictures that replace each other on one sprite share a size, as the three shear frames do,
    // so the sprite's box does not jump when the picture changes. A new frame or picture that
    // takes part in a hit test needs its entry here too.
    eng::Pictures::instance().add_sizes({
        {kBackgroundPicture, kFullScreen},
        {kZonePicture, kZoneSize},
        {kShearThumbPicture, kThumbSize},
        {kShearUsePicture, kShearUseSize},
        {"shear_use_ani_2_morvi.png", kShearUseSize},
        {"shear_use_ani_3_morvi.png", kShearUseSize},
        {kDustbinBackPicture, kDustbinSize},
        {kDustbinFrontPicture, kDustbinSize},
        {"waste_1_morvi.png", kWasteSize}, {"waste_2_morvi.png", kWasteSize},
        {"waste_3_morvi.png", kWasteSize}, {"waste_4_morvi.png", kWasteSize},
        {"waste_5_morvi.png", kWasteSize}, {"waste_6_morvi.png", kWasteSize},
        {"waste_7_morvi.png", kWasteSize}, {"waste_8_morvi.png", kWasteSize},
        {"waste_9_morvi.png", kWasteSize}, {"waste_10_morvi.png", kWasteSize},
        {kSmallFlowerPicture, kSmallFlowerSize},
        {kFlowerBackPicture, kFlowerHouseSize},
        {kFlowerFrontPicture, kFlowerHouseSize},
        {kFlowerColourPicture, kFlowerHouseSize},
        {kBeetlePicture, kBeetleSize},
        {kTweezersThumbPicture, kThumbSize},
        {kTweezersUsePicture, kThumbSize},
        {kTweezersClosedPicture, kThumbSize},
        {kMarkerThumbPicture, kThumbSize},
        {"door_indecater_1_morvi.png", kDoorMarkSize}, {"door_indecater_2_morvi.png", kDoorMarkSize},
        {"door_indecater_3_morvi.png", kDoorMarkSize},
        {"door_cut_1_morvi.png", kDoorMarkSize}, {"door_cut_2_morvi.png", kDoorMarkSize},
        {"door_cut_3_morvi.png", kDoorMarkSize},
        {"door_use_1_morvi.png", kDoorMarkSize}, {"door_use_2_morvi.png", kDoorMarkSize},
        {"door_use_3_morvi.png", kDoorMarkSize},
        {"door_thumb_1_morvi.png", kDoorThumbSize}, {"door_thumb_2_morvi.png", kDoorThumbSize},
        {"door_thumb_3_morvi.png", kDoorThumbSize},
        {"door_step_use_1_morvi.png", kDoorStepSize}, {"door_step_use_2_morvi.png", kDoorStepSize},
        {"door_step_use_3_morvi.png", kDoorStepSize},
        {"door_step_shadow_1_morvi.png", kDoorStepShadowSize}, {"door_step_shadow_2_morvi.png", kDoorStepShadowSize},
        {"door_step_shadow_3_morvi.png", kDoorStepShadowSize},
        {kGlueGelPicture, kGelSize},
        {kGlueThumbPicture, kThumbSize},
        {kLampThumbPicture, kThumbSize},
        {kLampBackPicture, kLampSize},
        {kFireflyThumbPicture, kThumbSize},
        {"leaf_thumb_1_morvi.png", kLeafThumbSize}, {"leaf_thumb_2_morvi.png", kLeafThumbSize},
        {"leaf_thumb_3_morvi.png", kLeafThumbSize}, {"leaf_thumb_4_morvi.png", kLeafThumbSize},
        {"leaf_thumb_5_morvi.png", kLeafThumbSize},
        {"leaf_1_shadow_morvi.png", kLeafSize}, {"leaf_2_shadow_morvi.png", kLeafSize},
        {"leaf_3_shadow_morvi.png", kLeafSize}, {"leaf_4_shadow_morvi.png", kLeafSize},
        {"leaf_5_shadow_morvi.png", kLeafSize},
        {kColourSprayThumbPicture, kThumbSize},
        {kColourSprayUsePicture, kSprayUseSize},
        {kFlowerSprayThumbPicture, kThumbSize},
        {kFlowerSprayUsePicture, kSprayUseSize},
        {kGroundFlowersPicture, kGroundFlowersSize},
        {kRabbitSkeleton, kRabbitSize},
    });
}

// The parent takes ownership of the new sprite, and the returned pointer is only borrowed: it is
// good as long as the sprite stays in the tree. Without a parent the sprite goes on the layer
// itself; with one, `at` is measured in that parent's space.
eng::Sprite* FlowerHouseView::AddSprite(const std::string& picture, Vec2 at, int z, eng::Node* parent) {
    auto sprite = eng::Sprite::create(picture);
    sprite->set_position(at);
    eng::Node* owner = parent ? parent : this;
    return owner->add(std::move(sprite), z);
}

// Same ownership and parent rule as AddSprite. The system is hidden but not stopped, so whoever
// uses it has to make it visible first.
eng::ParticleSystem* FlowerHouseView::AddParticle(const std::string& file, Vec2 at, int z, eng::Node* parent) {
    auto particle = eng::ParticleSystem::create(file);
    particle->set_position(at);
    particle->set_visible(false);
    eng::Node* owner = parent ? parent : this;
    return owner->add(std::move(particle), z);
}

void FlowerHouseView::BuildScenery() {
    Background = AddSprite(kBackgroundPicture, kScreenCentre);
    for (int k = 1; k <= 4; ++k) Cloud[k - 1] = AddSprite(eng::picture_name(kCloudPattern, k), kCloudStart[k - 1]);
    // CloudEffect takes each cloud's current position as the point it returns to, so it has to run
    // after the loop has placed them all. The trees are added later and so cover the drifting
    // clouds.
    CloudEffect();
    BgTrees = AddSprite(kTreesPicture, kTreesAt);
}

void FlowerHouseView::BuildClearingSprites() {
    BranchShadow = AddSprite(kBranchShadowPicture, kBranchShadowAt);
    Branch = AddSprite(kBranchPicture, kBranchAt);
    SmallFlowerShadow = AddSprite(kSmallFlowerShadowPicture, kSmallFlowerShadowAt);
    SmallFlower = AddSprite(kSmallFlowerPicture, kSmallFlowerAt);
    for (int k = 1; k <= 3; ++k) {
        Butterfly[k - 1] = AddSprite(kButterflyFirstFrame, ButterflySpot[k - 1]);
        // The name is filled in two passes: k goes in here, and picture_name replaces the %d left
        // over. For k = 2 the frames come from "ButterflyAnimation_2_%d_morvi.png" with 1 and 2.
        const std::string pattern = "ButterflyAnimation_" + std::to_string(k) + "_%d_morvi.png";
        Butterfly[k - 1]->run_action(act::repeat_forever(
            act::animate({eng::picture_name(pattern, 1), eng::picture_name(pattern, 2)}, kButterflyFrameTime)));
    }
    // The flights use all three butterflies, so they start after the loop. Each butterfly then
    // runs two endless actions side by side, wing frames and flight; stopping all its actions
    // would end both.
    ButterflyAni();
    for (int k = 1; k <= kLitter; ++k) WasteShadow[k - 1] = AddSprite(eng::picture_name(kWasteShadowPattern, k), kWasteAt[k - 1]);
    // The bin is built in two halves with the litter between them, so a piece can be seen inside
    // it: in front of the back half and behind the front half.
    DustbinBack = AddSprite(kDustbinBackPicture, Waiting(kDustbinSlot));
    for (int k = 1; k <= kLitter; ++k) Waste[k - 1] = AddSprite(eng::picture_name(kWastePattern, k), kWasteAt[k - 1]);
    DustbinFront = AddSprite(kDustbinFrontPicture, Waiting(kDustbinSlot));
    ShearThumb = AddSprite(kShearThumbPicture, Waiting(kShearSlot));
    // Unlike the thumb, the shears in use are placed in the slot itself and merely hidden, so they
    // need no slide of their own when they are shown.
    ShearUse = AddSprite(kShearUsePicture, kShearSlot);
    ShearUse->set_visible(false);
    GroundFlowers = AddSprite(kGroundFlowersPicture, kGroundFlowersAt);
    // Transparent but still visible, so raising the opacity is enough to bring the flowers up.
    GroundFlowers->set_opacity(0);

    auto rabbit = eng::SkeletonNode::create(kRabbitSkeleton, kRabbitAtlas);
    rabbit->set_position(kRabbitStart);
    // The negative x scale mirrors the rabbit, which is how it faces on the way in and at home.
    // The walk code uses a positive scale for the way back and then restores this one, so the sign
    // must agree in both places.
    rabbit->set_scale(-kRabbitScale, kRabbitScale);
    rabbit->set_time_scale(kRabbitTimeScale);
    // The walk animation already plays while the rabbit stands at its start; Tool2_Action moves it
    // in later and switches to the normal animation when it arrives.
    rabbit->set_animation(0, kAnimWalk, true);
    Rabbit = add(std::move(rabbit));
    ThoughtBubble = AddSprite(kBubblePicture, kBubbleAt);
    // At scale 0 the bubble cannot be seen, and neither can the house inside it, which is its
    // child and grows with it. The anchor set next is the point the bubble grows from.
    ThoughtBubble->set_scale(0);
    ThoughtBubble->set_anchor_point(kBubbleAnchor);
    BubbleHouse = AddSprite(kBubbleHousePicture, kBubbleHouseAt, 0, ThoughtBubble);
}

void FlowerHouseView::BuildHouseSprites() {
    FlowerParticle = AddParticle(kFlowerParticleFile, kFlowerParticleAt, 0);
    // All the shadows go in before the first leaf, so no shadow falls on top of a neighbouring
    // leaf. One loop for both would let shadow 2 cover leaf 1.
    for (int k = 1; k <= kLeaves; ++k) {
        LeafShadow[k - 1] = AddSprite(eng::picture_name(kLeafShadowPattern, k), kLeafAt[k - 1]);
        LeafShadow[k - 1]->set_visible(false);
    }
    for (int k = 1; k <= kLeaves; ++k) {
        Leaf[k - 1] = AddSprite(eng::picture_name(kLeafPattern, k), kLeafAt[k - 1]);
        Leaf[k - 1]->set_visible(false);
    }
    // This node carries the beetle and the front of the house, so hiding or showing it does the
    // same for them. BounceTheHouse relies on that and shows just this one.
    FlowerBack = AddSprite(kFlowerBackPicture, kFlowerBackAt);
    FlowerBack->set_visible(false);
    // Added before FlowerFront with the same order, so the front of the house covers part of the
    // beetle.
    Beetle = AddSprite(kBeetlePicture, kBeetleAt, 0, FlowerBack);
    TweezersUse = AddSprite(kTweezersUsePicture, kTweezersSlot);
    TweezersUse->set_visible(false);
    FlowerFront = AddSprite(kFlowerFrontPicture, kFlowerFrontAt, 0, FlowerBack);
    // A second copy of the front, on the layer and added after TweezersUse, so it can cover the
    // tweezers, which the copy inside FlowerBack cannot. Tool3_Action shows it while the beetle is
    // being plucked.
    FlowerFront2 = AddSprite(kFlowerFrontPicture, kFlowerBackAt);
    FlowerFront2->set_visible(false);
    FlowerColour = AddSprite(kFlowerColourPicture, kFlowerColourAt);
    FlowerColour->set_opacity(0);
    TweezersThumb = AddSprite(kTweezersThumbPicture, Waiting(kTweezersSlot));
}

void FlowerHouseView::BuildDoorAndDecorSprites() {
    // Pictures are numbered from 1 and the arrays from 0: picture 3 lands in into[2], at at[2].
    auto row = [this](std::array<Sprite*, kDoors>& into, const char* pattern, const std::array<Vec2, kDoors>& at) {
        for (int k = 1; k <= kDoors; ++k) into[k - 1] = AddSprite(eng::picture_name(pattern, k), at[k - 1]);
    };
    // Mark, cut and finished door share the same spots, so a step can turn one into the next by
    // visibility alone, with no moving.
    row(DoorMark, kDoorMarkPattern, kDoorAt);
    row(DoorCut, kDoorCutPattern, kDoorAt);
    row(DoorUse, kDoorUsePattern, kDoorAt);
    for (int k = 0; k < kDoors; ++k) {
        DoorMark[k]->set_visible(false);
        DoorCut[k]->set_visible(false);
        DoorUse[k]->set_visible(false);
    }
    row(DoorStepShadow, kDoorStepShadowPattern, kDoorStepShadowAt);
    // Faded out instead of hidden, so a fade can bring them in.
    for (Sprite* shadow : DoorStepShadow) shadow->set_opacity(0);
    // Every door thumb starts with door 1's picture; each gets its own when its turn comes.
    for (int k = 1; k <= kDoors; ++k) DoorThumb[k - 1] = AddSprite(eng::picture_name(kDoorThumbPattern, DoorNo), Waiting(kDoorSlot));
    // Each step piece has its own picture and its own slot from the start, unlike the door thumbs,
    // which share one slot.
    for (int k = 1; k <= kDoors; ++k)
        DoorStep[k - 1] = AddSprite(eng::picture_name(kDoorStepPattern, k), Waiting(kDoorStepSlot[k - 1]));

    GlueGel = AddSprite(kGlueGelPicture, kGlueGelAt);
    // Scale 0 lets the gel grow from nothing when it is applied.
    GlueGel->set_scale(0);
    GlueThumbShadow = AddSprite(kGlueShadowPicture, Waiting(kGlueShadowSlot));
    GlueThumb = AddSprite(kGlueThumbPicture, Waiting(kGlueSlot));
    GlueUse = AddSprite(kGlueUsePicture, kGlueUseAt);
    GlueUse->set_visible(false);
    LampThumb = AddSprite(kLampThumbPicture, Waiting(kLampSlot));
    // The lamp is the parent of its lights, firefly and front. The lights and the firefly are also
    // hidden on their own, so showing the lamp leaves it unlit; LampFront is not, and appears
    // together with the lamp.
    LampBack = AddSprite(kLampBackPicture, kLampAt);
    LampBack->set_visible(false);
    BackLight = AddSprite(kBackLightPicture, kBackLightAt, 0, LampBack);
    BackLight->set_visible(false);
    FireflyUse = AddSprite(kFireflyUsePicture, kFireflyUseAt, 0, LampBack);
    FireflyUse->set_visible(false);
    FrontLight = AddSprite(kFrontLightPicture, kFrontLightAt, 0, LampBack);
    FrontLight->set_visible(false);
    LampFront = AddSprite(kLampFrontPicture, kLampFrontAt, 0, LampBack);
    FireflyThumbShadow = AddSprite(kFireflyShadowPicture, Waiting(kFireflyShadowSlot));
    FireflyThumb = AddSprite(kFireflyThumbPicture, Waiting(kFireflySlot));
    // As with the doors, the leaf thumbs share one slot and start with the picture of LeafNo.
    for (int k = 1; k <= kLeaves; ++k) LeafThumb[k - 1] = AddSprite(eng::picture_name(kLeafThumbPattern, LeafNo), Waiting(kLeafSlot));
}

void FlowerHouseView::BuildSprayAndHintSprites() {
    FlowerSprayThumb = AddSprite(kFlowerSprayThumbPicture, Waiting(kFlowerSpraySlot));
    FlowerSprayUse = AddSprite(kFlowerSprayUsePicture, kFlowerSpraySlot);
    FlowerSprayUse->set_flipped_x(true);
    FlowerSprayUse->set_visible(false);
    // The spray is a child of the bottle, so it moves with it and is seen only while the bottle
    // is. Its order is one below the bottle's own: a bottle at 0 gives -1.
    BottleSprayParticle = AddParticle(kBottleSprayFile, kBottleSprayAt, FlowerSprayUse->local_order() - 1, FlowerSprayUse);
    ColourSprayThumb = AddSprite(kColourSprayThumbPicture, Waiting(kColourSpraySlot));
    ColourSprayUse = AddSprite(kColourSprayUsePicture, kColourSpraySlot);
    ColourSprayUse->set_flipped_x(true);
    ColourSprayUse->set_visible(false);
    ColourSprayParticle = AddParticle(kColourSprayFile, kColourSprayParticleAt, ColourSprayUse->local_order() - 1, ColourSprayUse);
    // The flip above mirrors the bottle's picture; the particles are mirrored separately, by this
    // negative scale.
    ColourSprayParticle->set_scale_x(-1);
    ButterflyThumbShadow = AddSprite(kMarkerShadowPicture, Waiting(kMarkerShadowSlot));
    ButterflyThumb = AddSprite(kMarkerThumbPicture, Waiting(kMarkerSlot));

    // Back, dial and top share one order, so the sequence in which they are added keeps the dial
    // between the other two.
    PbarBack = AddSprite(kMeterBackPicture, Waiting(kMeterBackAt), kMeterZ);
    auto dial = eng::ProgressTimer::create(eng::Sprite::create(kMeterDialPicture));
    dial->set_type(eng::ProgressTimer::Type::Radial);
    dial->set_percentage(0);
    // The anchor is the middle of the left edge, so the quarter turn pivots there, and
    // kMeterDialAt gives the place of that point, not of the dial's centre.
    dial->set_anchor_point({0, 0.5f});
    dial->set_rotation(-90);
    dial->set_position(Waiting(kMeterDialAt));
    PbarDial = add(std::move(dial), kMeterZ);
    PbarUp = AddSprite(kMeterTopPicture, Waiting(kMeterTopAt), kMeterZ);

    HandPointer = AddSprite(kHandPicture, kParkingSpot, kHandZ);
    // The hand is put away twice, by scale and by opacity, so a hint has to raise both before it
    // can be seen.
    HandPointer->set_scale(0);
    HandPointer->set_anchor_point(kHandAnchor);
    HandPointer->set_opacity(0);
    HandPointer->set_rotation(kHandRotation);
    // The loop goes by reference because it stores the new pointers in the array; a plain copy
    // would leave the members unset.
    for (Sprite*& arrow : Arrow) {
        arrow = AddSprite(kArrowPicture, kParkingSpot, kArrowZ);
        arrow->set_anchor_point({0.5f, 0});
        arrow->set_visible(false);
        arrow->set_flipped_y(true);
    }
    for (Sprite*& ring : Round1) {
        ring = AddSprite(kRingPicture, kParkingSpot);
        ring->set_scale(0);
        ring->set_opacity(0);
    }
    SoundGuard = AddSprite(kHandPicture, kParkingSpot, kSoundGuardZ);
    SoundGuard->set_anchor_point(kHandAnchor);
    // The zones are never meant to be seen: they lend their boxes to the hit tests, which do not
    // look at visibility. The scale sets how large the box is. The position given here is a
    // starting one, since Tool3_Action moves HitZone1 along with the finger.
    HitZone1 = AddSprite(kZonePicture, kZone1At, kZoneZ);
    HitZone1->set_scale(kZone1Scale);
    HitZone1->set_visible(false);
    HitZone2 = AddSprite(kZonePicture, kZone2At, kZoneZ);
    HitZone2->set_scale(kZone2Scale);
    HitZone2->set_visible(false);
    auto paper = eng::ParticleSystem::create(kPaperFile);
    paper->set_position(kPaperAt);
    paper->set_duration(kPaperDuration);
    // Stopped before it joins the layer, so no paper flies when the level opens.
    paper->stop_system();
    PaperParticle = add(std::move(paper), kPaperZ);
}
