// The second shoe scene's step cycle: tool arrival, pick-up, the dispatch of touch moves
// to the step work, tool return, and the end of a rub step.
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "levels/common/kit.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view_pr2.h"

using namespace eng;
using namespace shoes;
using namespace shoes::house;

namespace {

// Moves the scene from tool to tool. ToolCome raises ToolNo, slides that tool's thumb in and opens
// the lock by timer; onTouchBegan picks the tool up, onTouchMoved hands the finger's position to
// the work method chosen by StepState, and onTouchEnded flies a tool still in hand back home.
// StepState tells which work is going on, TouchLock whether touches count. A drop that succeeds
// sets both to busy, so the release that follows it no longer returns the tool, and a later timer
// or action calls ToolCome again.
bool IsPart(int tool) { return tool >= kFirstPart && tool <= kLastPart; }
bool IsStand(int tool) { return tool == kFirstStand || tool == kSecondStand; }
// Gives 1 for kFirstStand, because StandShadows is filled from index 1.
int StandIndex(int tool) { return tool - kFirstStand + 1; }

// Shows the node once, then fades between the two opacities without end, so whoever starts it must
// stop the node's actions to end it. The show matters for outlines and shadows that were built
// hidden.
Action Blink(uint8_t high, double up, uint8_t low, double down) {
    return act::seq(act::show(), act::repeat_forever(act::seq(act::fade_to(up, high), act::fade_to(down, low))));
}

}  // namespace

// ---- arrival ----

void ShoesViewPr2::ToolCome(int kind) {
    // Kind 1 brings the next tool in number order; kind 2 brings the hammer and leaves ToolNo on
    // the stand, which is how HammerMove later knows what to strike.
    if (kind == 1) {
        // The last tool has come: a further call would reach past the tray.
        if (ToolNo >= kToolCount) {
            log::warn("ShoesViewPr2", "no tool after the cap spray; arrival ignored");
            return;
        }
        ToolNo += 1;
        StopCharacter();
        Character->set_animation(0, kit::kNormalAnim, true);
        // An arrow's opacity doubles as a flag: OutlineMove sets kArrowDone when an outline is
        // worked, and PickTool skips such arrows. Resetting both here gives the glue its two
        // arrows again after the saw has used them up.
        for (int n = 1; n <= 2; ++n) GlueArrows[n]->set_opacity(kArrowReady);
        // These two tools get the walk instead of the sad timer; PickTool leaves their reaction
        // alone too, so picking them up does not cut the walk short.
        if (ToolNo == kMarker || ToolNo == kCapSpray) {
            ScheduleReaction(kWalk, kWalkAfterArrival);
        } else {
            ScheduleReaction(kSad, kSadAfterArrival);
        }
        ItemCount = 0;
        ToolThumb[ToolNo]->run_action(kit::tray_slide_in(Tray()));
        // Touches stay shut out while the thumb slides in; the timer sets the step and the lock
        // together, so the tool can be picked up from that moment.
        kit::after(Background, kUnlockAfterArrival, [this] { set_state(shoe_step::kToolWaits, shoe_lock::kFree); });
        ShowHint(kHintGlideDelay);
    } else if (kind == 2) {
        // The hammer strikes the stand just placed; with no stand in place there is nothing to hammer.
        if (!IsStand(ToolNo)) {
            log::warn("ShoesViewPr2", "the hammer comes only after a stand; arrival ignored");
            return;
        }
        StopCharacter();
        Character->set_animation(0, kit::kNormalAnim, true);
        HammerThumb->run_action(kit::tray_slide_in(Tray()));
        kit::OneWayHandMove(HandPointer,
                            {.from = kHammerHintFrom, .to = PartShadows[ToolNo]->position(), .delay = kHintGlideDelay});
        kit::after(Background, kHammerUnlockAfterArrival,
                   [this] { set_state(shoe_step::kHammerWaits, shoe_lock::kFree); });
    }
}

// The ranges are tested in order and the first match wins; a tool that matches none keeps the
// general start and end points. Parts hinted to a shadow take its position at call time, so
// PartShadows must already be built.
void ShoesViewPr2::ShowHint(double delay) {
    Vec2 from = kHintFromOthers, to = kHintToOthers;
    if (ToolNo == kNeedle) {
        from = kHintFromNeedle;
        to = kHintToNeedle;
    } else if (ToolNo == kPartHintedToAPoint) {
        from = kHintFromParts;
        to = kHintToPart9;
    } else if (ToolNo >= kFirstPartHintedToShadow && ToolNo <= kLastPartHintedToShadow) {
        from = kHintFromParts;
        to = PartShadows[ToolNo]->position();
    } else if (ToolNo == kLacePiece) {
        from = kHintFromParts;
        to = kHintToLace;
    }
    kit::OneWayHandMove(HandPointer, {.from = from, .to = to, .delay = delay});
}

// ---- touches ----

void ShoesViewPr2::store_touch(const Touch& touch) { TouchPos = convert_to_node_space(touch.location()); }

bool ShoesViewPr2::onTouchBegan(Touch& touch, Event&) {
    // The position is stored before the lock is tested, since the box tests below and the work
    // methods read TouchPos and not the touch itself.
    store_touch(touch);
    if (TouchLock != shoe_lock::kFree) return true;
    if (StepState == shoe_step::kToolWaits && ToolNo >= 1 && ToolNo <= kToolCount &&
        ToolThumb[ToolNo]->bounding_box().contains(TouchPos)) {
        PickTool();
    } else if (StepState == shoe_step::kHammerWaits && HammerThumb->bounding_box().contains(TouchPos)) {
        PickHammer();
    } else {
        // Reached by a touch that hits no waiting thumb, in whatever step. LaceTap does its own
        // filtering by the lace's tag, so such touches do nothing until the lace is on.
        LaceTap();
    }
    return true;
}

void ShoesViewPr2::PickTool() {
    const int t = ToolNo;
    PlayerActed = true;
    if (t != kMarker && t != kCapSpray) ScheduleReaction(kIdleLoop, kIdleAfterPick);
    Tap_Sound();
    // The thumb's place becomes HomePos, the point to which a return, a finished trace or a
    // finished rub later flies the tool. The use sprite starts there too, so it seems to lift off
    // the tray.
    HomePos = ToolThumb[t]->position();
    ToolThumb[t]->set_visible(false);
    ToolUse[t]->set_position(HomePos);
    ToolUse[t]->set_visible(true);
    // Opens the move and end handlers, which ignore touches under any other lock value.
    TouchLock = shoe_lock::kInHand;

    if (t == kShower || t == kTowel || t == kBrush || t == kCapSpray) {
        Meter.set_visible(true);
        if (t == kBrush) BrushTrayPicture->set_visible(true);
    }
    if (t == kMarker) {
        // An outline already drawn has the tag kLineDrawn and is left steady; on a second pick-up
        // just the remaining one blinks.
        for (int n = 1; n <= 2; ++n)
            if (DoorLines[n]->tag() == kLineOpen)
                DoorLines[n]->run_action(Blink(255, kLineBlinkSeconds, kLineBlinkLow, kLineBlinkSeconds));
    }
    if (IsPart(t)) {
        // Parts share one step value, so PartMove takes the part's number from ToolNo. The return
        // below keeps StepState from being overwritten with the tool number at the end.
        StepState = shoe_step::kPartInHand;
        PartShadows[t]->run_action(Blink(kPartBlinkHigh, kPartBlinkUpSeconds, kPartBlinkLow, kPartBlinkDownSeconds));
        if (IsStand(t))
            StandShadows[StandIndex(t)]->run_action(
                Blink(255, kPartBlinkUpSeconds, kPartBlinkLow, kPartBlinkDownSeconds));
        return;
    }
    if (t == kSaw || t == kGlue) {
        for (int n = 1; n <= 2; ++n) {
            Sprite* arrow = GlueArrows[n];
            // Skips the outline this tool has already done, so after one cut a single arrow is
            // left bouncing.
            if (arrow->opacity() != kArrowReady) continue;
            Vec2 at = GlueLines[n]->position();
            arrow->set_position(at);
            arrow->set_visible(true);
            // The jump's target is the arrow's own position, so it bounces in place.
            arrow->run_action(act::repeat_forever(act::jump_to(kGlueArrowJumpSeconds, at, kGlueArrowJumpHeight, 1)));
        }
    }
    if (t == kHat)
        HatShadow->run_action(act::seq(act::show(), act::fade_to(kHatShadowFadeSeconds, 255),
                                       act::fade_to(kHatShadowFadeSeconds, kHatShadowLow)));
    // For the remaining tools the tool number itself serves as the step, which is why onTouchMoved
    // can mix tool numbers and shoe_step values in one switch.
    StepState = t;
}

void ShoesViewPr2::PickHammer() {
    Tap_Sound();
    TouchLock = shoe_lock::kInHand;
    HomePos = HammerThumb->position();
    HammerThumb->set_visible(false);
    HammerUse->set_visible(true);
    HammerUse->set_position(HomePos);
    StepState = shoe_step::kHammerInHand;
}

void ShoesViewPr2::onTouchMoved(Touch& touch, Event&) {
    store_touch(touch);
    if (TouchLock != shoe_lock::kInHand) return;
    switch (StepState) {
        case kShower: WashMove(); break;
        case kTowel: DryMove(); break;
        case kNeedle: StitchMove(); break;
        case kBrush: PolishMove(); break;
        // The three tools share one method, which reads StepState to tell them apart.
        case kMarker:
        case kSaw:
        case kGlue: OutlineMove(); break;
        case shoe_step::kPartInHand: PartMove(); break;
        case shoe_step::kHammerInHand: HammerMove(); break;
        case kLacePiece: LacePieceMove(); break;
        case kHat: HatMove(); break;
        case kCapSpray: CapSprayMove(); break;
        default: break;
    }
}

void ShoesViewPr2::onTouchEnded(Touch& touch, Event&) {
    store_touch(touch);
    // A drop that succeeded has already changed the lock, so lifting the finger afterwards leaves
    // the tool where the step put it.
    if (TouchLock != shoe_lock::kInHand) return;
    switch (StepState) {
        case kShower:
        case kTowel:
        case kNeedle:
        case kBrush:
        case kSaw:
        case kGlue:
        case shoe_step::kPartInHand:
        case kLacePiece:
        case kHat: ReturnTool(); break;
        case kMarker:
        case kCapSpray: ReturnQuietTool(); break;
        case shoe_step::kHammerInHand: ReturnHammer(); break;
        default: break;
    }
}

// ---- tool return ----

namespace {

// The timings shared by the three returns; they differ in the sprites passed and in what happens
// at the unlock.
kit::ToolReturn HomeAgain(Vec2 home) {
    return {.home = home,
            .move_seconds = kReturnSeconds,
            .sound = kReturnSound,
            .thumb_delay = kThumbBackAfter,
            .unlock_delay = kUnlockAfterReturn};
}

}  // namespace

void ShoesViewPr2::ReturnTool() {
    const int t = ToolNo;
    if (IsPart(t)) {
        // The endless blink must be stopped before the opacity is cleared, or it would raise the
        // shadow again. At opacity 0 the next pick-up fades in from nothing.
        PartShadows[t]->stop_all_actions();
        PartShadows[t]->set_visible(false);
        PartShadows[t]->set_opacity(0);
        if (IsStand(t)) {
            Sprite* stand = StandShadows[StandIndex(t)];
            stand->stop_all_actions();
            stand->set_visible(false);
            stand->set_opacity(0);
        }
    }
    // Runs for every tool that returns here. The arrows' opacity is left alone, because it records
    // which outlines are still to do.
    for (int n = 1; n <= 2; ++n) {
        GlueArrows[n]->stop_all_actions();
        GlueArrows[n]->set_visible(false);
    }
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    BrushDust->set_visible(false);
    ShowerSpray->set_visible(false);
    Meter.set_visible(false);
    audio::stop(LoopSoundId);
    kit::return_tool(ToolUse[t], ToolThumb[t], Background, HomeAgain(HomePos), [this, t] {
        set_state(shoe_step::kToolWaits, shoe_lock::kFree);
        ToolUse[t]->stop_all_actions();
        // Scheduling the sad mood also clears PlayerActed, so the mouse turns sad unless the
        // player picks the tool up again within kSadAfterReturn.
        ScheduleReaction(kSad, kSadAfterReturn);
    });
    BrushTrayPicture->run_action(act::seq(act::delay(kThumbBackAfter), act::hide()));
    // Once the saw or the glue has done its first outline it gets no hint.
    bool always_hinted = t == kNeedle || (t >= kPartHintedToAPoint && t <= kLastPartHintedToShadow) || t == kLacePiece;
    if (always_hinted || ToolUse[t]->tag() == -1) ShowHint(kHintReturnDelay);
}

void ShoesViewPr2::ReturnQuietTool() {
    const int t = ToolNo;
    CapSpray->set_visible(false);
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    // The meter stays, the outlines keep blinking; no hint, no reaction.
    kit::return_tool(ToolUse[t], ToolThumb[t], Background, HomeAgain(HomePos),
                     [this] { set_state(shoe_step::kToolWaits, shoe_lock::kFree); });
}

void ShoesViewPr2::ReturnHammer() {
    Meter.set_visible(false);
    // Locked at the release like every other tool, so no second strike can start while the
    // hammer flies home; the unlock gives the hammer back to the tray.
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    kit::return_tool(HammerUse, HammerThumb, Background, HomeAgain(HomePos), [this] {
        set_state(shoe_step::kHammerWaits, shoe_lock::kFree);
        StopCharacter();
        ScheduleReaction(kSad, kSadAfterReturn);
    });
}

// ---- end of a rub step ----

void ShoesViewPr2::Progress_Go() {
    // Leaves StepState and TouchLock untouched; CapSprayMove, for one, sets them to busy right
    // after the call, so that the release does not fly the tool home a second time.
    const int t = ToolNo;
    ScheduleReaction(kHappy, kHappyAfterRubStep);
    ItemCount = 0;
    audio::stop(LoopSoundId);
    Meter.dial->set_percentage(kit::kMeterFull);
    ToolUse[t]->run_action(act::seq(act::back_in_out(act::move_to(kRubToolHomeSeconds, HomePos)), act::hide()));
    ToolThumb[t]->run_action(act::seq(act::delay(kRubThumbOutAfter), act::show(), kit::tray_slide_out(Tray())));
    // The dial is emptied after the back is hidden, so the next rub tool starts from zero.
    Meter.back->run_action(act::seq(act::delay(kMeterAwayAfter), act::hide(),
                                    act::call([this] { Meter.dial->set_percentage(0); })));
    Meter.top->run_action(act::seq(act::delay(kMeterAwayAfter), act::hide()));
    // After the last tool nothing more is called here; CapSprayMove schedules the level's end
    // instead.
    if (t < kToolCount) kit::after(Background, kNextToolAfterRub, [this] { ToolCome(1); });
}
