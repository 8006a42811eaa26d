// Level 6 set-up: the scene factory and every node of the level, built up front in
// drawing order; then the opening, the ambience and the paint check points.
#include <new>
#include <string>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/log.h"
#include "eng/random.h"
#include "levels/common/meter.h"
#include "levels/common/scene_frame.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

// Builds the whole level in one go and returns it wrapped in a scene. createScene registers
// picture sizes, create makes the layer, and init runs the shared prologue, the builders, the
// opening and ambience, and last the touch listener. Nodes belong to their parents; the members
// are plain pointers to them, and numbered rows count from 1 while the position tables count from
// 0. The order of the builders matters twice: it sets what is drawn over what, and the opening and
// ambience use nodes that must already exist. Pieces for later steps are made here too, and wait
// transparent, hidden, parked or beside the tray.
std::shared_ptr<eng::Scene> MashroomHouse::createScene() {
    RegisterPictureSizes();
    auto scene = eng::Scene::create();
    // A failed set-up is logged and still returns a scene, so the caller gets an empty scene and
    // not a null one.
    if (auto layer = create()) {
        scene->add_child(layer);
    } else {
        eng::log::error("MashroomHouse", "set-up failed; the scene stays empty");
    }
    return scene;
}

std::shared_ptr<MashroomHouse> MashroomHouse::create() {
    // The nothrow form gives null when memory runs out, which the next line tests before calling
    // init. If init fails, the local pointer lets go of the layer and the caller gets null.
    std::shared_ptr<MashroomHouse> layer(new (std::nothrow) MashroomHouse());
    if (!layer || !layer->init()) return nullptr;
    return layer;
}

// The global must not outlive the panel it points to; a newer scene of this level may
// already have written its own.
MashroomHouse::~MashroomHouse() { kit::release_panel(&coin_MashroomHouse, Panel); }

bool MashroomHouse::init() {
    if (!eng::Layer::init()) return false;

    kit::Prologue prologue;
    // The same global that the destructor hands to release_panel, together with the Panel kept
    // below.
    prologue.panel_slot = &coin_MashroomHouse;
    prologue.panel_order = kPanelZ;
    prologue.screen = kScreenName;
    prologue.base_name = kAnalyticsBase;
    Panel = kit::run_setup_prologue(this, prologue);

    StepState = step::kIdle;
    SelectedPiece = 0;
    ItemCount = 0;

    // Nodes of equal order are drawn as they were added, so moving one of these calls changes what
    // covers what.
    BuildScenery();
    BuildHouse();
    BuildGarden();
    BuildTools();
    BuildPieces();
    BuildHints();

    // Needs the bear and the bubble from BuildScenery. The next two need the clouds already in
    // place, since CloudEffect reads their positions, and both the insects and the markers that
    // BuildTools makes.
    CharacterEnter();
    CloudEffect();
    InsectEffect();
    // Moves the check points out of the parking spot, so it has to follow BuildHints, which
    // creates them.
    HiddenPos();

    auto listener = eng::TouchListener::create();
    listener->swallow = true;
    listener->on_began = [this](eng::Touch& t, eng::Event& e) { return onTouchBegan(t, e); };
    listener->on_moved = [this](eng::Touch& t, eng::Event& e) { onTouchMoved(t, e); };
    listener->on_ended = [this](eng::Touch& t, eng::Event& e) { onTouchEnded(t, e); };
    // Added last, when the nodes are all built. The handlers hold a bare this and so depend on the
    // layer being alive.
    add_touch_listener(std::move(listener));
    return true;
}

// Sizes of the pictures that play depends on: what is touched (thumbs, leaves, stones),
// what is intersected (tools in hand, pieces, shadows, markers, holes, the paint areas and
// the check-point box) and what covers the screen.
void MashroomHouse::RegisterPictureSizes() {
    auto& pictures = eng::Pictures::instance();
    pictures.add_sizes({
        {kBackBackgroundPicture, kFullScreen},
        {kFrontBackgroundPicture, kFullScreen},
        {kMoonLightPicture, kFullScreen},
        {kBoxPicture, kBoxSize},
        {kHandPicture, kHandSize},
        {kIndicationPicture, kIndicationSize},
        {kHintArrowPicture, kHintArrowSize},
        {kTrowelThumbPicture, kThumbSize},
        {kTrowelUsePicture, kTrowelUseSize},
        {kSprayThumbPicture, kThumbSize},
        {kSprayUsePicture, kSprayUseSize},
        {kMarkerThumbPicture, kThumbSize},
        {kMarkerUsePicture, kMarkerUseSize},
        {kKnifeThumbPicture, kThumbSize},
        {kKnifeUsePicture, kKnifeUseSize},
        {kDrillThumbPicture, kThumbSize},
        {kDrillUsePicture, kDrillUseSize},
        {kTrolleyPicture, kTrolleySize},
        {kDrillHolePicture, kDrillHoleSize},
        {"roof_1_Welka.png", kRoofSize},
        {"roof_2_Welka.png", kThumbSize},
        {"roof_3_Welka.png", kRoofSize},
        {"Chimni_1_Welka.png", kChimneySize},
        {"Chimni_2_Welka.png", kThumbSize},
        {"Chimni_3_Welka.png", kChimneySize},
        {"1_vine_welka.png", kVineSize},
        {"2_vine_welka.png", kThumbSize},
        {"3_vine_welka.png", kVineSize},
    });
    for (int k = 1; k <= kLeaves; ++k) pictures.add_sizes({{eng::picture_name(kLeafPattern, k), kLeafSize}});
    // A shadow and the big mushroom that belongs on it share one size, so they cover the same area
    // when their centres meet. Thumbs share kThumbSize whatever they show.
    for (int k = 1; k <= 2; ++k) {
        pictures.add_sizes({{eng::picture_name(kSmallMushroomPattern, k), kSmallMushroomSize},
                            {eng::picture_name(kBigShadowPattern, k), kBigMushroomSize},
                            {eng::picture_name(kBigThumbPattern, k), kThumbSize},
                            {eng::picture_name(kBigMushroomUsePattern, k), kBigMushroomSize},
                            {eng::picture_name(kPlantThumbPattern, k), kThumbSize},
                            {eng::picture_name(kPlantUsePattern, k), kPlantSize},
                            {eng::picture_name(kPlantHolePattern, k), kPlantHoleSize}});
    }
    // The stone on the ground and the one for the trolley have the same size, so swapping one for
    // the other does not change its extent.
    for (int k = 1; k <= kStones; ++k)
        pictures.add_sizes({{eng::picture_name(kGroundStonePattern, k), kStoneSize},
                            {eng::picture_name(kTrolleyStonePattern, k), kStoneSize}});
    for (int k = 1; k <= kOpenings; ++k) {
        // Opening 1 is the door and the others are windows: k = 1 gives kDoorSize, k = 2 gives
        // kWindowSize. Shadow and piece both take this size.
        const Size piece = k == 1 ? kDoorSize : kWindowSize;
        pictures.add_sizes({{eng::picture_name(kHouseShadowPattern, k), piece},
                            {eng::picture_name(kHouseThumbPattern, k), kThumbSize},
                            {eng::picture_name(kHouseUsePattern, k), piece}});
    }
    for (int k = 1; k <= kStepsLaid; ++k)
        pictures.add_sizes({{eng::picture_name(kStepShadowPattern, k), kStepSize},
                            {eng::picture_name(kStepThumbPattern, k), kThumbSize},
                            {eng::picture_name(kStepUsePattern, k), kStepSize}});
    // The bucket is sized as a thumb, while the brush has a size of its own.
    for (int k = 1; k <= kPaintSets; ++k)
        pictures.add_sizes({{eng::picture_name(kPaintColourPattern, k), kPaintColourSize},
                            {eng::picture_name(kBucketPattern, k), kThumbSize},
                            {eng::picture_name(kBrushPattern, k), kBrushSize}});
}

// Creates a sprite and hands it to its parent, which owns it from then on; the returned pointer is
// only for access. A null parent means the layer itself. With another parent, both the position
// and the order z are relative to that parent.
eng::Sprite* MashroomHouse::AddSprite(const std::string& picture, Vec2 at, int z, eng::Node* parent) {
    auto sprite = eng::Sprite::create(picture);
    sprite->set_position(at);
    return (parent ? parent : this)->add(std::move(sprite), z);
}

// A thumb waits one tray offset left of its slot until its arrival.
eng::Sprite* MashroomHouse::AddThumb(const std::string& picture, Vec2 slot, int z) {
    return AddSprite(picture, {slot.x - kTrayOffset, slot.y}, z);
}

// Parked sprites all share one spot and lie on top of each other there until a step moves them.
eng::Sprite* MashroomHouse::AddParked(const std::string& picture, int z) { return AddSprite(picture, kParkingSpot, z); }

// Starts the animation on track 0 as a loop, so the skeleton is already moving when it is first
// shown.
eng::SkeletonNode* MashroomHouse::AddSkeleton(const char* json, const char* atlas, const char* anim, Vec2 at, int z) {
    auto skeleton = eng::SkeletonNode::create(json, atlas);
    skeleton->set_position(at);
    skeleton->set_animation(0, anim, true);
    return add(std::move(skeleton), z);
}

void MashroomHouse::BuildScenery() {
    BackBackground = AddSprite(kBackBackgroundPicture, kScreenCentre);
    for (int k = 1; k <= kClouds; ++k)
        Cloud[k] = AddSprite(eng::picture_name(kCloudPattern, k), kCloudAt[static_cast<size_t>(k - 1)]);
    Moon = AddSkeleton(kMoonJson, kMoonAtlas, kMoonAnim, kMoonAt);
    Moon->set_time_scale(kMoonTimeScale);
    FrontBackground = AddSprite(kFrontBackgroundPicture, kScreenCentre);
    MoonLight = AddSprite(kMoonLightPicture, kScreenCentre);
    // Starts fully transparent and fades up to 255, which is fully opaque.
    MoonLight->set_opacity(0);
    MoonLight->run_action(act::fade_to(kMoonLightFade, 255));

    Bear = AddSkeleton(kBearJson, kBearAtlas, kit::kWalkAnim, kBearStart);
    // A negative x scale makes the bear face right, the way it walks in. Code that turns it left
    // sets a positive scale and must put the minus back afterwards.
    Bear->set_scale(-kBearScale, kBearScale);
    Bear->set_time_scale(kBearTimeScale);
    ThoughtBubble = AddSprite(kBubblePicture, kBubbleAt);
    // Scale 0 keeps the bubble out of sight until CharacterEnter pops it up to 1 and later shrinks
    // it back to 0.
    ThoughtBubble->set_scale(0);
    ThoughtBubble->set_anchor_point(kBubbleAnchor);
    // A child of the bubble, so it grows and shrinks with it; its position is measured inside the
    // bubble.
    AddSprite(kBubbleHousePicture, kBubbleHouseAt, 0, ThoughtBubble);
}

void MashroomHouse::BuildHouse() {
    // The chimney in its finished place, hidden for now. BuildPieces puts the chimney's shadow at
    // the same kChimneyAt.
    Chimney = AddSprite(kChimneyPicture, kChimneyAt);
    Chimney->set_visible(false);
    for (int k = 1; k <= 2; ++k) {
        // Uses the same picture as the piece that is carried in and stands where its shadow will
        // be, so showing it in place of the piece changes nothing in its look.
        BigMushroom[k] = AddSprite(eng::picture_name(kBigMushroomUsePattern, k), kBigMushroomAt[static_cast<size_t>(k - 1)]);
        BigMushroom[k]->set_visible(false);
    }
    // Lifts mushroom 1 above siblings of a lower order, even those added after it.
    BigMushroom[1]->set_local_order(1);
    HouseBase = AddSprite(kHouseBasePicture, kHouseBaseAt);
    HouseBase->set_scale(kHouseBaseScale);
    HouseBackRound = AddSprite(kHouseBackRoundPicture, kHouseBackRoundAt);
    HouseUpPart = AddSprite(kHouseUpPartPicture, kHouseUpPartAt);
    HouseUpTop = AddSprite(kHouseUpTopPicture, kHouseUpTopAt);
    HouseRound = AddSprite(kHouseRoundPicture, kHouseRoundAt);
    for (int k = 1; k <= kPaintSets; ++k) {
        // The mask begins empty and the colour hangs under the clip, so no paint is seen at first.
        // Shapes drawn into the mask uncover the colour below them. The plain pointer is kept so
        // that they can be added later.
        auto mask = eng::DrawNode::create();
        PaintMask[k] = mask.get();
        auto clip = eng::ClippingNode::create(mask);
        PaintClip[k] = add(std::move(clip));
        PaintColour[k] = AddSprite(eng::picture_name(kPaintColourPattern, k), kPaintColourAt[static_cast<size_t>(k - 1)], 0,
                                   PaintClip[k]);
        PaintColour[k]->set_scale(kPaintColourScale[static_cast<size_t>(k - 1)]);
    }
    for (int k = 1; k <= kOpenings; ++k) {
        const Vec2 at = kOpeningAt[static_cast<size_t>(k - 1)];
        // Guide, marked line and cut line lie on one point for each opening and all start hidden,
        // so changing from one to the next only needs their visibility.
        MarkerGuide[k] = AddSprite(eng::picture_name(kMarkerGuidePattern, k), at);
        MarkedOutline[k] = AddSprite(eng::picture_name(kMarkedOutlinePattern, k), at);
        CutOutline[k] = AddSprite(eng::picture_name(kCutOutlinePattern, k), at);
        for (Sprite* s : {MarkerGuide[k], MarkedOutline[k], CutOutline[k]}) s->set_visible(false);
    }
    // Added after the house parts so that it covers them where they overlap.
    FrontGrass = AddSprite(kFrontGrassPicture, kFrontGrassAt);
}

void MashroomHouse::BuildGarden() {
    for (int k = 1; k <= kInsects; ++k) {
        auto insect = eng::SkeletonNode::create(kInsectJson, kInsectAtlas);
        insect->set_position(kInsectAt[static_cast<size_t>(k - 1)]);
        insect->add_animation(0, kInsectAnim, true);
        insect->set_rotation(kInsectRotation[static_cast<size_t>(k - 1)]);
        // Each insect gets its own random speed, so they do not all move in step.
        insect->set_time_scale(kInsectTimeScaleMin + kInsectTimeScaleSpread * eng::random::uniform_float());
        Insect[k] = add(std::move(insect));
    }
    // Leaf 1 is drawn last, on top where leaves overlap.
    for (int k = kLeaves; k >= 1; --k) Leaf[k] = AddSprite(eng::picture_name(kLeafPattern, k), kLeafAt[static_cast<size_t>(k - 1)]);
    for (int k = 1; k <= 2; ++k) {
        // Added before its mushroom so that it lies underneath.
        SmallMushroomShadow[k] = AddSprite(eng::picture_name(kSmallShadowPattern, k), kSmallShadowAt[static_cast<size_t>(k - 1)]);
        SmallMushroom[k] = AddSprite(eng::picture_name(kSmallMushroomPattern, k), kSmallMushroomAt[static_cast<size_t>(k - 1)]);
    }
    for (int k = 1; k <= kStones; ++k) Stone[k] = AddSprite(eng::picture_name(kGroundStonePattern, k), kStoneAt[static_cast<size_t>(k - 1)]);
    for (int k = 1; k <= 2; ++k) {
        DrillHole[k] = AddSprite(kDrillHolePicture, kDrillHoleAt[static_cast<size_t>(k - 1)]);
        // Transparent but not hidden: raising the opacity is enough to show the hole. The plant
        // holes below work the same way.
        DrillHole[k]->set_opacity(0);
    }
    for (int k = 1; k <= 2; ++k) {
        PlantHole[k] = AddSprite(eng::picture_name(kPlantHolePattern, k), kPlantHoleAt[static_cast<size_t>(k - 1)]);
        PlantHole[k]->set_opacity(0);
    }
}

void MashroomHouse::BuildTools() {
    TrowelThumb = AddThumb(kTrowelThumbPicture, kTrowelSlot);
    TrowelUse = AddParked(kTrowelUsePicture);
    // Moves the point that position and rotation refer to, so placing the tool puts this point of
    // the picture there and not its centre. The other tools with an anchor follow the same rule.
    TrowelUse->set_anchor_point(kTrowelAnchor);
    SprayThumb = AddThumb(kSprayThumbPicture, kSpraySlot);
    SprayUse = AddParked(kSprayUsePicture, 2);
    SprayUse->set_anchor_point(kSprayAnchor);
    auto spray = eng::ParticleSystem::create(kSprayParticleFile);
    spray->set_position(kSprayParticleAt);
    spray->set_rotation(kSprayParticleRotation);
    spray->set_visible(false);
    // A child of the can, so the spray moves with it. Order -1 draws it behind the can, and its
    // position is measured inside the can.
    SprayParticle = SprayUse->add(std::move(spray), -1);
    for (int k = 1; k <= kInsects; ++k) {
        // Starts on the same point as its insect. InsectEffect gives both the same legs, and a
        // different start would pull them apart on the first leg.
        InsectMarker[k] = AddSprite(kIndicationPicture, kInsectAt[static_cast<size_t>(k - 1)]);
        InsectMarker[k]->set_visible(false);
    }
    Trolley = AddSprite(kTrolleyPicture, kTrolleyWaitAt);
    for (int k = 1; k <= kStones; ++k) {
        // The stones of the load are children of the trolley and travel with it. They stay hidden
        // at their places in the load until they are needed.
        TrolleyStone[k] = AddSprite(eng::picture_name(kTrolleyStonePattern, k), kTrolleyStoneAt[static_cast<size_t>(k - 1)], 0, Trolley);
        TrolleyStone[k]->set_visible(false);
    }
    // Added after the stones, so the front wall covers their lower parts and they seem to lie
    // inside.
    TrolleyFront = AddSprite(kTrolleyFrontPicture, kTrolleyFrontAt, 0, Trolley);
    // A second set of stones on the layer itself, free to move on their own, with the same
    // pictures as the load, so one can take the place of the other unnoticed.
    for (int k = 1; k <= kStones; ++k) CarriedStone[k] = AddParked(eng::picture_name(kTrolleyStonePattern, k));
    MarkerThumb = AddThumb(kMarkerThumbPicture, kMarkerSlot);
    MarkerUse = AddParked(kMarkerUsePicture);
    MarkerUse->set_anchor_point(kMarkerAnchor);
    KnifeThumb = AddThumb(kKnifeThumbPicture, kKnifeSlot);
    KnifeUse = AddParked(kKnifeUsePicture);
    KnifeUse->set_anchor_point(kKnifeAnchor);
    DrillThumb = AddThumb(kDrillThumbPicture, kDrillSlot);
    for (int k = 1; k <= kOpenings; ++k) {
        // The shadow has the position of the outlines from BuildHouse, so guide, cut and piece all
        // line up on one point.
        HouseShadow[k] = AddSprite(eng::picture_name(kHouseShadowPattern, k), kOpeningAt[static_cast<size_t>(k - 1)]);
        HouseShadow[k]->set_opacity(0);
        HouseThumb[k] = AddThumb(eng::picture_name(kHouseThumbPattern, k), kHouseSlot[static_cast<size_t>(k - 1)]);
        HousePiece[k] = AddParked(eng::picture_name(kHouseUsePattern, k));
    }
    // Created after the house pieces, so the drill is drawn over them.
    DrillUse = AddParked(kDrillUsePicture);
    DrillUse->set_anchor_point(kDrillAnchor);
    // One bucket and one brush node serve the paint work, starting with the pictures of set 1.
    BucketThumb = AddThumb(eng::picture_name(kBucketPattern, 1), kBucketSlot);
    // The brush has no separate thumb: this one node waits beside the tray like a thumb, with its
    // own order kBrushZ.
    Brush = AddThumb(eng::picture_name(kBrushPattern, 1), kBrushSlot, kBrushZ);
}

void MashroomHouse::BuildPieces() {
    // Roof, chimney and vine number their pictures alike: 1 is the shadow, 2 the thumb, 3 the
    // piece.
    RoofShadow = AddSprite(eng::picture_name(kRoofPattern, 1), kRoofAt, kPieceZ);
    RoofShadow->set_opacity(0);
    RoofThumb = AddThumb(eng::picture_name(kRoofPattern, 2), kRoofSlot, kPieceZ);
    RoofPiece = AddParked(eng::picture_name(kRoofPattern, 3), kPieceZ);
    // Each step has its own shadow, thumb and piece under one index, so StepPiece[k] belongs on
    // StepShadow[k].
    for (int k = 1; k <= kStepsLaid; ++k) {
        StepShadow[k] = AddSprite(eng::picture_name(kStepShadowPattern, k), kStepAt[static_cast<size_t>(k - 1)], kPieceZ);
        StepShadow[k]->set_opacity(0);
        StepThumb[k] = AddThumb(eng::picture_name(kStepThumbPattern, k), kStepSlot[static_cast<size_t>(k - 1)], kPieceZ);
        StepPiece[k] = AddParked(eng::picture_name(kStepUsePattern, k), kPieceZ);
    }
    ChimneyShadow = AddSprite(eng::picture_name(kChimneyPattern, 1), kChimneyAt, kPieceZ);
    ChimneyShadow->set_opacity(0);
    ChimneyThumb = AddThumb(eng::picture_name(kChimneyPattern, 2), kChimneySlot, kPieceZ);
    // Waits at a place of its own and not at the shared parking spot; the vine piece below does
    // the same.
    ChimneyPiece = AddSprite(eng::picture_name(kChimneyPattern, 3), kChimneyPieceAt, kPieceZ);
    for (int k = 1; k <= 2; ++k) {
        BigMushroomShadow[k] = AddSprite(eng::picture_name(kBigShadowPattern, k), kBigMushroomAt[static_cast<size_t>(k - 1)], kPieceZ);
        BigMushroomShadow[k]->set_opacity(0);
        BigMushroomThumb[k] = AddThumb(eng::picture_name(kBigThumbPattern, k), kBigSlot[static_cast<size_t>(k - 1)], kPieceZ);
        BigMushroomPiece[k] = AddParked(eng::picture_name(kBigMushroomUsePattern, k), kPieceZ);
    }
    for (int k = 1; k <= 2; ++k) {
        PlantThumb[k] = AddThumb(eng::picture_name(kPlantThumbPattern, k), kPlantSlot[static_cast<size_t>(k - 1)], kPieceZ);
        // Carried plants get their own order, apart from the thumbs and the other pieces.
        PlantPiece[k] = AddParked(eng::picture_name(kPlantUsePattern, k), kPlantPieceZ);
    }
    YellowPlant = AddSkeleton(kYellowPlantJson, kYellowPlantAtlas, kPlantAnim, kYellowPlantAt, kPieceZ);
    PinkFlower = AddSkeleton(kPinkFlowerJson, kPinkFlowerAtlas, kPlantAnim, kPinkFlowerAt, kPieceZ);
    // Both plants already stand and move in their final places; only their visibility is missing.
    for (eng::SkeletonNode* plant : {YellowPlant, PinkFlower}) {
        plant->set_time_scale(kPlantTimeScale);
        plant->set_visible(false);
    }
    VineShadow = AddSprite(eng::picture_name(kVinePattern, 1), kVineAt, kPieceZ);
    VineShadow->set_opacity(0);
    VineThumb = AddThumb(eng::picture_name(kVinePattern, 2), kVineSlot, kPieceZ);
    VinePiece = AddSprite(eng::picture_name(kVinePattern, 3), kVinePieceAt, kPieceZ);
    // The grown vine is a separate skeleton, hidden until it takes over from the flat vine piece.
    FlowerVine = AddSkeleton(kFlowerVineJson, kFlowerVineAtlas, kFlowerVineAnim, kFlowerVineAt, kPieceZ);
    FlowerVine->set_time_scale(kPlantTimeScale);
    FlowerVine->set_visible(false);
    auto dust = eng::ParticleSystem::create(kDigDustFile);
    dust->set_position(kDigDustAt);
    // Hidden from the start; its order kDigDustZ, not the moment it was added, decides what it
    // covers.
    dust->set_visible(false);
    DigDust = add(std::move(dust), kDigDustZ);
}

void MashroomHouse::BuildHints() {
    kit::MeterLayout meter;
    meter.back_picture = kPbarBackPicture;
    meter.dial_picture = kPbarDialPicture;
    meter.top_picture = kPbarUpPicture;
    // All three parts start one tray offset left of their places, and PbarCall slides them in by
    // that same offset. Changing it in one place only would leave the meter off its mark.
    meter.back_at = {kPbarBackAt.x - kTrayOffset, kPbarBackAt.y};
    meter.dial_at = {kPbarDialAt.x - kTrayOffset, kPbarDialAt.y};
    meter.top_at = {kPbarUpAt.x - kTrayOffset, kPbarUpAt.y};
    meter.order = kPbarZ;
    meter.hide_back_and_top = false;  // they wait off screen instead
    const kit::HalfDialMeter built = kit::build_half_dial(this, meter);
    PbarBack = built.back;
    PbarDial = built.dial;
    PbarUp = built.top;

    // The three groups share the row type sized for group B, so the counts of A and C must not be
    // larger than B's. The address of the row picks the count; entries above it are not filled
    // here and must not be used.
    for (Row<kPaintPointsB>* group : {&PaintPointA, &PaintPointB, &PaintPointC}) {
        const int count = group == &PaintPointA ? kPaintPointsA : group == &PaintPointB ? kPaintPointsB : kPaintPointsC;
        for (int k = 1; k <= count; ++k) {
            (*group)[static_cast<size_t>(k)] = AddParked(kBoxPicture);
            (*group)[static_cast<size_t>(k)]->set_visible(false);
        }
    }
    for (int k = 1; k <= kMarkers; ++k) {
        TargetMarker[k] = AddParked(kIndicationPicture);
        TargetMarker[k]->set_visible(false);
        TargetMarker[k]->run_action(act::repeat_forever(act::rotate_to(kMarkerSpinTime, 720)));
        HintArrow[k] = AddParked(kHintArrowPicture);
        HintArrow[k]->set_visible(false);
        // A jump with no travel lands where it began, so the arrow bobs without drifting however
        // long it runs. It already runs while hidden, so showing the arrow is enough.
        HintArrow[k]->run_action(act::repeat_forever(act::jump_by(kArrowJumpTime, {0, 0}, kArrowJumpHeight, 1)));
    }
    HandPointer = AddParked(kHandPicture, kHandZ);
    // Scale 0 and opacity 0 both keep the hand out of sight. OneWayMove passes the wanted scale
    // along with the glide.
    HandPointer->set_scale(0);
    HandPointer->set_anchor_point(kHandAnchor);
    HandPointer->set_opacity(0);
    // Both boxes are hidden and have their own order; what counts is their place and the
    // registered kBoxSize, not their look.
    DragProbe = AddParked(kBoxPicture, kProbeZ);
    DragProbe->set_visible(false);
    HitZone = AddParked(kBoxPicture, kProbeZ);
    HitZone->set_visible(false);
}

// The check points of the three paint areas, each at its fixed design-space point.
void MashroomHouse::HiddenPos() {
    // Scales a design point to the screen, each axis by its own factor: with factors 1.5 and 2,
    // the point (200, 100) lands at (300, 200). A missing node is skipped.
    auto place = [](Sprite* point, Vec2 at) {
        if (point) point->set_position({at.x * POSX(), at.y * POSY()});
    };
    // Points count from 1 and the table from 0, so point 1 takes kPaintPointA[0]. Each table must
    // hold at least as many entries as its group's count.
    for (int k = 1; k <= kPaintPointsA; ++k) place(PaintPointA[static_cast<size_t>(k)], kPaintPointA[static_cast<size_t>(k - 1)]);
    for (int k = 1; k <= kPaintPointsB; ++k) place(PaintPointB[static_cast<size_t>(k)], kPaintPointB[static_cast<size_t>(k - 1)]);
    for (int k = 1; k <= kPaintPointsC; ++k) place(PaintPointC[static_cast<size_t>(k)], kPaintPointC[static_cast<size_t>(k - 1)]);
}
