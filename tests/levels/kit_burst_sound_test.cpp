// Kit: the sound guard, the praise voice and pair, and the tool-complete burst, each with
// the values of two levels.
#include "eng/random.h"
#include "levels/common/burst.h"
#include "levels/common/sound_guard.h"
#include "tests/levels/kit_fixture.h"

namespace kit_test {
namespace {

// Drives the kit's sound and burst helpers on a bare scene and moves the clock by hand, so that
// cooldowns and delays can be checked just before and just after they end. What was heard is read
// from the play counts per file. The burst tests build on the earlier ones: a burst can ask for
// the praise voice with its cooldown, or for a numbered pair of sounds whose number lives in an
// int owned by the caller.
TEST_F(KitTest, SoundGuardLetsTheSoundRunOutBeforeAnotherStart) {
    struct Row {
        const char* name;
        kit::SoundGuard guard;
    } rows[] = {
        {"shoe shower", {.sound = "shower.mp3", .seconds = 4.66}},
        {"shell towel", {.sound = "ZJ_towel_rub.mp3", .seconds = 0.79}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        eng::Node* timer = sprite("timer.png");
        const int first = kit::play_guarded(timer, row.guard);
        EXPECT_GT(first, 0);
        // For the shower this stops at 4.56 s of 4.66, where a start is refused with 0. The 0.15 s
        // below brings it to 4.71 s, where a start is accepted again and gives a higher number
        // than the first.
        advance(row.guard.seconds - 0.1);
        EXPECT_EQ(kit::play_guarded(timer, row.guard), 0) << "busy: no restart on every move";
        EXPECT_EQ(plays(row.guard.sound), 1);
        advance(0.15);
        EXPECT_GT(kit::play_guarded(timer, row.guard), first) << "free again after the sound's length";
        EXPECT_EQ(plays(row.guard.sound), 2);
    }
}

TEST_F(KitTest, PraiseVoicesComeInTurnAndTheCooldownDropsOne) {
    eng::Node* cooldown = sprite("timer.png");
    int count = 0;
    const kit::PraiseVoice praise{.cooldown_node = cooldown, .count = &count};
    EXPECT_TRUE(kit::Appriciation_Sound(praise));
    EXPECT_FALSE(kit::Appriciation_Sound(praise)) << "dropped during the 1.6 s cooldown, not queued";
    EXPECT_EQ(count, 1);
    // One voice has already played, so these are praises 2 to 11, each 1.61 s after the last to
    // clear the 1.6 s cooldown. The count is back at 1 after the eleventh, not at 11.
    for (int k = 2; k <= 11; ++k) {
        advance(1.61);
        EXPECT_TRUE(kit::Appriciation_Sound(praise));
    }
    EXPECT_EQ(plays("amazing.mp3"), 2) << "the eleventh is the first again";
    EXPECT_EQ(plays("excellent.mp3"), 1);
    EXPECT_EQ(count, 1);

    // Another level's list and cooldown.
    const std::vector<std::string> two = {"a.mp3", "b.mp3"};
    int other = 0;
    // The list is passed by address, so it has to outlive this struct. With its own counter
    // starting at 0 and a 0.5 s cooldown, the calls at 0, 0.51 and 1.02 s play a, b and a.
    const kit::PraiseVoice short_list{.cooldown_node = sprite("t2.png"), .count = &other, .cooldown_seconds = 0.5,
                                      .voices = &two};
    kit::Appriciation_Sound(short_list);
    advance(0.51);
    kit::Appriciation_Sound(short_list);
    advance(0.51);
    kit::Appriciation_Sound(short_list);
    EXPECT_EQ(plays("a.mp3"), 2);
    EXPECT_EQ(plays("b.mp3"), 1);
}

// Shoe house: burst, tool-complete sound and the praise pair with the number held when
// the delay ends, so two bursts within one delay play the last number twice.
TEST_F(KitTest, BurstWithThePraisePairPlaysTheLastNumberDrawn) {
    // The seed makes a failure repeatable; the checks below hold for whatever numbers are drawn.
    eng::random::seed(7);
    int number = 0;
    auto burst = [&](double delay) {
        return kit::ToolCompleteParticle(layer_, {.particle = "tool_end_vy_7.plist",
                                                  .at = {514, 267},
                                                  .delay = delay,
                                                  .duration = 0.7f,
                                                  .global_order = 1,
                                                  .praise = kit::Burst::Praise::Pair,
                                                  .pair_number = &number,
                                                  .pair_runner = layer_});
    };
    eng::ParticleSystem* first = burst(0.5);
    EXPECT_FALSE(first->is_active()) << "stopped until its delay ends";
    EXPECT_FLOAT_EQ(first->duration(), 0.7f);
    EXPECT_FLOAT_EQ(first->global_order(), 1);
    burst(0.5);
    // The number is drawn inside the call, before any time has passed, while the sounds read it
    // when the delay ends. If the first burst drew 3 and the second 8, both would play 8.
    const int last = number;
    EXPECT_GE(last, 1);
    EXPECT_LE(last, 10);
    // Both bursts were asked for at the same moment, so 0.52 s takes both past their 0.5 s delay.
    advance(0.52);
    EXPECT_TRUE(first->is_active());
    EXPECT_EQ(plays("tool_complete.mp3"), 2);
    EXPECT_EQ(plays(eng::picture_name("magical_sound_%d.mp3", last)), 2);
    EXPECT_EQ(plays(eng::picture_name("appreciation_sound_%d.mp3", last)), 2);
}

// What a level leaves open stays the particle file's and the engine's.
TEST_F(KitTest, BurstLeavesTheEmissionTimeToTheFileAndTheGlobalOrderToTheEngine) {
    // A system made straight from the same file serves as the reference, so the test needs no copy
    // of the file's numbers.
    const auto file_default = eng::ParticleSystem::create("tool_end_vy_7.plist");
    eng::ParticleSystem* ps = kit::ToolCompleteParticle(layer_, {.particle = "tool_end_vy_7.plist"});
    EXPECT_FLOAT_EQ(ps->duration(), file_default->duration());
    EXPECT_FLOAT_EQ(ps->global_order(), file_default->global_order());
}

// Acorn house: the burst at z 15 asks for the praise voice; shell house: no tool-complete
// sound.
TEST_F(KitTest, BurstWithThePraiseVoiceOrWithoutTheCompleteSound) {
    eng::Node* cooldown = sprite("timer.png");
    int count = 0;
    kit::Burst acorn{.particle = "All_tool_final_pa.plist", .at = {300, 300}, .local_order = 15};
    acorn.praise = kit::Burst::Praise::Voice;
    acorn.voice = {.cooldown_node = cooldown, .count = &count};
    eng::ParticleSystem* ps = kit::ToolCompleteParticle(layer_, acorn);
    EXPECT_EQ(ps->local_order(), 15);
    // The second burst falls inside the voice cooldown started by the first. The tool-complete
    // sound has no such guard and plays for both.
    kit::ToolCompleteParticle(layer_, acorn);
    advance(0.05);
    EXPECT_EQ(plays("tool_complete.mp3"), 2);
    EXPECT_EQ(plays("amazing.mp3"), 1) << "two bursts at once: one praise voice";

    kit::ToolCompleteParticle(layer_, {.particle = "toolsParticle_1.plist", .at = {1, 1}, .complete_sound = ""});
    advance(0.05);
    // Still the two plays of the acorn bursts; this third burst added none.
    EXPECT_EQ(plays("tool_complete.mp3"), 2);
}

}  // namespace
}  // namespace kit_test
