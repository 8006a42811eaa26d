// Level 5 kitten: random moods every 4 s, a walk away and back, the sad face after 10 s
// without a touch, the cheer after a finished step; and the sparkles over the litter.
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

namespace {
constexpr int kMoodStand = 1, kMoodWalk = 2, kMoodLaugh = 3;
constexpr int kCheerJump = 1;
}  // namespace

void Shell_House::SetMood(const char* animation) { Kitten->set_animation(0, animation, true); }

bool Shell_House::IsOutOnWalk() const {
    const float x = Kitten->x();
    return x >= kOutOnWalkMinX && x <= kOutOnWalkMaxX;
}

void Shell_House::StartMoods(float first_delay) {
    schedule(kRandomTimer, [this](float dt) { RandomAnimation(dt); }, kRandomInterval, eng::kRepeatForever, first_delay);
}

void Shell_House::StartIdleTimer() {
    schedule(kIdleTimer, [this](float dt) { IdelAnimation(dt); }, kIdleInterval);
}

void Shell_House::TouchBeganIdle() {
    if (IdleTimerOn != 1) return;
    unschedule(kIdleTimer);
    if (!IdleFired) return;
    IdleFired = false;
    const bool walking = RandomAnimNo == kMoodWalk && (Kitten->has_running_actions() || Kitten->x() > kHomeX);
    if (!walking) StartMoods(kRandomFirst);
    StartIdleTimer();
}

void Shell_House::TouchEndedIdle() {
    if (IdleTimerOn != 1) return;
    IdleFired = true;
    StartIdleTimer();
}

// A walk cut short also silences its footsteps.
void Shell_House::StopWalk() {
    Kitten->stop_all_actions();
    eng::audio::stop(WalkSoundId);
}

void Shell_House::RandomAnimation(float) {
    RandomAnimNo = eng::random::uniform_int(1, 3);
    if (RandomAnimNo == kMoodStand) {
        SetMood(kit::kNormalAnim);
    } else if (RandomAnimNo == kMoodLaugh) {
        SetMood(kit::kLaughAnim);
    } else {
        unschedule(kRandomTimer);
        StopWalk();
        SetMood(kit::kWalkAnim);
        CharacterWalkAnimation();
    }
}

void Shell_House::CharacterWalkAnimation() {
    SetMood(kit::kWalkAnim);
    WalkSoundId = eng::audio::play(kWalkSound);
    const int pause = eng::random::uniform_int(kWalkPauseMin, kWalkPauseMax);
    Kitten->run_action(act::seq(
        act::move_to(kWalkTime, kWalkAwayPoint),
        act::call([this] {
            eng::audio::stop(WalkSoundId);
            SetMood(kit::kWatchHappyAnim);
            eng::audio::play(kWatchSound);
        }),
        act::delay(pause), act::scale_to(0, kKittenScale),
        act::call([this] {
            WalkSoundId = eng::audio::play(kWalkSound);
            SetMood(kit::kWalkAnim);
        }),
        act::move_to(kWalkTime, kWalkHomePoint),
        act::call([this] {
            eng::audio::stop(WalkSoundId);
            SetMood(kit::kNormalAnim);
            Kitten->set_scale_x(-kKittenScale);
        }),
        act::delay(kWalkBackRest), act::call([this] { StartMoods(kRandomFirst); })));
}

// Cuts the walk short and brings the kitten home in 0.7 s; then() runs at home.
void Shell_House::HurryHome(std::function<void()> then) {
    StopWalk();
    SetMood(kit::kWalkAnim);
    Kitten->run_action(act::seq(act::scale_to(0, kKittenScale), act::call([this] {
                                    eng::audio::stop(WalkSoundId);
                                    WalkSoundId = eng::audio::play(kWalkSound);
                                }),
                                act::move_to(kHurryHomeTime, kWalkHomePoint), act::call([this, then = std::move(then)] {
                                    eng::audio::stop(WalkSoundId);
                                    Kitten->set_scale_x(-kKittenScale);
                                    then();
                                })));
}

void Shell_House::Cheer() {
    HappyAnimNo = eng::random::uniform_int(1, 2);
    if (HappyAnimNo == kCheerJump) {
        SetMood(kit::kHappyJumpAnim);
        eng::audio::play(kCheerJumpSound);
    } else {
        SetMood(kit::kLaughAnim);
        eng::audio::play(kCheerLaughSound);
    }
}

void Shell_House::ToolComplateAnimation() {
    if (RandomAnimNo != kMoodWalk) {
        Cheer();
        StartMoods(kRandomAfterCheer);
        return;
    }
    SetMood(kit::kNormalAnim);
    if (!IsOutOnWalk()) return;  // at home (or just setting off): no cheer here
    HurryHome([this] {
        Cheer();
        Kitten->run_action(act::seq(act::delay(kCheerRest), act::call([this] { StartMoods(kRandomAfterCheer); })));
    });
}

void Shell_House::IdelAnimation(float) {
    SadVoiceNo = eng::random::uniform_int(1, kSadVoices);
    IdleFired = true;
    unschedule(kRandomTimer);
    StopWalk();
    const auto sad = [this] {
        SetMood(kit::kSadAnim);
        eng::audio::play(eng::picture_name(kSadVoicePattern, SadVoiceNo));
    };
    if (RandomAnimNo == kMoodWalk) {
        SetMood(kit::kNormalAnim);
        if (IsOutOnWalk()) {
            HurryHome(sad);
            return;
        }
    }
    sad();
}

void Shell_House::StartIndicate(float interval) {
    schedule(kIndicateTimer, [this](float dt) { Indicate(dt); }, interval);
}

void Shell_House::Indicate(float) {
    for (eng::ParticleSystem* fx : IndicationFx) {
        fx->reset_system();
        fx->set_duration(kIndicateSeconds);
    }
}
