// Level 5 set-up: the scene factory and every node of the level, built once in drawing
// order; later code only moves, shows, hides, fades and reparks them.
#include <string>

#include "app/globals.h"
#include "app/view_scale.h"
#include "eng/action.h"
#include "eng/log.h"
#include "levels/common/scene_frame.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

// Builds the whole level up front and then hands it over to play. createScene registers the
// picture sizes and creates the layer; init runs the shared prologue, sets the starting step with
// touch locked, builds the nodes, starts the opening and last adds the touch listener. BuildScene
// adds nodes in drawing order, since among equal z the later one is drawn on top, and calls
// BuildPaintLayers and BuildMeter at their place in that order. The raw pointers kept in members
// refer to nodes owned by the tree. Arrays count from 0, picture numbers from 1.
std::shared_ptr<eng::Scene> Shell_House::createScene() {
    // Sizes must be known before the layer is created, as its set-up builds the sprites and play
    // tests their boxes.
    RegisterPictureSizes();
    auto scene = eng::Scene::create();
    auto layer = eng::create_node<Shell_House>();
    // A failed layer is logged and the scene is returned empty, so the caller still gets a scene
    // to show.
    if (layer) {
        scene->add_child(layer);
    } else {
        eng::log::error("Shell_House", "set-up failed; the scene stays empty");
    }
    return scene;
}

// The global must not outlive the panel it points to; a newer scene may hold its own.
Shell_House::~Shell_House() { kit::release_panel(&Shell_HouseCoin, Panel); }

bool Shell_House::init() {
    if (!eng::Layer::init()) return false;

    kit::Prologue prologue;
    prologue.panel_slot = &Shell_HouseCoin;
    prologue.panel_order = kPanelZ;
    prologue.screen = kScreenName;
    prologue.base_name = kAnalyticsBase;
    Panel = kit::run_setup_prologue(this, prologue);
    viewScale(this);  // the level asks twice; the second squeeze never acts
    // Step and lock are set before StartOpening, so that nothing the opening changes in them is
    // overwritten here.
    StepState = step::kGarbagePick;
    TouchLock = kLocked;

    // The nodes must exist before StartOpening, because the opening's arrival works on them.
    BuildScene();
    StartOpening();

    auto listener = eng::TouchListener::create();
    listener->swallow = true;
    listener->on_began = [this](eng::Touch& t, eng::Event& e) { return onTouchBegan(t, e); };
    listener->on_moved = [this](eng::Touch& t, eng::Event& e) { onTouchMoved(t, e); };
    listener->on_ended = [this](eng::Touch& t, eng::Event& e) { onTouchEnded(t, e); };
    // A cancelled touch takes the same path as a lifted finger, so an interrupted drag gets the
    // same ending.
    listener->on_cancelled = [this](eng::Touch& t, eng::Event& e) { onTouchEnded(t, e); };
    add_touch_listener(std::move(listener));
    return true;
}

// Sizes of the pictures that play depends on: what is touched, what is intersected and
// what is rubbed. The real pictures come with the app; these make the level playable here.
void Shell_House::RegisterPictureSizes() {
    auto& pictures = eng::Pictures::instance();
    pictures.add_sizes({
        {kProbePicture, kProbeSize},
        {kShellPicture, kShellSize},
        {kDustbinBackPicture, kDustbinSize},
        {kDustbinFrontPicture, kDustbinSize},
        {kBlowerThumbPicture, kThumbSize},
        {kBlowerUsePicture, kToolUseSize},
        {kSprayThumbPicture, kThumbSize},
        {kSprayUsePicture, kToolUseSize},
        {kTowelThumbPicture, kThumbSize},
        {kTowelUsePicture, kToolUseSize},
        {kMarkerThumbPicture, kThumbSize},
        {kMarkerUsePicture, kToolUseSize},
        {kCutterThumbPicture, kThumbSize},
        {kCutterUsePicture, kToolUseSize},
        {kGlueThumbPicture, kThumbSize},
        {kGlueUsePicture, kToolUseSize},
        {kStepThumbPicture, kStepSize},
        {kStepShadowPicture, kStepSize},
        {kStepSetPicture, kStepSize},
        {kChimneyThumbPicture, kChimneySize},
        {kChimneyShadowPicture, kChimneySize},
        {kChimneySetPicture, kChimneySize},
    });
    for (int k = 1; k <= kGarbage; ++k) pictures.add_sizes({{eng::picture_name(kGarbagePattern, k), kGarbageSize}});
    for (int k = 1; k <= kSandHeaps; ++k) pictures.add_sizes({{eng::picture_name(kSandPattern, k), kSandSize}});
    for (int k = 1; k <= kMudSpots; ++k) {
        pictures.add_sizes({{eng::picture_name(kMudPattern, k), kMudSize}});
        pictures.add_sizes({{eng::picture_name(kWaterPattern, k), kMudSize}});
    }
    for (int k = 1; k <= kOutlines; ++k) {
        // The two outlines differ in size. For each, the drawn mark and the glue area share one
        // size, while marker line, cut line and fitted part share the opening's, so the stages of
        // one opening match in extent.
        const eng::Size outline = k == 1 ? kMarkOutlineSize : kMarkOutline2Size;
        const eng::Size opening = k == 1 ? kOpeningSize : kOpening2Size;
        pictures.add_sizes({{eng::picture_name(kMarkOutlinePattern, k), outline}});
        pictures.add_sizes({{eng::picture_name(kGlueAreaPattern, k), outline}});
        pictures.add_sizes({{eng::picture_name(kMarkerLinePattern, k), opening}});
        pictures.add_sizes({{eng::picture_name(kCutLinePattern, k), opening}});
        pictures.add_sizes({{eng::picture_name(kPartSetPattern, k), opening}});
        pictures.add_sizes({{eng::picture_name(kPartThumbPattern, k), kThumbSize}});
    }
    for (int k = 1; k <= kRegions; ++k) {
        pictures.add_sizes({{eng::picture_name(kRegionPattern, k), kRegionSize[k - 1]}});
        pictures.add_sizes({{eng::picture_name(kBorderPattern, k), kRegionSize[k - 1]}});
    }
    for (int k = 1; k <= kColours; ++k) {
        pictures.add_sizes({{eng::picture_name(kPotPattern, k), kPotSize}});
        pictures.add_sizes({{eng::picture_name(kBrushPattern, k), kBrushSize}});
    }
    for (int k = 1; k <= kStones; ++k) {
        pictures.add_sizes({{eng::picture_name(kStonePattern, k), kStoneSize}});
        pictures.add_sizes({{eng::picture_name(kStoneShadowPattern, k), kStoneSize}});
    }
    for (int k = 1; k <= kLeaves; ++k) {
        pictures.add_sizes({{eng::picture_name(kLeafThumbPattern, k), kLeafSize}});
        pictures.add_sizes({{eng::picture_name(kLeafShadowPattern, k), kLeafSize}});
        pictures.add_sizes({{eng::picture_name(kLeafSetPattern, k), kLeafSize}});
    }
    for (int k = 1; k <= kPathStones; ++k) {
        pictures.add_sizes({{eng::picture_name(kPathStonePattern, k), kPathStoneSize}});
        pictures.add_sizes({{eng::picture_name(kPathShadowPattern, k), kPathStoneSize}});
    }
}

eng::Sprite* Shell_House::AddSprite(const std::string& picture, Vec2 at, int z, eng::Node* parent) {
    auto sprite = eng::Sprite::create(picture);
    sprite->set_position(at);
    // Without a parent the sprite joins the layer. add takes over the ownership, and the raw
    // pointer it returns is good only as long as the node lives.
    eng::Node* owner = parent ? parent : this;
    return owner->add(std::move(sprite), z);
}

eng::Sprite* Shell_House::AddHidden(const std::string& picture, Vec2 at, int z) {
    Sprite* s = AddSprite(picture, at, z);
    s->set_visible(false);
    return s;
}

// A thumb waits one tray offset left of its slot.
eng::Sprite* Shell_House::AddThumb(const std::string& picture, Vec2 slot) {
    return AddSprite(picture, {slot.x - kTrayOffset, slot.y});
}

eng::ParticleSystem* Shell_House::AddParticle(const std::string& file, Vec2 at, eng::Node* parent, int z) {
    auto ps = eng::ParticleSystem::create(file);
    ps->set_position(at);
    // There is no fallback to the layer here, so parent must not be null. The position is relative
    // to that parent, so an emitter on a tool moves along with it.
    return parent->add(std::move(ps), z);
}

void Shell_House::BuildScene() {
    auto bg = eng::SkeletonNode::create(kBackgroundSkeleton, kBackgroundAtlas);
    bg->set_position(kBackgroundAt);
    bg->set_animation(0, kBackgroundAnim, true);
    bg->set_time_scale(kBackgroundTimeScale);
    // Read, change, write back: only alpha goes to 0, so the slot turns invisible and keeps its
    // other colour values.
    eng::Color4F slot = bg->slot_color(kHiddenSlot);
    slot.a = 0;
    bg->set_slot_color(kHiddenSlot, slot);
    Background = add(std::move(bg));

    auto kitten = eng::SkeletonNode::create(kKittenSkeleton, kKittenAtlas);
    kitten->set_position(kKittenStart);
    kitten->set_animation(0, kit::kWalkAnim, true);
    // The negative x scale mirrors the kitten; its size is kKittenScale in both directions.
    kitten->set_scale(-kKittenScale, kKittenScale);
    kitten->set_time_scale(kKittenTimeScale);
    Kitten = add(std::move(kitten));

    // Shadows are added before the finished pieces at the same places, so a set leaf is drawn over
    // its shadow. Leaves and chimney come before ShellBase and so lie behind the shell.
    for (int k = 1; k <= kLeaves; ++k) LeafShadow[k - 1] = AddHidden(eng::picture_name(kLeafShadowPattern, k), kLeafAt[k - 1]);
    for (int k = 1; k <= kLeaves; ++k) LeafSet[k - 1] = AddHidden(eng::picture_name(kLeafSetPattern, k), kLeafAt[k - 1]);
    ChimneyShadow = AddHidden(kChimneyShadowPicture, kChimneyAt);
    ChimneySet = AddHidden(kChimneySetPicture, kChimneyAt);
    ShellBase = AddSprite(kShellPicture, kShellAt);
    for (int k = 1; k <= kMudSpots; ++k) Mud[k - 1] = AddSprite(eng::picture_name(kMudPattern, k), kMudAt[k - 1]);
    for (int k = 1; k <= kMudSpots; ++k) {
        Water[k - 1] = AddSprite(eng::picture_name(kWaterPattern, k), kWaterAt[k - 1]);
        // Water is in place from the start but at opacity 0, as the rub steps work on its opacity
        // and not on its visibility.
        Water[k - 1]->set_opacity(0);
    }
    for (int k = 1; k <= kSandHeaps; ++k) Sand[k - 1] = AddSprite(eng::picture_name(kSandPattern, k), kSandAt[k - 1]);
    // The litter is added between the two halves of the bin, so a dropped piece is drawn in front
    // of the back wall and behind the front one.
    DustbinBack = AddThumb(kDustbinBackPicture, kDustbinSlot);
    for (int k = 1; k <= kGarbage; ++k) Garbage[k - 1] = AddSprite(eng::picture_name(kGarbagePattern, k), kGarbageAt[k - 1]);
    DustbinFront = AddThumb(kDustbinFrontPicture, kDustbinSlot);
    for (int k = 1; k <= kGarbage; ++k) {
        IndicationFx[k - 1] = AddParticle(kIndicationParticle, kGarbageAt[k - 1], this, 0);
        // Stopped at once, so that no sparkles start until Indicate resets the emitters.
        IndicationFx[k - 1]->stop_system();
    }

    Bubble = AddSprite(kBubblePicture, kBubbleAt);
    // Scale 0 hides the bubble and, as its child, the house in it; growing the bubble brings out
    // both.
    Bubble->set_scale(0);
    Bubble->set_anchor_point(kBubbleAnchor);
    BubbleHouse = AddSprite(kBubbleHousePicture, kBubbleHouseAt, 0, Bubble);

    BlowerThumb = AddThumb(kBlowerThumbPicture, kToolSlot);
    BlowerUse = AddHidden(kBlowerUsePicture, kToolSlot);
    // As a child of the blower the stream follows it, and z -1 draws it behind the tool. It starts
    // hidden; MoveRubTool shows it while sand is being rubbed and hides it when a heap is done.
    // SprayFx works the same way on water.
    DryerFx = AddParticle(kDryerParticle, kDryerAt, BlowerUse, -1);
    DryerFx->set_scale(-1, 1);
    DryerFx->set_visible(false);
    SprayThumb = AddThumb(kSprayThumbPicture, kToolSlot);
    SprayUse = AddHidden(kSprayUsePicture, kToolSlot);
    SprayFx = AddParticle(kSprayParticle, kSprayFxAt, SprayUse, -1);
    SprayFx->set_visible(false);
    SprayFx->set_rotation(kSprayFxRotation);
    TowelThumb = AddThumb(kTowelThumbPicture, kToolSlot);
    TowelUse = AddHidden(kTowelUsePicture, kToolSlot);

    for (int k = 1; k <= kOutlines; ++k) MarkerLine[k - 1] = AddHidden(eng::picture_name(kMarkerLinePattern, k), kOpeningAt[k - 1]);
    for (int k = 1; k <= kOutlines; ++k) {
        auto outline = eng::ProgressTimer::create(eng::Sprite::create(eng::picture_name(kMarkOutlinePattern, k)));
        outline->set_type(eng::ProgressTimer::Type::Radial);
        outline->set_position(kMarkOutlineAt[k - 1]);
        // The outline starts empty and appears as its percentage grows. The tag holds its state,
        // beginning with kOutlineOpen.
        outline->set_percentage(0);
        outline->set_anchor_point(kOutlineAnchor);
        outline->set_tag(kOutlineOpen);
        MarkOutline[k - 1] = add(std::move(outline));
    }
    MarkerThumb = AddThumb(kMarkerThumbPicture, kToolSlot);
    MarkerUse = AddHidden(kMarkerUsePicture, kToolSlot);
    for (int k = 1; k <= kOutlines; ++k) CutLine[k - 1] = AddHidden(eng::picture_name(kCutLinePattern, k), kOpeningAt[k - 1]);
    CutterThumb = AddThumb(kCutterThumbPicture, kToolSlot);
    CutterUse = AddHidden(kCutterUsePicture, kToolSlot);
    CutterFx = AddParticle(kCutterParticle, kCutterFxAt, CutterUse, -1);
    CutterFx->set_visible(false);
    StepShadow = AddHidden(kStepShadowPicture, kStepAt);
    StepThumb = AddThumb(kStepThumbPicture, kStepSlot);
    StepSet = AddHidden(kStepSetPicture, kStepAt);

    {
        auto glue = eng::ProgressTimer::create(eng::Sprite::create(eng::picture_name(kGlueAreaPattern, 1)));
        glue->set_type(eng::ProgressTimer::Type::Bar);
        glue->set_position(kGlueAreaAt[0]);
        // At 0 percent no glue shows. The change rate of {1, 0} lets only the width grow while the
        // height stays full, and the midpoint's x of 1 fixes the right edge.
        glue->set_percentage(0);
        glue->set_midpoint({1, 0});
        glue->set_bar_change_rate({1, 0});  // fills from its right edge leftwards
        glue->set_tag(kGlueOpen);
        GlueArea[0] = add(std::move(glue));
        auto glue2 = eng::ProgressTimer::create(eng::Sprite::create(eng::picture_name(kGlueAreaPattern, 2)));
        // Area 2 fills by angle instead of by width, and so takes the same anchor as the radial
        // outlines.
        glue2->set_type(eng::ProgressTimer::Type::Radial);
        glue2->set_position(kGlueAreaAt[1]);
        glue2->set_percentage(0);
        glue2->set_anchor_point(kOutlineAnchor);
        glue2->set_tag(kGlueOpen);
        GlueArea[1] = add(std::move(glue2));
    }
    GlueThumb = AddThumb(kGlueThumbPicture, kToolSlot);
    GlueUse = AddHidden(kGlueUsePicture, kToolSlot);
    for (int k = 1; k <= kParts; ++k) PartThumb[k - 1] = AddThumb(eng::picture_name(kPartThumbPattern, k), kToolSlot);

    // Called here so that the regions are added after the glue and the tools, and before the pots
    // and brushes.
    BuildPaintLayers();

    for (int k = 1; k <= kColours; ++k) PaintPot[k - 1] = AddThumb(eng::picture_name(kPotPattern, k), kPotSlot);
    for (int k = 1; k <= kColours; ++k) {
        PaintBrush[k - 1] = AddThumb(eng::picture_name(kBrushPattern, k), kBrushSlot);
        PaintBrush[k - 1]->set_rotation(kBrushRotation);
    }
    for (int k = 1; k <= kStones; ++k) StoneShadow[k - 1] = AddHidden(eng::picture_name(kStoneShadowPattern, k), kStoneShadowAt[k - 1]);
    for (int k = 1; k <= kStones; ++k) Stone[k - 1] = AddThumb(eng::picture_name(kStonePattern, k), kStoneSlot[k - 1]);
    for (int k = 1; k <= kLeaves; ++k) LeafThumb[k - 1] = AddThumb(eng::picture_name(kLeafThumbPattern, k), kLeafSlot[k - 1]);
    for (int k = 1; k <= kPathStones; ++k)
        PathStoneShadow[k - 1] = AddHidden(eng::picture_name(kPathShadowPattern, k), kPathShadowAt[k - 1]);
    for (int k = 1; k <= kPathStones; ++k) PathStone[k - 1] = AddThumb(eng::picture_name(kPathStonePattern, k), kPathSlot[k - 1]);
    ChimneyThumb = AddThumb(kChimneyThumbPicture, kToolSlot);

    BuildMeter();

    // A hidden sprite still has a bounding box; this one is the target MoveGarbage tests against,
    // so the catching area is independent of the bin's picture.
    DropZone = AddHidden(kProbePicture, kDropZoneAt, kDropZoneZ);
    HandPointer = AddSprite(kHandPicture, kParkingSpot, kHandZ);
    // Scale and opacity are both 0, so code that shows the hand must raise both.
    HandPointer->set_scale(0);
    HandPointer->set_opacity(0);
    HandPointer->set_global_order(kHandGlobalZ);
}

// Parts, the seven colour regions in their clipping nodes, their borders and check points.
void Shell_House::BuildPaintLayers() {
    // Keeps the clipping nodes alive until the layer takes them over below; the raw PaintMask and
    // PaintClip pointers rely on that.
    std::array<std::shared_ptr<eng::ClippingNode>, kRegions> clips;
    for (int k = 1; k <= kRegions; ++k) {
        auto mask = eng::DrawNode::create();
        // The raw pointer has to be taken before the move, which leaves mask empty.
        PaintMask[k - 1] = mask.get();
        clips[k - 1] = eng::ClippingNode::create(std::move(mask));
        PaintClip[k - 1] = clips[k - 1].get();
    }
    for (int k = 1; k <= kParts; ++k) {
        PartSet[k - 1] = AddHidden(eng::picture_name(kPartSetPattern, k), kOpeningAt[k - 1]);
        PartSet[k - 1]->set_global_order(1);
    }
    for (int k = 1; k <= kRegions; ++k) {
        ColourRegion[k - 1] = AddSprite(eng::picture_name(kRegionPattern, k), kRegionAt[k - 1], 0, PaintClip[k - 1]);
        add(std::move(clips[k - 1]));
    }
    for (int k = 1; k <= kRegions; ++k) ColourBorder[k - 1] = AddHidden(eng::picture_name(kBorderPattern, k), kRegionAt[k - 1]);
    for (int r = 1; r <= kRegions; ++r) {
        for (int j = 0; j < kCheckBuilt; ++j) CheckPoint[r - 1][j] = AddHidden(kProbePicture, kParkingSpot);
        const auto& places = kCheckPoints[r - 1];
        // Probe indices start at 1, table places at 0: three points would fill probes 1 to 3 from
        // places 0 to 2, while probe 0 and those above 3 stay parked. The number of points must
        // stay below kCheckBuilt, or the index runs past the built probes.
        for (int j = 1; j <= kRegionTable[r - 1].points; ++j) CheckPoint[r - 1][j]->set_position(places[j - 1]);
    }
}

void Shell_House::BuildMeter() {
    // Back, dial and top have the same z, so the order of adding alone puts the dial between the
    // other two.
    PbarBack = AddSprite(kMeterBackPicture, kMeterBackOut, kMeterZ);
    auto dial = eng::ProgressTimer::create(eng::Sprite::create(kMeterDialPicture));
    dial->set_type(eng::ProgressTimer::Type::Radial);
    dial->set_position(kMeterDialBuilt);
    // The dial starts empty. MoveRubTool passes it to the rub code to advance and sets it to
    // kMeterFull when a step ends.
    dial->set_percentage(0);
    dial->set_anchor_point(kMeterDialAnchor);
    dial->set_rotation(kMeterDialRotation);
    PbarDial = add(std::move(dial), kMeterZ);
    PbarUp = AddSprite(kMeterTopPicture, kMeterTopOut, kMeterZ);
}

// The walk-in opening: the kitten walks in, the bubble shows the finished house, then the
// dustbin comes.
void Shell_House::StartOpening() { ToolCome(1); }
