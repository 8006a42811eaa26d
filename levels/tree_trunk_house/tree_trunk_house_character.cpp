// Level 3 character: random moods every 4 s, a walk away and back, the sad face after 10 s
// without a touch, the cheer after each step; the tool-complete burst with its praise
// voice, and the level end.
#include "app/globals.h"
#include "levels/common/burst.h"
#include "levels/common/scene_frame.h"
#include "levels/common/walking_character.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;

namespace {

constexpr kit::WalkingCharacterSettings kCharacterWalk{
    .mood_timer = kRandomTimer,
    .mood_interval = kRandomAnimInterval,
    .mood_first = kRandomAnimFirst,
    .mood_after_cheer = kRandomAnimAfterCheer,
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
    .scale = kCharacterScale,
    .walk_sound = kWalkSound,
    .watch_sound = kLaughSound,
    .cheer_jump_sound = kLaughSound,
    .cheer_laugh_sound = kLaughSound,
};

}  // namespace

kit::WalkingCharacter TreeTrunkHouse_View::Walker() {
    return {.layer = this,
            .character = Character,
            .random_mood = [this](float dt) { RandomAnimation(dt); },
            .random_anim_no = &RandomAnimNo,
            .happy_anim_no = &HappyAnimNo,
            .walk_sound_id = &WalkSoundId,
            .idle_fired = &IdleFired,
            .settings = kCharacterWalk};
}

// The sad face 10 s from now, and every 10 s after.
void TreeTrunkHouse_View::StartIdleTimer() {
    ScheduleRepeating(kIdleTimer, [this](float dt) { IdelAnimation(dt); }, kIdleInterval, -1, kIdleInterval);
}

void TreeTrunkHouse_View::ArmCharacterTimers() {
    IdleTimerOn = 1;
    IdleFired = true;
    StartIdleTimer();
    kit::StartMoods(Walker(), kRandomAnimFirst);
}

// Every touch restarts the idle timer; after the sad face it brings the random moods back.
void TreeTrunkHouse_View::TouchBeganIdleBlock() {
    if (IdleTimerOn != 1) return;
    unschedule(kIdleTimer);
    if (IdleFired) {
        IdleFired = false;
        if (!kit::IsOnWalk(Walker())) kit::StartMoods(Walker(), kRandomAnimFirst);
    }
    StartIdleTimer();
}

void TreeTrunkHouse_View::TouchEndedIdleBlock() {
    if (IdleTimerOn != 1) return;
    IdleFired = true;
    StartIdleTimer();
}

void TreeTrunkHouse_View::RandomAnimation(float) { kit::RandomMood(Walker()); }

void TreeTrunkHouse_View::CharacterWalkAnimation() { kit::WalkAwayAndBack(Walker()); }

void TreeTrunkHouse_View::ToolComplateAnimation() { kit::CheerAfterStep(Walker()); }

void TreeTrunkHouse_View::IdelAnimation(float) { kit::SadWhenIdle(Walker()); }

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
    kit::end_idle_reaction(this, kIdleTimer, IdleTimerOn);
}
