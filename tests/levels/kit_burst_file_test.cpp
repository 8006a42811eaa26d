// The tool-complete bursts of the houses that give only a scale and a z order: the emission
// time is the particle file's and the global order the engine's, not a kit default.
#include <filesystem>
#include <fstream>
#include <string>

#include "eng/nodes.h"
#include "levels/level_table.h"
#include "player/mushroom_house_player.h"
#include "player/pumpkin_house_player.h"
#include "support/game_fixture.h"

namespace kit_test {
namespace {

// Plays real house levels up to their first tool-complete bursts and checks that a burst the house
// gives no emission time or global order keeps the file's and the engine's. The fixture first
// writes a particle file holding just a duration into a temporary asset folder, then starts the
// host on that folder. The test builds the level, lets the row's player play its steps and
// inspects the particle systems made from the row's file.
struct BurstHouse {
    const char* name;
    int level;
    const char* burst_file;
    float scale;  // 0: each step gives its own
    int z;
    bool (*play_steps)(Player&, int);
    int steps;  // played until at least one burst has gone off
};
void PrintTo(const BurstHouse& h, std::ostream* os) { *os << h.name; }

const BurstHouse kHouses[] = {
    {"Mushroom", 6, "All_tool_final_pa.plist", 0.8f, 10, PlayMushroomHouseSteps, 2},
    {"Pumpkin", 4, "Gen_Par.plist", 0, 10, PlayPumpkinHouseSteps, 2},
};

constexpr float kFileSeconds = 2.5f;  // the emission time the particle file gives

class BurstFileTest : public ::testing::TestWithParam<BurstHouse> {
protected:
    void SetUp() override {
        game_test::ResetGameGlobals();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumbrisk_bursts_XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the path is taken from pattern
        // after this call and not before.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        assets_ = pattern;
        std::ofstream(assets_ / GetParam().burst_file)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>duration</key><real>"
            << kFileSeconds << "</real></dict></plist>\n";
        eng::HostOptions options;
        options.frame_size = {1024, 768};
        options.call_app_init = false;
        options.asset_folder = assets_.string();
        host_ = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution(game_test::kLevelDesignSize, eng::ResolutionPolicy::ExactFit);
    }
    void TearDown() override {
        // The host goes first, while the asset folder it was given still exists. The removal takes
        // an error code so that a failed clean-up does not throw out of TearDown.
        host_.reset();
        game_test::ResetGameGlobals();
        std::error_code ignored;
        std::filesystem::remove_all(assets_, ignored);
    }
    std::filesystem::path assets_;
    std::unique_ptr<eng::Host> host_;
};

TEST_P(BurstFileTest, BurstsKeepTheFilesEmissionTimeAndTheEnginesGlobalOrder) {
    const BurstHouse& h = GetParam();
    LEVEL_NO = h.level;
    eng::director().run_with_scene(CreateLevelScene(h.level));
    host_->step();
    Player p(*host_);
    ASSERT_TRUE(h.play_steps(p, h.steps)) << p.failure();
    int bursts = 0;
    for (const eng::ParticleSystem* ps : eng::Host::find_all<eng::ParticleSystem>()) {
        // A running level may hold other particle systems, which are not held to these values.
        if (ps->file() != h.burst_file) continue;
        ++bursts;
        EXPECT_FLOAT_EQ(ps->duration(), kFileSeconds) << "a kit default cut the file's emission time";
        EXPECT_FLOAT_EQ(ps->global_order(), 0) << "a kit default lifted it over the level";
        EXPECT_EQ(ps->local_order(), h.z);
        if (h.scale > 0) {
            EXPECT_FLOAT_EQ(ps->scale_x(), h.scale);
        }
    }
    // Without this count the loop would pass with no burst to look at.
    EXPECT_GT(bursts, 0) << "no burst went off in the first steps";
}

INSTANTIATE_TEST_SUITE_P(Houses, BurstFileTest, ::testing::ValuesIn(kHouses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit_test
