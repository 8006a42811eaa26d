/*
 * Plays a character's moods with two drivers: a timer on the layer that draws the next mood, and
 * action sequences on the character that carry out a walk. Drawing the walk stops the timer, and
 * the last call of the walk's sequence starts it again. A cheer or sad face that meets the
 * character out on its walk drops that sequence and runs a short one home instead. The lambdas
 * copy the struct, but the state it points to must outlive the actions.
 */
#include "levels/common/walking_character.h"

#include <utility>

#include "eng/action.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "eng/sprite.h"
#include "levels/common/character_anims.h"

namespace kit {

namespace act = eng::act;

namespace {

void SetMood(const WalkingCharacter& c, const char* animation) { c.character->set_animation(0, animation, true); }

// With the default limits x 139 is home, 140 and 689 are out, and 700 is not out, so no hurry home
// would start from there.
bool IsOutOnWalk(const WalkingCharacter& c) {
    const float x = c.character->x();
    return x > c.settings.home_x && x <= c.settings.out_max_x;
}

// A walk cut short also silences its footsteps.
void StopWalk(const WalkingCharacter& c) {
    // This also drops the walk's closing StartMoods call, so the mood timer cannot come back
    // halfway through a hurry home.
    c.character->stop_all_actions();
    eng::audio::stop(*c.walk_sound_id);
}

// The turn is an action so that it happens at its place in the sequence and not while the sequence
// is being built.
eng::Action FaceLeft(const WalkingCharacter& c) {
    return act::call([c] { c.character->set_scale(c.settings.scale, c.settings.scale); });
}

// Cuts the walk short and brings the character home in a hurry; then() runs at home.
void HurryHome(const WalkingCharacter& c, std::function<void()> then) {
    StopWalk(c);
    SetMood(c, kWalkAnim);
    c.character->run_action(act::seq(FaceLeft(c), act::call([c] {
                                         eng::audio::stop(*c.walk_sound_id);
                                         *c.walk_sound_id = eng::audio::play(c.settings.walk_sound);
                                     }),
                                     act::move_to(c.settings.hurry_home_time, c.settings.home),
                                     act::call([c, then = std::move(then)] {
                                         eng::audio::stop(*c.walk_sound_id);
                                         c.character->set_scale_x(-c.settings.scale);
                                         then();
                                     })));
}

void Cheer(const WalkingCharacter& c) {
    *c.happy_anim_no = eng::random::uniform_int(kCheerJump, kCheerLaugh);
    const bool jump = *c.happy_anim_no == kCheerJump;
    SetMood(c, jump ? kHappyJumpAnim : kLaughAnim);
    eng::audio::play(jump ? c.settings.cheer_jump_sound : c.settings.cheer_laugh_sound);
}

}  // namespace

void StartMoods(const WalkingCharacter& c, float first_delay) {
    c.layer->schedule(c.settings.mood_timer, c.random_mood, c.settings.mood_interval, eng::kRepeatForever, first_delay);
}

// The last mood stays kMoodWalk after the walk has ended, until another is drawn, so movement or
// position must confirm it.
bool IsOnWalk(const WalkingCharacter& c) {
    return *c.random_anim_no == kMoodWalk &&
           (c.character->has_running_actions() || c.character->x() > c.settings.home_x);
}

void RandomMood(const WalkingCharacter& c) {
    *c.random_anim_no = eng::random::uniform_int(kMoodStand, kMoodLaugh);
    if (*c.random_anim_no == kMoodStand) {
        SetMood(c, kNormalAnim);
    } else if (*c.random_anim_no == kMoodLaugh) {
        SetMood(c, kLaughAnim);
    } else {
        // The timer must stop here: by default it fires every 4 s, while one way of the walk alone
        // takes 4 s, so a new mood would change the animation during the walk.
        c.layer->unschedule(c.settings.mood_timer);
        StopWalk(c);
        SetMood(c, kWalkAnim);
        WalkAwayAndBack(c);
    }
}

void WalkAwayAndBack(const WalkingCharacter& c) {
    const WalkingCharacterSettings& s = c.settings;
    SetMood(c, kWalkAnim);
    *c.walk_sound_id = eng::audio::play(s.walk_sound);
    // A pause of 3 with the default times brings the moods back after 4 + 3 + 4 + 0.3 = 11.3 s,
    // and the first one 0.2 s later.
    const int pause = eng::random::uniform_int(s.pause_min, s.pause_max);
    c.character->run_action(act::seq(
        act::move_to(s.walk_time, s.away),
        act::call([c] {
            eng::audio::stop(*c.walk_sound_id);
            SetMood(c, kWatchHappyAnim);
            eng::audio::play(c.settings.watch_sound);
        }),
        act::delay(pause), FaceLeft(c),
        act::call([c] {
            *c.walk_sound_id = eng::audio::play(c.settings.walk_sound);
            SetMood(c, kWalkAnim);
        }),
        act::move_to(s.walk_time, s.home),
        act::call([c] {
            eng::audio::stop(*c.walk_sound_id);
            SetMood(c, kNormalAnim);
            // Faces right again, because the next walk sets off without a turn of its own.
            c.character->set_scale_x(-c.settings.scale);
        }),
        act::delay(s.back_rest), act::call([c] { StartMoods(c, c.settings.mood_first); })));
}

void CheerAfterStep(const WalkingCharacter& c) {
    if (*c.random_anim_no != kMoodWalk) {
        Cheer(c);
        StartMoods(c, c.settings.mood_after_cheer);
        return;
    }
    // An uncut walk keeps its sequence, whose last call restarts the mood timer, so the early
    // return below does not start it.
    SetMood(c, kNormalAnim);
    if (!IsOutOnWalk(c)) return;  // at home, or just setting off: no cheer here
    HurryHome(c, [c] {
        Cheer(c);
        // By default the first mood follows this cheer after 0.1 + 3 = 3.1 s.
        c.character->run_action(
            act::seq(act::delay(c.settings.cheer_rest), act::call([c] { StartMoods(c, c.settings.mood_after_cheer); })));
    });
}

void SadWhenIdle(const WalkingCharacter& c) {
    const WalkingCharacterSettings& s = c.settings;
    const bool voiced = s.sad_voice_pattern != nullptr && s.sad_voices > 0 && c.sad_voice_no != nullptr;
    if (voiced) *c.sad_voice_no = eng::random::uniform_int(1, s.sad_voices);
    *c.idle_fired = true;
    c.layer->unschedule(s.mood_timer);
    // Stopping leaves the character where it stands, so IsOutOnWalk below still tells whether it
    // has to hurry home.
    StopWalk(c);
    // Held as a function because it runs either at once or when HurryHome arrives; the voice
    // number is already drawn by then.
    const auto sad = [c, voiced] {
        SetMood(c, kSadAnim);
        if (voiced) eng::audio::play(eng::picture_name(c.settings.sad_voice_pattern, *c.sad_voice_no));
    };
    if (*c.random_anim_no == kMoodWalk) {
        SetMood(c, kNormalAnim);
        if (IsOutOnWalk(c)) {
            HurryHome(c, sad);
            return;
        }
    }
    sad();
}

}  // namespace kit
