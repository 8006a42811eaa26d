// Level 5 kitten: random moods every 4 s, a walk away and back, the sad face after 10 s
// without a touch, the cheer after a finished step; and the sparkles over the litter.
#include "levels/common/walking_character.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;

namespace {

// Binds the level's kitten to the shared walking-character code in kit. The constants here tune
// its timers, walk and sounds; Walker() joins them to the level's own state, and the mood, walk,
// cheer and sad-face methods each pass a fresh one to a kit function. Touch start and touch end
// stop and restart the idle timer, but act only while IdleTimerOn is 1. A separate timer replays
// the sparkles over the litter.
constexpr kit::WalkingCharacterSettings kKittenWalk{
    .mood_timer = kRandomTimer,
    .mood_interval = kRandomInterval,
    .mood_first = kRandomFirst,
    .mood_after_cheer = kRandomAfterCheer,
    .away = kWalkAwayPoint,
    .home = kWalkHomePoint,
    .walk_time = kWalkTime,
    .pause_min = kWalkPauseMin,
    .pause_max = kWalkPauseMax,
    .back_rest = kWalkBackRest,
    .hurry_home_time = kHurryHomeTime,
    .cheer_rest = kCheerRest,
    .home_x = kHomeX,
    .out_max_x = kOutOnWalkMaxX,
    .scale = kKittenScale,
    .walk_sound = kWalkSound,
    .watch_sound = kWatchSound,
    .cheer_jump_sound = kCheerJumpSound,
    .cheer_laugh_sound = kCheerLaughSound,
    .sad_voice_pattern = kSadVoicePattern,
    .sad_voices = kSadVoices,
};

}  // namespace

// Built anew for each call and returned by value, so nothing is kept in it: the animation numbers,
// the walk's sound id and the idle flag live in the layer and are reached through pointers. Those
// pointers and the captured this hold only while the layer lives.
kit::WalkingCharacter Shell_House::Walker() {
    return {.layer = this,
            .character = Kitten,
            .random_mood = [this](float dt) { RandomAnimation(dt); },
            .random_anim_no = &RandomAnimNo,
            .happy_anim_no = &HappyAnimNo,
            .walk_sound_id = &WalkSoundId,
            .idle_fired = &IdleFired,
            .sad_voice_no = &SadVoiceNo,
            .settings = kKittenWalk};
}

void Shell_House::SetMood(const char* animation) { Kitten->set_animation(0, animation, true); }

void Shell_House::StartMoods(float first_delay) { kit::StartMoods(Walker(), first_delay); }

void Shell_House::StartIdleTimer() {
    schedule(kIdleTimer, [this](float dt) { IdelAnimation(dt); }, kIdleInterval);
}

// The idle timer stays off from a touch's start to its end, unless the sad face has shown.
void Shell_House::TouchBeganIdle() {
    if (IdleTimerOn != 1) return;
    unschedule(kIdleTimer);
    if (!IdleFired) return;
    IdleFired = false;
    // A kitten out on its walk gets no new moods here; the idle timer restarts either way.
    if (!kit::IsOnWalk(Walker())) StartMoods(kRandomFirst);
    StartIdleTimer();
}

void Shell_House::TouchEndedIdle() {
    if (IdleTimerOn != 1) return;
    IdleFired = true;
    StartIdleTimer();
}

void Shell_House::RandomAnimation(float) { kit::RandomMood(Walker()); }

void Shell_House::CharacterWalkAnimation() { kit::WalkAwayAndBack(Walker()); }

void Shell_House::ToolComplateAnimation() { kit::CheerAfterStep(Walker()); }

void Shell_House::IdelAnimation(float) { kit::SadWhenIdle(Walker()); }

void Shell_House::StartIndicate(float interval) {
    schedule(kIndicateTimer, [this](float dt) { Indicate(dt); }, interval);
}

void Shell_House::Indicate(float) {
    // Emitters of binned litter restart too, but BinGarbage has hidden them, so nothing shows
    // there.
    for (eng::ParticleSystem* fx : IndicationFx) {
        fx->reset_system();
        fx->set_duration(kIndicateSeconds);
    }
}
