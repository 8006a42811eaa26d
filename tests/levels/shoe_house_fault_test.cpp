// The faults mended in the shoe house, each shown with the sound behaviour.
#include "eng/log.h"
#include "tests/levels/shoe_house_fixture.h"

namespace shoe_test {
namespace {

using eng::Vec2;
namespace house = shoes::house;

class ShoeFaultTest : public ShoeSceneTest {};

// A second touch during the hammer's return used to strike: ToolCome(1) ran twice and a
// part was skipped for good.
TEST_F(ShoeFaultTest, HammerReleasedThenTouchedAgainQuicklyStrikesNoMore) {
    ShoesViewPr2* view = HouseAtTool(house::kFirstStand);
    drag_to(Pic(house::kToolThumb, house::kFirstStand), Pic(house::kPartShadow, house::kFirstStand)->position());
    up();
    advance(0.9 + 1.2);  // the hammer comes and rests in the tray
    ASSERT_EQ(test_view(view).step_state(), shoe_step::kHammerWaits);

    eng::Sprite* thumb = Pic(house::kHammerThumb);
    const Vec2 stand = Pic(house::kPartShadow, house::kFirstStand)->position();
    down_on(thumb);
    move_to({900, 650});
    up();  // released before it struck
    EXPECT_EQ(test_view(view).touch_lock(), shoe_lock::kBusy) << "locked at the release";
    EXPECT_EQ(test_view(view).step_state(), shoe_step::kBusy);

    // A quick second touch, dragged onto the stand while the hammer flies home.
    host().touch_down({900, 650});
    host().step();
    for (int i = 1; i <= 10; ++i) move_to(Vec2{900, 650} + (stand - Vec2{900, 650}) * (i / 10.0f));
    up();
    EXPECT_EQ(PlayCount(house::kStrikeSound), 0) << "no strike during the return";
    advance(0.6);
    EXPECT_EQ(test_view(view).step_state(), shoe_step::kHammerWaits) << "the hammer can be picked again";
    EXPECT_EQ(test_view(view).touch_lock(), shoe_lock::kFree);
    EXPECT_EQ(test_view(view).tool_no(), house::kFirstStand);

    drag_to(thumb, stand);
    up();
    EXPECT_EQ(PlayCount(house::kStrikeSound), 1);
    advance(3.5);
    EXPECT_EQ(test_view(view).tool_no(), house::kSecondStand) << "exactly one next part";
    advance(10);
    EXPECT_EQ(test_view(view).tool_no(), house::kSecondStand) << "nothing comes on its own";
}

// The walk's looping footsteps were stopped only by the walk itself.
struct WalkCut {
    const char* name;
    bool by_cap_spray;  // a fast cap spray's happy reaction; else the next tool's arrival
};
void PrintTo(const WalkCut& c, std::ostream* os) { *os << c.name; }

class WalkCutTest : public ShoeFaultTest, public ::testing::WithParamInterface<WalkCut> {};

TEST_P(WalkCutTest, AWalkCutShortStopsItsFootsteps) {
    const WalkCut& c = GetParam();
    ShoesViewPr2* view = OpenHouse();
    const int walker = c.by_cap_spray ? house::kCapSpray : house::kMarker;
    while (test_view(view).tool_no() < walker - 1) view->ToolCome(1);
    advance(2);
    view->ToolCome(1);  // the walker comes: the mouse walks off 1.5 s later
    advance(1.7);
    ASSERT_TRUE(IsPlaying(house::kWalkSound)) << "the walk has begun";

    if (c.by_cap_spray) {
        // A finger on a 120 Hz panel sends two moves a frame: fast enough to colour the hat
        // while the footsteps still sound.
        constexpr int kMovesPerFrame = 2;
        constexpr int kFrameBound = 600;
        const eng::Sprite* cap = Pic(house::kColorCap);
        drag_to(Pic(house::kToolThumb, house::kCapSpray), cap->position(), 8);
        for (int frame = 0, side = 1; cap->opacity() < 255 && frame < kFrameBound; ++frame) {
            ASSERT_TRUE(IsPlaying(house::kWalkSound)) << "the hat is coloured during the footsteps";
            for (int m = 0; m < kMovesPerFrame; ++m, side = -side) host().touch_move(finger_ + Vec2{side * 6.0f, 0});
            host().step();
        }
        up();
        ASSERT_EQ(cap->opacity(), 255) << "the hat is coloured";
    } else {
        view->ToolCome(1);
    }
    advance(0.3);
    EXPECT_FALSE(IsPlaying(house::kWalkSound)) << "no footsteps once the walk is cut short";
}

INSTANTIATE_TEST_SUITE_P(Cuts, WalkCutTest,
                         ::testing::Values(WalkCut{"FastCapSpray", true}, WalkCut{"NextArrival", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoeFaultTest, AWalkLeftAloneStopsItsFootstepsWhereTheMouseWatches) {
    ShoesViewPr2* view = HouseAtTool(house::kMarker - 1);
    view->ToolCome(1);
    advance(1.6);
    EXPECT_TRUE(IsPlaying(house::kWalkSound));
    advance(3.0);
    EXPECT_FALSE(IsPlaying(house::kWalkSound));
    EXPECT_EQ(PlayCount(house::kWalkSound), 1);
}

// The first outline of the marker and of the saw, either door.
struct FirstOutline {
    const char* name;
    int tool;
    int outline;  // the one taken first
};
void PrintTo(const FirstOutline& c, std::ostream* os) { *os << c.name; }

class FirstOutlineTest : public ShoeFaultTest, public ::testing::WithParamInterface<FirstOutline> {};

// After the first outline the tool flies home and hides; 2.5 s after the trace its thumb
// shows and the wiggle stops. The flight home ends in that same frame, before the thumb's
// call, whatever the touches: what this guards is the wiggle's stop and where the tool rests.
TEST_P(FirstOutlineTest, ToolHidesAtHomeAndStopsWiggling) {
    const FirstOutline& c = GetParam();
    // The saw cuts only what the marker drew: the marker draws both outlines first.
    ShoesViewPr2* view = c.tool == house::kSaw ? HouseWithDoorLinesDrawn() : HouseAtTool(c.tool);
    ASSERT_NE(view, nullptr);
    eng::Sprite* tool = Pic(house::kToolUse, c.tool);
    eng::Sprite* thumb = Pic(house::kToolThumb, c.tool);
    const Vec2 home = thumb->position();
    drag_to(thumb, test_view(view).door_line(c.outline)->position());
    up();
    ASSERT_EQ(test_view(view).step_state(), shoe_step::kBusy) << "the outline was taken";

    for (int frame = 0; frame < 200 && !thumb->is_visible(); ++frame) host().step();
    ASSERT_TRUE(thumb->is_visible());
    host().step();
    EXPECT_FALSE(tool->is_visible()) << "the tool hides once home";
    EXPECT_EQ(tool->position(), home);
    const float rotation = tool->rotation();
    advance(0.5);
    EXPECT_EQ(tool->rotation(), rotation) << "the wiggle stopped";
    EXPECT_EQ(test_view(view).step_state(), shoe_step::kToolWaits) << "ready for the other outline";
}

INSTANTIATE_TEST_SUITE_P(Tools, FirstOutlineTest,
                         ::testing::Values(FirstOutline{"MarkerLeftDoor", house::kMarker, 1},
                                           FirstOutline{"MarkerRightDoor", house::kMarker, 2},
                                           FirstOutline{"SawLeftDoor", house::kSaw, 1},
                                           FirstOutline{"SawRightDoor", house::kSaw, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ToolCome(1) advanced ToolNo without a bound.
TEST_F(ShoeFaultTest, NoToolAfterTheCapSpray) {
    std::vector<std::string> warnings;
    eng::log::set_sink([&](eng::log::Priority pr, const std::string& tag, const std::string& text) {
        if (pr == eng::log::Priority::Warn && tag == "ShoesViewPr2") warnings.push_back(text);
    });
    ShoesViewPr2* view = HouseAtTool(house::kCapSpray);
    const int comes = PlayCount(shoes::kTrayComeSound);
    view->ToolCome(1);
    view->ToolCome(1);
    advance(2);
    eng::log::set_sink(nullptr);
    EXPECT_EQ(test_view(view).tool_no(), house::kCapSpray);
    EXPECT_EQ(PlayCount(shoes::kTrayComeSound), comes) << "nothing slides in";
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(test_view(view).step_state(), shoe_step::kToolWaits) << "the cap spray still waits";
}

// The same kind of unbounded index: the hammer aims at the stand ToolNo names.
TEST_F(ShoeFaultTest, NoHammerWithoutAStandInPlace) {
    ShoesViewPr2* view = HouseAtTool(house::kLacePiece);
    view->ToolCome(2);
    advance(2);
    EXPECT_EQ(test_view(view).step_state(), shoe_step::kToolWaits) << "the lace piece still waits";
    EXPECT_FALSE(Pic(house::kHammerThumb)->has_running_actions()) << "the hammer stays out of the tray";
}

// The first scene's panel pointer dangled after the hand-over.
TEST_F(ShoeFaultTest, EachSceneClearsItsPanelPointerWhenItGoes) {
    ShoesView* dig = OpenDig();
    ASSERT_NE(CoinPanal_ShoesView, nullptr);
    EXPECT_EQ(CoinPanal_ShoesView, test_view(dig).panel());
    eng::director().replace_scene(ShoesViewPr2::createScene());
    host().step();
    EXPECT_EQ(CoinPanal_ShoesView, nullptr);
    ShoesViewPr2* first = eng::Host::find_first<ShoesViewPr2>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CoinPanal_ShoesViewPr2, test_view(first).panel());

    // A newer scene of the same kind keeps its own panel when the older one goes.
    eng::director().replace_scene(ShoesViewPr2::createScene());
    host().step();
    ShoesViewPr2* second = eng::Host::find_first<ShoesViewPr2>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CoinPanal_ShoesViewPr2, test_view(second).panel());

    eng::director().replace_scene(eng::Scene::create());
    host().step();
    EXPECT_EQ(CoinPanal_ShoesViewPr2, nullptr);
}

}  // namespace
}  // namespace shoe_test
