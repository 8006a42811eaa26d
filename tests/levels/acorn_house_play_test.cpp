// The acorn house played through touches and time only, as a child plays it: from the level
// map's level 2 button to the Next button and on to the loading screen for level 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "bridge/vendrill.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/director.h"
#include "eng/host.h"
#include "levels/acorn_house/acorn_house_view.h"
#include "levels/common/burst.h"
#include "player/acorn_house_player.h"
#include "player/frame_players.h"
#include "tests/levels/acorn_house_fixture.h"

namespace {

// The globals as a fresh process has them: tests launch many times in one process.
void ResetGlobals() {
    LEVEL_NO = 0;
    soundbg = 0;
    ExitName.clear();
    NextName.clear();
    RateUsManage = false;
    ResolutionSize = {0, 0};
    Device_Resosultion_Height = 0;
    StoreiconadX = StoreiconadY = 0;
    Coin_Acorn_House_View = nullptr;
    vendrillRewardListener.store(nullptr);
    ClearBridgeCalls();
    SetSimulatedAnswers({});
}

std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& r : eng::analytics::records())
        if (r.kind == eng::analytics::Record::Kind::Event) out.push_back(r.name);
    return out;
}

bool Logged(const std::string& event) {
    const auto events = Events();
    return std::find(events.begin(), events.end(), event) != events.end();
}

int PlayCount(const std::string& file) {
    int n = 0;
    for (const auto& s : eng::audio::history()) n += s.file == file;
    return n;
}

// The player's steps, printed when a play fails (or always with ACORN_TRACE set).
struct StepLog {
    explicit StepLog(Player& p) {
        p.set_entry_sink([this](const PlayEntry& e) {
            if (e.kind == PlayEntry::Kind::Step) steps.push_back(std::to_string(e.time) + " " + e.text);
        });
    }
    void print_if(bool failed) const {
        if (!failed && !std::getenv("ACORN_TRACE")) return;
        for (size_t i = steps.size() > 60 ? steps.size() - 60 : 0; i < steps.size(); ++i) std::cerr << steps[i] << "\n";
    }
    std::vector<std::string> steps;
};

struct Device {
    const char* name;
    const char* banner_height;  // what the ad SDK answers; null: no banner
};

class AcornFromMap : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

TEST_P(AcornFromMap, LevelButtonToNextAndTheLoadingScreen) {
    const Device device = GetParam();
    eng::HostOptions options;
    options.frame_size = {1920, 1080};
    eng::Host host(options);
    if (device.banner_height) SetSimulatedAnswers({.bannerHeight = std::string(device.banner_height)});
    Player p(host);
    StepLog log(p);
    ASSERT_TRUE(PlaySplash(p)) << p.failure();
    ASSERT_TRUE(PlayMainMenu(p)) << p.failure();
    ASSERT_TRUE(OpenLevelFromMap(p, 2)) << p.failure();

    Acorn_House_View* view = eng::Host::find_first<Acorn_House_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LEVEL_NO, 2);
    EXPECT_EQ(Coin_Acorn_House_View, view->panel());
    EXPECT_EQ(ExitName, "AcornHouseViewExit");
    EXPECT_EQ(NextName, "AcornHouseViewNext");
    EXPECT_TRUE(Logged("AcornHouseViewStart"));

    const bool played = PlayAcornHouse(p);
    log.print_if(!played);
    ASSERT_TRUE(played) << p.failure();
    if (device.banner_height)
        EXPECT_FLOAT_EQ(view->scale_y(), 1.0f - 150.0f / 1080.0f) << "the squeeze moved every touch point";
    else
        EXPECT_FLOAT_EQ(view->scale_y(), 1.0f);
    EXPECT_TRUE(Logged("AcornHouseViewEnd"));
    eng::Sprite* next = Player::find_on_screen("next_button.png");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->position(), (eng::Vec2{137, 720}));

    ASSERT_TRUE(TapNext(p)) << p.failure();
    EXPECT_TRUE(IsLoadingScreenOnScreen());
    EXPECT_EQ(LEVEL_NO, 3);
    EXPECT_TRUE(Logged("AcornHouseViewNext"));
    EXPECT_EQ(Coin_Acorn_House_View, nullptr) << "the panel went with the scene";
}

INSTANTIATE_TEST_SUITE_P(Devices, AcornFromMap,
                         ::testing::Values(Device{"NoBanner", nullptr}, Device{"Banner150On1080", "150"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished level leaves: every piece where it landed, each acceptance once, the
// praise voices in their fixed turn.
TEST_F(AcornHouseTest, PlaysOnItsOwnAndLeavesTheHouseBuilt) {
    StepLog log(player_);
    const bool played = PlayAcornHouse(player_);
    log.print_if(!played);
    ASSERT_TRUE(played) << player_.failure();
    host_.advance(acorn::kCheerWait + 0.1);  // the cheer comes a second after the Next button
    for (int tool : {8, 9, 10, 11}) {
        EXPECT_TRUE(view_->use_sprite(tool)->is_visible()) << tool;
        EXPECT_EQ(view_->use_sprite(tool)->position(), acorn::kSetPiecePoints[tool - 8]) << tool;
    }
    for (int tool : {13, 14}) EXPECT_EQ(view_->use_sprite(tool)->position(), acorn::kRoofPoints[tool - 13]) << tool;
    for (int tool : {17, 18, 19}) EXPECT_EQ(view_->use_sprite(tool)->position(), acorn::kDecorPoints[tool - 17]) << tool;
    for (const char* layer : {"A_Color_Brown_1.png", "A_Color_Brown_2.png", "A_Color_Yellow_1.png", "A_Color_Yellow_2.png"})
        EXPECT_EQ(eng::Host::find_picture(layer)->opacity(), 255) << layer;
    for (int k = 1; k <= acorn::kStickCount; ++k)
        EXPECT_NE(eng::Host::find_picture(eng::picture_name(acorn::kStickPicture, k)), nullptr) << "stick " << k;
    EXPECT_TRUE(eng::Host::find_picture(acorn::kAcornPiecePicture)->is_visible());
    for (int tool = 1; tool <= acorn::kToolCount; ++tool)
        if (tool != acorn::kWoodpeckerTool) {
            EXPECT_EQ(view_->thumb(tool)->tag(), acorn::kTagDone) << "thumb " << tool;
        }
    EXPECT_EQ(view_->woodpecker()->tag(), acorn::kTagDone);

    // knife, three branches, seven sticks, the acorn piece, two chalk lines, two holes, two
    // frames, four set pieces, the chainsaw, two roof pieces, the leaf and two vines
    EXPECT_EQ(PlayCount(acorn::kAcceptSound), 1 + 3 + 7 + 1 + 2 + 2 + 2 + 4 + 1 + 2 + 3);
    EXPECT_EQ(PlayCount(acorn::kCheerSound), 1);
    EXPECT_EQ(PlayCount(acorn::kEndSound), 1);
    EXPECT_TRUE(Logged("AcornHouseViewEnd"));

    // The voices come in their fixed order, round and round, never two within 1.6 s.
    const std::vector<std::string>& turn = kit::PraiseVoices();
    std::vector<const eng::audio::Sound*> voices;
    for (const auto& s : eng::audio::history())
        if (std::find(turn.begin(), turn.end(), s.file) != turn.end()) voices.push_back(&s);
    ASSERT_GT(voices.size(), 10u) << "the level gives more than ten praises";
    for (size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ(voices[i]->file, turn[i % turn.size()]) << i;
        if (i > 0) {
            EXPECT_GE(voices[i]->started_at - voices[i - 1]->started_at, acorn::kPraiseCooldown - 1e-6) << i;
        }
    }
}

}  // namespace
