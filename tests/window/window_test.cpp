// The desktop window on a real (virtual) display: started as a person starts it, driven
// with xdotool as a person clicks, its screens read from what it reports on standard
// output, and its window read back as a screenshot.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "eng/host.h"
#include "player/frame_players.h"
#include "player/player.h"
#include "player/touch_file.h"
#include "support/game_fixture.h"

namespace {

constexpr int kViewWidth = 960, kViewHeight = 540;  // the game's area in the window, pixels
constexpr double kMenuWithin = 40;                   // seconds of wall time for the splash
constexpr int kClicks = 15;                          // tries at the play button, a second apart

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, pipe)) out += buf;
        pclose(pipe);
    }
    return out;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The window program, its standard output read line by line as it comes.
class PlayProcess {
public:
    explicit PlayProcess(const std::vector<std::string>& args, bool with_display = true) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            // X and GL libraries keep what they allocate for the process's life.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            if (!with_display) {
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
            }
            std::vector<char*> argv{const_cast<char*>(LUMBRISK_PLAY_PATH)};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(LUMBRISK_PLAY_PATH, argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~PlayProcess() {
        if (pid_ > 0 && exit_code_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }

    // Reads output until a line holds `text`; false when `seconds` pass first.
    bool wait_for(const std::string& text, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            if (seen_.find(text, checked_) != std::string::npos) {
                checked_ = seen_.find(text, checked_) + text.size();
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, int(left.count())) <= 0) continue;
            char buf[512];
            const ssize_t n = read(out_, buf, sizeof buf);
            if (n <= 0) return seen_.find(text, checked_) != std::string::npos;
            seen_.append(buf, size_t(n));
        }
    }
    // Asks the window to close, as the window manager would; the exit code.
    int stop() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return exit_code_;
    }
    int wait_exit() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return exit_code_;
    }
    const std::string& output() const { return seen_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int exit_code_ = -1;
    std::string seen_;
    size_t checked_ = 0;
};

// How many different pixel values an X window dump holds (1: a blank window).
size_t DistinctPixels(const std::filesystem::path& xwd) {
    const std::string bytes = ReadFile(xwd);
    auto word = [&](size_t field) {
        const size_t at = field * 4;
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    if (bytes.size() < 100) return 0;
    const uint32_t header = word(0), height = word(5), bits = word(11), line = word(12), colours = word(19);
    if (bits != 32) return 0;
    const size_t data = header + size_t(colours) * 12;
    std::set<uint32_t> seen;
    for (uint32_t y = 0; y < height; y += 3)
        for (size_t x = 0; x + 4 <= line; x += 12) {
            const size_t at = data + size_t(y) * line + x;
            if (at + 4 > bytes.size()) break;
            uint32_t v;
            std::memcpy(&v, bytes.data() + at, 4);
            seen.insert(v & 0xffffff);
        }
    return seen.size();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumbrisk_window_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

// Where a child sees the play button on the main menu, in pixels of the window's game
// area: found by playing the same game headless on the same device.
eng::Vec2 PlayButtonInWindow() {
    game_test::ResetGameGlobals();
    eng::Host host;  // the window's device: 1920 x 1080
    Player p(host);
    EXPECT_TRUE(PlaySplash(p)) << p.failure();
    p.wait(2);
    const eng::Sprite* button = Player::find_on_screen(frame_pictures::kPlayButton);
    EXPECT_NE(button, nullptr);
    const eng::Vec2 pixel = eng::director().view()->design_to_view(button ? eng::Host::center_of(button) : eng::Vec2{});
    const eng::Size frame = eng::director().frame_size();
    game_test::ResetGameGlobals();
    return {pixel.x * kViewWidth / frame.width, pixel.y * kViewHeight / frame.height};
}

TEST_F(WindowTest, ClickPlayOnTheMainMenuAndTheLevelMapComes) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display: ./scripts/test.sh runs this under xvfb-run";
    const eng::Vec2 play = PlayButtonInWindow();

    PlayProcess window({"--window", std::to_string(kViewWidth) + "x" + std::to_string(kViewHeight), "--record",
                        (dir_ / "touches.txt").string(), "--snapshots", (dir_ / "shots").string()});
    ASSERT_TRUE(window.wait_for("main menu (MainScreen)", kMenuWithin)) << window.output();
    const std::string id = Shell("timeout 20 xdotool search --sync --name '^Lumbrisk$' | head -1");
    ASSERT_FALSE(id.empty()) << "no window named Lumbrisk";
    const std::string wid = id.substr(0, id.find('\n'));

    bool map = false;
    for (int i = 0; i < kClicks && !map; ++i) {
        Shell("xdotool mousemove --window " + wid + " " + std::to_string(int(play.x)) + " " + std::to_string(int(play.y)) +
              " click 1");
        map = window.wait_for("level map (LevelScreen)", 1.0);
    }
    ASSERT_TRUE(map) << "the play button did not open the level map\n" << window.output();

    Shell("xwd -id " + wid + " -silent -out " + (dir_ / "shot.xwd").string());
    EXPECT_GE(DistinctPixels(dir_ / "shot.xwd"), 3u) << "the window's screenshot is blank";

    Shell("xdotool key --window " + wid + " F12");
    EXPECT_TRUE(window.wait_for("snapshot ", 5)) << window.output();
    EXPECT_EQ(window.stop(), 0);

    const std::string touches = ReadFile(dir_ / "touches.txt");
    EXPECT_EQ(touches.rfind("lumbrisk-touches 1\n", 0), 0u) << touches;
    EXPECT_NE(touches.find("\nframe 1920x1080\n"), std::string::npos) << touches;
    EXPECT_NE(touches.find(" down "), std::string::npos) << touches;
    EXPECT_NE(touches.find(" up "), std::string::npos) << touches;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "shots" / "index.html"));

    // What was played by hand plays again headless: the same clicks open the level map.
    std::string error;
    const auto file = LoadTouchFile((dir_ / "touches.txt").string(), error);
    ASSERT_TRUE(file && file->frame && file->seed) << error;
    game_test::ResetGameGlobals();
    SetSimulatedAnswers({.isIconLoaded = "YES", .isLoadinterstitialAd = "YES", .bannerHeight = "0"});  // the window's ad side
    eng::HostOptions options;
    options.frame_size = *file->frame;
    options.seed = *file->seed;
    eng::Host host(options);
    ReplayTouchEvents(host, file->events);
    host.advance(1);
    EXPECT_TRUE(IsLevelMapOnScreen()) << "the record does not play again as it was played";
    game_test::ResetGameGlobals();
}

TEST_F(WindowTest, WithoutADisplayItSaysSoAndExitsTwo) {
    PlayProcess window({}, /*with_display=*/false);
    EXPECT_EQ(window.wait_exit(), 2);
}

// The command line is read before a window is asked for: --help answers anywhere.
TEST_F(WindowTest, HelpNeedsNoDisplay) {
    PlayProcess window({"--frame", "1024x768", "--help"}, /*with_display=*/false);
    EXPECT_TRUE(window.wait_for("usage: lumbrisk_play", 5)) << window.output();
    EXPECT_EQ(window.wait_exit(), 0);
}

}  // namespace
