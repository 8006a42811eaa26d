// The game in a desktop window, played by hand: the mouse is the child's finger, Escape
// the device's back key, F12 saves a snapshot. It is a host like the headless one: it
// sends touches and steps frames at 60 a second, in real time; the game cannot tell.
// Each screen it shows is reported on standard output, as the main run reports them.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "eng/audio.h"
#include "eng/host.h"
#include "player/player.h"
#include "render/renderer.h"
#include "tools/ad_overlays.h"
#include "tools/device_options.h"
#include "tools/play_window.h"
#include "tools/snapshot_writer.h"
#include "tools/touch_record.h"

namespace {

constexpr const char* kUsage =
    "usage: lumbrisk_play [options]\n"
    "  --frame WxH        device frame in pixels (default 1920x1080)\n"
    "  --banner N         banner height the simulated ad side reports, pixels (default 0)\n"
    "  --seed N           random seed (default 1)\n"
    "  --assets DIR       the app's asset folder (default none: placeholders)\n"
    "  --record FILE      write the touches sent, in the touch-file format the main run replays\n"
    "  --snapshots DIR    where F12 saves pictures (default ./snapshots)\n"
    "  --window WxH       size of the game's area in the window, pixels (default: the frame\n"
    "                     scaled to fit 1280x720)\n"
    "mouse: the finger (press, drag, release); Escape: the back key; F12: a snapshot\n";

constexpr eng::Size kDefaultFit{1280, 720};  // pixels the default window fits the frame into
constexpr int kMaxCatchUpFrames = 4;         // frames stepped at most to catch up with the clock

struct Options {
    eng::HostOptions host;
    int banner = 0;
    std::string record;
    std::string snapshots = "snapshots";
    int view_width = 0, view_height = 0;  // 0: fit the frame into kDefaultFit
};

// The tool's own options, after the device options.
OptionRead take_option(Options& o, std::string_view arg, std::string_view value, std::string& error) {
    if (arg == "--record") {
        o.record = value;
    } else if (arg == "--snapshots") {
        o.snapshots = value;
    } else if (arg == "--window") {
        eng::HostOptions size;  // the window's size reads as a frame does
        int unused = 0;
        if (TakeDeviceOption("--frame", value, size, unused, error) != OptionRead::Taken)
            return error = BadValue(arg, value), OptionRead::Bad;
        o.view_width = int(size.frame_size.width);
        o.view_height = int(size.frame_size.height);
    } else {
        return OptionRead::NotOurs;
    }
    return OptionRead::Taken;
}

// Without a --window, the frame scaled down to fit kDefaultFit.
void fit_window(Options& o) {
    if (o.view_width != 0) return;
    const eng::Size f = o.host.frame_size;
    const double scale = std::min({1.0, double(kDefaultFit.width / f.width), double(kDefaultFit.height / f.height)});
    o.view_width = std::max(1, int(f.width * scale));
    o.view_height = std::max(1, int(f.height * scale));
}

bool has_display() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%8.2f s", t);
    return text;
}

std::string sounds_playing() {
    std::string out;
    for (const auto& s : eng::audio::playing()) out += (out.empty() ? "" : ", ") + s.file + (s.loop ? " (loop)" : "");
    return out.empty() ? "none" : out;
}

// The finger: mouse presses, drags and releases become touches, at most one press or
// release a frame so that a quick click is a tap the game sees frame by frame.
class Finger {
public:
    Finger(eng::Host& host, const PlayWindow& window, TouchRecord& record)
        : host_(host), window_(window), record_(record) {}

    // Takes the mouse events of this frame from the inbox; leaves the rest for the next.
    void take(std::deque<SDL_Event>& inbox) {
        bool pressed_or_lifted = false;
        std::optional<eng::Vec2> move;
        while (!inbox.empty()) {
            const SDL_Event& e = inbox.front();
            const bool button = (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
                                e.button.button == SDL_BUTTON_LEFT;
            if (button && pressed_or_lifted) break;
            if (button) {
                if (move) send(TouchEvent::Kind::Move, *move);
                move.reset();
                pressed_or_lifted = press_or_lift(e);
            } else if (e.type == SDL_MOUSEMOTION && down_) {
                move = design(e.motion.x, e.motion.y, true);
            }
            inbox.pop_front();
        }
        if (move) send(TouchEvent::Kind::Move, *move);
    }

private:
    bool press_or_lift(const SDL_Event& e) {
        if (e.type == SDL_MOUSEBUTTONDOWN && !down_) {
            const auto at = design(e.button.x, e.button.y, false);
            if (!at) return false;  // on the bars round the game or the status line
            down_ = true;
            send(TouchEvent::Kind::Down, *at);
            return true;
        }
        if (e.type == SDL_MOUSEBUTTONUP && down_) {
            down_ = false;
            send(TouchEvent::Kind::Up, *design(e.button.x, e.button.y, true));
            return true;
        }
        return false;
    }

    std::optional<eng::Vec2> design(int x, int y, bool clamp) const {
        const auto pixel = window_.to_frame(x, y, clamp);
        if (!pixel) return std::nullopt;
        return eng::director().view()->view_to_design(*pixel);
    }

    // As the replay sends it, so that the record plays again exactly.
    void send(TouchEvent::Kind kind, eng::Vec2 at) {
        const TouchEvent event{host_.time(), kind, at};
        record_.add(event);
        SendTouchEvent(host_, event);
    }

    eng::Host& host_;
    const PlayWindow& window_;
    TouchRecord& record_;
    bool down_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const auto exit_code = ReadCommandLine(argc, argv, "lumbrisk_play", kUsage, options.host, options.banner,
                                               [&](std::string_view arg, std::string_view value, std::string& error) {
                                                   return take_option(options, arg, value, error);
                                               }))
        return *exit_code;
    fit_window(options);
    if (!has_display()) {
        std::cerr << "lumbrisk_play: no display to open a window on (DISPLAY is not set); "
                     "try xvfb-run, or ./scripts/run.sh to play headless\n";
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::cerr << "lumbrisk_play: no display: " << SDL_GetError() << "\n";
        return 2;
    }
    const eng::Size frame = options.host.frame_size;
    std::string error;
    auto window = PlayWindow::open(frame, options.view_width, options.view_height, error);
    if (!window) {
        std::cerr << "lumbrisk_play: no display: cannot open a window: " << error << "\n";
        SDL_Quit();
        return 2;
    }
    TouchRecord record;
    if (!options.record.empty() && !record.open(options.record, frame, options.banner, options.host.seed, error)) {
        std::cerr << "lumbrisk_play: the touch record: " << error << "\n";
        window.reset();
        SDL_Quit();
        return 2;
    }

    // The simulated ad side, as in the main run: an interstitial and an icon ad ready.
    SetSimulatedAnswers({.isIconLoaded = "YES",
                         .isLoadinterstitialAd = "YES",
                         .bannerHeight = std::to_string(options.banner)});
    ClearBridgeCalls();
    std::printf("Lumbrisk window: %.0f x %.0f device in a %d x %d view, banner %d px, seed %llu; "
                "mouse = finger, Escape = back, F12 = snapshot\n",
                frame.width, frame.height, options.view_width, options.view_height, options.banner,
                static_cast<unsigned long long>(options.host.seed));
    std::fflush(stdout);

    {
        eng::Host host(options.host);
        render::Renderer renderer(render::Settings{.asset_folder = options.host.asset_folder});
        render::Image picture;
        std::unique_ptr<SnapshotWriter> snapshots;
        Finger finger(host, *window, record);
        std::deque<SDL_Event> inbox;
        const void* shown_scene = nullptr;
        std::string screen = "no scene";

        const double ticks_per_frame = double(SDL_GetPerformanceFrequency()) * eng::Host::kFrame;
        double next_frame = double(SDL_GetPerformanceCounter());
        double fps = 60, fps_since = next_frame;
        int fps_frames = 0;
        bool quit = false;
        while (!quit) {
            for (SDL_Event e; SDL_PollEvent(&e);) {
                if (e.type == SDL_QUIT) quit = true;
                else if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_ESCAPE) {
                    const TouchEvent back{host.time(), TouchEvent::Kind::Back, {}};
                    record.add(back);
                    SendTouchEvent(host, back);
                } else if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F12) {
                    if (!snapshots) snapshots = SnapshotWriter::open({.folder = options.snapshots,
                                                                      .asset_folder = options.host.asset_folder,
                                                                      .banner_height = options.banner},
                                                                     error);
                    const std::string file = snapshots ? snapshots->take(host.time(), screen, "F12") : "";
                    if (!file.empty() && snapshots->finish())
                        std::printf("%s  snapshot %s/%s\n", seconds(host.time()).c_str(), options.snapshots.c_str(),
                                    file.c_str());
                    else
                        std::fprintf(stderr, "lumbrisk_play: cannot write a snapshot in '%s'\n",
                                     options.snapshots.c_str());
                    std::fflush(stdout);
                } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION) {
                    inbox.push_back(e);
                }
            }
            // Real time: a frame for every 1/60 s of the clock, a few at most to catch up.
            const double now = double(SDL_GetPerformanceCounter());
            if (next_frame > now) {
                SDL_Delay(1);
                continue;
            }
            // The mouse goes in just before the frame that reads it.
            finger.take(inbox);
            for (int frames = 0; next_frame <= now && frames < kMaxCatchUpFrames; ++frames) {
                host.step();
                next_frame += ticks_per_frame;
            }
            if (next_frame <= now) next_frame = now + ticks_per_frame;  // too far behind: go on from now

            if (const void* scene = eng::Host::scene(); scene != shown_scene) {
                shown_scene = scene;
                screen = Player::screen_name();
                std::printf("%s  %s\n", seconds(host.time()).c_str(), screen.c_str());
                std::fflush(stdout);
            }
            renderer.draw(eng::director(), AdOverlays(frame, options.banner), picture);
            ++fps_frames;
            const double elapsed = (now - fps_since) / double(SDL_GetPerformanceFrequency());
            if (elapsed >= 1) {
                fps = fps_frames / elapsed;
                fps_frames = 0;
                fps_since = now;
            }
            char status[512];
            std::snprintf(status, sizeof status, "%s  |  %s  |  level %d  |  sounds: %s  |  %.0f fps",
                          seconds(host.time()).c_str(), screen.c_str(), LEVEL_NO, sounds_playing().c_str(), fps);
            window->present(picture, status);
        }
    }
    window.reset();
    SDL_Quit();
    if (!record.save(error)) {
        std::cerr << "lumbrisk_play: the touch record: " << error << "\n";
        return 1;
    }
    return 0;
}
