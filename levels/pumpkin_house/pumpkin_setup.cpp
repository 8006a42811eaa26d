// The pumpkin house: the factory, set-up and everything set-up builds.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "app/globals.h"
#include "eng/log.h"
#include "levels/common/meter.h"
#include "levels/common/scene_frame.h"
#include "screens/frame_screen_parts.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

namespace {

// Sizes of the pictures that play depends on: what can be touched, what a tool must
// reach, and the areas a brush paints. The app's real pictures take precedence.
void RegisterPictureSizes() {
    // Tools appear with both a tray picture and an in-hand picture because PickCurrent swaps one
    // for the other: the finger is tested against the box of the thumb, and the larger or longer
    // picture is what the player then carries. A tool added to the level needs both entries if its
    // pictures differ.
    eng::Pictures::instance().add_sizes({
        {"CloseNormal.png", {40, 40}},  // zones (x3), the probe (x2), paint check points
        {kShearsThumb, {150, 110}}, {kShearsUse1, {220, 150}}, {kShearsUse2, {220, 150}},
        {kPlucker, {150, 150}},
        {kKnifeThumb, {170, 90}}, {kKnifeUse, {200, 80}},
        {kMarkerThumb, {150, 80}}, {kMarkerUse, {160, 100}},
        {kKnife2Thumb, {170, 90}}, {kKnife2Use, {200, 100}},
        {"Window_Jex_1.png", {130, 130}}, {"Window_Jex_2.png", {130, 130}}, {"Window_Jex_3.png", {130, 130}},
        {"Window_Jex_4.png", {130, 130}}, {"Window_Jex_5.png", {130, 130}}, {"Window_Jex_6.png", {130, 130}},
        {"Window_Jex_7.png", {130, 130}},
        {"WindowUse_Jex_1.png", {150, 170}}, {"WindowUse_Jex_2.png", {150, 170}}, {"WindowUse_Jex_3.png", {150, 200}},
        {"WindowUse_Jex_4.png", {130, 150}}, {"WindowUse_Jex_5.png", {130, 150}}, {"WindowUse_Jex_6.png", {150, 200}},
        {"WindowUse_Jex_7.png", {120, 120}},
        {kPickaxeThumb, {150, 150}}, {kPickaxeUse1, {180, 180}}, {kPickaxeUse2, {180, 180}},
        {"stick_thumb_pvjex_1.png", {60, 150}}, {"stick_thumb_pvjex_2.png", {60, 150}},
        {"stick_thumb_pvjex_3.png", {60, 150}},
        {"stick_use_pvjex_1.png", {40, 160}}, {"stick_use_pvjex_2.png", {40, 160}}, {"stick_use_pvjex_3.png", {40, 160}},
        {kBucket[0], {120, 110}}, {kBucket[1], {120, 110}}, {kBucket[2], {120, 110}},
        {kBrushThumb[0], {60, 130}}, {kBrushThumb[1], {60, 130}}, {kBrushThumb[2], {60, 130}},
        {kBrushUse[0], {70, 160}}, {kBrushUse[1], {70, 160}}, {kBrushUse[2], {70, 160}},
        {"stone_1_thumb_pvjex_1.png", {120, 90}}, {"stone_1_thumb_pvjex_2.png", {120, 90}},
        {"stone_1_thumb_pvjex_3.png", {120, 90}},
        {"stone_1_use_shadow_pvjex_1.png", {130, 80}}, {"stone_1_use_shadow_pvjex_2.png", {130, 80}},
        {"stone_1_use_shadow_pvjex_3.png", {130, 80}},
        {"stone_1_use_pvjex_1.png", {130, 80}}, {"stone_1_use_pvjex_2.png", {130, 80}},
        {"stone_1_use_pvjex_3.png", {130, 80}},
        {"shadow_use_pvjex_11.png", {200, 120}}, {"shadow_use_pvjex_12.png", {200, 120}},
        {"shadow_use_pvjex_13.png", {200, 120}}, {kBoxLidClosed, {200, 90}}, {kBoxLidOpen, {200, 100}},
        {"pumkin_full_pvjex_1.png", {560, 520}}, {"pumkin_full_pvjex_2.png", {560, 520}},
        {kPumpkinFront, {520, 420}},
        {kHole, {160, 220}},
        {kPaintGroups[0].picture_a, {200, 220}}, {kPaintGroups[0].picture_b, {200, 220}},
        {kPaintGroups[1].picture_a, {180, 200}}, {kPaintGroups[1].picture_b, {180, 200}},
        {kPaintGroups[2].picture_a, {300, 360}}, {kPaintGroups[2].picture_b, {180, 200}},
        {kRing, {100, 100}}, {kHand, {90, 110}}, {kArrow, {60, 80}},
    });
}

}  // namespace

// The sizes are registered before the scene is made, so they are already known when init creates
// its sprites and the first bounding box is asked for.
std::shared_ptr<eng::Scene> PumpkinView::createScene() {
    RegisterPictureSizes();
    return eng::scene_with<PumpkinView>("PumpkinView");
}

// Covers a layer that is destroyed without having gone through on_exit. After an ordinary exit
// this is a second release with the same two arguments, so release_panel has to tolerate being
// called twice.
PumpkinView::~PumpkinView() { kit::release_panel(&Coin_PumpkinView, Panel); }

// The panel goes with the scene; a later set-up of this level writes the pointer again.
void PumpkinView::on_exit() {
    kit::release_panel(&Coin_PumpkinView, Panel);
    eng::Layer::on_exit();
}

// Ownership of the new sprite moves into the layer, and the returned pointer is a plain reference
// to it. The members filled through this helper therefore stay usable as long as the sprite
// remains a child, and nothing here deletes them.
Sprite* PumpkinView::AddSprite(const std::string& picture, Vec2 at, int z) {
    auto sprite = Sprite::create(picture);
    sprite->set_position(at);
    return add(std::move(sprite), z);
}

// Builds the sprites of all stages at once, including tools that are needed much later; those wait
// off the tray or hidden until their stage. Returns false before anything is built if the base
// layer fails. Touch listening starts last, when the sprite members that the handlers read have
// been filled.
bool PumpkinView::init() {
    if (!eng::Layer::init()) return false;

    // The pointer is kept because both on_exit and the destructor hand it back together with the
    // address of the global slot.
    Panel = kit::run_setup_prologue(this, {.panel_slot = &Coin_PumpkinView,
                                           .panel_order = kPanelZ,
                                           .screen = kScreenName,
                                           .base_name = kBaseName,
                                           .squeeze_after_analytics = true});

    Background = AddSprite(kBackground, kBackgroundPos);
    BuildSky();
    BuildCharacter();

    ThoughtBubble = AddSprite(kBubble, kBubblePos, kBubbleZ);
    // At scale 0 the bubble cannot be seen. PumpkinTapOpening scales it up to 1 and later back to
    // 0, so no visibility flag is involved.
    ThoughtBubble->set_scale(0);
    ThoughtBubble->set_anchor_point(kBubbleAnchor);
    auto house = Sprite::create(kBubbleHouse);
    house->set_position(kBubbleHousePos);
    // The house is a child of the bubble, so it grows and shrinks with it and its position is
    // relative to the bubble, not to the layer.
    BubbleHouse = ThoughtBubble->add(std::move(house), kBubbleZ);

    BuildStepSprites();
    BuildHintSprites();
    BuildThumbs();
    BuildMeter();
    BuildProbeAndZones();

    TimerNode = AddSprite(kProbePicture, kParkingSpot, kHintZ);

    // Picking has two gates: onTouchBegan goes on to PickCurrent when TouchLock is 0, and
    // PickCurrent needs a StepState that names a sprite. Here StepState already names the shears,
    // and a lock other than 0 holds the player back while they arrive.
    TouchLock = kStartLock;
    StepState = st::ShearsPick;
    ToolCome(1);

    ListenToTouches(this, false);
    return true;
}

// Each sprite here runs an endless loop that must end exactly where it began, because relative
// moves add up: any leftover distance would carry the sprite further away in each round.
void PumpkinView::BuildSky() {
    Bird = AddSprite(eng::picture_name(kBirdFrame, 1), kBirdStart);
    bird_animation();
    // The flight is relative, so the bird is put back at its start before the rest. This runs
    // beside the endless frame loop of bird_animation on the same sprite, so the frames keep
    // changing in flight and during the rest.
    Bird->run_action(act::repeat_forever(
        act::seq(act::move_by(kBirdFlightTime, kBirdFlight), act::place(kBirdStart), act::delay(kBirdRestTime))));

    for (size_t i = 0; i < Balloons.size(); ++i) {
        const BalloonTuning& b = kBalloons[i];
        Balloons[i] = AddSprite(eng::picture_name(kBalloon, int(i) + 1), kParkingSpot);
        Balloons[i]->set_position(b.place);
        // The two moves are equal and opposite, so a balloon is back at its place after 2 *
        // bob_time. With a bob_dy of 10, for example, it goes up 10 and down 10.
        Balloons[i]->run_action(act::repeat_forever(
            act::seq(act::move_by(b.bob_time, {0, b.bob_dy}), act::move_by(b.bob_time, {0, -b.bob_dy}))));
    }

    Plane = AddSprite(kPlane, kPlaneStart);
    Sprite* plane = Plane;
    // The outward and return legs cancel out, so no reset of the position is needed. The flips sit
    // at the two turning points, and the second one restores the unflipped picture for the next
    // leg to the left. The callbacks capture the sprite, not the layer.
    Plane->run_action(act::repeat_forever(act::seq(
        act::move_by(kPlaneFlightTime, {-kPlaneFlight, 0}), act::call([plane] { plane->set_flipped_x(true); }),
        act::move_by(kPlaneFlightTime, {kPlaneFlight, 0}), act::call([plane] { plane->set_flipped_x(false); }))));

    for (size_t i = 0; i < Clouds.size(); ++i) {
        const CloudTuning& c = kClouds[i];
        Clouds[i] = AddSprite(eng::picture_name(kCloud, int(i) + 1), kParkingSpot);
        Clouds[i]->set_position(c.start);
        // One round lasts wait_before + kCloudCrossTime + wait_after. The clouds keep their
        // spacing from round to round while that sum is equal for all of them; a change to one
        // wait makes a cloud drift in time against the others unless its other wait makes up for
        // it.
        Clouds[i]->run_action(act::repeat_forever(act::seq(act::delay(c.wait_before),
                                                            act::move_by(kCloudCrossTime, kCloudCrossing),
                                                            act::place(c.start), act::delay(c.wait_after))));
    }
}

// Frame pictures are numbered from 1, so the loop includes kBirdFrames itself. The Bird sprite
// must exist before this is called.
void PumpkinView::bird_animation() {
    std::vector<std::string> frames;
    for (int i = 1; i <= kBirdFrames; ++i) frames.push_back(eng::picture_name(kBirdFrame, i));
    Bird->run_action(act::repeat_forever(act::animate(std::move(frames), kBirdFrameTime)));
}

// The kitten starts in its walk loop and stays at its start position until PumpkinTapOpening moves
// it in and switches it to the normal animation.
void PumpkinView::BuildCharacter() {
    auto kitten = eng::SkeletonNode::create(kKittenJson, kKittenAtlas);
    kitten->set_animation(0, anim::Walk, true);
    kitten->set_position(kKittenStart);
    // The negative x scale mirrors the kitten without changing its size. Later code that sets the
    // scale has to keep the sign, or the kitten turns round.
    kitten->set_scale(-kKittenScale, kKittenScale);
    Character = add(std::move(kitten));
}

// Sprites that wait for a later stage are hidden in two different ways, by visibility or by
// opacity 0. The code that reveals them must use the same property: raising the opacity of an
// invisible sprite shows nothing.
void PumpkinView::BuildStepSprites() {
    Weeds = AddSprite(kWeeds, kWeedsPos);
    for (size_t i = 0; i < PumpkinWhole.size(); ++i)
        PumpkinWhole[i] = AddSprite(eng::picture_name(kPumpkinWhole, int(i) + 1), kPumpkinWholePos);
    Grass = AddSprite(eng::picture_name(kGrass, 0), kGrassPos);
    PumpkinFront = AddSprite(kPumpkinFront, kPumpkinFrontPos);
    PumpkinFront->set_visible(false);
    for (size_t i = 0; i < Strokes.size(); ++i) {
        // One stroke for each outline, in the order of the marker and second knife targets: target
        // number 1 belongs to Strokes[0]. TraceOutline later changes the picture of these same
        // sprites, so they are not replaced between the two stages.
        Strokes[i] = AddSprite(eng::picture_name(kStroke1, int(i) + 1), kStrokePos[i]);
        Strokes[i]->set_visible(false);
    }
    Hole = AddSprite(kHole, kHolePos);
    // Opacity 0 is also the mark for an uncut hole, which DoorHoleWork tests before it accepts the
    // knife. Any other starting value would make that stage impossible to finish.
    Hole->set_opacity(0);
    for (size_t i = 0; i < DigHoles.size(); ++i) {
        DigHoles[i] = AddSprite(eng::picture_name(kDigHole, int(i) + 1), kDigHolePos[i]);
        // The holes stay visible at opacity 0 because DigWork reveals them with a fade alone.
        DigHoles[i]->set_opacity(0);
    }
    for (size_t i = 0; i < BoxParts.size(); ++i)
        BoxParts[i] = AddSprite(eng::picture_name(kBoxPart, int(i) + 1), kBoxPartsPos);
    BoxLid = AddSprite(kBoxLidClosed, kBoxLidPos);
    for (size_t i = 0; i < Insects.size(); ++i) {
        const InsectTuning& t = kInsects[i];
        auto insect = eng::SkeletonNode::create(t.json, t.atlas);
        insect->set_animation(0, t.animation, true);
        insect->set_time_scale(kInsectTimeScale);
        insect->set_position(t.place);
        // The insects are placed with the box and leave with it: ToolOut(3) slides them, the box
        // parts and the lid by the same distance.
        Insects[i] = add(std::move(insect));
    }
    BuildPaintGroups();
}

// Each group gets invisible check points and two coloured pictures. Every picture exists twice:
// once inside a clipping node, where it shows through whatever has been drawn into its mask, and
// once in full, hidden until it is wanted. Masks start empty, so at first no colour is seen.
void PumpkinView::BuildPaintGroups() {
    for (size_t g = 0; g < Paint.size(); ++g) {
        const PaintGroupTuning& t = kPaintGroups[g];
        PaintGroup& group = Paint[g];
        for (size_t i = 0; i < group.points.size(); ++i) {
            group.points[i] = AddSprite(kProbePicture, kParkingSpot, kPointZ);
            group.points[i]->set_visible(false);
            group.points[i]->set_position(t.points[i]);
        }
        const std::array<const char*, 2> pictures{t.picture_a, t.picture_b};
        const std::array<Vec2, 2> places{t.place_a, t.place_b};
        for (size_t a = 0; a < 2; ++a) {
            auto mask = eng::DrawNode::create();
            // The pointer has to be taken before the next line moves the mask into the clipping
            // node; afterwards the local variable no longer holds it.
            group.masks[a] = mask.get();
            auto clip = eng::ClippingNode::create(std::move(mask));
            auto colour = Sprite::create(pictures[a]);
            colour->set_position(places[a]);
            // The colour is added while the clipping node is still held here, since the next line
            // gives the node away to the layer.
            group.colours[a] = clip->add(std::move(colour));
            add(std::move(clip), kPaintZ);
        }
        // The full pictures use the same picture, place and z as the clipped ones, so showing one
        // presents the same image in the same spot without the mask.
        for (size_t a = 0; a < 2; ++a) {
            group.full[a] = AddSprite(pictures[a], places[a], kPaintZ);
            group.full[a]->set_visible(false);
        }
    }
}

// The rings and the hand are hidden twice over, by scale 0 and by opacity 0, so code that shows
// one has to raise both. The arrows are hidden by visibility alone.
void PumpkinView::BuildHintSprites() {
    for (auto& ring : Round1) {
        ring = AddSprite(kRing, kParkingSpot, kHintZ);
        ring->set_scale(0);
        ring->set_opacity(0);
    }
    HandPointer = AddSprite(kHand, kParkingSpot, kHintZ);
    HandPointer->set_scale(0);
    HandPointer->set_anchor_point(kHandAnchor);
    HandPointer->set_opacity(0);
    HandPointer->set_rotation(0);
    for (auto& arrow : Arrow) {
        arrow = AddSprite(kArrow, kParkingSpot, kHintZ);
        arrow->set_visible(false);
        arrow->set_rotation(kArrowRotation);
    }
}

// Tools start kTray to the left of their slots, the distance by which ToolOut sends them away
// again. Many share one slot and so lie on top of each other off the tray; this does not confuse
// picking, because PickableSprite offers a single sprite for each step.
void PumpkinView::BuildThumbs() {
    const Vec2 tray{-kTray, 0};
    ShearsThumb = AddSprite(kShearsThumb, kSlot + tray, kThumbZ);
    auto cut = eng::ParticleSystem::create(kGrassCutFile);
    cut->set_position(kGrassCutPos);
    cut->set_visible(false);
    // As a child of the shears the effect moves with them, and its position is measured from the
    // shears.
    GrassCutParticle = ShearsThumb->add(std::move(cut), kThumbZ);
    PluckerThumb = AddSprite(kPlucker, kSlot + tray, kThumbZ);
    KnifeThumb = AddSprite(kKnifeThumb, kKnifeSlot + tray, kThumbZ);
    MarkerThumb = AddSprite(kMarkerThumb, kSlot + tray, kThumbZ);
    Knife2Thumb = AddSprite(kKnife2Thumb, kSlot + tray, kThumbZ);
    for (size_t i = 0; i < WindowThumbs.size(); ++i)
        WindowThumbs[i] = AddSprite(eng::picture_name(kWindowThumb, int(i) + 1), kSlot + tray, kThumbZ);
    // This is a second sprite with the same picture as KnifeThumb, because that knife has already
    // left with its own stage. The two also use different slots.
    DoorKnifeThumb = AddSprite(kKnifeThumb, kSlot + tray, kThumbZ);
    PickaxeThumb = AddSprite(kPickaxeThumb, kSlot + tray, kThumbZ);
    for (size_t i = 0; i < StickThumbs.size(); ++i)
        StickThumbs[i] = AddSprite(eng::picture_name(kStickThumb, int(i) + 1), kStickSlot + tray, kThumbZ);
    for (size_t i = 0; i < BrushThumbs.size(); ++i) {
        // A bucket and its brush share an index, which ToolOut relies on when it sends both away
        // with one number.
        Buckets[i] = AddSprite(kBucket[i], kBucketSlot + tray, kPaintThumbZ);
        BrushThumbs[i] = AddSprite(kBrushThumb[i], kBrushSlot + tray, kPaintThumbZ);
    }
    for (size_t i = 0; i < StoneShadows.size(); ++i) {
        // Unlike the stones, the shadows are put straight at their own places and wait there at
        // opacity 0, so they never pass through the tray.
        StoneShadows[i] = AddSprite(eng::picture_name(kStoneShadow, int(i) + 1), kStoneShadowPos[i], kPaintThumbZ);
        StoneShadows[i]->set_opacity(0);
    }
    for (size_t i = 0; i < StoneThumbs.size(); ++i)
        StoneThumbs[i] = AddSprite(eng::picture_name(kStoneThumb, int(i) + 1), kStoneSlot + tray, kPaintThumbZ);
}

void PumpkinView::BuildMeter() {
    kit::MeterLayout layout;
    layout.back_picture = kMeterBack;
    layout.dial_picture = kMeterDial;
    layout.top_picture = kMeterTop;
    layout.back_at = kMeterOut;
    layout.dial_at = kMeterDialPos;
    layout.top_at = kMeterTopPos;
    layout.order = kMeterZ;
    layout.hide_back_and_top = false;  // off-screen right until a brush is picked
    layout.parts_in_back = true;       // the back slides in and out with the dial on it
    const kit::HalfDialMeter meter = kit::build_half_dial(this, layout);
    PbarBack = meter.back;
    PbarDial = meter.dial;
    PbarUp = meter.top;
    // The opacity doubles as the state of the meter: kOpen means it is out and may come in, kDone
    // means it is in. ProgressPanel_Come and ProgressPanel_Go test it, so nothing else may fade
    // this sprite.
    PbarBack->set_opacity(kOpen);
}

// The probe and the zones are used for their boxes and positions, which an invisible sprite still
// has. They stay hidden throughout this set-up.
void PumpkinView::BuildProbeAndZones() {
    DragProbe = AddSprite(kProbePicture, kProbeStart, kProbeZ);
    // The scale stretches the box that the tools are tested with: a picture of 40 by 40 at scale
    // 2, for example, reaches over 80 by 80.
    DragProbe->set_scale(kProbeScale.x, kProbeScale.y);
    DragProbe->set_visible(false);
    for (size_t i = 0; i < HitZone.size(); ++i) {
        HitZone[i] = AddSprite(kProbePicture, kZoneStart);
        HitZone[i]->set_visible(false);
        HitZone[i]->set_position(kZoneInitial[i]);
    }
}
