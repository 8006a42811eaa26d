// The pumpkin house's kitten (moods, walks, the sad face, the cheer), the tool-complete
// burst with praise, and the level end.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "eng/audio.h"
#include "eng/random.h"
#include "levels/common/burst.h"
#include "levels/common/scene_frame.h"

using namespace pumpkin;
using eng::Vec2;
namespace act = eng::act;

namespace {

// The kitten's praise: the kit's voices in turn, the timer node busy while the cooldown runs.
kit::PraiseVoice Praise(eng::Node* timer_node, int* count) {
    // Both users pass the same timer node and counter, so praise from a burst and praise asked for
    // directly share one cooldown and one count.
    return {.cooldown_node = timer_node, .count = count, .cooldown_seconds = kPraiseCooldown, .voices = nullptr};
}

// Timers are found again by these names. The random mood has two, one for the first single shot
// and one for the repeat, and cancelling must clear both.
constexpr const char* kRandomTimer = "RandomAnimation";
constexpr const char* kRandomFirst = "RandomAnimation.first";
constexpr const char* kIdleTimer = "IdelAnimation";
}  // namespace

// ---- timers ----

// The random mood comes first after `first_after` seconds, then every 4 s; starting it
// again restarts the countdown.
void PumpkinView::StartRandomTimer(double first_after) {
    CancelRandomTimer();
    // Read after the cancel above, which raises the number; read earlier, it would never match in
    // the callback and the repeat would not start.
    const unsigned generation = RandomTimerGeneration;
    schedule_once(kRandomFirst, [this, generation](float dt) {
        RandomAnimation(dt);
        // The mood may have cancelled or restarted the timer itself (a walk).
        if (generation == RandomTimerGeneration)
            schedule(kRandomTimer, [this](float t) { RandomAnimation(t); }, float(kRandomInterval));
    }, float(first_after));
}

void PumpkinView::CancelRandomTimer() {
    // Unscheduling can't reach a first shot that is already running, so the new number tells it
    // not to start the repeat. If it began under 5 and a walk cancels, it finds 6 and leaves the
    // restart to the walk's end.
    ++RandomTimerGeneration;
    unschedule(kRandomFirst);
    unschedule(kRandomTimer);
}

void PumpkinView::StartIdleTimer() {
    schedule(kIdleTimer, [this](float dt) { IdelAnimation(dt); }, float(kIdleInterval));
}

void PumpkinView::CancelIdleTimer() { unschedule(kIdleTimer); }

void PumpkinView::StartCharacterTimers() {
    IdleTimerOn = 1;
    // Set as if the idle reaction had already fired, so the first touch restarts both countdowns.
    IdleFired = true;
    StartIdleTimer();
    StartRandomTimer(kRandomFirstAfterTouch);
}

// The home limit itself still counts as home, and the outer limit still counts as out.
bool PumpkinView::IsKittenOut() const {
    return Character->x() > kKittenHomeMaxX && Character->x() <= kKittenOutMaxX;
}

// RandomAnimNo stays 2 after a walk has ended, until the next mood is drawn, so the number alone
// isn't enough: the kitten must also be moving or away from home.
bool PumpkinView::IsOnWalk() const {
    return RandomAnimNo == 2 && (Character->has_running_actions() || Character->x() > kKittenHomeMaxX);
}

bool PumpkinView::TouchesKeepTimers() const { return StepState >= st::CharacterTimersFrom && IdleTimerOn == 1; }

// A touch always stops the idle countdown, but starts it afresh only if the idle reaction has
// fired since the last restart.
void PumpkinView::TimerBookkeepingOnBegan() {
    CancelIdleTimer();
    if (!IdleFired) return;  // the idle timer stays off until the touch ends
    IdleFired = false;
    // A walk starts the random timer itself when it ends. Starting it here as well would let a new
    // mood change the animation in mid-walk.
    if (!IsOnWalk()) StartRandomTimer(kRandomFirstAfterTouch);
    StartIdleTimer();
}

// ---- moods ----

void PumpkinView::RandomAnimation(float) {
    RandomAnimNo = eng::random::uniform_int(1, 3);
    switch (RandomAnimNo) {
        case 1: Character->set_animation(0, anim::Normal, true); break;
        case 2:
            // The walk outlasts the usual interval between moods, so the timer is off until
            // CharacterWalkAnimation starts it again as its last step.
            CancelRandomTimer();
            Character->stop_all_actions();
            Character->set_animation(0, anim::Walk, true);
            CharacterWalkAnimation();
            break;
        default: Character->set_animation(0, anim::Laugh, true); break;
    }
}

void PumpkinView::StopWalkSound() {
    // Clearing the id afterwards keeps a later call from using the id of a sound that has ended.
    eng::audio::stop(WalkSoundId);
    WalkSoundId = 0;
}

void PumpkinView::CharacterWalkAnimation() {
    eng::SkeletonNode* kitten = Character;
    Character->set_animation(0, anim::Walk, true);
    WalkSoundId = eng::audio::play(snd::Walk);
    // Drawn once, in whole seconds, when the walk begins.
    const double watch = eng::random::uniform_int(kKittenWatchMin, kKittenWatchMax);
    // The whole outing is one sequence. Stopping the kitten's actions also drops the sound stops
    // and the timer restart at its end, so code that cuts it short must see to both.
    Character->run_action(act::seq(
        act::move_to(kKittenWalkTime, kKittenAway), act::call([this, kitten] {
            StopWalkSound();
            kitten->set_animation(0, anim::Watching, true);
            eng::audio::play(snd::Laugh);
        }),
        act::delay(watch), act::scale_to(0, kKittenScale), act::call([this, kitten] {
            WalkSoundId = eng::audio::play(snd::Walk);
            kitten->set_animation(0, anim::Walk, true);
        }),
        act::move_to(kKittenWalkTime, kKittenHomeWalked), act::call([this, kitten] {
            StopWalkSound();
            kitten->set_animation(0, anim::Normal, true);
            // Turns the kitten back to its home facing; the way home was walked with a positive x
            // scale.
            kitten->set_scale_x(-kKittenScale);
        }),
        act::delay(kKittenAfterWalkHome), act::call([this] { StartRandomTimer(kRandomFirstAfterTouch); })));
}

// Cuts a walk short: the kitten turns and hurries home, then at_home runs.
void PumpkinView::RunHome(std::function<void()> at_home) {
    eng::SkeletonNode* kitten = Character;
    Character->stop_all_actions();
    Character->set_animation(0, anim::Walk, true);
    Character->set_scale(kKittenScale);
    // The outing's sound must stop before the next line overwrites WalkSoundId, or nothing could
    // stop it any more.
    StopWalkSound();
    WalkSoundId = eng::audio::play(snd::Walk);
    Character->run_action(act::seq(act::move_to(kKittenRunHomeTime, kKittenHomeWalked),
                                   act::call([this, kitten, at_home] {
                                       StopWalkSound();
                                       kitten->set_scale_x(-kKittenScale);
                                       at_home();
                                   })));
}

void PumpkinView::Cheer() {
    HappyAnimNo = eng::random::uniform_int(1, 2);
    eng::audio::play(snd::Laugh);
    Character->set_animation(0, HappyAnimNo == 1 ? anim::HappyJump : anim::Laugh, true);
}

void PumpkinView::ToolComplateAnimation() {
    // Without a walk the cheer starts at once, and restarting the random timer keeps the next mood
    // from cutting it off early.
    if (RandomAnimNo != 2) {
        Cheer();
        StartRandomTimer(kRandomFirstAfterCheer);
        return;
    }
    Character->set_animation(0, anim::Normal, true);
    if (!IsKittenOut()) return;  // already home: no cheer
    RunHome([this] {
        Cheer();
        // The two waits add up: the next mood comes kKittenCheerRestart plus
        // kRandomFirstAfterCheer after the cheer begins.
        Character->run_action(
            act::seq(act::delay(kKittenCheerRestart), act::call([this] { StartRandomTimer(kRandomFirstAfterCheer); })));
    });
}

void PumpkinView::IdelAnimation(float) {
    // Lets the next touch restart the timers in TimerBookkeepingOnBegan.
    IdleFired = true;
    // With the random timer off, no mood replaces the sad face until something starts that timer
    // again.
    CancelRandomTimer();
    Character->stop_all_actions();
    StopWalkSound();  // a walk cut short at its very start, still at home, goes silent too
    if (RandomAnimNo == 2) {
        Character->set_animation(0, anim::Normal, true);
        // A kitten away from home runs back first and turns sad on arrival; one still at home
        // drops through to the sad face below.
        if (IsKittenOut()) {
            eng::SkeletonNode* kitten = Character;
            RunHome([kitten] { kitten->set_animation(0, anim::Sad, true); });
            return;
        }
    }
    Character->set_animation(0, anim::Sad, true);
}

// ---- burst, praise, level end ----

void PumpkinView::ToolCompleteParticle(Vec2 at, float scale, float delay, const std::string& file) {
    kit::Burst burst;
    burst.particle = file;
    burst.at = at;
    burst.scale = scale;
    burst.delay = delay;
    burst.local_order = kBurstZ;
    burst.complete_sound = snd::ToolComplete;
    burst.praise = kit::Burst::Praise::Voice;
    burst.voice = Praise(TimerNode, &PraiseCount);
    // Holds the newest burst only; each call replaces the one before.
    CurrentBurst = kit::ToolCompleteParticle(this, burst);
}

void PumpkinView::Appriciation_Sound() { kit::Appriciation_Sound(Praise(TimerNode, &PraiseCount)); }

void PumpkinView::ViewEndParticle(float) {
    kit::LevelEnd end;
    end.particle = kEndFile;
    end.at = kEndParticlePos;
    end.scale = 1;
    end.order = kEndZ;
    end.cheer = snd::Cheer;
    end.end_event = kEndEvent;
    end.panel = Panel;
    EndParticle = kit::run_level_end(this, end);
    // Takes the name StartIdleTimer scheduled under, so the two must stay the same.
    kit::end_idle_reaction(this, kIdleTimer, IdleTimerOn);
}
