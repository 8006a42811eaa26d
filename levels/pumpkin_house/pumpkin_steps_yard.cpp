// Stages 1 to 4 of the pumpkin house: trim the weeds, catch the insects in the box, and cut
// the pumpkin. The box-lid and pumpkin taps are in the step cycle.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "eng/audio.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

// Fills in an ItemCycle and hands it to RunItemCycle, as the two methods below do: work animates
// one target, last ends the step. cycle.targets points at a local array that dies with this call,
// so delayed callbacks must copy what they need from a target.
void PumpkinView::WeedsWork(Vec2 point) {
    const std::array<ItemTarget, 2> targets{{{HitZone[0], 1}, {HitZone[1], 2}}};
    ItemCycle cycle;
    cycle.step = &kWeedStep;
    cycle.tool = ShearsThumb;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = Weeds;
    cycle.rings = 2;
    cycle.work = [this](const ItemTarget& target) {
        // Snips at 1 s and 3 s, so both fall in the 4 s cut that starts when the 1 s jump lands.
        ScheduleRepeats("Scissor_Animation", &PumpkinView::Scissor_Animation, kSnipFirst, kSnipInterval, kSnips);
        const bool weeds = target.number == 1;  // target 2 is the grass
        auto reaction = [this, weeds] {
            GrassCutParticle->set_visible(true);
            if (weeds) {
                // The same picture three times for 1 s each, plus the 1 s wait, lasts 4 s, as long
                // as the shears' cut.
                Weeds->run_action(act::seq(act::animate(std::vector<std::string>(kWeedsCutFrames, kWeedsCut),
                                                        kWeedsCutFrameTime),
                                           act::delay(kWeedsCutWait), act::hide()));
            } else {
                // Seven frames of 0.5 s and a 0.5 s wait also make 4 s.
                std::vector<std::string> frames;
                for (int i = 0; i < kGrassFrames; ++i) frames.push_back(eng::picture_name(kGrass, i));
                Grass->run_action(act::seq(act::animate(std::move(frames), kGrassFrameTime), act::delay(kGrassWait),
                                           act::hide()));
            }
        };
        const Vec2 at = target.node->position();
        eng::ParticleSystem* cut = GrassCutParticle;
        Sprite* shears = ShearsThumb;
        // Lands 300 left of the target and sweeps 600 right, for the weeds from x 245.78 to
        // 845.78. The run takes 1 + 4 + 0.5 = 5.5 s, which is kWeedStep.again_at, so change these
        // times together.
        ShearsThumb->run_action(act::seq(
            act::jump_to(kToolJumpTime, {at.x + kShearsFromTarget, at.y}, kToolJumpHeight, 1), act::call(reaction),
            act::move_by(kShearsCutTime, kShearsCut), act::call([cut] { cut->set_visible(false); }),
            act::move_to(kReturnTime, HomePos), act::call([shears] { shears->set_picture(kShearsThumb); })));
    };
    cycle.last = [this] { FinishStep(kWeedStep.last_at, 1, kWeedStep.done, [this] { ToolCome(2); }); };
    RunItemCycle(cycle, point);
}

void PumpkinView::InsectsWork(Vec2 point) {
    const std::array<ItemTarget, 3> targets{{{HitZone[0], 1}, {HitZone[1], 2}, {HitZone[2], 3}}};
    ItemCycle cycle;
    cycle.step = &kInsectStep;
    cycle.tool = PluckerThumb;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = BoxParts[0];
    cycle.rings = 3;
    cycle.burst_place = kInsectBurst;
    cycle.work = [this](const ItemTarget& target) {
        const bool wide = target.number == 2;
        eng::Node* insect = Insects[size_t(target.number - 1)];
        auto catch_insect = [this, insect] {
            eng::audio::play(snd::Pluck);
            // Box front 4, insect 3, plucker 2: the insect is drawn over the plucker but drops
            // behind the box front.
            reorder_child(BoxParts[2], kBoxFrontZ);
            reorder_child(PluckerThumb, kPluckerCatchZ);
            reorder_child(insect, kInsectCaughtZ);
            // The first drop keeps the insect in the grip: it takes the plucker's 0.5 s and ends
            // at the plucker's place less the grip, 952.72 - 50 = 902.72, or 992.72 - 90 for the
            // wide one. The second drop fills the plucker's 1 s wait.
            insect->run_action(act::seq(act::move_to(kInsectDrop1Time, kInsectDrop1),
                                        act::move_to(kInsectDrop2Time, kInsectDrop2)));
        };
        PluckerThumb->run_action(act::seq(
            act::jump_to(kToolJumpTime, target.node->position() + (wide ? kPluckerGripWide : kPluckerGrip),
                         kToolJumpHeight, 1),
            act::call(catch_insect), act::move_to(kPluckerToBoxTime, wide ? kPluckerOverBoxWide : kPluckerOverBox),
            act::delay(kPluckerOverBoxWait), act::move_to(kReturnTime, HomePos)));
    };
    // The lid jumps back onto the box, then the box with the insects leaves.
    cycle.last = [this] {
        Sprite* lid = BoxLid;
        // kInsectStep.last_at is 0, so the ending is timed here and not by FinishStep: the 3.2 s
        // wait outlasts the 3 s catch.
        BoxLid->run_action(act::seq(act::delay(kLidCloseWait),
                                    act::jump_by(kLidJumpTime, kLidJump * -1, kLidJumpHeight, 1),
                                    act::call([lid] { lid->set_picture(kBoxLidClosed); }), act::call([this] {
                                        ToolOut(3);
                                        // StepState becomes the knife's pick value a second before
                                        // ToolCome(4), so the lock is set along with it.
                                        TouchLock = 1;
                                        StepState = kInsectStep.done;
                                    }),
                                    act::delay(kNextToolAfterExit), act::call([this] { ToolCome(4); })));
    };
    RunItemCycle(cycle, point);
}

void PumpkinView::PumpkinCutWork(Vec2 point) {
    const std::array<ItemTarget, 2> targets{{{HitZone[0], 1}, {HitZone[1], 2}}};
    ItemCycle cycle;
    cycle.step = &kCutStep;
    cycle.tool = KnifeThumb;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = PumpkinWhole[0];
    cycle.rings = 2;
    cycle.work = [this](const ItemTarget& target) {
        // Target 1 cuts the stalk (the second picture), target 2 the pumpkin (the first).
        const bool stalk = target.number == 1;
        Sprite* knife = KnifeThumb;
        Sprite* changed = stalk ? PumpkinWhole[1] : PumpkinWhole[0];
        auto cut = [knife, changed, stalk] {
            eng::audio::play(snd::Knife);
            // Runs on the knife beside the outer sequence. Cut and kKnifeWait are both 1 s, so the
            // stroke ends as the way home begins; a longer cut would overlap that move.
            knife->run_action(act::seq(act::move_by(kKnifeCutTime, stalk ? kKnifeCutShort : kKnifeCutLong),
                                       act::call([changed, stalk] {
                                           changed->set_picture(stalk ? kPumpkinCutStick : kPumpkinCut);
                                       })));
        };
        KnifeThumb->run_action(act::seq(
            act::jump_to(kToolJumpTime, target.node->position() + kKnifeAbove, kToolJumpHeight, 1), act::call(cut),
            act::delay(kKnifeWait), act::move_to(kReturnTime, HomePos),
            act::call([knife] { knife->set_picture(kKnifeThumb); })));
    };
    cycle.last = [this] {
        FinishStep(kCutStep.last_at, 4, kCutStep.done, [this] {
            // The next step is a tap, with no tool to fetch: hint 5 points the hand at the
            // pumpkin, and TouchLock is cleared here because no ToolCome follows.
            OneWayHand(5);
            TouchLock = 0;
        });
    };
    RunItemCycle(cycle, point);
}
