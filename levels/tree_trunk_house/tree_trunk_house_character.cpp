// Level 3 character: random moods every 4 s, a walk away and back, the sad face after 10 s
// without a touch, the cheer after each step; the tool-complete burst with its praise
// voice, and the level end.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "levels/common/burst.h"
#include "levels/common/scene_frame.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

namespace {
constexpr int kMoodStand = 1, kMoodWalk = 2, kMoodLaugh = 3;
constexpr int kCheerJump = 1;
}  // namespace

void TreeTrunkHouse_View::SetMood(const char* animation) { Character->set_animation(0, animation, true); }

bool TreeTrunkHouse_View::IsOutOnWalk() const {
    const float x = Character->x();
    return x >= kOutOnWalkMinX && x <= kOutOnWalkMaxX;
}

// The random mood every 4 s, first after `first_delay`; restarting replaces the running one.
void TreeTrunkHouse_View::StartMoods(float first_delay) {
    ScheduleRepeating(kRandomTimer, [this](float dt) { RandomAnimation(dt); }, kRandomAnimInterval, -1, first_delay);
}

// The sad face 10 s from now, and every 10 s after.
void TreeTrunkHouse_View::StartIdleTimer() {
    ScheduleRepeating(kIdleTimer, [this](float dt) { IdelAnimation(dt); }, kIdleInterval, -1, kIdleInterval);
}

void TreeTrunkHouse_View::ArmCharacterTimers() {
    IdleTimerOn = 1;
    IdleFired = true;
    StartIdleTimer();
    StartMoods(kRandomAnimFirst);
}

void TreeTrunkHouse_View::TouchBeganIdleBlock() {
    if (IdleTimerOn != 1) return;
    unschedule(kIdleTimer);
    if (IdleFired) {
        IdleFired = false;
        const bool walking = RandomAnimNo == kMoodWalk && (Character->has_running_actions() || Character->x() > kHomeX);
        if (!walking) StartMoods(kRandomAnimFirst);
    }
    StartIdleTimer();
}

void TreeTrunkHouse_View::TouchEndedIdleBlock() {
    if (IdleTimerOn != 1) return;
    IdleFired = true;
    StartIdleTimer();
}

// A walk cut short also silences its footsteps.
void TreeTrunkHouse_View::StopWalk() {
    Character->stop_all_actions();
    eng::audio::stop(WalkSoundId);
}

void TreeTrunkHouse_View::RandomAnimation(float) {
    RandomAnimNo = eng::random::uniform_int(1, 3);
    if (RandomAnimNo == kMoodStand) {
        SetMood(kAnimNormal);
    } else if (RandomAnimNo == kMoodLaugh) {
        SetMood(kAnimLaugh);
    } else {
        unschedule(kRandomTimer);
        StopWalk();
        SetMood(kAnimWalk);
        CharacterWalkAnimation();
    }
}

void TreeTrunkHouse_View::CharacterWalkAnimation() {
    SetMood(kAnimWalk);
    WalkSoundId = eng::audio::play(kWalkSound);
    const int pause = eng::random::uniform_int(kWalkPauseMin, kWalkPauseMax);
    Character->run_action(act::seq(
        act::move_to(kWalkTime, kWalkAwayPoint),
        act::call([this] {
            eng::audio::stop(WalkSoundId);
            SetMood(kAnimWatching);
            eng::audio::play(kLaughSound);
        }),
        act::delay(pause),
        act::call([this] { Character->set_scale(kCharacterScale, kCharacterScale); }),
        act::call([this] {
            WalkSoundId = eng::audio::play(kWalkSound);
            SetMood(kAnimWalk);
        }),
        act::move_to(kWalkTime, kWalkHomePoint),
        act::call([this] {
            eng::audio::stop(WalkSoundId);
            SetMood(kAnimNormal);
            Character->set_scale_x(-kCharacterScale);
        }),
        act::delay(kWalkBackRest),
        act::call([this] { StartMoods(kRandomAnimFirst); })));
}

// Cuts the walk short and brings the character home in a hurry; then() runs at home.
void TreeTrunkHouse_View::HurryHome(std::function<void()> then) {
    StopWalk();
    SetMood(kAnimWalk);
    Character->run_action(act::seq(
        act::call([this] { Character->set_scale(kCharacterScale, kCharacterScale); }),
        act::call([this] {
            eng::audio::stop(WalkSoundId);
            WalkSoundId = eng::audio::play(kWalkSound);
        }),
        act::move_to(kHurryHomeTime, kWalkHomePoint),
        act::call([this, then = std::move(then)] {
            eng::audio::stop(WalkSoundId);
            Character->set_scale_x(-kCharacterScale);
            then();
        })));
}

void TreeTrunkHouse_View::Cheer() {
    HappyAnimNo = eng::random::uniform_int(1, 2);
    eng::audio::play(kLaughSound);
    SetMood(HappyAnimNo == kCheerJump ? kAnimHappyJump : kAnimLaugh);
}

void TreeTrunkHouse_View::ToolComplateAnimation() {
    auto restart_moods = [this] { StartMoods(kRandomAnimAfterCheer); };
    if (RandomAnimNo == kMoodWalk) {
        SetMood(kAnimNormal);
        if (!IsOutOnWalk()) return;  // a walk that has just begun goes on
        HurryHome([this, restart_moods] {
            Cheer();
            Character->run_action(act::seq(act::delay(kCheerRest), act::call(restart_moods)));
        });
        return;
    }
    Cheer();
    restart_moods();
}

void TreeTrunkHouse_View::IdelAnimation(float) {
    IdleFired = true;
    unschedule(kRandomTimer);
    StopWalk();
    if (RandomAnimNo == kMoodWalk) {
        SetMood(kAnimNormal);
        if (IsOutOnWalk()) HurryHome([this] { SetMood(kAnimSad); });
        else SetMood(kAnimSad);
        return;
    }
    SetMood(kAnimSad);
}

// ---- tool-complete burst and praise ----

void TreeTrunkHouse_View::ToolCompleteParticle(Vec2 at, float scale, float delay, const std::string& file) {
    kit::Burst burst;
    burst.particle = file;
    burst.at = at;
    burst.scale = scale;
    burst.delay = delay;
    burst.duration = -1;  // as the particle file says
    burst.local_order = kBurstZ;
    burst.global_order = 0;
    burst.complete_sound = kToolCompleteSound;
    burst.praise = kit::Burst::Praise::Voice;
    burst.voice = Praise();
    BurstParticle = kit::ToolCompleteParticle(this, burst);  // earlier bursts stay in the scene
}

kit::PraiseVoice TreeTrunkHouse_View::Praise() {
    kit::PraiseVoice praise;
    praise.cooldown_node = TimerNode;
    praise.count = &PraiseCount;
    praise.cooldown_seconds = kPraiseCooldown;
    return praise;
}

void TreeTrunkHouse_View::Appriciation_Sound() { kit::Appriciation_Sound(Praise()); }

void TreeTrunkHouse_View::ViewEndParticle(float) {
    kit::LevelEnd end;
    end.particle = kEndParticleFile;
    end.at = kEndParticlePosition;
    end.scale = 1;
    end.order = kEndParticleZ;
    end.cheer = kCheerSound;
    end.end_event = kEndEvent;
    end.panel = Coin_TreeTrunkHouse_View;
    EndParticle = kit::run_level_end(this, end);
}
