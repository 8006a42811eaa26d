// Every analytics name the panel and the popup log must pass the analytics service's
// checks, or the event is silently dropped.
#include <algorithm>

#include "tests/frame/frame_core_fixture.h"

namespace frame_test {
namespace {

// The leave and next names the levels hand to the frame through ExitName and NextName.
TEST(FrameAnalyticsNames, EveryLevelsExitAndNextNamesAreValid) {
    const char* bases[] = {"ShoesView",      "ShoesViewPr2",      "AcornHouseView",  "TreeTrunkHouse_View",
                           "PumpkinView",    "ShellHouse",        "MashroomHouseView", "WaterMelonView",
                           "FlowerHouseView"};
    for (const char* base : bases) {
        for (const char* suffix : {"Exit", "Next"}) {
            const std::string name = std::string(base) + suffix;
            SCOPED_TRACE(name);
            EXPECT_TRUE(eng::analytics::is_valid_name(name));
        }
    }
}

class FrameAnalyticsTest : public FrameCoreTest {};

TEST_F(FrameAnalyticsTest, WhatThePanelAndPopupLogReachesTheService) {
    OpenStandInLevel({.exit_name = "PumpkinViewExit", .next_name = "PumpkinViewNext"});
    host_->tap(kLevelMapButton);
    host_->advance(0.5);
    ASSERT_NE(Popup(), nullptr);
    host_->tap(eng::Host::center_of(Popup()->no_button()));
    host_->advance(0.2);
    StandInLevel* level = eng::Host::find_first<StandInLevel>();
    ASSERT_NE(level, nullptr);
    level->panel()->Enter_Next_Btn();
    host_->tap(eng::Host::center_of(level->panel()->next_button()));
    host_->advance(0.5);

    const auto events = EventsLogged();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::count(events.begin(), events.end(), "PumpkinViewNext"), 1);

    // And the way out through Yes, from a fresh level.
    eng::director().replace_scene(MakeStandInScene({.exit_name = "FlowerHouseViewExit"}));
    host_->step();
    host_->tap(kLevelMapButton);
    host_->advance(0.5);
    ASSERT_NE(Popup(), nullptr);
    host_->tap(eng::Host::center_of(Popup()->yes_button()));
    host_->advance(0.2);
    const auto after = EventsLogged();
    EXPECT_EQ(std::count(after.begin(), after.end(), "FlowerHouseViewExit"), 1);
    for (const auto& r : eng::analytics::records()) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(eng::analytics::is_valid_name(r.name));
    }
}

}  // namespace
}  // namespace frame_test
