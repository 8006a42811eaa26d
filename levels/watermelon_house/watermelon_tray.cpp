// Level 7's shared machinery: the arrivals (next tool, the bowl again, the hammer), the
// filled bowl's exit, the close of a rub step, the hand hints, the burst with its praise
// pair, the drop sounds, the white flash to the close-up and the level end.
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "levels/common/burst.h"
#include "levels/common/hand_hint.h"
#include "levels/common/scene_frame.h"
#include "levels/common/timing.h"
#include "levels/common/tool_tray.h"
#include "levels/common/white_flash.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

// Steps are chained through this delay: they lock touch, start their animations and continue in
// fn. Progress_Go, for instance, waits 2.5 s before ToolCome(1), which waits another 1.1 s before
// it opens touch.
void WaterMelon_View::After(double seconds, std::function<void()> fn) { kit::after(Background, seconds, std::move(fn)); }

// Closes both gates at once: kBusy matches no step handler, and kLocked makes the touch handlers
// return early. Whoever calls this must arrange a later callback that sets both again, or play
// stops.
void WaterMelon_View::Lock() {
    StepState = step::kBusy;
    TouchLock = kLocked;
}

// Without sound, the second of two nodes moving together stays silent, so the bowl's back and
// front are heard once.
void WaterMelon_View::SlideIn(eng::Node* node, bool with_sound) {
    kit::TraySlide tray{.offset = kTrayOffset};
    if (!with_sound) tray.sound.clear();
    node->run_action(kit::tray_slide_in(tray));
}

void WaterMelon_View::SlideOut(eng::Node* node, bool with_sound) {
    kit::TraySlide tray{.offset = kTrayOffset};
    if (!with_sound) tray.sound.clear();
    node->run_action(kit::tray_slide_out(tray));
}

// The glide of tool n from the tray to what it works on.
void WaterMelon_View::ToolHint(int n, float delay) {
    // The probe is the default target, so whoever moves on to a new place must move it before the
    // next tool arrives. Door pieces, step pieces, cans and the water can use fixed targets
    // instead.
    Vec2 from = kToolHintFrom;
    Vec2 to = Probe->position();
    if (n >= tool::kFirstDoorPiece && n <= tool::kLastDoorPiece) {
        from = kDoorPieceHintFrom;
        to = kDoorPieceAt[static_cast<size_t>(DoorPieceIndex(n) - 1)];
    } else if (n >= tool::kFirstStepPiece && n <= tool::kLastStepPiece) {
        from = kStepPieceHintFrom;
        to = kShadowAt[static_cast<size_t>(ShadowIndex(n) - 1)];
    } else if (n >= tool::kFirstCan && n <= tool::kWaterCan) {
        // Tools 16 to 19 read entries 0 to 3, so the water can shares the cans' table.
        to = kCanHintTo[static_cast<size_t>(n - tool::kFirstCan)];
    }
    OneWayHandMove(from, to, 0, delay, 1, -1);
}

// Type 1 brings the next tool, 3 the empty bowl for the same spoon, and 4 the hammer. Each ends by
// unlocking touch after kArrivalUnlock, when the thumb may be picked.
void WaterMelon_View::ToolCome(int type) {
    switch (type) {
    case 1: {
        // The count stops at the last tool: a stray extra arrival brings nothing.
        if (ToolNo >= tool::kCount) {
            eng::log::warn("WaterMelon_View", "no tool after the slide");
            return;
        }
        // The number is raised before anything is looked up, so the thumb, hint and reaction below
        // belong to the new tool.
        const int n = ++ToolNo;
        if (n == tool::kMarker)
            ArmReaction(mode::kSecondWalk, kArmSecondWalk, true);
        else
            ArmReaction(mode::kSad, kArmSadAtArrival, false);
        // Clears the finished marks left by the previous tool, or BounceArrow would skip those
        // arrows for this one.
        for (Sprite* arrow : HintArrow) arrow->set_opacity(kOpenOpacity);
        ItemCount = 0;
        Character_Animation(1);
        SlideIn(Piece(ToolThumb, n));
        if (n == tool::kWaterCan) {
            // The sign is opposite to the tray's because the pool waits to the right. Its sound is
            // empty, as the thumb's own slide already plays one.
            kit::TraySlide pool{.offset = -kPoolOffset, .sound = ""};
            PoolHalf->run_action(kit::tray_slide_in(pool));
            PoolHole->run_action(kit::tray_slide_in(pool));
        }
        if (n == tool::kSpoon) {
            SlideIn(BowlBack);
            SlideIn(BowlFront, false);
        }
        ToolHint(n, static_cast<float>(kHintDelay));
        After(kArrivalUnlock, [this] {
            StepState = step::kPick;
            TouchLock = kUnlocked;
        });
        break;
    }
    // ToolNo and ItemCount stay as they are: the count is 4 here, so the next scoop becomes piece
    // 5.
    case 3:
        Puppy->set_animation(0, kit::kNormalAnim, true);
        ArmReaction(mode::kSad, kArmSadAtArrival, false);
        Probe->set_tag(kTagOpen);
        SlideIn(BowlBack);
        SlideIn(BowlFront, false);
        OneWayHandMove(kBowlAgainHint.from, kBowlAgainHint.to, 0, static_cast<float>(kHintDelay), 1, -1);
        After(kArrivalUnlock, [this] {
            StepState = step::kPick;
            TouchLock = kUnlocked;
        });
        break;
    // Opens HammerState rather than StepState, so it is the hammer's thumb that answers the next
    // touch.
    case 4:
        Puppy->set_animation(0, kit::kNormalAnim, true);
        ArmReaction(mode::kSad, kArmSadAtArrival, false);
        SlideIn(HammerThumb);
        OneWayHandMove(kHammerHintFrom, kShadowAt[static_cast<size_t>(ShadowIndex(ToolNo) - 1)], 0,
                       static_cast<float>(kHintDelay), 1, -1);
        After(kArrivalUnlock, [this] {
            HammerState = hammer::kPick;
            TouchLock = kUnlocked;
        });
        break;
    default:
        break;
    }
}

// Serves both bowls. BowlBack's tag tells them apart: the first trip out brings the bowl back for
// the other half, the second ends the scooping and offers the flip.
void WaterMelon_View::ToolOut(int type) {
    if (type != 1) return;
    SlideOut(BowlFront);
    SlideOut(BowlBack, false);
    ArmReaction(mode::kCheer, 0);
    if (BowlBack->tag() == kTagOpen) {
        BowlBack->set_tag(kSecondBowl);
        // Moves the scoop target to the other half while touch is still locked; ToolCome(3) opens
        // it later.
        Probe->set_position(kSecondHalfProbe);
        for (int k = 1; k <= kFirstBowlful; ++k) SlideOut(Piece(BowlPiece, k), false);
        After(kBowlBackWait, [this] { ToolCome(3); });
        return;
    }
    SlideOut(Piece(ToolThumb, tool::kSpoon));
    for (int k = kFirstBowlful + 1; k <= kScoops; ++k) SlideOut(Piece(BowlPiece, k), false);
    kit::TraySlide away{.offset = -kTrayOffset, .sound = ""};
    Piece(CloseUpHalf, 2)->run_action(kit::tray_slide_out(away));
    for (int k = kFirstBowlful + 1; k <= kScoops; ++k) Piece(ScoopHole, k)->run_action(kit::tray_slide_out(away));
    // The tapping hand is due at 1.8 s and the tap is accepted from 1.9 s.
    HandTapEffect(kFlipTapAt, static_cast<float>(kFlipTapDelay), 1, -1, 0);
    After(kFlipOfferWait, [this] {
        Puppy->set_animation(0, kit::kNormalAnim, true);
        StepState = step::kFlip;
        TouchLock = kUnlocked;
    });
}

// Closes a step that fills the meter. The dial is set to full whatever the added steps came to,
// shown for 0.5 s, and reset to 0 once its back is hidden.
void WaterMelon_View::Progress_Go() {
    ArmReaction(mode::kCheer, kArmCheerSoon);
    ItemCount = 0;
    eng::audio::stop(LoopSoundId);
    Meter.dial->set_percentage(kit::kMeterFull);
    Sprite* use = Piece(ToolUse, ToolNo);
    // The frame loop is removed by its tag after the can has hidden, so the can is still animated
    // on its way home.
    use->run_action(act::seq(act::back_in_out(act::move_to(0.5, HomePos)), act::hide(),
                             act::call([use] { use->stop_action_by_tag(kSprayFramesTag); })));
    Sprite* thumb = Piece(ToolThumb, ToolNo);
    thumb->run_action(act::seq(act::delay(kMeterFullShown), act::show(), kit::tray_slide_out({.offset = kTrayOffset})));
    Meter.back->run_action(act::seq(act::delay(kMeterFullShown), act::hide(),
                                    act::call([this] { Meter.dial->set_percentage(0); })));
    Meter.top->run_action(act::seq(act::delay(kMeterFullShown), act::hide()));
    After(kProgressNext, [this] { ToolCome(1); });
}

// The unnamed int is ignored. The kit:: prefix is needed, since the plain name would call this
// method again.
void WaterMelon_View::OneWayHandMove(Vec2 from, Vec2 to, int, float delay, float scale, int repeat) {
    kit::GlideHint hint;
    hint.from = from;
    hint.to = to;
    hint.delay = delay;
    hint.scale = scale;
    hint.repeat = repeat;
    kit::OneWayHandMove(HandPointer, hint);
}

void WaterMelon_View::HandTapEffect(Vec2 pos, float delay, float scale, int repeat, int) {
    kit::TapHint hint;
    hint.at = pos;
    hint.delay = delay;
    hint.scale = scale;
    hint.repeat = repeat;
    kit::HandTapEffect(HandPointer, hint);
}

// Repeats the current tool's hint after a return, with a delay of 0.5 s instead of the arrival's 1
// s.
void WaterMelon_View::handshow() { ToolHint(ToolNo, static_cast<float>(kHintAgain)); }

// Also ends the hand hint, so each pick that calls it clears the pointer from the screen.
void WaterMelon_View::Tap_Sound() {
    kit::HintStop stop;
    stop.sound = kTapSound;
    kit::StopHandHint(HandPointer, stop);
}

void WaterMelon_View::ToolCompleteParticle(Vec2 pos, float scale, float delay, const std::string& file) {
    kit::Burst burst;
    burst.particle = file;
    burst.at = pos;
    burst.scale = scale;
    burst.delay = delay;
    burst.duration = 0.7f;
    burst.global_order = 1;
    burst.complete_sound = kCompleteSound;
    burst.praise = kit::Burst::Praise::Pair;
    // Passes the member's address, so the helper works on PraiseNo itself and not on a copy.
    burst.pair_number = &PraiseNo;
    burst.pair_number_kept = true;  // two parts done in one move each play their own pair
    burst.pair_runner = this;
    BurstFx = kit::ToolCompleteParticle(this, burst);
}

void WaterMelon_View::Burst(Vec2 at, float delay, const char* file) { ToolCompleteParticle(at, 1, delay, file); }

void WaterMelon_View::Intersects_Sound() {
    eng::audio::play(kLandSound1);
    eng::audio::play(kLandSound2);
}

void WaterMelon_View::Splash_Effect(int type) {
    if (type != 1) return;
    kit::WhiteFlash flash;
    flash.picture = kFlashPicture;
    flash.fade_in_seconds = kFlashIn;
    flash.hold_seconds = kFlashHold;
    flash.fade_out_seconds = kFlashOut;
    kit::run_white_flash(WhiteFlash, flash);
    // The flash is fully white from 0.5 to 0.8 s, so changing the scene at 0.6 s stays out of
    // sight.
    kit::after(this, kFlashFull, [this] {
        Puppy->set_position(kPuppyInCloseUp);
        CloseUpLayer->set_visible(true);
        for (Sprite* half : MelonHalf) half->set_visible(false);
    });
    // Set before the spoon arrives, as both its hint and its hit test use the probe.
    Probe->set_position(kCloseUpHoleProbe);
    Probe->set_scale(kScoopProbeScale);
    After(kSpoonAfterFlash, [this] { ToolCome(1); });
}

void WaterMelon_View::ViewCompleteParticle(float) {
    kit::LevelEnd end;
    end.particle = kEndParticle;
    end.at = kEndParticleAt;
    end.duration = kEndParticleTime;
    end.order = kEndParticleZ;
    end.end_event = kEndEvent;
    end.panel = WaterMelonCoin_View;
    After(kEndNormalWait, [this] { Puppy->set_animation(0, kit::kNormalAnim, true); });
    EndFx = kit::run_level_end(this, end);
}
