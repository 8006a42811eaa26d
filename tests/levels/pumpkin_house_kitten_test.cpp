// The pumpkin house's kitten and its timers, the panel pointer's lifetime, and tool
// arrivals that the level never asks for.
#include "tests/levels/pumpkin_house_fixture.h"

#include "eng/log.h"

namespace pumpkin_test {
namespace {

using eng::Vec2;
namespace st = pumpkin::st;

constexpr Vec2 kNowhere{150, 650};
constexpr int kMarkerStep = 5;  // steps of the level before the marker

eng::SkeletonNode* Kitten() {
    for (auto* s : eng::Host::find_all<eng::SkeletonNode>())
        if (s->json_file() == pumpkin::kKittenJson) return s;
    return nullptr;
}

bool IsSad() { return Kitten()->current_animation(0) == pumpkin::anim::Sad; }

TEST_F(PumpkinSceneTest, TheKittenTurnsSadAfterTenSecondsUntouched) {
    PlayUpTo(kMarkerStep, st::MarkerPick);
    ASSERT_NE(Kitten(), nullptr);
    EXPECT_FALSE(IsSad());
    ASSERT_TRUE(host().run_until(IsSad, 10.8)) << "the idle timer started with the marker";
    EXPECT_LE(Kitten()->x(), pumpkin::kKittenHomeMaxX) << "sad at home, after walking back if it was out";
}

// The idle timer restarts when a touch begins, so a finger held still for 10 s makes the
// kitten sad during the hold.
TEST_F(PumpkinSceneTest, ATouchHeldStillForTenSecondsTurnsTheKittenSad) {
    PlayUpTo(kMarkerStep, st::MarkerPick);
    host().touch_down(kNowhere);
    host().step();
    host().advance(9.9);
    EXPECT_FALSE(IsSad());
    EXPECT_TRUE(host().run_until(IsSad, 0.9));
    host().touch_up(kNowhere);
    host().step();
}

TEST_F(PumpkinSceneTest, MovingKeepsTheKittenFromTurningSadUntilTheTouchEnds) {
    PlayUpTo(kMarkerStep, st::MarkerPick);
    host().touch_down(kNowhere);
    host().step();
    for (int i = 0; i < 24; ++i) {
        host().touch_move(kNowhere + Vec2{float(i % 2), 0});
        host().advance(0.5);
        ASSERT_FALSE(IsSad()) << "every move cancels the idle timer";
    }
    host().touch_up(kNowhere);
    host().step();
    host().advance(9.8);
    EXPECT_FALSE(IsSad());
    EXPECT_TRUE(host().run_until(IsSad, 1)) << "10 s after the touch ended";
}

// Each tap restarts the mood timer (first mood 0.2 s later) until a mood sends the kitten
// on a walk; left untouched, it hurries home when the idle timer fires and turns sad there,
// with no walking steps left sounding.
TEST_F(PumpkinSceneTest, AKittenOutOnAWalkComesHomeToBeSad) {
    PlayUpTo(kMarkerStep, st::MarkerPick);
    bool out = false;
    for (int i = 0; i < 200 && !out; ++i) {
        host().tap(kNowhere);
        host().advance(0.3);
        out = Kitten()->x() > pumpkin::kKittenHomeMaxX;
    }
    ASSERT_TRUE(out) << "a walk comes within 200 moods";
    EXPECT_EQ(Kitten()->current_animation(0), pumpkin::anim::Walk);
    ASSERT_TRUE(host().run_until(IsSad, 11.5));
    EXPECT_EQ(Kitten()->position(), pumpkin::kKittenHomeWalked);
    EXPECT_FLOAT_EQ(Kitten()->scale_x(), -pumpkin::kKittenScale) << "faces right again";
    for (const auto& sound : eng::audio::playing()) EXPECT_NE(sound.file, "WalkONGrass.mp3");
}

// Taps until a mood sends the kitten off; true in the very frame its walk begins, at home.
bool TapUntilAWalkBegins(eng::Host& host) {
    for (int i = 0; i < 200; ++i) {
        host.tap(kNowhere);
        for (int f = 0; f < 18; ++f) {
            host.step();
            if (Kitten()->current_animation(0) == pumpkin::anim::Walk && Kitten()->x() <= pumpkin::kKittenHomeMaxX)
                return true;
        }
    }
    return false;
}

// The sad face due in the very frame a walk begins (still at home) left its footsteps on.
TEST_F(PumpkinSceneTest, SadAtTheVeryStartOfAWalkStopsTheFootsteps) {
    PlayUpTo(kMarkerStep, st::MarkerPick);
    ASSERT_TRUE(TapUntilAWalkBegins(host()));
    ASSERT_TRUE(game_test::IsPlaying("WalkONGrass.mp3"));
    view().IdelAnimation(0);  // the idle timer's call, due in this frame
    host().step();
    EXPECT_TRUE(IsSad());
    EXPECT_FALSE(game_test::IsPlaying("WalkONGrass.mp3")) << "footsteps under a sad kitten standing at home";
}

// The sad face due in the last frame of a hurry home used to leave the kitten at x 139.6,
// neither home nor out on the walk: no touch brought its moods back again.
TEST_F(PumpkinSceneTest, SadInTheLastFrameOfAHurryHomeStillGetsItHome) {
    constexpr int kHurryFrames = 42;  // 0.7 s
    PlayUpTo(kMarkerStep, st::MarkerPick);
    ASSERT_TRUE(TapUntilAWalkBegins(host()));
    host().advance(0.1);  // a few steps out
    ASSERT_LT(Kitten()->x(), pumpkin::kKittenHomeMaxX + kHurryFrames);
    view().ToolComplateAnimation();  // a step done: home in a hurry to cheer
    for (int i = 0; i < kHurryFrames - 1; ++i) host().step();
    ASSERT_GT(Kitten()->x(), pumpkin::kKittenHomeMaxX);
    ASSERT_LT(Kitten()->x(), pumpkin::kKittenHomeMaxX + 1);
    view().IdelAnimation(0);  // the idle timer's call, due in this frame
    host().advance(1);
    EXPECT_EQ(Kitten()->position(), pumpkin::kKittenHomeWalked) << "home, sad";
    host().tap(kNowhere);
    EXPECT_TRUE(host().run_until([] { return !IsSad(); }, 1)) << "a touch brings the moods back";
}

// A step finished while the kitten is out on a walk: it hurries home in 0.7 s, then cheers.
TEST_F(PumpkinSceneTest, AFinishedStepCallsTheKittenHomeToCheer) {
    PlayUpTo(14, st::DoorKnifePick);
    bool out = false;
    for (int i = 0; i < 200 && !out; ++i) {
        host().tap(kNowhere);
        host().advance(0.3);
        out = Kitten()->x() > pumpkin::kKittenHomeMaxX;
    }
    ASSERT_TRUE(out);
    ASSERT_TRUE(host().run_until([&] { return lock() == 0; }, 2));
    ASSERT_TRUE(PickUp(pumpkin::kKnifeThumb));
    MoveTo(pumpkin::kHolePos);  // the knife cuts 135 above the finger
    ASSERT_EQ(state(), st::PickaxePick);
    Release();
    const int laughs = PlayCount(pumpkin::snd::Laugh);
    host().advance(3.5);  // the door hole's ending cheers
    EXPECT_GT(Kitten()->x(), pumpkin::kKittenHomeMaxX) << "still out when the step ends";
    host().advance(0.75);
    EXPECT_EQ(Kitten()->position(), pumpkin::kKittenHomeWalked);
    const std::string mood = Kitten()->current_animation(0);
    EXPECT_TRUE(mood == pumpkin::anim::HappyJump || mood == pumpkin::anim::Laugh) << mood;
    EXPECT_EQ(PlayCount(pumpkin::snd::Laugh), laughs + 1);
    for (const auto& sound : eng::audio::playing()) EXPECT_NE(sound.file, "WalkONGrass.mp3");
}

// Mend: the panel pointer goes with the scene, but a newer scene's pointer stays.
TEST_F(PumpkinSceneTest, ThePanelPointerFollowsTheScene) {
    const coin_panal* first = test_view().panel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Coin_PumpkinView, first);
    eng::director().replace_scene(PumpkinView::createScene());
    host().step();
    PumpkinView* second = eng::Host::find_first<PumpkinView>();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, view_);
    EXPECT_EQ(Coin_PumpkinView, PumpkinHouseTestView(*second).panel()) << "the old scene's exit leaves the new pointer";
    eng::director().replace_scene(eng::Scene::create());
    host().step();
    EXPECT_EQ(Coin_PumpkinView, nullptr);
}

// Arrivals the level never asks for change nothing that matters and never reach past a
// list of pieces.
TEST_F(PumpkinSceneTest, ArrivalsOutsideThePlayDoNoHarm) {
    std::vector<std::string> errors;
    eng::log::set_sink([&](eng::log::Priority priority, const std::string&, const std::string& text) {
        if (priority == eng::log::Priority::Error) errors.push_back(text);
    });
    Player p(host());
    ASSERT_TRUE(PlayPumpkinHouse(p)) << p.failure();
    ASSERT_EQ(test_view().item_count(), 3);
    const int before = PlayCount("MacroTool_Come.mp3");
    for (int stage : {0, 5, 26, -1}) view().ToolCome(stage);
    EXPECT_EQ(PlayCount("MacroTool_Come.mp3"), before + 4) << "only the arrival sound";
    view().ToolCome(25);  // a fourth stone: there is none
    host().advance(1.5);
    EXPECT_EQ(state(), st::LevelOver);
    EXPECT_FALSE(errors.empty()) << "the missing stone is reported";
    eng::log::set_sink(nullptr);
}

}  // namespace
}  // namespace pumpkin_test
