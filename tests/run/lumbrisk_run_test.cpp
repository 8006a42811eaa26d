// The main run, as the README's first command starts it, and the random-touch trials run by
// hand: the built programs, their output and their exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RunResult {
    int exit_code = -1;
    std::string out;
    std::string err;
    std::string transcript;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LumbriskRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumbrisk_run_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs the main run with these arguments; stdout and stderr apart.
    RunResult Run(const std::string& args) { return RunProgram(LUMBRISK_RUN_PATH, args); }
    RunResult RunProgram(const std::string& program, const std::string& args) {
        const auto out = dir_ / "out.txt", err = dir_ / "err.txt";
        const std::string command = program + " " + args + " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        RunResult r;
        r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(out);
        r.err = ReadFile(err);
        r.transcript = ReadFile(transcript_path());
        return r;
    }
    std::filesystem::path transcript_path() const { return dir_ / "transcript.txt"; }

    std::filesystem::path dir_;
};

TEST_F(LumbriskRunTest, PlaysTheGameWithinAShortBoundAndExitsZero) {
    const RunResult r = Run("--timeout 30 --transcript " + transcript_path().string());
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("    0.00 s  splash (loading_screen)\n"), std::string::npos) << r.out;
    // With an interstitial ready at the first poll the bar is full at 8.45 s.
    EXPECT_NE(r.out.find("    8.45 s  main menu (MainScreen)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("level map (LevelScreen)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\ndone: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\r'), std::string::npos) << "no live line off a terminal";
    // The transcript has every kind of entry.
    for (const char* line : {"screen     splash (loading_screen)", "analytics  event MainScreen",
                             "bridge     isInterstitalADLoaded -> isLoadinterstitialAd = \"YES\"",
                             "sound      play #1 background5.mp3 (loop, volume 0.30)", "touch      tap (",
                             "step       main menu: tap the play button", "log        main: engine_app_init",
                             "scene      main menu (MainScreen), 8 nodes\n            scene (512, 384)\n",
                             "sound      stop #", "scene      changed, "})
        EXPECT_NE(r.transcript.find(line), std::string::npos) << line;
}

TEST_F(LumbriskRunTest, OtherDeviceAndBannerStillPlayThrough) {
    const RunResult r = Run("--frame 1280x720 --banner 150 --seed 7 --timeout 30");
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("1280 x 720 device, banner 150 px, seed 7"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\ndone: "), std::string::npos) << r.out;
}

// Seconds at which the screen line naming `screen` starts, after `from` in the output (-1: none).
double ScreenTime(const std::string& out, const std::string& screen, size_t from = 0) {
    const size_t at = out.find(screen, from);
    if (at == std::string::npos) return -1;
    const size_t line = out.rfind('\n', at);
    return std::atof(out.c_str() + (line == std::string::npos ? 0 : line + 1));
}

// A 300 px banner on a 768 px high device squeezes the hidden Next button (above the level)
// down into the banner's strip: a child cannot see or reach it there, so the player plays
// the shoe house's close-up through (it once tapped Next there and skipped the level).
TEST_F(LumbriskRunTest, NothingUnderTheBannerIsTouched) {
    const RunResult r = Run("--frame 1024x768 --banner 300 --timeout 30");
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    const double close_up = ScreenTime(r.out, "level 1 (ShoesViewPr2)");
    const double loading = ScreenTime(r.out, "loading screen", r.out.find("level 1 (ShoesViewPr2)"));
    ASSERT_GE(close_up, 0) << r.out;
    EXPECT_GT(loading - close_up, 60) << "the close-up's eighteen tools take minutes\n" << r.out;
}

TEST_F(LumbriskRunTest, ABoundTooShortStopsWithTheScreenAndStep) {
    const RunResult r = Run("--timeout 2");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("cannot go on: splash: watch the bar fill: not in the main menu within 2.00 s"), std::string::npos)
        << r.err;
}

struct BadArguments {
    std::string args;
    const char* message;
};

TEST_F(LumbriskRunTest, BadArgumentsExitTwoWithAMessage) {
    const BadArguments cases[] = {
        {"--frame 1920", "bad value for --frame"},       // no height
        {"--frame 0x1080", "bad value for --frame"},     // an empty frame
        {"--banner -5", "bad value for --banner"},       // negative
        {"--seed 12abc", "bad value for --seed"},        // trailing letters
        {"--timeout 0", "bad value for --timeout"},      // no time at all
        {"--assets /no/such/folder", "is not a folder"},
        {"--transcript /no/such/folder/t.txt", "cannot write the transcript"},
        {"--bogus 1", "unknown option --bogus"},
        {"--seed", "--seed needs a value"},
    };
    for (const BadArguments& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    const RunResult help = Run("--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("usage: lumbrisk_run"), std::string::npos);
}

// The trials read the shared command line: the device options, then their own. Every case
// must finish, so there is no option to let a lost player pass; a touch file names no asset
// folder, so an asset folder is refused rather than left out of the replay.
TEST_F(LumbriskRunTest, TouchTrialsTakeTheDeviceOptionsAndTheirOwn) {
    const BadArguments cases[] = {
        {"--require-finish", "--require-finish needs a value (or is unknown)"},
        {"--require-finish --cases 1", "unknown option --require-finish"},
        {"--cases -1", "bad value for --cases"},
        {"--case-seconds 0", "bad value for --case-seconds"},
        // Past what the hang alarm holds: cut down, it could come to 0 and watch nothing.
        {"--case-seconds 4294967296", "bad value for --case-seconds"},
        {"--screen nowhere", "bad value for --screen"},
        {"--frame 800", "bad value for --frame"},
        {"--banner x", "bad value for --banner"},
        {"--assets " + dir_.string(), "--assets is not taken"},
    };
    for (const BadArguments& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult r = RunProgram(LUMBRISK_TRIALS_PATH, c.args);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: lumbrisk_touch_trials"), std::string::npos) << r.err;
    }
    const RunResult help = RunProgram(LUMBRISK_TRIALS_PATH, "--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--frame WxH"), std::string::npos) << help.out;
    const RunResult r = RunProgram(LUMBRISK_TRIALS_PATH, "--cases 2 --seed 7 --screen 'main menu' --frame 800x480 "
                                                         "--banner 50 --out " + dir_.string());
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("2 cases from seed 7 on 800x480 with banner 50 in "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("finished 2; 0 failing"), std::string::npos) << r.out;
}

// ---- pictures of the run ----

int CountLines(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Width and height from a PNG file's header, or {0, 0} when it is not a PNG.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto word = [&](size_t at) {
        return (int(uint8_t(bytes[at])) << 24) | (int(uint8_t(bytes[at + 1])) << 16) | (int(uint8_t(bytes[at + 2])) << 8) |
               int(uint8_t(bytes[at + 3]));
    };
    return {word(16), word(20)};
}

TEST_F(LumbriskRunTest, SnapshotsShowEachScreenAndStepAndChangeNothing) {
    if (!LUMBRISK_PICTURES) GTEST_SKIP() << "built without the renderer";
    const std::string device = "--frame 640x360 --banner 40 --timeout 30 --transcript " + transcript_path().string();
    const RunResult plain = Run(device);
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    const auto pictures = dir_ / "pictures";
    const RunResult shot = Run(device + " --snapshots " + pictures.string());
    ASSERT_EQ(shot.exit_code, 0) << shot.err;
    EXPECT_EQ(shot.transcript, plain.transcript) << "drawing changed the game";

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        if (entry.path().extension() == ".png") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    const int moments = CountLines(plain.transcript, "  screen     ") + CountLines(plain.transcript, "  step       ");
    EXPECT_EQ(int(files.size()), moments) << "one picture per screen entered and per step begun";
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(PngSize(pictures / files.front()), std::make_pair(640, 360)) << "the device frame, in pixels";
    EXPECT_NE(files.front().find("_00000.000s_splash"), std::string::npos) << files.front();

    // The index shows every picture, in the run's order, with its caption.
    const std::string index = ReadFile(pictures / "index.html");
    size_t at = 0;
    for (const auto& f : files) {
        const size_t found = index.find("src=\"" + f + "\"", at);
        ASSERT_NE(found, std::string::npos) << f << " missing or out of order";
        at = found;
    }
    EXPECT_NE(index.find("main menu (MainScreen) &middot; entered"), std::string::npos);
    EXPECT_NE(index.find("sounds: background5.mp3 (loop)"), std::string::npos) << "the sounds of the last second";
}

TEST_F(LumbriskRunTest, SnapshotFolderThatCannotBeMadeExitsTwo) {
    if (!LUMBRISK_PICTURES) GTEST_SKIP() << "built without the renderer";
    std::ofstream(dir_ / "a_file") << "x";
    const RunResult r = Run("--snapshots " + (dir_ / "a_file" / "pictures").string());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("cannot make the snapshot folder"), std::string::npos) << r.err;
}

// A touch file plays again from its screen: here a tap on the level-map button and No,
// then the player finishes the level; a file that is not one is refused.
TEST_F(LumbriskRunTest, ReplaysATouchFileFromItsScreenThenThePlayersFinish) {
    const auto file = dir_ / "touches.txt";
    std::ofstream(file) << "lumbrisk-touches 1\nframe 1024x768\nseed 3\nfrom level 2\n"
                           "15.0000 down nan 400\n15.0167 up 5000 -7\n16.0000 back\n";
    const RunResult r = Run("--replay " + file.string() + " --transcript " + transcript_path().string());
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("3 events from the level 2, 1024 x 768 device, banner 0 px, seed 3"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("replay: finished after"), std::string::npos) << r.out;
    EXPECT_NE(r.transcript.find("a touch at a point that is not finite was dropped"), std::string::npos);

    std::ofstream(dir_ / "bad.txt") << "lumbrisk-touches 1\n1 tap 3 4\n";
    const RunResult bad = Run("--replay " + (dir_ / "bad.txt").string());
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_NE(bad.err.find("line 2: unknown event 'tap'"), std::string::npos) << bad.err;
}

// Every level is played to its Next button, none skipped, on the devices and banners a
// phone has; the players touch only what a child can see (nothing under the banner), so a
// tap on the banner's view would mean a player reached for a hidden button.
struct DeviceCase {
    const char* name;
    const char* frame;
    int banner;  // pixels
};
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class LumbriskRunOnDevices : public LumbriskRunTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(LumbriskRunOnDevices, PlaysEveryLevelToNextWithoutTouchingTheBanner) {
    const DeviceCase& c = GetParam();
    const RunResult r = Run(std::string("--frame ") + c.frame + " --banner " + std::to_string(c.banner) +
                            " --transcript " + transcript_path().string());
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("played to Next: 1 2 3 4 5 6 7 8; opened and left: none; not built: none"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.transcript.find("a touch on the banner view"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, LumbriskRunOnDevices,
                         ::testing::Values(DeviceCase{"Tablet", "1024x768", 0}, DeviceCase{"TabletBanner50", "1024x768", 50},
                                           DeviceCase{"TabletBanner150", "1024x768", 150},
                                           DeviceCase{"TabletBanner300", "1024x768", 300},
                                           DeviceCase{"Phone", "1920x1080", 0}, DeviceCase{"PhoneBanner50", "1920x1080", 50},
                                           DeviceCase{"PhoneBanner150", "1920x1080", 150},
                                           DeviceCase{"PhoneBanner300", "1920x1080", 300},
                                           DeviceCase{"Small", "800x480", 0}, DeviceCase{"SmallBanner50", "800x480", 50},
                                           DeviceCase{"SmallBanner100", "800x480", 100},
                                           DeviceCase{"SmallBanner150", "800x480", 150}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
