/*
 * Runs a one-tool digging scene as a chain of stages. Set-up builds the sprites and starts stage
 * 1, which brings the trowel and later frees the touch lock. A touch then picks up the trowel,
 * drags it and either starts the dig on contact or sends the trowel back for another try. The
 * dig's last callback starts stage 2, and the second bubble's pop starts stage 3, which replaces
 * the scene. Dragging and TouchLock gate the three touch handlers, so each step must set them
 * before control returns to the player.
 */
#include "levels/shoe_house/shoes_view.h"

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "levels/common/kit.h"
#include "levels/shoe_house/shoes_sizes.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view_pr2.h"
#include "screens/frame_screen_parts.h"

using namespace eng;
using namespace shoes;
using namespace shoes::dig;

std::shared_ptr<Scene> ShoesView::createScene() {
    RegisterDigPictureSizes();
    return scene_with<ShoesView>("ShoesView");
}

// Repeats the release in on_exit, so a layer destroyed without having exited still gives up its
// panel. After a normal exit the call runs a second time with the same arguments.
ShoesView::~ShoesView() { kit::release_panel(&CoinPanal_ShoesView, Panel); }

void ShoesView::on_exit() {
    kit::release_panel(&CoinPanal_ShoesView, Panel);
    Layer::on_exit();
}

bool ShoesView::init() {
    if (!Layer::init()) return false;
    Panel = kit::run_setup_prologue(this, {.panel_slot = &CoinPanal_ShoesView,
                                           .panel_order = kPanelOrder,
                                           .screen = kScreen,
                                           .base_name = kScreen});

    auto bg = Sprite::create(kBackground);
    bg->set_position(kBackgroundAt);
    Background = add(std::move(bg));

    auto mouse = SkeletonNode::create(kMouseJson, kMouseAtlas);
    mouse->set_position(kMouseStart);
    mouse->set_scale(kMouseScaleX, kMouseScaleY);
    mouse->set_time_scale(kMouseTimeScale);
    mouse->set_animation(0, kit::kWalkAnim, true);
    Character = add(std::move(mouse));

    // Slot 0 of the arrays stays null, while the position tables start at 0: k = 1 reads
    // kDugSandAt[0] and fills DugSand[1]. Both sprites stay hidden until StartDig reveals them.
    for (int k = 1; k <= 3; ++k) {
        auto dug = Sprite::create(picture_name(kDugSand, k));
        dug->set_position(kDugSandAt[k - 1]);
        dug->set_visible(false);
        DugSand[k] = add(std::move(dug));
        auto shoe = Sprite::create(picture_name(kShoe, k));
        shoe->set_position(kShoesAt[k - 1]);
        shoe->set_visible(false);
        Shoes[k] = add(std::move(shoe));
    }

    auto pile = Sprite::create(kSandPile);
    pile->set_position(kSandPileAt);
    SandPile = add(std::move(pile));

    auto use = Sprite::create(kTrowelUse);
    use->set_position(kSandPileAt);
    use->set_visible(false);
    TrowelUse = add(std::move(use));

    // A child of the dragged trowel, so the sand follows it and kSandParticleAt is measured in the
    // trowel's own space.
    auto sand = ParticleSystem::create(kSandParticle);
    sand->set_position(kSandParticleAt);
    sand->set_duration(-1);
    sand->set_visible(false);
    SandParticle = TrowelUse->add(std::move(sand));

    for (int k = 1; k <= 3; ++k) {
        auto heap = Sprite::create(picture_name(kHeap, k));
        heap->set_position(kHeapsAt[k - 1]);
        SandHeaps[k] = add(std::move(heap));
    }

    // The trowel is two sprites: this one rests in the tray, and TrowelUse takes its place while
    // the player drags or the dig runs.
    auto thumb = Sprite::create(kTrowelThumb);
    thumb->set_position(kit::waiting_place(kTrowelSlot, Tray()));
    TrowelThumb = add(std::move(thumb));

    auto hand = Sprite::create(kHandPicture);
    hand->set_position(kParkingSpot);
    hand->set_scale(0);
    hand->set_opacity(0);
    HandPointer = add(std::move(hand), kHandOrder);

    // Both bubbles share one position and start at scale 0, which keeps them unseen until stage 2
    // scales them to 1.
    auto bubble = [this](const char* picture) {
        auto b = Sprite::create(picture);
        b->set_position(kBubblesAt);
        b->set_scale(0);
        return add(std::move(b));
    };
    Bubble1 = bubble(kBubble1);
    Bubble2 = bubble(kBubble2);

    WhiteFlash = kit::build_white_flash(this, {.order = kFlashOrder});

    ListenToTouches(this, false);
    add_keyboard_listener(KeyboardListener::create());

    // Comes last because stage 1 runs at once on TrowelThumb, HandPointer and Background, which
    // must exist by then.
    ToolCome(1);
    return true;
}

void ShoesView::ToolCome(int stage) {
    switch (stage) {
        case 1:
            TrowelThumb->run_action(kit::tray_slide_in(Tray()));
            kit::OneWayHandMove(HandPointer, {.from = kHintFrom, .to = kHintTo, .delay = kHintGlideDelay});
            // Until this timer fires, TouchLock keeps its initial 1 and taps do nothing. The timer
            // is separate from the slide, so a change to one duration does not move the other.
            kit::after(Background, kUnlockAfterArrival, [this] { set_lock(kFree); });
            break;
        case 2: {
            // LoopSoundId also held the dig loop's id. That loop must be stopped before this
            // assignment, or its id is lost and it can no longer be stopped.
            LoopSoundId = audio::play(kWalkSound, true);
            Vec2 to = Character->position() + Vec2{kWalkDistance, 0};
            // The walk animation set in init and the walk sound both last through the pause, and
            // end together in the callback.
            Character->run_action(act::seq(act::move_to(kWalkSeconds, to), act::delay(kWalkPause), act::call([this] {
                                               Character->set_animation(0, kit::kNormalAnim, true);
                                               audio::stop(LoopSoundId);
                                           })));
            auto pop = [](double after, double seconds) {
                return act::seq(act::delay(after), act::call([] { audio::play(kBubbleSound); }),
                                act::back_out(act::scale_to(seconds, 1)));
            };
            // Both bubble delays count from the start of this stage, not from each other. The walk
            // has no say in when stage 3 begins.
            Bubble1->run_action(pop(kBubble1After, kBubble1PopSeconds));
            // The second bubble's pop hands over to the close-up.
            Bubble2->run_action(act::seq(pop(kBubble2After, kBubble2PopSeconds), act::call([this] { ToolCome(3); })));
            break;
        }
        case 3:
            kit::run_white_flash(WhiteFlash, {});
            // The callback captures nothing, so it does not depend on this layer's members.
            kit::after(Background, kHandOverAfter,
                       [] { director().replace_scene(ShoesViewPr2::createScene()); });
            break;
        default:
            break;
    }
}

void ShoesView::Tap_Sound() { kit::StopHandHint(HandPointer, {.sound = kTapSound}); }

// Converts to the layer's space, the same space as its children's positions and bounding boxes, so
// the hit tests compare like with like.
void ShoesView::store_touch(const Touch& touch) { TouchPos = convert_to_node_space(touch.location()); }

bool ShoesView::onTouchBegan(Touch& touch, Event&) {
    store_touch(touch);
    // Both fields are tested because they differ at the start: Dragging is 0 while TouchLock is 1.
    // The touch is still claimed when locked; the later handlers check the lock themselves.
    if (TouchLock != 0 || Dragging != 0) return true;
    if (TrowelThumb->bounding_box().contains(TouchPos)) {
        Tap_Sound();
        set_lock(kInHand);
        // Remembers where the thumb rested; both the end of the dig and a failed drag send the
        // trowel back here.
        HomePos = TrowelThumb->position();
        TrowelThumb->set_visible(false);
        TrowelUse->set_position(HomePos);
        TrowelUse->set_visible(true);
    }
    return true;
}

void ShoesView::onTouchMoved(Touch& touch, Event&) {
    // Once StartDig sets kUsed (1000), this test fails for the rest of the touch, so one drag
    // cannot start the dig twice.
    if (TouchLock != kInHand || Dragging != kInHand) return;
    store_touch(touch);
    TrowelUse->set_position(TouchPos);
    // The first dug-sand sprite is hidden, yet its box is the trowel's target.
    if (TrowelUse->bounding_box().intersects(DugSand[1]->bounding_box())) StartDig();
}

// Starts three timelines side by side: the trowel's motion, the thumb's departure and the swap of
// heaps for shoes. They are tied only by their delays, all counted from this call, so retiming one
// means checking the others.
void ShoesView::StartDig() {
    LoopSoundId = audio::play(kDigSound, true);
    SandParticle->set_visible(true);
    TrowelUse->run_action(act::repeat(
        act::seq(act::rotate_to(kDigTiltSeconds, kDigTiltDegrees), act::rotate_to(kDigUntiltSeconds, 0)), kDigTilts));
    // Snaps from wherever the finger touched the target to a fixed start, so the stroke follows
    // the same path each time. The tilting above runs alongside it.
    TrowelUse->set_position(kDigFrom);
    TrowelUse->run_action(act::seq(act::move_to(kDigSeconds, kDigTo), act::call([this] {
                                       audio::stop(LoopSoundId);
                                       SandParticle->set_visible(false);
                                       BurstParticle = kit::ToolCompleteParticle(
                                           this, {.particle = kBurstParticle,
                                                  .at = kDigBurstAt,
                                                  .duration = static_cast<float>(kBurstSeconds),
                                                  .global_order = kBurstGlobalOrder,
                                                  .praise = kit::Burst::Praise::Pair,
                                                  .pair_number = &PraisePairNo,
                                                  .pair_runner = this});
                                   }),
                                   act::move_to(kTrowelHomeSeconds, HomePos), act::hide()));
    // This wait has to outlast kDigSeconds plus kTrowelHomeSeconds if the thumb is to reappear
    // only after the trowel is home. Its final callback is the sole way into stage 2.
    TrowelThumb->run_action(act::seq(act::delay(kThumbLeavesAfter), act::show(), kit::tray_slide_out(Tray()),
                                     act::call([this] { ToolCome(2); })));
    for (int k = 1; k <= 3; ++k) {
        // Heap, dug sand and shoe of one number switch on the same beat, so each heap seems to
        // turn into its shoe: k = 2 uses kHeapBeats[1] for all three.
        double beat = kHeapBeats[k - 1];
        SandHeaps[k]->run_action(act::seq(act::delay(beat), act::hide()));
        DugSand[k]->run_action(act::seq(act::delay(beat), act::show()));
        Shoes[k]->run_action(act::seq(act::delay(beat), act::show()));
    }
    // Nothing resets the lock after a dig, so the trowel cannot be picked again. Lifting the
    // finger now does not reach ReturnTrowel either.
    set_lock(kUsed);
}

void ShoesView::onTouchEnded(Touch& touch, Event&) {
    if (TouchLock != kInHand || Dragging != kInHand) return;
    store_touch(touch);
    ReturnTrowel();
}

// Handles a release before the target was touched. The lock goes to kUsed first so the trowel
// cannot be grabbed on its way back, and the callback frees it for another try.
void ShoesView::ReturnTrowel() {
    set_lock(kUsed);
    kit::return_tool(TrowelUse, TrowelThumb, Background,
                     {.home = HomePos,
                      .move_seconds = kReturnSeconds,
                      .sound = kReturnSound,
                      .thumb_delay = kThumbBackAfter,
                      .unlock_delay = kUnlockAfterReturn},
                     [this] { set_lock(kFree); });
}
