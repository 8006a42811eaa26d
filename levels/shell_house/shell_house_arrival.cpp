// Level 5 arrivals and shared machinery: each step's tool slides into the tray, the hand
// glides from it to the target, the half-dial meter comes and goes, the burst with its
// praise pair, the one-shot sounds and unlock, and the level end.
#include <algorithm>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "eng/random.h"
#include "levels/common/burst.h"
#include "levels/common/hand_hint.h"
#include "levels/common/scene_frame.h"
#include "levels/common/tool_tray.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

// Wraps the member function pointer in a lambda, so the one-argument methods at the end of the
// file (touchmanage, tool_Come_Sound and the like) can serve as timer callbacks. The timer is set
// on this layer and the lambda holds a bare this.
void Shell_House::ScheduleOnce(const char* key, void (Shell_House::*method)(float), float delay) {
    schedule_once(key, [this, method](float dt) { (this->*method)(dt); }, delay);
}

// Builds a fresh action at each call, so the pot and its brush, or several stones, can each run
// their own copy at the same time.
eng::Action Shell_House::SlideIn() const {
    kit::TraySlide tray;
    tray.offset = kTrayOffset;
    tray.seconds = kArriveTime;
    tray.ease = {eng::EaseKind::BackOut};
    tray.sound = "";  // the arrival sound has its own timer
    tray.delay = kArriveDelay;
    return kit::tray_slide_in(tray);
}

eng::Action Shell_House::HomeMove(Vec2 home) { return act::back_in_out(act::move_to(kHomeTime, home)); }

// Takes kTrayOffset, the same offset SlideIn gives the tray, off the x of from and keeps y. The
// end point is fixed when the action is built, so from should be the tool's resting place.
eng::Action Shell_House::OutMove(Vec2 from) {
    return act::back_in(act::move_to(kOutTime, {from.x - kTrayOffset, from.y}));
}

// The glide that follows a release or a finished item: from near HomePos, until stopped.
void Shell_House::HintFromHome(Vec2 offset, Vec2 to, float delay) {
    // HomePos is read now, not when the delay has passed, so it must already hold the home of the
    // tool in question.
    OneWayHandMove(HomePos + offset, to, 0, delay, 1, -1);
}

// Regions count from 1 and the table from 0: region 3 reads kRegionTable[2]. A number out of range
// leaves RegionPoints as it was.
void Shell_House::SetRegionPoints(int region) {
    if (region >= 1 && region <= kRegions) RegionPoints = kRegionTable[region - 1].points;
}

// Starts arrival n. Case 1 is the opening and returns early; 2 to 17 slide their sprites in and
// choose from and to, then share the hint, unlock and sound at the bottom. Those cases leave
// through break, since a return would skip the unlock.
void Shell_House::ToolCome(int n) {
    if (n == 1) {
        // The walk-in opening; the bubble's end brings the dustbin.
        Kitten->run_action(act::seq(act::delay(kWalkInDelay),
                                    act::move_to(kWalkInTime, Kitten->position() + kWalkInBy),
                                    act::call([this] { SetMood(kit::kNormalAnim); })));
        // Runs beside the kitten's walk, not after it: kBubbleWait counts from the same moment as
        // kWalkInDelay. The opening sets no unlock timer itself; that comes with ToolCome(2), so
        // this sequence has to reach its last call.
        Bubble->run_action(act::seq(act::delay(kBubbleWait),
                                    act::together(act::back_out(act::scale_to(kBubblePopTime, 1)),
                                                  act::call([] { eng::audio::play(kBubbleSound); })),
                                    act::delay(kBubbleStay), act::back_in(act::scale_to(kBubblePopTime, 0)),
                                    act::call([this] { ToolCome(2); })));
        return;
    }
    // Any other number is ignored without touching the lock, the step or the hand.
    if (n < 2 || n > 17) return;

    Vec2 from, to;
    const Vec2 thumb_hint_from = kToolWaitAt + kHintFromThumb;  // the thumb's waiting place
    // Skips a null sprite, but the cases also read positions directly, so the scene must be built
    // before the first arrival.
    const auto slide = [this](Sprite* s) {
        if (s) s->run_action(SlideIn());
    };
    switch (n) {
        case 2:
            slide(DustbinBack);
            slide(DustbinFront);
            from = Garbage[0]->position() + kHintToBin;
            to = DropZone->position() + kHintToBin;
            // Moods and the idle timer start with the first playable step rather than during the
            // opening. viewComplete_Particle later hands IdleTimerOn to the kit to end the idle
            // reaction.
            IdleTimerOn = 1;
            IdleFired = true;
            StartIdleTimer();
            StartMoods(kRandomFirst);
            break;
        case 3:
            from = BlowerThumb->position() + kHintFromThumb;
            slide(BlowerThumb);
            to = Sand[0]->position() + kHintToSand;
            break;
        case 4:
            slide(SprayThumb);
            from = thumb_hint_from;
            to = Water[0]->position() + kHintToMud;
            break;
        case 5:
            slide(TowelThumb);
            from = thumb_hint_from;
            to = Water[0]->position() + kHintToMud;
            break;
        case 6:
            slide(MarkerThumb);
            from = thumb_hint_from;
            to = MarkerLine[0]->position() + kHintToOutline;
            break;
        case 7:
            slide(CutterThumb);
            from = thumb_hint_from;
            // The cutter, and the glue in case 9, aim at the first marker outline too, so all
            // three tracing tools get the same hint path.
            to = MarkerLine[0]->position() + kHintToOutline;
            break;
        case 8:
            from = StepThumb->position() + kHintFromThumb;
            slide(StepThumb);
            to = StepShadow->position() + kHintToDoorStep;
            break;
        case 9:
            slide(GlueThumb);
            from = thumb_hint_from;
            to = MarkerLine[0]->position() + kHintToOutline;
            break;
        case 10:
        case 11: {
            // Maps the arrival to a part number: 10 gives part 1 and 11 gives part 2.
            const int k = n - 9;
            slide(PartThumb[k - 1]);
            from = thumb_hint_from;
            to = PartSet[k - 1]->position();
            break;
        }
        case 12: {
            // A new colour: the region count advances (bounded: there are seven regions).
            const int r = std::min(RegionNo, kRegions - 1);
            // RegionNo counts from 1 once painting starts. The first arrival finds 0 and makes it
            // 1; at 7, r is held at 6 and RegionNo stays 7, so the RegionNo - 1 index below stays
            // inside the arrays.
            RegionNo = r + 1;
            // SelectedPiece may still hold a number from an earlier step; clearing it makes the
            // first region start with brush 1.
            if (r == 0) SelectedPiece = 0;
            SetRegionPoints(RegionNo);
            // True when the new RegionNo equals kFirstLateRegion, so the global orders are raised
            // as the first late region begins, together with the parts.
            if (r == kFirstLateRegion - 1) {
                for (int k = kFirstLateRegion; k <= kRegions; ++k) {
                    ColourBorder[k - 1]->set_global_order(1);
                    PaintClip[k - 1]->set_global_order(1);
                    ColourRegion[k - 1]->set_global_order(1);
                    PaintMask[k - 1]->set_global_order(1);
                }
                for (Sprite* part : PartSet) part->set_global_order(1);
            }
            // The next colour after the last selected one: 0 gives brush 1, 2 gives brush 3, and
            // with four colours 4 would give 5 but is held at 4.
            const int k = std::clamp(SelectedPiece + 1, 1, kColours);
            from = PaintBrush[k - 1]->position() + kHintFromThumb;
            slide(PaintPot[k - 1]);
            slide(PaintBrush[k - 1]);
            to = ColourRegion[RegionNo - 1]->position();
            // This arrival recurs for new colours, so it puts the step back to picking a brush
            // itself.
            StepState = step::kBrushPick;
            break;
        }
        case 13:
            // Painting is over: the parts and the late regions' clips, colours and masks go back
            // to global order 0.
            for (Sprite* part : PartSet) part->set_global_order(0);
            for (int k = kFirstLateRegion; k <= kRegions; ++k) {
                PaintClip[k - 1]->set_global_order(0);
                ColourRegion[k - 1]->set_global_order(0);
                PaintMask[k - 1]->set_global_order(0);
            }
            from = Stone[0]->position() + kHintFromThumb;
            for (Sprite* s : Stone) slide(s);
            to = StoneShadow[0]->position() + kHintToShadow;
            StepState = step::kStonePick;
            // Holds touches off until the unlock timer set below fires.
            TouchLock = kLocked;
            break;
        case 14:
        case 15: {
            // Arrival 14 is leaf bunch 1 and 15 is bunch 2.
            const int k = n - 13;
            from = LeafThumb[k - 1]->position() + kHintFromThumb;
            slide(LeafThumb[k - 1]);
            to = LeafShadow[k - 1]->position() + kHintToShadow;
            break;
        }
        case 16:
            from = PathStone[0]->position() + kHintFromThumb;
            // The path stones all arrive together, while the hand shows only the first one going
            // to its shadow.
            for (Sprite* s : PathStone) slide(s);
            to = PathStoneShadow[0]->position() + kHintToShadow;
            break;
        case 17:
            slide(ChimneyThumb);
            from = thumb_hint_from;
            to = ChimneyShadow->position() + kHintToShadow;
            break;
        default:
            return;
    }
    OneWayHandMove(from, to, 0, kArriveHintDelay, 1, -1);
    // Hint, unlock and sound each count from this call, not from the end of the slide, so a change
    // to kArriveDelay or kArriveTime may need these times changed as well.
    ScheduleOnce(kUnlockTimer, &Shell_House::touchmanage, kArriveUnlock);
    ScheduleOnce(kArrivalSoundTimer, &Shell_House::tool_Come_Sound, kArriveSoundAt);
}

void Shell_House::OneWayHandMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeat) {
    kit::GlideHint hint;
    hint.from = from;
    hint.to = to;
    hint.rotation = static_cast<float>(rotation);
    hint.delay = delay;
    hint.scale = scale;
    hint.repeat = repeat;
    // The kit:: is needed: the bare name would find this method instead.
    kit::OneWayHandMove(HandPointer, hint);
}

void Shell_House::Hand_Stop() {
    kit::HintStop stop;
    stop.park = false;  // the hand stays where it was, invisible
    stop.sound = kPickSound;
    kit::StopHandHint(HandPointer, stop);
}

// Type 1 brings the meter in, type 2 sends it out. Targets are absolute, the out place plus dx, so
// repeating a type does not shift the parts further. All three parts share one delay and travel
// time and so move as one.
void Shell_House::ProgreebarComeGo(int type, float delay) {
    if (type != 1 && type != 2) return;
    const float dx = type == 1 ? kMeterIn : 0;
    const auto move = [&](eng::Node* part, Vec2 out, std::function<void()> first) {
        part->run_action(act::seq(act::delay(delay), act::call(std::move(first)),
                                  act::move_to(kMeterMoveTime, {out.x + dx, out.y})));
    };
    // The sound and the emptying hang on the back plate's sequence alone, so they happen once,
    // after the delay and just before the plate moves.
    if (type == 2) {
        move(PbarBack, kMeterBackOut, [this] {
            eng::audio::play(kMeterOutSound);
            PbarDial->set_percentage(0);
        });
    } else {
        move(PbarBack, kMeterBackOut, [] {});
    }
    move(PbarUp, kMeterTopOut, [] {});
    move(PbarDial, kMeterDialOut, [] {});
}

// Voice, particle and chime are drawn independently, each from 1 up to its count. BurstFx keeps
// only the latest burst.
void Shell_House::toolEndParticle(Vec2 pos) {
    const int voice = eng::random::uniform_int(1, kVoices);
    const int particle = eng::random::uniform_int(1, kBurstFiles);
    const int chime = eng::random::uniform_int(1, kChimes);
    kit::Burst burst;
    burst.particle = eng::picture_name(kBurstPattern, particle);
    burst.at = pos;
    burst.duration = -1;  // as the file says
    burst.local_order = kBurstZ;
    burst.global_order = kBurstGlobalZ;
    burst.complete_sound = "";  // this level has no tool-complete sound
    BurstFx = kit::ToolCompleteParticle(this, burst);
    eng::audio::play(eng::picture_name(kVoicePattern, voice));
    eng::audio::play(eng::picture_name(kChimePattern, chime));
}

void Shell_House::viewComplete_Particle() {
    if (LevelEnded) return;  // once per play of the level
    // Set before the calls below, so a second call cannot run the end particle, cheer and end
    // event again.
    LevelEnded = true;
    kit::LevelEnd end;
    end.particle = kEndParticle;
    end.at = kEndParticleAt;
    end.duration = kEndParticleSeconds;
    end.order = kEndParticleZ;
    end.cheer = kCheerSound;
    end.end_event = kEndEvent;
    end.panel = Shell_HouseCoin;
    EndFx = kit::run_level_end(this, end);
    kit::end_idle_reaction(this, kIdleTimer, IdleTimerOn);
}

void Shell_House::touchmanage(float) { TouchLock = kUnlocked; }
void Shell_House::PopupSound(float) { eng::audio::play(kPopupSound); }
void Shell_House::tool_back_place_sound(float) { eng::audio::play(kBackSound); }
void Shell_House::tool_Come_Sound(float) { eng::audio::play(kArrivalSound); }
