// Stages 15 to 19 of the pumpkin house: a knife saws out the door hole, a pickaxe digs two
// holes, and three sticks are planted one at a time.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "app/globals.h"
#include "eng/audio.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

// The door hole has a work of its own: the knife cuts 135 above the finger, and the hole
// counts as uncut while its opacity is 0.
void PumpkinView::DoorHoleWork(Vec2 point) {
    // The knife follows the finger before any test, so it keeps moving while it is still away from
    // the hole.
    DoorKnifeThumb->set_position(point);
    MoveProbe(point, kDoorKnifeProbe, 2);
    if (Hole->opacity() != 0 || !DragProbe->bounding_box().intersects(Hole->bounding_box())) return;

    // Leaving the in-hand value at once keeps onTouchEnded from returning the knife when the
    // finger lifts during the sawing.
    StepState = st::PickaxePick;  // TouchLock stays 1 until the pickaxe has come
    // Opacity 1 out of 255 can hardly be seen, yet it is no longer 0, so the test above cannot
    // accept the work a second time. The real fade starts when the knife lands.
    Hole->set_opacity(1);
    DragProbe->set_position(kProbeAway);
    ParkRing(1);
    eng::audio::play(snd::Hit);

    Sprite* knife = DoorKnifeThumb;
    Sprite* hole = Hole;
    std::vector<eng::Action> saw;
    saw.push_back(act::jump_to(kToolJumpTime, kDoorSawStart, kToolJumpHeight, 1));
    saw.push_back(act::call([hole] {
        hole->run_action(act::fade_to(kHoleFadeTime, 255));
        eng::audio::play(snd::Saw);
    }));
    // The jump ends at kDoorSawStart, so the first stroke must go to kDoorSawEnd. Four strokes,
    // for example, run end, start, end, start.
    for (int i = 0; i < kDoorSawStrokes; ++i)
        saw.push_back(act::move_to(kDoorSawStrokeTime, i % 2 == 0 ? kDoorSawEnd : kDoorSawStart));
    saw.push_back(act::move_to(kReturnTime, HomePos));
    saw.push_back(act::call([knife] { knife->set_picture(kKnifeThumb); }));
    // The exit waits until the knife is home and shows its thumb again, because the slide is
    // relative and would otherwise start from the hole.
    saw.push_back(act::call([this] { ToolOut(15); }));
    saw.push_back(act::delay(kNextToolAfterExit));
    saw.push_back(act::call([this] {
        ToolCome(16);
        ToolComplateAnimation();
    }));
    DoorKnifeThumb->run_action(act::sequence(std::move(saw)));
    // The burst is timed by its own delay and not by the sequence above, so a change to the number
    // or length of the strokes calls for a matching change of kHoleBurstDelay.
    ToolCompleteParticle(kHoleBurst, kHoleBurstScale, float(kHoleBurstDelay), kBurstFile);
}

// Describes the digging for RunItemCycle: the two places, the work for a place that is reached and
// what follows the last. The cycle points into the local target array, which is gone when this
// method returns, so nothing may keep that pointer for later.
void PumpkinView::DigWork(Vec2 point) {
    const std::array<ItemTarget, 2> targets{{{HitZone[0], 1}, {HitZone[1], 2}}};
    ItemCycle cycle;
    cycle.step = &kDigStep;
    cycle.tool = PickaxeThumb;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = PickaxeThumb;
    cycle.rings = 2;
    cycle.work = [this](const ItemTarget& target) {
        // Sounds, dust, swing and the fading hole start together but run on separate clocks. Their
        // delays have to be tuned together with kToolJumpTime, or the dust flies before the
        // pickaxe lands.
        ScheduleRepeats("Spade_Sound", &PumpkinView::Spade_Sound, kDigSoundFirst, kDigEffectInterval, kDigEffects);
        ScheduleRepeats("SpadeParticle", &PumpkinView::SpadeParticle, kDigDustFirst, kDigEffectInterval, kDigEffects);
        Sprite* pickaxe = PickaxeThumb;
        PickaxeThumb->run_action(act::seq(
            act::jump_to(kToolJumpTime, target.node->position() + kPickaxeGrip, kToolJumpHeight, 1),
            act::animate({kPickaxeUse1, kPickaxeUse2, kPickaxeUse1, kPickaxeUse2}, kPickaxeSwingFrameTime),
            act::call([pickaxe] { pickaxe->set_picture(kPickaxeUse1); }), act::move_to(kReturnTime, HomePos),
            act::call([this, pickaxe] {
                pickaxe->set_picture(kPickaxeThumb);
                // The dust of the dig settles once the pickaxe is home.
                for (eng::ParticleSystem* dust : DustParticles) dust->stop_system();
                DustParticles.clear();
            })));
        // Targets are numbered from 1 and holes from 0, so target 2 reveals DigHoles[1].
        DigHoles[size_t(target.number - 1)]->run_action(
            act::seq(act::delay(kDigHoleFadeAt), act::fade_to(kDigHoleFadeTime, 255)));
    };
    cycle.last = [this] {
        // 16 is the pickaxe's number in ToolOut, and 17 in the callback brings the first stick.
        FinishStep(kDigStep.last_at, 16, kDigStep.done, [this] {
            ToolCome(17);
            ToolComplateAnimation();
        });
    };
    RunItemCycle(cycle, point);
}

// ItemCount selects both the stick and its zone, so the second stick belongs in the second zone
// and has one target at a time. If either is missing, the method leaves before the cycle is set
// up.
void PumpkinView::StickWork(Vec2 point) {
    Sprite* stick = Pick(StickThumbs, ItemCount);
    Sprite* zone = Pick(HitZone, ItemCount);
    if (!stick || !zone) return;
    const std::array<ItemTarget, 1> targets{{{zone, 1}}};
    ItemCycle cycle;
    cycle.step = &kStickStep;
    cycle.tool = stick;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = StickThumbs[2];
    cycle.rings = 1;
    cycle.work = [this, stick](const ItemTarget& target) {
        // There is no move home: the stick stays planted where the jump ends, at the zone's
        // position and not under the finger.
        stick->run_action(act::seq(act::jump_to(kToolJumpTime, target.node->position(), kToolJumpHeight, 1),
                                   act::call([this] {
                                       // The first stick to land hides both holes; for the later
                                       // ones this changes nothing.
                                       for (Sprite* hole : DigHoles) hole->set_visible(false);
                                       eng::audio::play(snd::Wood);
                                   })));
    };
    cycle.last = [this] {
        // ToolOut has no case for 0, which fits here because the planted sticks must stay.
        FinishStep(kStickStep.last_at, 0, kStickStep.done, [this] {
            ToolCome(20);
            ToolComplateAnimation();
        });
    };
    RunItemCycle(cycle, point);
}
