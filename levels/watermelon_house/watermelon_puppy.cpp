// Level 7's puppy: no repeating timers, only one-shot reactions. A step arms a mode and the
// reaction routine once after a delay; the routine plays whatever mode is in force then.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/character_anims.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

namespace {
constexpr const char* kReactionTimer = "Random_AnimationWt";
}  // namespace

void WaterMelon_View::ArmReaction(int mode, double delay) {
    ReactionMode = mode;
    schedule_once(kReactionTimer, [this](float dt) { Random_AnimationWt(dt); }, static_cast<float>(delay));
}

void WaterMelon_View::ArmReaction(int mode, double delay, bool acted) {
    PlayerActed = acted;
    ArmReaction(mode, delay);
}

void WaterMelon_View::Character_Animation(int index) {
    if (index == 1) Puppy->set_animation(0, kit::kNormalAnim, true);
}

// Every reaction that cuts the puppy short also ends a walk's step sound (left alone it
// would loop on until the level is left) and turns the puppy back to face the house (a
// walk cut on its way out would leave it facing away for good).
void WaterMelon_View::StopPuppy() {
    Puppy->stop_all_actions();
    eng::audio::stop(ReactionSoundId);
    eng::audio::stop(WalkSoundId);
    Puppy->set_scale(kPuppyScaleX, kPuppyScaleY);
}

void WaterMelon_View::Random_AnimationWt(float) {
    switch (ReactionMode) {
    case mode::kIdle:
        StopPuppy();
        Puppy->run_action(act::repeat_forever(act::seq(
            act::call([this] { Puppy->set_animation(0, kit::kNormalAnim, true); }), act::delay(kIdleNormal),
            act::call([this] {
                ReactionSoundId = eng::audio::play(kIdleLaughSound);
                Puppy->set_animation(0, kit::kLaughAnim, true);
            }),
            act::delay(kIdleLaugh))));
        break;
    case mode::kFirstWalk:
        Walk(kFirstWalk);
        break;
    case mode::kSecondWalk:
        Walk(kSecondWalk);
        break;
    case mode::kCheer:
        StopPuppy();
        eng::audio::play(kCheerSound);
        Puppy->set_animation(0, kit::kHappyJumpAnim, true);
        break;
    case mode::kSad:
        if (PlayerActed) break;
        StopPuppy();
        eng::audio::play(kSadSound);
        Puppy->set_animation(0, kit::kSadAnim, true);
        break;
    default:
        break;
    }
}

void WaterMelon_View::Walk(const PuppyWalk& walk) {
    StopPuppy();
    Puppy->set_position(walk.start);
    WalkSoundId = eng::audio::play(kWalkSound, true);
    Puppy->set_animation(0, kit::kWalkAnim, true);
    auto face_right = [this](const char* animation) {
        return act::call([this, animation] {
            Puppy->set_scale_x(-kPuppyScaleX);
            if (animation) Puppy->set_animation(0, animation, true);
        });
    };
    Puppy->run_action(act::seq(
        act::move_to(walk.out.seconds, walk.out.to), face_right(nullptr), act::move_to(walk.back.seconds, walk.back.to),
        act::call([this] { eng::audio::stop(WalkSoundId); }), face_right(kit::kWatchHappyAnim), act::delay(walk.watch),
        face_right(kit::kWalkAnim), act::move_to(walk.home.seconds, walk.home.to), act::call([this] {
            Puppy->set_scale(kPuppyScaleX, kPuppyScaleY);
            Puppy->set_animation(0, kit::kNormalAnim, true);
        })));
}
