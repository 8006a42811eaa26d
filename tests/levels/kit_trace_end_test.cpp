// Kit: the auto-trace path, the white flash, the set-up prologue and the level-end
// routine, each with the values of two levels.
#include <algorithm>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "eng/analytics.h"
#include "levels/common/auto_trace.h"
#include "levels/common/scene_frame.h"
#include "levels/common/white_flash.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "screens/coin_panal.h"
#include "tests/levels/kit_fixture.h"

namespace kit_test {
namespace {

using eng::Vec2;

// Checks the pieces that frame a level: the set-up prologue, the tool's demonstration path, the
// white cover between scenes and the closing routine. The prologue creates the coin panel, stores
// it in a global slot chosen by the level, sets the global exit and next names and records the
// opening analytics. The level end takes that panel back from the slot, so the prologue has to run
// first for the Next button to appear. Order matters as much as outcome, so the tests read the
// recorded events, bridge calls and sounds at chosen moments.
TEST_F(KitTest, TraceFollowsItsPointsInTime) {
    struct Row {
        const char* name;
        kit::TracePath path;
        double seconds;
    } rows[] = {
        // Shoe house marker, left door: placed at the start, four moves of 0.5 s.
        {"shoe marker", shoes::house::kTraces[0][0], 2.0},
        // Shell house marker, right opening: a 0.5 s jump to the start, then six moves.
        {"shell marker",
         {.start = {576.318f, 518.847f},
          .points = {{{657, 477}, 0.4}, {{687, 309}, 0.7}, {{534, 315}, 0.7}, {{498, 295}, 0.2}, {{503, 468}, 0.5},
                     {{578, 513}, 0.4}},
          .jump_seconds = 0.5,
          .jump_height = 110},
         3.4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The jump counts towards the total: for the shell marker 0.5 s plus moves of 2.9 s makes
        // 3.4 s.
        EXPECT_NEAR(kit::trace_seconds(row.path), row.seconds, 1e-9);
        eng::Sprite* tool = sprite("tool.png", {100, 100});
        tool->run_action(kit::trace_path(row.path));
        advance(row.path.jump_seconds);
        // A path without a jump has no moment of arrival to check here; its first check is at the
        // first point.
        if (row.path.jump_seconds > 0) ExpectNear(tool->position(), row.path.start, "jumped to the start");
        for (const kit::TracePoint& p : row.path.points) {
            advance(p.seconds);
            // Checked at the end of every move, since a path with wrong corners or timing could
            // still finish in the right place.
            ExpectNear(tool->position(), p.to, "through each point");
        }
        EXPECT_FALSE(tool->has_running_actions());
    }
}

TEST_F(KitTest, WhiteFlashFadesInHoldsAndFadesOut) {
    struct Row {
        const char* name;
        kit::WhiteFlash flash;
    } rows[] = {
        {"shoe house hand-over", {}},
        {"a quicker cover", {.order = 50, .fade_in_seconds = 0.2, .hold_seconds = 0.1, .fade_out_seconds = 0.3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        eng::Sprite* white = kit::build_white_flash(layer_, row.flash);
        EXPECT_EQ(white->opacity(), 0);
        EXPECT_EQ(white->local_order(), row.flash.order);
        EXPECT_EQ(white->picture(), "White_Screen_tolv_1024.png");
        kit::run_white_flash(white, row.flash);
        // Half way through the hold, when the cover must be fully opaque. For the quicker cover
        // that is 0.25 s, between the end of the fade-in at 0.2 and the start of the fade-out at
        // 0.3.
        advance(row.flash.fade_in_seconds + row.flash.hold_seconds / 2);
        EXPECT_EQ(white->opacity(), 255);
        // The rest of the hold, the fade-out and a small margin: 0.37 s more for the quicker
        // cover, which ends at 0.6 s.
        advance(row.flash.hold_seconds / 2 + row.flash.fade_out_seconds + 0.02);
        EXPECT_EQ(white->opacity(), 0);
    }
}

TEST_F(KitTest, PrologueAndLevelEndUseEachLevelsNames) {
    struct Row {
        const char* name;
        // The address of the level's global panel pointer, so that the prologue can fill it and
        // the release can clear it.
        coin_panal** slot;
        const char* screen;
        const char* base;
        double cheer_delay;
    } rows[] = {
        {"shoe house", &CoinPanal_ShoesViewPr2, "ShoesViewPr2", "ShoesViewPr2", 0},
        {"mushroom house", &coin_MashroomHouse, "MashroomHouse", "MashroomHouseView", 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both logs are emptied for each row, because the checks below rely on the first records
        // and on exact play counts.
        eng::analytics::reset();
        eng::audio::reset();
        auto level = eng::Layer::create();
        eng::Layer* raw = layer_->add(std::move(level));
        coin_panal* panel = kit::run_setup_prologue(raw, {.panel_slot = row.slot, .screen = row.screen, .base_name = row.base});
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(*row.slot, panel);
        EXPECT_EQ(panel->local_order(), 200);
        EXPECT_EQ(ExitName, std::string(row.base) + "Exit");
        EXPECT_EQ(NextName, std::string(row.base) + "Next");
        const auto& rec = eng::analytics::records();
        ASSERT_GE(rec.size(), 2u);
        // The screen record uses the screen name and the events use the base name. The mushroom
        // row tells them apart, as its two names differ.
        EXPECT_EQ(rec[0].name, row.screen);
        EXPECT_EQ(rec[0].screen_class, row.screen);
        EXPECT_EQ(rec[1].name, std::string(row.base) + "Start");

        eng::ParticleSystem* end = kit::run_level_end(raw, {.particle = "paperparticle.plist",
                                                           .at = {499, 946},
                                                           .duration = 2,
                                                           .cheer_delay = row.cheer_delay,
                                                           .end_event = std::string(row.base) + "End",
                                                           .panel = *row.slot});
        EXPECT_FLOAT_EQ(end->duration(), 2);
        EXPECT_EQ(end->local_order(), 101);
        EXPECT_EQ(eng::analytics::records().back().name, std::string(row.base) + "End");
        // Without a delay the cheer plays inside the call itself; the mushroom house is still
        // silent here and cheers after its 1 s.
        EXPECT_EQ(plays("cheer.mp3"), row.cheer_delay > 0 ? 0 : 1);
        advance(row.cheer_delay + 0.02);
        EXPECT_EQ(plays("cheer.mp3"), 1);
        advance(1);
        EXPECT_TRUE(eng::Host::is_shown(panel->next_button()));
        EXPECT_EQ(panel->next_button()->position(), (Vec2{137, 720}));

        kit::release_panel(row.slot, nullptr);
        // The slot is cleared when the panel given is the one it holds, so a level that goes away
        // late cannot wipe a pointer stored by another.
        EXPECT_EQ(*row.slot, panel) << "someone else's release leaves it";
        kit::release_panel(row.slot, panel);
        EXPECT_EQ(*row.slot, nullptr);
    }
}

TEST_F(KitTest, LevelEndWithoutAPanelSaysSoAndGoesOn) {
    // No panel is given, so there is no Next button to bring in; the burst, the cheer and the end
    // event must still come, all within the call.
    eng::ParticleSystem* end = kit::run_level_end(layer_, {.particle = "p.plist", .end_event = "ShoesViewPr2End"});
    EXPECT_NE(end, nullptr);
    EXPECT_EQ(plays("cheer.mp3"), 1);
    EXPECT_EQ(eng::analytics::records().back().name, "ShoesViewPr2End");
}

// The squeeze asks the ad side for the banner height; houses differ in whether that comes
// before or after the start event (a transcript reads the calls in this order).
TEST_F(KitTest, PrologueAsksForTheBannerBeforeOrAfterTheStartEvent) {
    struct Row {
        const char* name;
        bool squeeze_after_analytics;
    } rows[] = {
        {"shoe house: squeeze first", false},
        {"acorn house: start event first", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        eng::analytics::reset();
        ClearBridgeCalls();
        // Holds how many bridge calls had been made at the moment the start event was recorded.
        // The final log alone would show that the height was asked for, but not when.
        std::size_t bridge_calls_at_start_event = 0;
        eng::analytics::set_observer([&](const eng::analytics::Record& r) {
            if (r.name == "AcornHouseViewStart") bridge_calls_at_start_event = BridgeCalls().size();
        });
        eng::Layer* raw = layer_->add(eng::Layer::create());
        kit::run_setup_prologue(raw, {.panel_slot = &Coin_Acorn_House_View,
                                      .screen = "AcornHouseView",
                                      .base_name = "AcornHouseView",
                                      .squeeze_after_analytics = row.squeeze_after_analytics});
        // The observer refers to a local of this loop round, so it must be gone before the round
        // ends.
        eng::analytics::set_observer(nullptr);
        const auto asked = std::count_if(BridgeCalls().begin(), BridgeCalls().end(),
                                         [](const BridgeCall& c) { return c.operation == "getBannerHeight"; });
        EXPECT_EQ(asked, 1);
        // The log was cleared before the prologue, so 1 means the height was asked for ahead of
        // the event and 0 that it came later.
        EXPECT_EQ(bridge_calls_at_start_event, row.squeeze_after_analytics ? 0u : 1u);
        raw->remove_from_parent();
    }
}

}  // namespace
}  // namespace kit_test
