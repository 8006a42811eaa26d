// Faults of the shell house that are mended: a tool's particle stops with the tool, a piece
// still sliding into the tray cannot be picked, the colour-region count stays within the
// seven regions, a walk cut short silences its footsteps, the level ends once.
#include "tests/levels/shell_house_fixture.h"

#include "player/shell_house_player.h"

namespace shell_test {
namespace {

constexpr int kPaintingDone = 10;  // the player's steps through the seventh region

eng::ParticleSystem* ParticleOf(const std::string& file) {
    for (eng::ParticleSystem* ps : eng::Host::find_all<eng::ParticleSystem>())
        if (ps->file() == file) return ps;
    return nullptr;
}

struct RubToolCase {
    const char* name;
    int steps_before;
    const char* thumb;
    eng::Vec2 target;
    const char* particle;
    const char* sound;
};
void PrintTo(const RubToolCase& c, std::ostream* os) { *os << c.name; }

class ShellRubToolLetGoTest : public ShellSceneTest, public ::testing::WithParamInterface<RubToolCase> {};

// Let go while it works, the tool's air or water stops with it (it used to stay on, and
// showed at once on the next pick, away from any target).
TEST_P(ShellRubToolLetGoTest, ParticleAndSoundStopWithTheTool) {
    const RubToolCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayShellHouseSteps(p, c.steps_before)) << p.failure();
    ASSERT_TRUE(WaitState(c.steps_before == 1 ? sh::step::kBlowerPick : sh::step::kSprayPick));
    eng::ParticleSystem* fx = ParticleOf(c.particle);
    ASSERT_NE(fx, nullptr);
    Down(Picture(c.thumb));
    MoveTo(c.target);
    MoveOnce(c.target + eng::Vec2{3, 0});
    ASSERT_TRUE(fx->is_visible()) << "the tool works over its target";
    ASSERT_TRUE(IsPlaying(c.sound));
    Up();
    EXPECT_FALSE(fx->is_visible()) << "the particle stops with the tool";
    EXPECT_FALSE(IsPlaying(c.sound));
    Wait(0.6);
    Down(Picture(c.thumb));
    EXPECT_FALSE(fx->is_visible()) << "a new pick starts without it";
    Up();
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ShellRubToolLetGoTest,
    ::testing::Values(RubToolCase{"Blower", 1, sh::kBlowerThumbPicture, sh::kSandAt[0], sh::kDryerParticle, sh::kSandRub.sound},
                      RubToolCase{"Spray", 2, sh::kSprayThumbPicture, sh::kWaterAt[0], sh::kSprayParticle, sh::kWetRub.sound}),
    [](const auto& info) { return std::string(info.param.name); });

struct SlideInCase {
    const char* name;
    int steps_before;   // the step whose first piece is placed here
    std::string first;  // picture of the first piece
    eng::Vec2 place;    // where it is taken
    std::string second;
    int pick_state;
};
void PrintTo(const SlideInCase& c, std::ostream* os) { *os << c.name; }

class ShellSlideInTest : public ShellSceneTest, public ::testing::WithParamInterface<SlideInCase> {};

// The first piece opens input 0.5 s after it is taken, before the second piece has come to
// rest in the tray: a touch on the moving piece picks nothing, and once at rest it is picked.
TEST_P(ShellSlideInTest, APieceStillSlidingInIsNotPicked) {
    const SlideInCase& c = GetParam();
    Player p(host());
    ASSERT_TRUE(PlayShellHouseSteps(p, c.steps_before)) << p.failure();
    ASSERT_TRUE(WaitState(c.pick_state));
    eng::Sprite* first = Picture(c.first);
    eng::Sprite* second = Picture(c.second);
    Down(first);
    MoveTo(c.place);
    ASSERT_TRUE(first->has_running_actions()) << "the first piece was taken";
    Up();
    ASSERT_TRUE(host().run_until([&] { return lock() == 0 && second->has_running_actions(); }, 3))
        << "input opens while the second piece slides in";
    const int picks = PlayCount(sh::kPickSound);
    Down(eng::Host::center_of(second));
    EXPECT_EQ(state(), c.pick_state) << "nothing picked";
    EXPECT_EQ(PlayCount(sh::kPickSound), picks);
    Up();
    ASSERT_TRUE(host().run_until([&] { return !second->has_running_actions(); }, 3));
    Down(second);
    EXPECT_EQ(state(), c.pick_state + 1) << "picked once at rest";
    Up();
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ShellSlideInTest,
    ::testing::Values(SlideInCase{"SecondPart", 8, eng::picture_name(sh::kPartThumbPattern, 1), sh::kOpeningAt[0],
                                  eng::picture_name(sh::kPartThumbPattern, 2), sh::step::kPartPick},
                      SlideInCase{"SecondLeafBunch", 11, eng::picture_name(sh::kLeafThumbPattern, 1), sh::kLeafAt[0],
                                  eng::picture_name(sh::kLeafThumbPattern, 2), sh::step::kLeafPick}),
    [](const auto& info) { return std::string(info.param.name); });

// A further colour arrival after the seventh region keeps the count at seven (it used to
// run past the region arrays).
TEST_F(ShellSceneTest, ColourArrivalPastTheSeventhRegionStaysOnIt) {
    Player p(host());
    ASSERT_TRUE(PlayShellHouseSteps(p, kPaintingDone)) << p.failure();
    ASSERT_EQ(test_view().region_no(), sh::kRegions) << "all seven regions painted";
    view().ToolCome(12);
    EXPECT_EQ(test_view().region_no(), sh::kRegions);
    EXPECT_EQ(test_view().region_points(), sh::kRegionTable[sh::kRegions - 1].points);
    EXPECT_EQ(state(), sh::step::kBrushPick);
}

TEST_F(ShellSceneTest, ArrivalsOutsideTheTableDoNothing) {
    Wait(kFirstToolReady);
    const int s = state();
    const size_t actions = test_view().hand_pointer()->running_action_count();
    view().ToolCome(0);
    view().ToolCome(18);
    EXPECT_EQ(state(), s);
    EXPECT_EQ(test_view().hand_pointer()->running_action_count(), actions);
    view().ToolOut(0);
    view().ToolOut(11);
    EXPECT_EQ(state(), s);
}

// The idle timer cutting a walk short stops the footsteps too.
TEST_F(ShellSceneTest, AWalkCutShortSilencesItsFootsteps) {
    Wait(kFirstToolReady);
    view().CharacterWalkAnimation();
    Wait(1);
    ASSERT_TRUE(IsPlaying(sh::kWalkSound));
    view().IdelAnimation(0);
    EXPECT_FALSE(IsPlaying(sh::kWalkSound));
    EXPECT_EQ(test_view().kitten()->current_animation(0), kit::kSadAnim);
}

TEST_F(ShellSceneTest, TheLevelEndRunsOnce) {
    view().viewComplete_Particle();
    view().viewComplete_Particle();
    const auto events = EventsLogged();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ShellHouseEnd"), 1);
    EXPECT_EQ(PlayCount(sh::kCheerSound), 1);
}

}  // namespace
}  // namespace shell_test
