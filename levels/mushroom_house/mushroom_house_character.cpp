// Level 6 character and ambience: the bear's walk-in opening, its random moods, the walk
// away and back, the cheer after a step and the sad reaction; drifting clouds and
// patrolling insects.
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "levels/common/character_anims.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

// Runs the bear and the moving scenery through action sequences on the nodes and two named timers.
// The opening walk and thought bubble play side by side, and the bubble's last step calls
// ToolCome(1). After that the random timer picks moods; a walk removes that timer and starts it
// again at its own end. A finished step cheers and a fired idle timer saddens the bear, both
// through HurryHome when it is far from home. All paths share the bear's action list and
// WalkSoundId, so a path that cuts a walk short must also stop its footsteps.
void MashroomHouse::CharacterEnter() {
    WalkSoundId = eng::audio::play(kWalkSound);
    Bear->stop_all_actions();
    Bear->run_action(act::seq(act::move_to(kWalkInTime, kBearHome), act::delay(kWalkInSettle), act::call([this] {
                                  StopWalkSound();
                                  SetBearAnim(kit::kNormalAnim);
                              })));
    auto sound = [](const char* file) { return act::call([file] { eng::audio::play(file); }); };
    ThoughtBubble->run_action(act::seq(
        act::delay(kBubbleDelay), act::together(act::back_out(act::scale_to(kBubblePop, 1.0f)), sound(kBubbleSound)),
        act::delay(kBubbleHold), sound(kThinkSound), act::delay(kBubbleHold),
        act::together(act::back_in(act::scale_to(kBubblePop, 0.0f)), sound(kBubbleSound)), act::delay(kBubbleToFirstTool),
        act::call([this] { ToolCome(1); })));
}

void MashroomHouse::CloudEffect() {
    for (int k = 1; k <= kClouds; ++k) {
        Sprite* cloud = Cloud[k];
        // Read once, before the cloud moves, so each round starts from the same point. The jump
        // back takes no time and comes after the hide, so it is not seen.
        const Vec2 from = cloud->position();
        cloud->run_action(act::repeat_forever(act::seq(act::show(), act::move_to(kCloudTime, {from.x - kCloudTravel, from.y}),
                                                       act::hide(), act::move_to(0, from))));
    }
}

// Each marker runs its insect's patrol, so it rides on the insect.
void MashroomHouse::InsectEffect() {
    // Builds a fresh action on each call, because the insect and its marker each need their own
    // running copy of the same legs.
    auto patrol = [](const Patrol& legs) {
        std::vector<eng::Action> steps;
        for (const PatrolLeg& leg : legs) {
            switch (leg.kind) {
            case PatrolLeg::Move: steps.push_back(act::move_to(leg.seconds, leg.to)); break;
            case PatrolLeg::Wait:
                if (leg.seconds > 0) steps.push_back(act::delay(leg.seconds));
                break;
            case PatrolLeg::Turn: steps.push_back(act::scale_to(0, -1.0f)); break;
            case PatrolLeg::TurnBack: steps.push_back(act::scale_to(0, 1.0f)); break;
            }
        }
        return act::repeat_forever(act::sequence(std::move(steps)));
    };
    for (int k = 1; k <= kInsects; ++k) {
        // Patrols count from 0 and insects from 1, so insect 1 flies kPatrols[0].
        const Patrol& legs = kPatrols[static_cast<size_t>(k - 1)];
        Insect[k]->run_action(patrol(legs));
        InsectMarker[k]->run_action(patrol(legs));
    }
}

void MashroomHouse::SetBearAnim(const char* animation) { Bear->set_animation(0, animation, true); }

void MashroomHouse::ScheduleRandom(float first_delay) {
    schedule(kRandomTimer, [this](float dt) { RandomAnimation(dt); }, kRandomInterval, eng::kRepeatForever, first_delay);
}

void MashroomHouse::ScheduleIdle() {
    schedule(kIdleTimer, [this](float dt) { IdelAnimation(dt); }, kIdleInterval);
}

void MashroomHouse::StopWalkSound() { eng::audio::stop(WalkSoundId); }

// Looks at x alone; both limits count as away.
bool MashroomHouse::IsAway() const { return Bear->x() >= kAwayMinX && Bear->x() <= kAwayMaxX; }

void MashroomHouse::RandomAnimation(float) {
    RandomAnimNo = eng::random::uniform_int(1, 3);
    switch (RandomAnimNo) {
    case 1: SetBearAnim(kit::kNormalAnim); break;
    case 2:
        // The timer goes first, or a mood picked in mid-walk would replace the walk animation. The
        // last step of CharacterWalkAnimation starts it again.
        unschedule(kRandomTimer);
        Bear->stop_all_actions();
        SetBearAnim(kit::kWalkAnim);
        CharacterWalkAnimation();
        break;
    default: SetBearAnim(kit::kLaughAnim); break;
    }
}

void MashroomHouse::CharacterWalkAnimation() {
    SetBearAnim(kit::kWalkAnim);
    WalkSoundId = eng::audio::play(kWalkSound);
    // Drawn once, while the sequence is being built; it is the length of the pause between the two
    // walks.
    const int watch = eng::random::uniform_int(kWatchMin, kWatchMax);
    Bear->run_action(act::seq(
        act::move_to(kWalkTime, kBearWalkTo), act::call([this] {
            StopWalkSound();
            SetBearAnim(kit::kWatchHappyAnim);
            eng::audio::play(kWatchLaughSound);
        }),
        act::delay(watch), act::scale_to(0, kBearScale), act::call([this] {
            // Overwrites the id of the outward walk's sound, which has already been stopped, so
            // the next StopWalkSound ends this one.
            WalkSoundId = eng::audio::play(kWalkSound);
            SetBearAnim(kit::kWalkAnim);
        }),
        act::move_to(kWalkTime, kBearHomeAfterWalk), act::call([this] {
            StopWalkSound();
            SetBearAnim(kit::kNormalAnim);
            Bear->set_scale_x(-kBearScale);
        }),
        act::delay(kWalkBackSettle), act::call([this] { ScheduleRandom(kRandomFirst); })));
}

// Turns to face left and hurries home in 0.7 s with the walking sound, faces right again.
void MashroomHouse::HurryHome(std::function<void()> at_home) {
    // Also drops the rest of a running walk, including the step that would restart the random
    // timer; at_home has to see to that if moods should go on.
    Bear->stop_all_actions();
    SetBearAnim(kit::kWalkAnim);
    Bear->run_action(act::seq(act::scale_to(0, kBearScale), act::call([this] {
                                  // The interrupted walk may still be sounding, and its id is
                                  // about to be overwritten, after which it could not be stopped.
                                  StopWalkSound();
                                  WalkSoundId = eng::audio::play(kWalkSound);
                              }),
                              act::move_to(kHurryHomeTime, kBearHomeAfterWalk), act::call([this, at_home = std::move(at_home)] {
                                  StopWalkSound();
                                  Bear->set_scale_x(-kBearScale);
                                  // Called last, so the animation it sets replaces the walk.
                                  at_home();
                              })));
}

void MashroomHouse::CheerNow() {
    HappyAnimNo = eng::random::uniform_int(1, 2);
    if (HappyAnimNo == 1) {
        eng::audio::play(kGiggleSound);
        SetBearAnim(kit::kHappyJumpAnim);
    } else {
        eng::audio::play(kLaughSound);
        SetBearAnim(kit::kLaughAnim);
    }
}

void MashroomHouse::ToolComplateAnimation() {
    if (!IsWalking()) {
        CheerNow();
        ScheduleRandom(kRandomAfterCheer);
        return;
    }
    SetBearAnim(kit::kNormalAnim);
    if (!IsAway()) return;
    HurryHome([this] {
        CheerNow();
        // The next mood waits for both delays: kCheerSettle here, then kRandomAfterCheer as the
        // timer's first delay.
        Bear->run_action(act::seq(act::delay(kCheerSettle), act::call([this] { ScheduleRandom(kRandomAfterCheer); })));
    });
}

void MashroomHouse::IdelAnimation(float) {
    IdleFired = true;
    unschedule(kRandomTimer);
    // Ends a walk without its closing steps, so the footsteps have to be stopped separately below.
    Bear->stop_all_actions();
    auto sad = [this] {
        SetBearAnim(kit::kSadAnim);
        eng::audio::play(kSadSound);
    };
    if (!IsWalking()) {
        sad();
        return;
    }
    SetBearAnim(kit::kNormalAnim);
    if (IsAway()) {
        HurryHome(sad);
    } else {
        // A walk cut short where it stands: its footsteps end with it.
        StopWalkSound();
        sad();
    }
}
