// The walking character on its own: a skeleton on a bare layer, its moods driven through
// the kit with short times, as the shell and tree-trunk houses drive theirs.
#include "levels/common/walking_character.h"

#include "eng/audio.h"
#include "eng/sprite.h"
#include "levels/common/character_anims.h"
#include "tests/levels/kit_fixture.h"

namespace kit_test {
namespace {

// Drives one skeleton through the kit's cheer, walk and sad entry points and checks what each
// leaves behind. A test sets the last mood and the place, hands the kit a walker built over the
// fixture's fields, moves simulated time on and reads back the animation, position, facing and
// sounds played. The kit writes its choices, such as which cheer or which voice, through the
// walker's pointers, so the tests follow a choice from the fixture's fields instead of fixing it
// beforehand.
constexpr eng::Vec2 kHome{100, 200};
constexpr eng::Vec2 kAway{600, 200};
constexpr float kScale = 0.5f;
// Added to a wait so that a step ending right on its time has surely run: a 0.5 s wait becomes
// about 0.533 s.
constexpr double kSlack = 2.0 / 60;  // two frames

// The shortest and longest pause are equal, so the watch lasts 1 s on every run and the tests can
// wait for exact times.
kit::WalkingCharacterSettings Settings() {
    return {.away = kAway,
            .home = kHome,
            .walk_time = 1,
            .pause_min = 1,
            .pause_max = 1,
            .back_rest = 0.5f,
            .hurry_home_time = 0.5f,
            .cheer_rest = 0.25f,
            .home_x = 100,
            .out_max_x = 600,
            .scale = kScale,
            .walk_sound = "walk.mp3",
            .watch_sound = "watch.mp3",
            .cheer_jump_sound = "jump.mp3",
            .cheer_laugh_sound = "laugh.mp3",
            .sad_voice_pattern = "sad_%d.mp3",
            .sad_voices = 2};
}

class WalkingCharacterTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        auto skeleton = eng::SkeletonNode::create("walker.json", "walker.atlas");
        skeleton->set_position(kHome);
        // A negative x scale faces right, towards kAway; a positive one faces left, towards home.
        skeleton->set_scale(-kScale, kScale);
        // The layer takes the skeleton over, so it is placed and scaled before the move, and
        // character_ only borrows it.
        character_ = layer_->add(std::move(skeleton));
    }

    // Each call builds a new walker, but all of them point at the same fixture fields, so what one
    // leaves there the next one finds. The mood callback does nothing, so a mood that comes due
    // cannot disturb the animation under test.
    kit::WalkingCharacter walker(kit::WalkingCharacterSettings settings = Settings()) {
        return {.layer = layer_,
                .character = character_,
                .random_mood = [](float) {},
                .random_anim_no = &random_anim_no_,
                .happy_anim_no = &happy_anim_no_,
                .walk_sound_id = &walk_sound_id_,
                .idle_fired = &idle_fired_,
                .sad_voice_no = &sad_voice_no_,
                .settings = settings};
    }
    std::string mood() const { return character_->current_animation(0); }
    int cheers() const { return plays("jump.mp3") + plays("laugh.mp3"); }
    // Asks for the timer by its name, which must stay the same as the one the kit schedules.
    bool moods_on() const { return layer_->is_scheduled("RandomAnimation"); }

    eng::SkeletonNode* character_ = nullptr;
    int random_anim_no_ = kit::kMoodStand;
    int happy_anim_no_ = 0;
    int walk_sound_id_ = 0;
    bool idle_fired_ = false;
    int sad_voice_no_ = 0;
};

// With both flags false the character just stands; no row sets both.
struct StepDoneCase {
    const char* name;
    int last_mood;
    float x;
    bool hurries_home;  // then cheers at home
    bool cheers_at_once;
};
void PrintTo(const StepDoneCase& c, std::ostream* os) { *os << c.name; }

class WalkingCharacterStepDoneTest : public WalkingCharacterTest, public ::testing::WithParamInterface<StepDoneCase> {};

TEST_P(WalkingCharacterStepDoneTest, CheersWhereTheWalkAllows) {
    const StepDoneCase& c = GetParam();
    random_anim_no_ = c.last_mood;
    character_->set_position(c.x, kHome.y);
    kit::CheerAfterStep(walker());
    // No time has passed since the call, so a cheer counted here began within it.
    EXPECT_EQ(cheers(), c.cheers_at_once ? 1 : 0);
    EXPECT_EQ(moods_on(), c.cheers_at_once) << "the moods come back after a cheer";
    if (c.cheers_at_once) {
        EXPECT_EQ(mood(), happy_anim_no_ == kit::kCheerJump ? kit::kHappyJumpAnim : kit::kLaughAnim);
        EXPECT_EQ(plays(happy_anim_no_ == kit::kCheerJump ? "jump.mp3" : "laugh.mp3"), 1) << "the voice fits the cheer";
        return;
    }
    EXPECT_EQ(mood(), c.hurries_home ? kit::kWalkAnim : kit::kNormalAnim);
    // 0.533 s is past the 0.5 s hurry but short of the 0.25 s rest after it, which ends at 0.75 s;
    // that is why the moods must still be off below.
    host_->advance(0.5 + kSlack);
    if (!c.hurries_home) {
        EXPECT_EQ(character_->x(), c.x) << "stays where it is";
        EXPECT_EQ(cheers(), 0);
        return;
    }
    ExpectNear(character_->position(), kHome, "home after the hurry");
    EXPECT_FLOAT_EQ(character_->scale_x(), -kScale) << "faces right again";
    EXPECT_EQ(cheers(), 1) << "cheers at home";
    EXPECT_FALSE(moods_on()) << "not before the rest";
    host_->advance(0.25 + kSlack);
    EXPECT_TRUE(moods_on());
}

// The walking rows pin the range that sends it home: above home_x and up to out_max_x inclusive.
// 350 and 600 hurry, 100 and 601 do not. The standing row is also at 100 yet cheers, so there the
// mood decides, not the place.
INSTANTIATE_TEST_SUITE_P(
    Places, WalkingCharacterStepDoneTest,
    ::testing::Values(StepDoneCase{"StandingMoodCheersInPlace", kit::kMoodStand, 100, false, true},
                      StepDoneCase{"OutOnTheWalkHurriesHome", kit::kMoodWalk, 350, true, false},
                      StepDoneCase{"AtTheFarEndHurriesHome", kit::kMoodWalk, 600, true, false},
                      StepDoneCase{"HomeAfterAWalkOnlyStands", kit::kMoodWalk, 100, false, false},
                      StepDoneCase{"BeyondTheFarEndOnlyStands", kit::kMoodWalk, 601, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The waits add up to 1.03, 2.03, 3.03 and 3.57 s, each just past an end: the walk out at 1, the
// watch at 2, the walk back at 3, the rest at 3.5. The first slack carries over to the later
// checks.
TEST_F(WalkingCharacterTest, WalksAwayWatchesAndComesBackToTheMoods) {
    kit::WalkAwayAndBack(walker());
    EXPECT_TRUE(game_test::IsPlaying("walk.mp3"));
    host_->advance(1 + kSlack);
    ExpectNear(character_->position(), kAway, "at the far end");
    EXPECT_EQ(mood(), kit::kWatchHappyAnim);
    EXPECT_EQ(plays("watch.mp3"), 1);
    EXPECT_FALSE(game_test::IsPlaying("walk.mp3")) << "no footsteps while it watches";
    host_->advance(1);
    EXPECT_FLOAT_EQ(character_->scale_x(), kScale) << "turned to go home";
    EXPECT_EQ(mood(), kit::kWalkAnim);
    host_->advance(1);
    ExpectNear(character_->position(), kHome, "home again");
    EXPECT_FLOAT_EQ(character_->scale_x(), -kScale);
    EXPECT_EQ(mood(), kit::kNormalAnim);
    EXPECT_FALSE(moods_on());
    host_->advance(0.5 + kSlack);
    EXPECT_TRUE(moods_on()) << "after the rest at home";
}

struct SadCase {
    const char* name;
    const char* pattern;
    float x;
    int last_mood;
    // Zero at home; out on the walk it is the hurry_home_time of 0.5 s.
    double sad_after;  // s until the sad face shows
};
void PrintTo(const SadCase& c, std::ostream* os) { *os << c.name; }

class WalkingCharacterSadTest : public WalkingCharacterTest, public ::testing::WithParamInterface<SadCase> {};

TEST_P(WalkingCharacterSadTest, ShowsTheSadFaceWithItsVoiceIfAny) {
    const SadCase& c = GetParam();
    kit::WalkingCharacterSettings settings = Settings();
    settings.sad_voice_pattern = c.pattern;
    random_anim_no_ = c.last_mood;
    character_->set_position(c.x, kHome.y);
    // The moods are started first, so that finding them off later shows that SadWhenIdle stopped
    // them.
    kit::StartMoods(walker(settings), 1);
    // Marks the end of the sound history, so the silent rows look only at sounds added from here
    // on.
    const size_t sounds = eng::audio::history().size();
    kit::SadWhenIdle(walker(settings));
    EXPECT_TRUE(idle_fired_);
    EXPECT_FALSE(moods_on()) << "the moods wait for the next touch";
    host_->advance(c.sad_after + kSlack);
    EXPECT_EQ(mood(), kit::kSadAnim);
    if (c.pattern == nullptr) {
        for (size_t i = sounds; i < eng::audio::history().size(); ++i)
            EXPECT_EQ(eng::audio::history()[i].file, "walk.mp3") << "only footsteps, no voice";
    } else {
        // The number starts at 0, so 1 or 2 shows that a voice was chosen; 2 must have played
        // sad_2.mp3 once.
        EXPECT_GE(sad_voice_no_, 1);
        EXPECT_LE(sad_voice_no_, 2);
        EXPECT_EQ(plays(eng::picture_name(c.pattern, sad_voice_no_)), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Voices, WalkingCharacterSadTest,
    ::testing::Values(SadCase{"VoicedAtHome", "sad_%d.mp3", 100, kit::kMoodStand, 0},
                      SadCase{"SilentAtHome", nullptr, 100, kit::kMoodStand, 0},
                      SadCase{"VoicedOutOnTheWalkAfterTheHurryHome", "sad_%d.mp3", 350, kit::kMoodWalk, 0.5},
                      SadCase{"SilentOutOnTheWalkAfterTheHurryHome", nullptr, 350, kit::kMoodWalk, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit_test
