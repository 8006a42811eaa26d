// The tree-trunk house's character, praise and hints: the cheer and its walk-home rule, the
// sad face after 10 s without a touch, the praise voices with their cooldown, the hint
// table's edges, and the arrivals and exits that move nothing.
#include "tests/levels/tree_trunk_house_fixture.h"

#include "levels/common/burst.h"

namespace tree_trunk_test {
namespace {

class TreeTrunkCharacterTest : public TreeTrunkSceneTest {
protected:
    // The character standing still at x on the walk line, with the random moods and the
    // sad face switched off, and RandomAnimNo left at 2 (a walk was its last pick).
    void StandAfterAWalkPickAt(float x) {
        host().advance(kFirstToolReady);
        view().unschedule("RandomAnimation");
        view().unschedule("IdelAnimation");
        for (uint64_t seed = 1; test_view().random_anim_no() != 2 && seed < 100; ++seed) {
            eng::random::seed(seed);
            view().RandomAnimation(0);
        }
        ASSERT_EQ(test_view().random_anim_no(), 2);
        character().stop_all_actions();
        eng::audio::stop_all();
        character().set_position(x, tt::kWalkHomePoint.y);
    }
    eng::SkeletonNode& character() { return *SceneNode(test_view().character()); }
    std::string mood() { return character().current_animation(0); }
};

struct CheerCase {
    const char* name;
    float x;
    bool hurries_home_and_cheers;
};
void PrintTo(const CheerCase& c, std::ostream* os) { *os << c.name; }

class TreeTrunkCheerTest : public TreeTrunkCharacterTest, public ::testing::WithParamInterface<CheerCase> {};

// After a walk pick, a finished step brings the character home only while it is out on the
// walk (x from 140 to 689); at home (or beyond) it only stands normal, without a cheer.
TEST_P(TreeTrunkCheerTest, StepDoneDuringAWalk) {
    const CheerCase& c = GetParam();
    StandAfterAWalkPickAt(c.x);
    const int laughs = PlayCount(tt::kLaughSound);
    view().ToolComplateAnimation();
    if (!c.hurries_home_and_cheers) {
        EXPECT_EQ(mood(), tt::kAnimNormal);
        host().advance(1);
        EXPECT_EQ(PlayCount(tt::kLaughSound), laughs);
        EXPECT_EQ(character().x(), c.x) << "stays where it is";
        EXPECT_EQ(mood(), tt::kAnimNormal);
        return;
    }
    EXPECT_EQ(mood(), tt::kAnimWalk);
    host().step();
    EXPECT_FLOAT_EQ(character().scale_x(), tt::kCharacterScale) << "turned to face left";
    host().advance(tt::kHurryHomeTime + 0.05);
    EXPECT_EQ(At(&character()), tt::kWalkHomePoint);
    EXPECT_FLOAT_EQ(character().scale_x(), -tt::kCharacterScale);
    EXPECT_EQ(PlayCount(tt::kLaughSound), laughs + 1);
    EXPECT_TRUE(mood() == tt::kAnimHappyJump || mood() == tt::kAnimLaugh) << mood();
    host().advance(0.1);
    EXPECT_TRUE(view().is_scheduled("RandomAnimation")) << "the moods come back";
}

INSTANTIATE_TEST_SUITE_P(WalkLine, TreeTrunkCheerTest,
                         ::testing::Values(CheerCase{"AtHome139", 139, false}, CheerCase{"JustOut139_6", 139.6f, true},
                                           CheerCase{"JustOut140", 140, true},
                                           CheerCase{"FarEnd689", 689, true}, CheerCase{"Beyond690", 690, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sad face falling due in the last frame of a hurry home used to leave the character at
// x 139.6, neither home nor out on the walk: no touch brought its moods back again.
TEST_F(TreeTrunkCharacterTest, SadInTheLastFrameOfAHurryHomeStillGetsItHome) {
    constexpr int kHurryFrames = 42;  // 0.7 s
    StandAfterAWalkPickAt(tt::kHomeX + 0.6f * kHurryFrames);
    view().ToolComplateAnimation();  // a step done: home in a hurry to cheer
    for (int i = 0; i < kHurryFrames - 1; ++i) host().step();
    ASSERT_GT(character().x(), tt::kHomeX);
    ASSERT_LT(character().x(), tt::kHomeX + 1);
    view().IdelAnimation(0);  // the idle timer's call, due in this frame
    host().advance(1);
    EXPECT_EQ(character().x(), tt::kWalkHomePoint.x) << "home, sad";
    EXPECT_EQ(mood(), tt::kAnimSad);
    host().tap({900, 700});  // the sky: nothing to pick
    host().advance(0.25);
    EXPECT_NE(mood(), tt::kAnimSad) << "a touch brings the moods back";
}

TEST_F(TreeTrunkCharacterTest, StepDoneWhileStandingCheersAtOnce) {
    host().advance(kFirstToolReady);
    view().unschedule("RandomAnimation");
    character().stop_all_actions();
    ASSERT_NE(test_view().random_anim_no(), 2);  // the first mood was drawn with the host's seed
    const int laughs = PlayCount(tt::kLaughSound);
    view().ToolComplateAnimation();
    EXPECT_EQ(PlayCount(tt::kLaughSound), laughs + 1);
    EXPECT_TRUE(mood() == tt::kAnimHappyJump || mood() == tt::kAnimLaugh) << mood();
    EXPECT_TRUE(view().is_scheduled("RandomAnimation"));
}

// The walk: out to (689, 232) in 4 s, a happy look, back home facing right; the y is 217
// until the first walk and 232 after it.
TEST_F(TreeTrunkCharacterTest, WalkGoesOutAndComesBackOnTheWalkLine) {
    host().advance(kFirstToolReady);
    view().unschedule("RandomAnimation");
    view().unschedule("IdelAnimation");
    character().stop_all_actions();
    EXPECT_EQ(At(&character()).y, tt::kCharacterStart.y);
    view().CharacterWalkAnimation();
    EXPECT_EQ(mood(), tt::kAnimWalk);
    host().advance(4.02);
    EXPECT_EQ(At(&character()), tt::kWalkAwayPoint);
    EXPECT_EQ(mood(), tt::kAnimWatching);
    host().run_until([&] { return At(&character()) == tt::kWalkHomePoint; }, 11);
    EXPECT_EQ(mood(), tt::kAnimNormal);
    EXPECT_FLOAT_EQ(character().scale_x(), -tt::kCharacterScale);
    EXPECT_FALSE(view().is_scheduled("RandomAnimation"));
    host().advance(0.35);
    EXPECT_TRUE(view().is_scheduled("RandomAnimation")) << "the moods come back 0.3 s after the walk";
}

// Ten seconds without a touch make the character sad, and it stays sad until a touch; the
// next touch brings the moods back 0.2 s later.
TEST_F(TreeTrunkCharacterTest, SadAfterTenQuietSecondsUntilTheNextTouch) {
    const double first_tool = 4.4;
    host().run_until([&] { return now() >= first_tool + 10 + 0.8; }, 16);
    EXPECT_EQ(mood(), tt::kAnimSad);
    EXPECT_FALSE(view().is_scheduled("RandomAnimation"));
    host().advance(12);
    EXPECT_EQ(mood(), tt::kAnimSad) << "no mood while nobody touches";
    host().tap({900, 700});  // the sky: nothing to pick
    host().advance(0.25);
    EXPECT_NE(mood(), tt::kAnimSad);
}

// Praise voices in turn, dropped (not queued) while the 1.6 s cooldown runs.
TEST_F(TreeTrunkCharacterTest, PraiseVoicesComeInTurnWithACooldown) {
    const auto& voices = kit::PraiseVoices();
    view().Appriciation_Sound();
    EXPECT_EQ(PlayCount(voices[0]), 1);
    host().advance(1.55);
    view().Appriciation_Sound();
    EXPECT_EQ(test_view().praise_count(), 1) << "dropped inside the cooldown";
    EXPECT_EQ(PlayCount(voices[1]), 0);
    host().advance(0.1);
    view().Appriciation_Sound();
    EXPECT_EQ(PlayCount(voices[1]), 1);
    for (size_t i = 2; i < voices.size(); ++i) {
        host().advance(1.7);
        view().Appriciation_Sound();
        EXPECT_EQ(PlayCount(voices[i]), 1) << voices[i];
    }
    host().advance(1.7);
    view().Appriciation_Sound();
    EXPECT_EQ(PlayCount(voices[0]), 2) << "after the tenth, the first again";
    EXPECT_EQ(test_view().praise_count(), 1);
}

TEST_F(TreeTrunkCharacterTest, SecondBurstInsideTheCooldownHasNoVoice) {
    view().ToolCompleteParticle({500, 300}, 0.5f, 0, tt::kBurstFile);
    host().advance(0.5);
    view().ToolCompleteParticle({600, 300}, 0.5f, 0, tt::kBurstFile);
    host().advance(0.1);
    EXPECT_EQ(PlayCount(tt::kToolCompleteSound), 2);
    EXPECT_EQ(PlayCount(kit::PraiseVoices()[0]), 1);
    EXPECT_EQ(PlayCount(kit::PraiseVoices()[1]), 0);
    EXPECT_EQ(test_view().praise_count(), 1);
    int bursts = 0;
    for (eng::ParticleSystem* ps : eng::Host::find_all<eng::ParticleSystem>())
        bursts += ps->file() == tt::kBurstFile ? 1 : 0;
    EXPECT_EQ(bursts, 2) << "each burst is its own particle system and stays";
}

// Hint numbers without a row only hide and park the hand; the tap hint pulses in place.
TEST_F(TreeTrunkCharacterTest, HintTableEdges) {
    for (int k : {0, 22, -1}) {
        SCOPED_TRACE(k);
        view().OneWayHand(k);
        host().advance(0.5);
        EXPECT_EQ(test_view().hand_pointer()->opacity(), 0);
        EXPECT_EQ(test_view().hand_pointer()->position(), kParkingSpot);
        for (eng::Sprite* ring : eng::Host::find_pictures(tt::kRingPicture)) EXPECT_EQ(ring->opacity(), 0);
    }
    view().OneWayHand(tt::hint::kMower);
    host().advance(2);
    EXPECT_EQ(test_view().hand_pointer()->position(), tt::kMowerTapPoint) << "the tap stays in place";
    EXPECT_EQ(test_view().hand_pointer()->opacity(), 255);
    EXPECT_GE(test_view().hand_pointer()->scale(), 0.9f - 1e-4f);
    EXPECT_LE(test_view().hand_pointer()->scale(), 1.0f + 1e-4f);

    view().OneWayHand(tt::hint::kFirstCut);
    EXPECT_EQ(test_view().hit_zone(1)->opacity(), tt::kOpen);
    EXPECT_EQ(test_view().hit_zone(2)->opacity(), tt::kWaiting);
    EXPECT_TRUE(eng::Host::find_picture("line1_ttjex.png")->is_visible());
}

// Arrival numbers without a case and exits without a row play their sound and move nothing.
TEST_F(TreeTrunkCharacterTest, ArrivalsAndExitsWithoutACaseMoveNothing) {
    std::vector<std::pair<eng::Node*, eng::Vec2>> places;
    for (eng::Sprite* s : eng::Host::find_all<eng::Sprite>()) places.emplace_back(s, s->position());
    const int sounds = PlayCount(tt::kToolComeSound);
    SceneNode(test_view().hit_zone(1))->set_opacity(tt::kDone);
    view().ToolOut(3, 0);
    view().ToolOut(99, 0);
    view().ToolCome(3, 0);
    view().ToolCome(0, 0);
    view().ToolCome(22, 0);
    EXPECT_EQ(PlayCount(tt::kToolComeSound), sounds + 5) << "every exit and arrival plays its sound";
    EXPECT_EQ(test_view().hit_zone(1)->opacity(), tt::kOpen) << "the zones are reset all the same";
    EXPECT_FLOAT_EQ(test_view().hit_zone(1)->scale(), tt::kZoneScale);
    host().advance(1.5);
    for (auto& [node, at] : places) {
        if (node != test_view().character() && node->parent() == &view() && !node->has_running_actions()) {
            EXPECT_EQ(node->position(), at);
        }
    }
    EXPECT_EQ(lock(), tt::kLockOpening) << "no unlock";
}

}  // namespace
}  // namespace tree_trunk_test
