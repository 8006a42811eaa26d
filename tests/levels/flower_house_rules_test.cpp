// The flower house's rules at their boundaries: the two sprays' thresholds and the meter's
// sum, the meter brought in once, arrivals out of range, the praise voices in turn with
// their cooldown, two bursts in one frame, and the rabbit's cheer on a walk.
#include "tests/levels/flower_house_fixture.h"

namespace flower_test {
namespace {

// Moves back and forth between two points over the target, one move a frame.
void Rub(FlowerSceneTest& t, eng::Vec2 at, int moves) {
    for (int i = 0; i < moves; ++i) t.MoveOnce(at + eng::Vec2{static_cast<float>(i % 2) * 4, 0});
}

struct SprayCase {
    const char* name;
    int steps_before;
    int pick;
    const char* thumb;
    const char* target;
    eng::Vec2 over;    // a point where the sprayer's box meets the target's
    int moves_to_done;  // accepted moves from opacity 0
    int opacity_before;  // after one move less
};

void PrintTo(const SprayCase& c, std::ostream* os) { *os << c.name; }

class FlowerSprayTest : public FlowerSceneTest, public ::testing::WithParamInterface<SprayCase> {};

const SprayCase kSprays[] = {
    // +1 a move, done at 245: 244 moves leave it open.
    {"ColourOnTheHouse", 11, st::kColourSprayPick, fl::kColourSprayThumbPicture, fl::kFlowerColourPicture, {498, 388}, 245, 244},
    // +2 a move, done at 246: 122 moves reach 244.
    {"FlowersOnTheBed", 12, st::kFlowerSprayPick, fl::kFlowerSprayThumbPicture, fl::kGroundFlowersPicture, {488, 244}, 123, 244},
};

TEST_P(FlowerSprayTest, OneMoveLessLeavesItOpenTheLastMoveFinishesIt) {
    const SprayCase& c = GetParam();
    PlaySteps(c.steps_before);
    ASSERT_TRUE(WaitState(c.pick));
    host().advance(1.1);
    Down(Find(c.thumb));
    ASSERT_EQ(state(), c.pick + 1);
    MoveOnce({60, 700});  // off the target: counts nothing
    eng::Sprite* target = Find(c.target);
    EXPECT_EQ(target->opacity(), 0);
    Rub(*this, c.over, c.moves_to_done - 1);
    EXPECT_EQ(target->opacity(), c.opacity_before);
    EXPECT_EQ(state(), c.pick + 1) << "still in hand";
    if (c.pick == st::kColourSprayPick) {
        EXPECT_NEAR(test_view().meter_dial()->percentage(), 48.8f, 1e-3f) << "244 x 0.2";
    }
    Rub(*this, c.over, 1);
    EXPECT_EQ(target->opacity(), 255) << "done";
    EXPECT_EQ(state(), st::kBusy);
    if (c.pick == st::kColourSprayPick) {
        EXPECT_FLOAT_EQ(test_view().meter_dial()->percentage(), 50) << "full as it leaves";
    }
    const int sprays = PlayCount(c.pick == st::kColourSprayPick ? fl::kColourSound : fl::kFlowerSound);
    Rub(*this, c.over, 10);
    EXPECT_EQ(PlayCount(c.pick == st::kColourSprayPick ? fl::kColourSound : fl::kFlowerSound), sprays)
        << "a finished target takes no more spray";
    Up();
    ASSERT_TRUE(WaitState(c.pick + 2, 5)) << "the next arrival";
}

INSTANTIATE_TEST_SUITE_P(Sprays, FlowerSprayTest, ::testing::ValuesIn(kSprays),
                         [](const auto& info) { return std::string(info.param.name); });

// The spray sound starts at most once per guard time however fast the child rubs.
TEST_F(FlowerSceneTest, ColourSpraySoundStartsOncePerGuardTime) {
    PlaySteps(11);
    ASSERT_TRUE(WaitState(st::kColourSprayPick));
    host().advance(1.1);
    Down(Find(fl::kColourSprayThumbPicture));
    const double start = now();
    Rub(*this, {498, 388}, 60);  // one second of rubbing
    const int plays = PlayCount(fl::kColourSound, start - 1);
    EXPECT_EQ(plays, 3) << "at 0, 0.47 and 0.94 s";
}

// A release keeps what the colour reached; the meter does not come in twice.
TEST_F(FlowerSceneTest, ColourSprayReleasedKeepsItsColourAndTheMeterComesInOnce) {
    PlaySteps(11);
    ASSERT_TRUE(WaitState(st::kColourSprayPick));
    host().advance(1.1);
    const int slides = PlayCount(fl::kToolComeSound);
    Down(Find(fl::kColourSprayThumbPicture));
    EXPECT_EQ(PlayCount(fl::kToolComeSound), slides + 3) << "three meter parts, each with its sound";
    Rub(*this, {498, 388}, 100);
    Up();
    ASSERT_TRUE(WaitState(st::kColourSprayPick));
    host().advance(1);
    EXPECT_EQ(Find(fl::kFlowerColourPicture)->opacity(), 100);
    EXPECT_NEAR(test_view().meter_dial()->percentage(), 20, 1e-3);
    const eng::Vec2 meter_at = At(test_view().meter_back());
    Down(Find(fl::kColourSprayThumbPicture));
    EXPECT_EQ(PlayCount(fl::kToolComeSound), slides + 3) << "the meter is already in";
    host().advance(1.2);
    EXPECT_EQ(At(test_view().meter_back()), meter_at);
    EXPECT_EQ(meter_at, fl::kMeterBackAt);
    Rub(*this, {498, 388}, 10);
    EXPECT_EQ(Find(fl::kFlowerColourPicture)->opacity(), 110) << "goes on from where it was";
    Up();
}

TEST_F(FlowerSceneTest, ArrivalsOutsideOneToFourteenChangeNothing) {
    ASSERT_TRUE(WaitState(st::kShearsPick));
    const int slides = PlayCount(fl::kToolComeSound);
    for (int n : {0, 15, -1}) {
        SCOPED_TRACE(n);
        view().ToolCome(n, 0);
        EXPECT_EQ(state(), st::kShearsPick);
        EXPECT_EQ(lock(), fl::kUnlocked);
        EXPECT_EQ(test_view().item_count(), 0);
    }
    EXPECT_EQ(PlayCount(fl::kToolComeSound), slides);
}

// Praise voices in turn; one due while the background's delay runs is skipped and does
// not advance the count; after the tenth comes the first again.
TEST_F(FlowerSceneTest, PraiseVoicesInTurnSkippedDuringTheCooldown) {
    const auto& voices = kit::PraiseVoices();
    view().Appriciation_Sound();
    EXPECT_EQ(PlayCount(voices[0]), 1);
    EXPECT_EQ(test_view().praise_count(), 1);
    view().Appriciation_Sound();  // inside the 1 s cooldown
    EXPECT_EQ(test_view().praise_count(), 1) << "skipped, not counted";
    EXPECT_EQ(PlayCount(voices[1]), 0);
    for (int k = 2; k <= 10; ++k) {
        host().advance(1.05);
        view().Appriciation_Sound();
        EXPECT_EQ(PlayCount(voices[static_cast<size_t>(k - 1)]), 1) << k;
    }
    host().advance(1.05);
    view().Appriciation_Sound();
    EXPECT_EQ(PlayCount("amazing.mp3"), 2) << "after excellent comes amazing";
    EXPECT_EQ(test_view().praise_count(), 1);
}

// Two bursts in one frame: both continuations restart the one made last.
TEST_F(FlowerSceneTest, TwoBurstsInOneFrameStartTheLastOneOnly) {
    const auto before = eng::Host::find_all<eng::ParticleSystem>().size();
    view().randompart({300, 300});
    view().randompart({600, 300});
    auto all = eng::Host::find_all<eng::ParticleSystem>();
    ASSERT_EQ(all.size(), before + 2);
    eng::ParticleSystem* first = nullptr;
    eng::ParticleSystem* second = nullptr;
    for (eng::ParticleSystem* ps : all) {
        if (At(ps) == eng::Vec2{300, 300}) first = ps;
        if (At(ps) == eng::Vec2{600, 300}) second = ps;
    }
    ASSERT_TRUE(first && second);
    const int completes = PlayCount(fl::kToolCompleteSound);
    host().step();
    EXPECT_FALSE(first->is_active()) << "the earlier burst never starts";
    EXPECT_TRUE(second->is_active());
    EXPECT_EQ(PlayCount(fl::kToolCompleteSound), completes + 2);
}

// A step finished while the rabbit is out on its walk sends it home in 0.7 s to cheer;
// finished while it stands at home after a walk, it only stands.
TEST_F(FlowerSceneTest, CheerOnAWalkBringsTheRabbitHomeAtHomeItOnlyStands) {
    PlaySteps(3);
    ASSERT_TRUE(WaitState(st::kTweezersPick));  // the rabbit's timers run from here
    host().advance(0.3);                         // past the first random pick
    const eng::SkeletonNode* rabbit = test_view().rabbit();
    for (int i = 0; i < 200 && test_view().random_anim_no() != 2; ++i) view().RandomAnimation(0);
    ASSERT_EQ(test_view().random_anim_no(), 2) << "a walk";
    host().advance(2);
    ASSERT_GT(rabbit->x(), fl::kHomeX);
    ASSERT_LT(rabbit->x(), fl::kOutOnWalkMaxX);
    const int laughs = PlayCount(fl::kLaughSound);
    view().ToolComplateAnimation();
    host().advance(0.7 + 2 * eng::Host::kFrame);
    EXPECT_FLOAT_EQ(rabbit->x(), fl::kHomeX) << "home in 0.7 s";
    EXPECT_FLOAT_EQ(rabbit->scale_x(), -fl::kRabbitScale) << "facing the house again";
    EXPECT_EQ(PlayCount(fl::kLaughSound), laughs + 1) << "cheers at home";
    const std::string cheer = rabbit->current_animation(0);
    EXPECT_TRUE(cheer == fl::kAnimHappyJump || cheer == fl::kAnimLaugh) << cheer;

    // Still RandomAnimNo 2, standing at home: only the normal stance, no cheer.
    ASSERT_EQ(test_view().random_anim_no(), 2);
    host().advance(0.05);
    view().ToolComplateAnimation();
    EXPECT_EQ(rabbit->current_animation(0), fl::kAnimNormal);
    EXPECT_EQ(PlayCount(fl::kLaughSound), laughs + 1);
}

// The idle timer firing while the rabbit is out on its walk brings it home, sad; its
// footsteps stop with the walk.
TEST_F(FlowerSceneTest, IdleOnAWalkBringsTheRabbitHomeSad) {
    PlaySteps(3);
    ASSERT_TRUE(WaitState(st::kTweezersPick));
    host().advance(0.3);
    const eng::SkeletonNode* rabbit = test_view().rabbit();
    for (int i = 0; i < 200 && test_view().random_anim_no() != 2; ++i) view().RandomAnimation(0);
    ASSERT_EQ(test_view().random_anim_no(), 2);
    host().advance(2);
    view().IdelAnimation(0);
    host().advance(0.7 + 2 * eng::Host::kFrame);
    EXPECT_FLOAT_EQ(rabbit->x(), fl::kHomeX);
    EXPECT_EQ(rabbit->current_animation(0), fl::kAnimSad);
    for (const auto& s : eng::audio::playing()) EXPECT_NE(s.file, fl::kWalkSound) << "no footsteps left playing";
}

// The sad face falling due in the last frame of a hurry home used to leave the rabbit at
// x 184.6, neither home nor out on the walk: it never cheered or changed mood again.
TEST_F(FlowerSceneTest, SadInTheLastFrameOfAHurryHomeStillGetsItHome) {
    constexpr int kHurryFrames = 42;  // 0.7 s
    PlaySteps(3);
    ASSERT_TRUE(WaitState(st::kTweezersPick));
    host().advance(0.3);
    for (int i = 0; i < 200 && test_view().random_anim_no() != 2; ++i) view().RandomAnimation(0);
    ASSERT_EQ(test_view().random_anim_no(), 2) << "a walk";
    view().unschedule("IdelAnimation");
    eng::SkeletonNode* rabbit = game_test::SceneNode(test_view().rabbit());
    rabbit->stop_all_actions();
    rabbit->set_position(fl::kHomeX + 0.6f * kHurryFrames, fl::kWalkHomePoint.y);
    view().ToolComplateAnimation();  // a step done: home in a hurry to cheer
    for (int i = 0; i < kHurryFrames - 1; ++i) host().step();
    ASSERT_GT(rabbit->x(), fl::kHomeX);
    ASSERT_LT(rabbit->x(), fl::kHomeX + 1);
    view().IdelAnimation(0);  // the idle timer's call, due in this frame
    host().advance(1);
    EXPECT_EQ(rabbit->x(), fl::kWalkHomePoint.x) << "home, sad";
    EXPECT_EQ(rabbit->current_animation(0), fl::kAnimSad);
    host().tap({900, 700});  // the sky: nothing to pick
    host().advance(0.25);
    EXPECT_NE(rabbit->current_animation(0), fl::kAnimSad) << "a touch brings the moods back";
}

}  // namespace
}  // namespace flower_test
