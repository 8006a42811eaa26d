// The flower house's set-up and its timeline: what the first frame shows, and how long each
// step's finish takes until the next step's tool may be picked.
#include "tests/levels/flower_house_fixture.h"

#include <ostream>

#include "screens/coin_panal.h"

namespace flower_test {
namespace {

TEST_F(FlowerSceneTest, SetUpWaitsForTheShearsWithEverythingInItsPlace) {
    EXPECT_EQ(state(), st::kShearsPick);
    EXPECT_EQ(lock(), fl::kUnlocked) << "the shears' arrival opens touches";
    EXPECT_EQ(coin_Flower, test_view().panel());
    ASSERT_NE(coin_Flower, nullptr);
    EXPECT_EQ(coin_Flower->local_order(), fl::kPanelZ);
    EXPECT_EQ(ExitName, "FlowerHouseViewExit");
    EXPECT_EQ(NextName, "FlowerHouseViewNext");
    const auto events = EventsLogged();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "FlowerHouseViewStart");
    for (int k = 1; k <= 4; ++k) EXPECT_GT(At(Find(eng::picture_name(fl::kCloudPattern, k))).x, 1024) << "cloud " << k;
    // Every door thumb and leaf thumb starts with the first one's picture.
    EXPECT_EQ(eng::Host::find_pictures("door_thumb_1_morvi.png").size(), 3u);
    EXPECT_EQ(eng::Host::find_pictures("leaf_thumb_1_morvi.png").size(), 5u);
    EXPECT_LT(test_view().rabbit()->x(), 0) << "off-screen until the litter is gone";
    EXPECT_EQ(test_view().rabbit()->current_animation(0), fl::kAnimWalk);
    EXPECT_EQ(Find(fl::kGroundFlowersPicture)->opacity(), 0);
    EXPECT_EQ(Find(fl::kFlowerColourPicture)->opacity(), 0);
    EXPECT_EQ(Find(fl::kGlueGelPicture)->scale(), 0);
    host().advance(1.2);
    EXPECT_EQ(At(Find(fl::kShearThumbPicture)), fl::kShearSlot) << "slid into its slot";
}

struct Finish {
    const char* name;
    int steps;        // steps played; the last item of the last one was just taken over
    int next_pick;    // the next step's pick value
    double seconds;   // from that moment until the next tool may be picked
};

void PrintTo(const Finish& f, std::ostream* os) { *os << f.name; }

class FlowerTimelineTest : public FlowerSceneTest, public ::testing::WithParamInterface<Finish> {};

const Finish kFinishes[] = {
    {"ShearsToLitter", 1, st::kLitterPick, 2.4},
    {"LitterToTheTap", 2, st::kFlowerTap, 6.3},          // the walk-in and the thought bubble
    {"TapToTweezers", 3, st::kTweezersPick, 2.7},        // the house bounces three times
    {"TweezersToMarker", 4, st::kMarkerPick, 3.8},
    {"MarkerToDoors", 5, st::kDoorPick, 2.2},
    {"DoorsToDoorSteps", 6, st::kDoorStepPick, 1},
    {"DoorStepsToGlue", 7, st::kGluePick, 1},
    {"LampToFirefly", 9, st::kFireflyPick, 1.1},
    {"FireflyToLeaves", 10, st::kLeafPick, 1.6},
    {"LeavesToColourSpray", 11, st::kColourSprayPick, 2},
    {"ColourToFlowerSpray", 12, st::kFlowerSprayPick, 3.1},
    {"FlowerSprayToButterfly", 13, st::kButterflyPick, 3.1},
};

TEST_P(FlowerTimelineTest, NextToolMayBePickedAfterTheFinish) {
    const Finish& f = GetParam();
    PlaySteps(f.steps);
    const double finished = now() - eng::Host::kFrame;  // the player lifted its finger a frame later
    ASSERT_TRUE(WaitState(f.next_pick, 10));
    EXPECT_NEAR(now() - finished, f.seconds, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Steps, FlowerTimelineTest, ::testing::ValuesIn(kFinishes),
                         [](const auto& info) { return std::string(info.param.name); });

// The butterfly lands and the level ends 2.6 s later; nothing is picked after that.
TEST_F(FlowerSceneTest, ButterflyLandsAndTheLevelEndsForGood) {
    PlaySteps(13);
    ASSERT_TRUE(WaitState(st::kButterflyPick));
    host().advance(1.1);
    Down(Find(fl::kMarkerThumbPicture));
    ASSERT_TRUE(MoveUntil(fl::kButterflyZone, [&] { return state() == st::kBusy; })) << "landed";
    const double landed = now();
    Up();
    const size_t events = EventsLogged().size();
    ASSERT_TRUE(host().run_until([] { return !EventsLogged().empty() && EventsLogged().back() == "FlowerHouseViewEnd"; }, 5));
    EXPECT_NEAR(now() - landed, 2.6, 0.05);
    EXPECT_EQ(EventsLogged().size(), events + 1);
    host().advance(12);
    EXPECT_EQ(state(), st::kBusy);
    const int picks = PlayCount(fl::kPickSound);
    Down(Find(fl::kMarkerThumbPicture));
    Up();
    EXPECT_EQ(PlayCount(fl::kPickSound), picks) << "no touch is taken after the end";
}

}  // namespace
}  // namespace flower_test
