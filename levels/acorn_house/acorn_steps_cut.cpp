// Acorn house steps 0 to 2: knock the acorns down, cut the big acorn with the knife, chop
// the three branches with the axe.
#include "levels/acorn_house/acorn_house_view.h"

#include "eng/action.h"
#include "eng/audio.h"
#include "screens/frame_screen_parts.h"

using namespace acorn;
namespace act = eng::act;
using eng::Sprite;
using eng::Vec2;

void Acorn_House_View::Tool0_Action(int k) {
    if (k < 1 || k > kAcornCount) return;
    // Counted at the tap, while AcornLanded reads the count after the jump and the fall. An acorn
    // tapped in between is already included.
    ItemCount += 1;
    StopHand();
    eng::audio::play(kAcornTapSound);
    // Clears what is left of an earlier lock, so that the busy time runs for kAcornTapBusy from
    // this tap.
    BusyNode->stop_all_actions();
    BusyNode->run_action(act::delay(kAcornTapBusy));

    Sprite* acorn = Acorns[k - 1];
    // Set before the fall rather than after it, so that FirstOpen passes over this acorn at once.
    acorn->set_tag(kTagDone);
    acorn->set_local_order(kAcornFallingZ);
    AcornShadows[k - 1]->set_visible(false);
    Character_Animation(2);

    // The jump has a zero offset, so the acorn comes back to where it hung and the fall starts
    // from there. AcornLanded comes last because it takes the acorn's final position for its
    // burst.
    acorn->run_action(act::seq(
        SquashOnce(kSquashStep),
        act::together(act::jump_by(kAcornJumpTime, {0, 0}, kAcornJumpHeight, 1), act::rotate_by(kAcornJumpTime, kAcornTurn)),
        act::together(act::move_by(kAcornFallTime, kAcornFall), act::call([] { eng::audio::play(kFallSound); })),
        act::call([this, k] { AcornLanded(k); })));
}

void Acorn_House_View::AcornLanded(int k) {
    // Where the acorn landed, below the screen's bottom edge: its sound and praise are
    // heard, the sparkle is out of view.
    Burst(Acorns[k - 1]->position());
    Character_Animation(1);
    // Must come before ShowHandHint, or the hand could not point at acorn 1 when it is the one
    // left.
    if (ItemCount == kAcornsBeforeFirst) Acorns[0]->set_tag(kTagOpen);
    ShowHandHint(0);
    if (ItemCount < kAcornCount) return;
    // The branches use the same counter. If it stayed at 4, the first chop would make it 5 and
    // BranchDone would end the axe step with two branches still up.
    ItemCount = 0;
    BlackScreen->run_action(act::seq(act::delay(kBlackScreenWait), act::fade_in(kBlackScreenFade), act::call([this] {
                                         BigAcornBottom->set_visible(true);
                                         BigAcornTop->set_visible(true);
                                         ToolCome(1, kKnifeArrivalDelay);
                                     })));
}

void Acorn_House_View::Tool1_Action() {
    // The thumb's tag keeps a drop from being accepted twice: the first one sets it to done, so a
    // further call returns here.
    if (!ProbeTouches(BigAcornBottom) || ToolThumb[0]->tag() != kTagOpen) return;
    BigAcornBottom->set_tag(kTagDone);
    Dragging = false;
    eng::audio::play(kAcceptSound);
    ToolThumb[0]->set_tag(kTagDone);

    Sprite* knife = ToolUse[0];
    knife->run_action(act::seq(
        act::jump_to(kDropJump, kKnifeCutStart, kDropJumpHeight, 1),
        act::call([knife] { knife->set_local_order(kKnifeCutZ); }),
        act::together(act::move_to(kKnifeCutTime, kKnifeCutEnd),
                      act::call([this] { LoopSoundId = eng::audio::play(kKnifeSound, true); })),
        act::call([this, knife] {
            // Runs on the acorn, not in the knife's sequence, so the knife goes back to the tray
            // while the half is still falling.
            BigAcornBottom->run_action(act::together(act::move_by(kBigAcornFallTime, kBigAcornFall),
                                                     act::call([] { eng::audio::play(kFallSound); })));
            Character_Animation(2);
            Burst(kBigAcornBottomPos);
            eng::audio::stop(LoopSoundId);
            knife->set_local_order(kKnifeBackZ);
        }),
        act::move_to(kToolBack, kTools[0].slot),
        act::call([] { eng::audio::play(kTraySound); }),
        act::hide(),
        act::call([this] {
            // The thumb takes the place of the knife sprite, hidden a moment ago at the same slot,
            // before ToolOut is called for the tool.
            ToolThumb[0]->set_visible(true);
            ToolOut(1, 0);
            FlashScreen(kFlashDelay);
        })));
}

void Acorn_House_View::Tool2_Action() {
    int k = 0;
    // Stops at the first match, so one drop chops one branch. If the probe touches two open zones,
    // the lower number wins.
    for (int z = 1; z <= kBranchCount && k == 0; ++z)
        if (BranchZones[z - 1]->tag() == kTagOpen && ProbeTouches(BranchZones[z - 1])) k = z;
    if (k == 0) return;

    ItemCount += 1;
    Dragging = false;
    eng::audio::play(kAcceptSound);
    BranchZones[k - 1]->set_tag(kTagDone);
    // Closed while the axe is at work. BranchDone opens it again if branches remain.
    ToolThumb[1]->set_tag(kTagDone);

    Sprite* axe = ToolUse[1];
    // The angles are absolute, so each round ends back at 0 and no turn builds up over the
    // repeats. A round calls this twice, out and back, and so plays the sound twice.
    const auto knock = [this](float angle) {
        return act::together(act::rotate_to(kChopTurn, angle),
                             act::call([this] { LoopSoundId = eng::audio::play(kChopSound); }));
    };
    axe->run_action(act::seq(
        act::jump_to(kDropJump, kAxePoints[k - 1], kDropJumpHeight, 1),
        act::call([this, axe, k] {
            axe->set_local_order(kAxeWorkZ);
            WoodParticle->set_position(BranchZones[k - 1]->position());
            WoodParticle->reset_system();
        }),
        act::repeat(act::seq(knock(kChopAngle), act::delay(kChopPause), knock(0)), kChopCount),
        act::call([this, k] { BranchChopped(k); }),
        act::move_to(kToolBack, kTools[1].slot),
        act::call([] { eng::audio::play(kTraySound); }),
        act::hide(),
        act::call([this] { BranchDone(); })));
}

void Acorn_House_View::BranchChopped(int k) {
    WoodParticle->stop_system();
    Branches[k - 1]->run_action(act::together(act::move_by(kBranchFallTime, kBranchFall),
                                              act::call([] { eng::audio::play(kBranchFallSound); })));
    Burst(BranchZones[k - 1]->position());
    eng::audio::stop(LoopSoundId);
    ToolUse[1]->set_local_order(kAxeBackZ);
}

void Acorn_House_View::BranchDone() {
    ToolThumb[1]->set_visible(true);
    // With three branches, counts 1 and 2 reopen the axe and point to the next zone, and count 3
    // goes on to the sticks.
    if (ItemCount < kBranchCount) {
        ToolThumb[1]->set_tag(kTagOpen);
        ShowHandHint(2);
        return;
    }
    ToolOut(2, 0);
    ToolCome(3, kSticksArrivalDelay);
    ItemCount = 1;  // the sticks count from 1
    // The second monkey comes in.
    TreeMonkey->set_visible(true);
    TreeMonkey->set_animation(0, kTreeWalkAnimation, false);
    eng::audio::play(kTreeMonkeyWalkSound);
    // The walk animation does not loop, so after kTreeMonkeyWalkIn the monkey is handed over to
    // its next one.
    TreeMonkey->run_action(act::seq(act::delay(kTreeMonkeyWalkIn), act::call([this] { MoveCharacter_Animation(1); })));
}
