// The pumpkin house's step cycle: pick-up, the two taps, tool return, tool exit, the
// meter and the small tool effects the steps schedule.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "app/globals.h"
#include "eng/audio.h"
#include "levels/common/tool_tray.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

// Converts to the layer's own coordinates, the ones in which the positions and boxes of its
// children are given. Comparing a raw touch location with those boxes would go wrong as soon as
// the layer is moved or scaled.
Vec2 PumpkinView::TouchPoint(const eng::Touch& touch) const {
    return convert_to_node_space(touch.location());
}

bool PumpkinView::onTouchBegan(eng::Touch& touch, eng::Event&) {
    const Vec2 point = TouchPoint(touch);
    // Both points start equal, so a difference taken between them is zero until the finger moves.
    TouchNow = TouchBefore = point;
    // This comes before the lock test, so a touch made during an animation still counts for the
    // idle timer although it cannot pick anything.
    if (TouchesKeepTimers()) TimerBookkeepingOnBegan();
    if (TouchLock != 0) return true;
    PickCurrent(point);
    return true;
}

// The sprite that the current pick value lets the player take; null in other values.
Sprite* PumpkinView::PickableSprite() const {
    switch (StepState) {
        case st::ShearsPick: return ShearsThumb;
        case st::BoxTap: return BoxLid;
        case st::PluckerPick: return PluckerThumb;
        case st::KnifePick: return KnifeThumb;
        // The whole pumpkin is made of sprites at one position, and the first one stands for all
        // of them in the touch test.
        case st::PumpkinTap: return PumpkinWhole[0];
        case st::MarkerPick: return MarkerThumb;
        case st::Knife2Pick: return Knife2Thumb;
        // ItemCount is the index of the piece whose turn it is: at 2, the third piece can be taken
        // and the others ignore the finger.
        case st::WindowPick: return Pick(WindowThumbs, ItemCount);
        case st::DoorKnifePick: return DoorKnifeThumb;
        case st::PickaxePick: return PickaxeThumb;
        case st::StickPick: return Pick(StickThumbs, ItemCount);
        case st::Brush1Pick: return BrushThumbs[0];
        case st::Brush2Pick: return BrushThumbs[1];
        case st::Brush3Pick: return BrushThumbs[2];
        case st::StonePick: return Pick(StoneThumbs, ItemCount);
        default: return nullptr;
    }
}

// A miss returns false and changes nothing. A hit gives the feedback for this step, remembers the
// way home, locks further picks and moves StepState on by one, which is the in-hand value for a
// carried tool and a waiting value for the two taps.
bool PumpkinView::PickCurrent(Vec2 point) {
    Sprite* sprite = PickableSprite();
    if (!sprite || !sprite->bounding_box().contains(point)) return false;

    StopHand();
    eng::audio::play(snd::Pick);
    const int pick = StepState;
    switch (pick) {
        case st::ShearsPick: sprite->set_picture(kShearsUse1); break;
        case st::BoxTap:
            eng::audio::play(snd::Hit);
            BoxLid->set_picture(kBoxLidOpen);
            // This runs when the jump has ended, well after the end of this method has set
            // StepState to pick + 1. That waiting value names no sprite, so the plucker cannot be
            // picked until it is replaced here.
            BoxLid->run_action(act::seq(act::jump_by(kLidJumpTime, kLidJump, kLidJumpHeight, 1), act::call([this] {
                StepState = st::PluckerPick;
                ToolCome(3);
            })));
            schedule_once("Touchwood_Sound", [this](float dt) { Touchwood_Sound(dt); }, float(kLidWoodSoundAt));
            ToolCompleteParticle(kLidBurst, kLidBurstScale, float(kLidBurstDelay), kBurstFile);
            break;
        // The plucker keeps its picture and changes its z instead; ReturnTool accordingly has no
        // thumb picture to restore for it.
        case st::PluckerPick: reorder_child(PluckerThumb, kPluckerHeldZ); break;
        case st::KnifePick: sprite->set_picture(kKnifeUse); break;
        case st::PumpkinTap: PumpkinTapOpening(); break;
        case st::MarkerPick: sprite->set_picture(kMarkerUse); break;
        case st::Knife2Pick: sprite->set_picture(kKnife2Use); break;
        // Pictures are numbered from 1 and pieces from 0, hence the + 1: at ItemCount 2 the piece
        // WindowThumbs[2] gets picture 3.
        case st::WindowPick: sprite->set_picture(eng::picture_name(kWindowUse, ItemCount + 1)); break;
        case st::DoorKnifePick: sprite->set_picture(kKnifeUse); break;
        case st::PickaxePick: sprite->set_picture(kPickaxeUse1); break;
        case st::StickPick: sprite->set_picture(eng::picture_name(kStickUse, ItemCount + 1)); break;
        case st::Brush1Pick:
        case st::Brush2Pick:
        case st::Brush3Pick:
            // Picking a brush up again after a return is harmless here, because the meter ignores
            // the call when it is already in.
            ProgressPanel_Come(0);
            // The pick values of the brushes lie two apart, with an in-hand value after each. For
            // Brush2Pick the difference is 2, which gives index 1. Inserting a step between the
            // brushes would break this.
            sprite->set_picture(kBrushUse[size_t((pick - st::Brush1Pick) / 2)]);
            break;
        default: break;  // the stones keep their picture
    }
    // The position is read before the finger starts to drag the sprite, so it is the slot to
    // return to. The two taps carry nothing and leave the old value alone.
    if (pick != st::BoxTap && pick != st::PumpkinTap) HomePos = sprite->position();
    TouchLock = 1;
    // Every tool's in-hand value must directly follow its pick value, since this line adds one and
    // ReturnTool subtracts one.
    StepState = pick + 1;
    return true;
}

// The pumpkin opens, the kitten walks in and dreams of the house, then the marker comes.
void PumpkinView::PumpkinTapOpening() {
    // The whole pumpkin is parked as well as hidden, because a hidden sprite keeps a box that a
    // hit test could still meet.
    for (Sprite* whole : PumpkinWhole) {
        whole->set_visible(false);
        whole->set_position(kParkingSpot);
    }
    eng::SkeletonNode* kitten = Character;
    // The walk has its own clock and nothing waits for it. If kKittenWalkInDelay +
    // kKittenWalkInTime is longer than kBubbleOpenAt, the bubble opens while the kitten is still
    // walking.
    Character->run_action(act::seq(act::delay(kKittenWalkInDelay), act::move_by(kKittenWalkInTime, kKittenWalkIn),
                                   act::call([kitten] { kitten->set_animation(0, anim::Normal, true); })));
    // This chain decides when play goes on: the marker comes after kBubbleOpenAt + kBubblePopTime
    // + kBubbleStay + kBubblePopTime. Until then StepState holds the waiting value after
    // PumpkinTap, and no sprite can be picked.
    ThoughtBubble->run_action(act::seq(
        act::delay(kBubbleOpenAt), act::call([] { eng::audio::play(snd::Bubble); }),
        act::back_out(act::scale_to(kBubblePopTime, 1)), act::delay(kBubbleStay),
        act::back_in(act::scale_to(kBubblePopTime, 0)), act::call([this] {
            ToolCome(6);
            StepState = st::MarkerPick;
        })));
    PumpkinFront->set_visible(true);
    for (Sprite* stroke : Strokes) stroke->set_visible(true);
    ToolCompleteParticle(PumpkinFront->position(), kPumpkinTapBurstScale, float(kPumpkinTapBurstDelay), kBurstFile);
}

// HeldSprite is null once a step has accepted the work and moved StepState on, so lifting the
// finger then leaves the tool to its animation. A step that kept the in-hand value while animating
// would have its tool sent home in the middle of the work.
void PumpkinView::onTouchEnded(eng::Touch& touch, eng::Event&) {
    TouchBefore = TouchNow;
    TouchNow = TouchPoint(touch);
    if (TouchesKeepTimers()) {
        IdleFired = true;
        StartIdleTimer();
    }
    if (HeldSprite()) ReturnTool();
}

// The counterpart of PickableSprite for the in-hand values. A new tool needs a case in both;
// without one here it would stay where the finger dropped it, with touches still locked.
Sprite* PumpkinView::HeldSprite() const {
    switch (StepState) {
        case st::ShearsInHand: return ShearsThumb;
        case st::PluckerInHand: return PluckerThumb;
        case st::KnifeInHand: return KnifeThumb;
        case st::MarkerInHand: return MarkerThumb;
        case st::Knife2InHand: return Knife2Thumb;
        case st::WindowInHand: return Pick(WindowThumbs, ItemCount);
        case st::DoorKnifeInHand: return DoorKnifeThumb;
        case st::PickaxeInHand: return PickaxeThumb;
        case st::StickInHand: return Pick(StickThumbs, ItemCount);
        case st::Brush1InHand: return BrushThumbs[0];
        case st::Brush2InHand: return BrushThumbs[1];
        case st::Brush3InHand: return BrushThumbs[2];
        case st::StoneInHand: return Pick(StoneThumbs, ItemCount);
        default: return nullptr;
    }
}

// The finger lifted before the work was accepted: the tool goes home and the pick value
// comes back; touches stay locked until shortly after it is home.
void PumpkinView::ReturnTool() {
    Sprite* sprite = HeldSprite();
    std::string thumb;  // chosen now, from the ItemCount of this moment
    switch (StepState) {
        case st::ShearsInHand: thumb = kShearsThumb; break;
        case st::KnifeInHand: thumb = kKnifeThumb; break;
        case st::MarkerInHand: thumb = kMarkerThumb; break;
        case st::Knife2InHand: thumb = kKnife2Thumb; break;
        case st::WindowInHand: thumb = eng::picture_name(kWindowThumb, ItemCount + 1); break;
        case st::DoorKnifeInHand: thumb = kKnifeThumb; break;
        case st::PickaxeInHand: thumb = kPickaxeThumb; break;
        case st::StickInHand: thumb = eng::picture_name(kStickThumb, ItemCount + 1); break;
        case st::Brush1InHand: thumb = kBrushThumb[0]; break;
        case st::Brush2InHand: thumb = kBrushThumb[1]; break;
        case st::Brush3InHand: thumb = kBrushThumb[2]; break;
        default: break;  // the plucker and the stones keep their picture
    }
    // Worked out before StepState is lowered, because afterwards it holds a pick value and the
    // test would fail.
    const bool is_brush = StepState == st::Brush1InHand || StepState == st::Brush2InHand ||
                          StepState == st::Brush3InHand;
    StepState -= 1;
    kit::ToolReturn ret;
    ret.home = HomePos;
    ret.move_seconds = kReturnTime;
    ret.sound = snd::ToolBack;
    ret.hide_tool = false;  // the thumb itself is what the finger held
    ret.thumb_delay = -1;
    ret.unlock_delay = kReturnUnlock;
    kit::return_tool(sprite, nullptr, Background, ret, [this] { touch_manage(0); });
    // The thumb picture comes back after kReturnTime, the duration of the move, so the tool looks
    // in use until it reaches its slot. The name is captured by value because the callback runs
    // after this method has returned.
    if (!thumb.empty())
        sprite->run_action(act::seq(act::delay(kReturnTime), act::call([sprite, thumb] { sprite->set_picture(thumb); })));
    // The looping sound belongs to the brushes, so putting any other tool back leaves it alone.
    if (is_brush) eng::audio::stop(LoopSoundId);
}

void PumpkinView::touch_manage(float) { TouchLock = 0; }

// Tool exit and the box's arrival: a tray slide by dx; the caller plays the one sound.
void PumpkinView::SlideOut(eng::Node* node, float dx) {
    kit::TraySlide tray;
    tray.offset = -dx;
    tray.seconds = kTraySlideTime;
    tray.sound.clear();
    node->run_action(kit::tray_slide_out(tray));
}

// The sound plays for any number, even one without a case below.
void PumpkinView::ToolOut(int n, float) {
    eng::audio::play(snd::ToolMoves);
    switch (n) {
        case 1: SlideOut(ShearsThumb, -kTray); break;
        // The box goes out to the right with everything in it, while the plucker returns to the
        // left like the other tools.
        case 3:
            for (Sprite* part : BoxParts) SlideOut(part, kTray);
            SlideOut(BoxLid, kTray);
            for (auto* insect : Insects) SlideOut(insect, kTray);
            SlideOut(PluckerThumb, -kTray);
            break;
        case 4: SlideOut(KnifeThumb, -kTray); break;
        case 6: SlideOut(MarkerThumb, -kTray); break;
        case 7: SlideOut(Knife2Thumb, -kTray); break;
        case 15: SlideOut(DoorKnifeThumb, -kTray); break;
        case 16: SlideOut(PickaxeThumb, -kTray); break;
        case 20:
        case 21:
        case 22:
            // The numbers 20 to 22 map to the indexes 0 to 2: 21 sends away the second bucket and
            // its brush.
            SlideOut(Buckets[size_t(n - 20)], -kTray);
            SlideOut(BrushThumbs[size_t(n - 20)], -kTray);
            break;
        default: break;  // pieces, sticks and stones stay where they were placed
    }
}

void PumpkinView::ProgressPanel_Come(float delay) {
    if (PbarBack->opacity() != kOpen) return;
    // The state changes at once, not after the delay. A second call during the delay or the slide
    // is therefore turned away; otherwise its relative move would add to the first and push the
    // meter too far.
    PbarBack->set_opacity(kDone);
    PbarBack->run_action(act::seq(act::delay(delay), act::back_out(act::move_by(kMeterSlideTime, {-kMeterSlide, 0}))));
}

// Does nothing unless the meter has been called in. The dial is emptied after the slide, so the
// player does not see it drop to 0 on the way out.
void PumpkinView::ProgressPanel_Go(float delay) {
    if (PbarBack->opacity() != kDone) return;
    PbarBack->set_opacity(kOpen);
    eng::ProgressTimer* dial = PbarDial;
    PbarBack->run_action(act::seq(act::delay(delay), act::back_out(act::move_by(kMeterSlideTime, {kMeterSlide, 0})),
                                  act::call([dial] { dial->set_percentage(0); })));
}

// Runs effect `calls` times on the layer: first after `first` seconds, then every `interval`.
void PumpkinView::ScheduleRepeats(const std::string& key, void (PumpkinView::*effect)(float), double first,
                                  double interval, int calls) {
    // Each call gets a key of its own, such as Spade_Sound#0 and Spade_Sound#1, so they are
    // separate entries. With first 0.5, interval 0.3 and 3 calls, the effect runs at 0.5, 0.8 and
    // 1.1 seconds; with 0 calls it does not run at all.
    for (int i = 0; i < calls; ++i)
        schedule_once(key + "#" + std::to_string(i), [this, effect](float dt) { (this->*effect)(dt); },
                      float(first + interval * i));
}

void PumpkinView::Scissor_Animation(float) {
    eng::audio::play(snd::Scissor);
    std::vector<std::string> frames;
    // Even frames use the first picture and odd ones the second, so an odd kSnipFrames ends on
    // kShearsUse1 and an even one on kShearsUse2.
    for (int i = 0; i < kSnipFrames; ++i) frames.push_back(i % 2 == 0 ? kShearsUse1 : kShearsUse2);
    ShearsThumb->run_action(act::animate(std::move(frames), kSnipFrameTime));
}

// The dust rides on the pickaxe: stopped once the pickaxe is home, it leaves the tray with
// it after the second hole and rests off screen there.
void PumpkinView::SpadeParticle(float) {
    auto dust = eng::ParticleSystem::create(kDustFile);
    dust->set_position(kDustPos);
    // The pickaxe owns the dust; the list merely remembers it so that DigWork can stop it later.
    // Several clouds can be in the list during one dig.
    DustParticles.push_back(PickaxeThumb->add(std::move(dust), kDustZ));
}

// These small effects take an unused time step because ScheduleRepeats accepts member functions of
// exactly this form.
void PumpkinView::Touchwood_Sound(float) { eng::audio::play(snd::Wood); }
void PumpkinView::Marker_Sound(float) { eng::audio::play(snd::Marker); }
void PumpkinView::Knife_Sound(float) { eng::audio::play(snd::Cut); }
void PumpkinView::Spade_Sound(float) { eng::audio::play(snd::Dig); }
