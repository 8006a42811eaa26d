// Level 8 ambience and rabbit: drifting clouds, three butterflies flying between four
// spots, and the rabbit's random moods, walk, cheer and sad face.
#include "eng/action.h"
#include "eng/audio.h"
#include "eng/random.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

namespace {
constexpr int kMoodStand = 1, kMoodWalk = 2, kMoodLaugh = 3;
constexpr int kCheerJump = 1;

int Draw(int lo, int hi) { return eng::random::uniform_int(lo, hi); }

eng::Action Flip(eng::Sprite* s, bool flipped) {
    return act::call([s, flipped] { s->set_flipped_x(flipped); });
}
eng::Action Turn(eng::Node* s, float degrees) {
    return act::call([s, degrees] { s->set_rotation(degrees); });
}
}  // namespace

void FlowerHouseView::CloudEffect() {
    for (Sprite* cloud : Cloud) {
        const Vec2 at = cloud->position();
        cloud->run_action(act::repeat_forever(act::seq(act::show(), act::move_to(kCloudDriftTime, {at.x + kCloudDriftX, at.y}),
                                                       act::hide(), act::place(at))));
    }
}

// The pauses are drawn once, when the flights are built, and repeat in every pass. Each
// butterfly's are drawn from its last pause to its first, in statements of their own: the
// order a call's arguments are worked out in differs between compilers, and a seed must
// give the same flights on the phone.
void FlowerHouseView::ButterflyAni() {
    const auto& spot = ButterflySpot;
    const double t = kButterflyFlightTime;
    Sprite* b1 = Butterfly[0];
    Sprite* b2 = Butterfly[1];
    Sprite* b3 = Butterfly[2];
    b2->set_flipped_x(true);
    double p[4];
    p[3] = Draw(1, 4); p[2] = Draw(1, 5); p[1] = Draw(1, 5); p[0] = Draw(1, 2);
    b1->run_action(act::repeat_forever(act::seq(
        act::move_to(t, spot[1]), act::delay(p[0]), Flip(b1, true), act::move_to(t, spot[2]), act::delay(p[1]),
        act::move_to(t, spot[3]), act::delay(p[2]), Flip(b1, true), act::move_to(t, spot[0]), Flip(b1, false),
        act::delay(p[3]))));
    p[3] = Draw(1, 6); p[2] = Draw(1, 6); p[1] = Draw(1, 2); p[0] = Draw(1, 3);
    b2->run_action(act::repeat_forever(act::seq(
        act::move_to(t, spot[0]), Flip(b2, false), act::delay(p[0]), act::move_to(t, spot[2]), Turn(b2, 75),
        act::delay(p[1]), act::move_to(t, spot[1]), Turn(b2, -45), Flip(b2, true), act::delay(p[2]),
        act::move_to(t, spot[3]), Turn(b2, 0), Flip(b2, true), act::delay(p[3]))));
    // The last unflip acts on butterfly 1: butterfly 3 stays flipped on its way to spot 1.
    p[2] = Draw(1, 3); p[1] = Draw(1, 4); p[0] = Draw(1, 3);
    b3->run_action(act::repeat_forever(act::seq(
        act::move_to(t, spot[0]), act::delay(p[0]), Flip(b3, false), act::move_to(t, spot[1]), act::delay(p[1]),
        Flip(b3, true), act::move_to(t, spot[2]), Flip(b1, false), act::delay(p[2]))));
}

void FlowerHouseView::SetMood(const char* animation) { Rabbit->set_animation(0, animation, true); }

bool FlowerHouseView::IsOutOnWalk() const {
    const float x = Rabbit->x();
    return x > kHomeX && x <= kOutOnWalkMaxX;
}

// A walk cut short also silences its footsteps.
void FlowerHouseView::StopWalk() {
    Rabbit->stop_all_actions();
    eng::audio::stop(WalkSoundId);
}

void FlowerHouseView::ScheduleRandomAnimation(float first_delay) {
    schedule(kRandomTimer, [this](float dt) { RandomAnimation(dt); }, kRandomAnimInterval, eng::kRepeatForever, first_delay);
}

void FlowerHouseView::ScheduleIdle() {
    schedule(kIdleTimer, [this](float dt) { IdelAnimation(dt); }, kIdleInterval, eng::kRepeatForever, kIdleInterval);
}

void FlowerHouseView::RandomAnimation(float) {
    RandomAnimNo = Draw(kMoodStand, kMoodLaugh);
    if (RandomAnimNo == kMoodStand) {
        SetMood(kAnimNormal);
    } else if (RandomAnimNo == kMoodWalk) {
        unschedule(kRandomTimer);
        StopWalk();
        SetMood(kAnimWalk);
        CharacterWalkAnimation();
    } else {
        SetMood(kAnimLaugh);
    }
}

void FlowerHouseView::CharacterWalkAnimation() {
    SetMood(kAnimWalk);
    WalkSoundId = eng::audio::play(kWalkSound);
    const int pause = Draw(kWalkPauseMin, kWalkPauseMax);
    Rabbit->run_action(act::seq(
        act::move_to(kWalkTime, kWalkAwayPoint),
        act::call([this] {
            eng::audio::stop(WalkSoundId);
            SetMood(kAnimWatching);
            eng::audio::play(kLaughSound);
        }),
        act::delay(pause),
        act::call([this] { Rabbit->set_scale(kRabbitScale); }),  // turns back
        act::call([this] {
            WalkSoundId = eng::audio::play(kWalkSound);
            SetMood(kAnimWalk);
        }),
        act::move_to(kWalkTime, kWalkHomePoint),
        act::call([this] {
            eng::audio::stop(WalkSoundId);
            SetMood(kAnimNormal);
            Rabbit->set_scale_x(-kRabbitScale);
        }),
        act::delay(kWalkBackRest), act::call([this] { ScheduleRandomAnimation(kRandomAnimFirst); })));
}

// Cuts the walk short and brings the rabbit home in a hurry; then() runs at home.
void FlowerHouseView::HurryHome(std::function<void()> then) {
    StopWalk();
    SetMood(kAnimWalk);
    Rabbit->run_action(act::seq(act::call([this] {
                                    Rabbit->set_scale(kRabbitScale);
                                    eng::audio::stop(WalkSoundId);
                                    WalkSoundId = eng::audio::play(kWalkSound);
                                }),
                                act::move_to(kHurryHomeTime, kWalkHomePoint), act::call([this, then = std::move(then)] {
                                    eng::audio::stop(WalkSoundId);
                                    Rabbit->set_scale_x(-kRabbitScale);
                                    then();
                                })));
}

void FlowerHouseView::Cheer() {
    HappyAnimNo = Draw(1, 2);
    eng::audio::play(kLaughSound);
    SetMood(HappyAnimNo == kCheerJump ? kAnimHappyJump : kAnimLaugh);
}

void FlowerHouseView::ToolComplateAnimation() {
    if (RandomAnimNo == kMoodWalk) {
        SetMood(kAnimNormal);
        if (!IsOutOnWalk()) return;  // at home after a walk, or a walk just begun: it goes on
        HurryHome([this] {
            Cheer();
            Rabbit->run_action(act::seq(act::delay(kCheerRest),
                                        act::call([this] { ScheduleRandomAnimation(kRandomAnimAfterCheer); })));
        });
        return;
    }
    Cheer();
    ScheduleRandomAnimation(kRandomAnimAfterCheer);
}

void FlowerHouseView::PlaySadVoice() { eng::audio::play(eng::picture_name(kSadVoicePattern, SadVoiceNo)); }

void FlowerHouseView::IdelAnimation(float) {
    SadVoiceNo = Draw(1, kSadVoices);
    IdleFired = true;
    unschedule(kRandomTimer);
    StopWalk();
    if (RandomAnimNo == kMoodWalk) {
        SetMood(kAnimNormal);
        if (IsOutOnWalk()) {
            HurryHome([this] {
                SetMood(kAnimSad);
                PlaySadVoice();
            });
            return;
        }
    }
    SetMood(kAnimSad);
    PlaySadVoice();
}
