// A house character's moods, as the levels whose character walks share them: a random mood
// every few seconds (stand, walk away and back, laugh), the cheer after a finished step and
// the sad face after a while without a touch, both hurrying home first when the character
// is out on its walk. The level keeps its state (the numbers below point into it), its
// idle timer and its touch protocol.
#pragma once

#include <functional>

#include "eng/nodes.h"

namespace kit {

// RandomAnimNo: what the last random mood was.
inline constexpr int kMoodStand = 1, kMoodWalk = 2, kMoodLaugh = 3;
// HappyAnimNo: which cheer came last.
inline constexpr int kCheerJump = 1, kCheerLaugh = 2;

struct WalkingCharacterSettings {
    // the random-mood timer, on the level's layer
    const char* mood_timer = "RandomAnimation";
    float mood_interval = 4;         // s between moods
    float mood_first = 0.2f;         // s before the first mood after a walk or a touch
    float mood_after_cheer = 3;      // s before the first mood after a cheer
    // the walk
    eng::Vec2 away{};                // the far end
    eng::Vec2 home{};                // where the walk comes back to
    float walk_time = 4;             // s each way
    int pause_min = 1, pause_max = 6;  // whole s at the far end, drawn at random
    float back_rest = 0.3f;          // s at home before the moods come back
    float hurry_home_time = 0.7f;    // s home when a cheer or the sad face cuts the walk short
    float cheer_rest = 0.1f;         // s at home after such a cheer before the moods come back
    // At home at home_x or less, out on the walk right of it up to out_max_x inclusive: no x
    // between the two, or a walk cut short at x 139.6 would leave it neither home nor out.
    float home_x = 139;
    float out_max_x = 689;
    float scale = 1;                 // faces right with -scale horizontally, left with scale
    // sounds, each played once
    const char* walk_sound = nullptr;
    const char* watch_sound = nullptr;        // at the far end
    const char* cheer_jump_sound = nullptr;   // with the happy jump
    const char* cheer_laugh_sound = nullptr;  // with the laugh
    const char* sad_voice_pattern = nullptr;  // "%d" from 1 to sad_voices; null: the sad face is silent
    int sad_voices = 0;
};

// The character, where its state lives in the level, and the level's random-mood callback.
struct WalkingCharacter {
    eng::Node* layer = nullptr;             // holds the random-mood timer
    eng::SkeletonNode* character = nullptr;
    std::function<void(float)> random_mood;  // the level's RandomAnimation
    int* random_anim_no = nullptr;
    int* happy_anim_no = nullptr;
    int* walk_sound_id = nullptr;
    bool* idle_fired = nullptr;
    int* sad_voice_no = nullptr;  // may be null when the sad face is silent
    WalkingCharacterSettings settings;
};

// (Re)starts the random moods, the first after first_delay seconds.
void StartMoods(const WalkingCharacter& c, float first_delay);
// Still on its walk: the last mood was the walk and it moves or stands away from home.
bool IsOnWalk(const WalkingCharacter& c);
// The random mood: stand, laugh, or the walk away and back (the timer stops until it is home).
void RandomMood(const WalkingCharacter& c);
// The walk away and back, with the watching pause at the far end.
void WalkAwayAndBack(const WalkingCharacter& c);
// The cheer after a finished step; out on the walk it hurries home first, just setting off
// or back home after a walk it only stands.
void CheerAfterStep(const WalkingCharacter& c);
// The sad face (and voice) of the idle timer; out on the walk it hurries home first. The
// random moods stop until the next touch.
void SadWhenIdle(const WalkingCharacter& c);

}  // namespace kit
