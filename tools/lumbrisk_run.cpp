// The game's main run: launches Lumbrisk headless on a simulated device and plays it as a
// child would, through touches only, printing one line per screen it enters.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/bridge_log.h"
#include "eng/host.h"
#include "eng/log.h"
#include "player/game_tour.h"
#include "player/player.h"
#include "player/scene_lines.h"
#include "player/touch_trial.h"
#include "tools/device_options.h"
#include "tools/snapshot_writer.h"

namespace {

constexpr const char* kUsage =
    "usage: lumbrisk_run [options]\n"
    "  --frame WxH        device frame in pixels (default 1920x1080)\n"
    "  --banner N         banner height the simulated ad side reports, pixels (default 0)\n"
    "  --seed N           random seed (default 1)\n"
    "  --assets DIR       the app's asset folder (default none: pictures take the default size)\n"
    "  --transcript FILE  write every screen, touch, analytics call, ad and host call, sound\n"
    "                     and log line to FILE\n"
    "  --timeout S        longest simulated wait of any one step, seconds (default 120)\n"
    "  --snapshots DIR    a picture of each screen entered and each step begun, and an\n"
    "                     index.html showing them in order\n"
    "  --replay FILE      play a touch file: from its screen, frame, banner and seed, send its\n"
    "                     events at their times, then let the players reach that screen's goal\n";

// Twelve spaces: the ten characters of a seconds() stamp and the two after it, so node lines start
// under the entry's kind.
constexpr const char* kSceneIndent = "            ";

struct Options {
    eng::HostOptions host;
    int banner = 0;
    std::string transcript;
    std::string snapshots;
    double timeout = Player::kDefaultStepBound;
    std::string replay;  // a touch file; empty: the whole game
};

// The tool's own options, after the device options.
OptionRead take_option(Options& o, std::string_view arg, std::string_view value, std::string& error) {
    if (arg == "--replay") {
        o.replay = value;
    } else if (arg == "--transcript") {
        o.transcript = value;
    } else if (arg == "--snapshots") {
        o.snapshots = value;
    } else if (arg == "--timeout") {
        char* end = nullptr;
        const std::string v(value);
        const double s = std::strtod(v.c_str(), &end);
        // The whole value must be a number: 30s stops at the s and is refused, and so is empty
        // text. Writing !(s > 0) also refuses nan, which s <= 0 would let through; inf fails the
        // upper limit.
        if (end == v.c_str() || *end != '\0' || !(s > 0) || s > 1e6) return error = BadValue(arg, value), OptionRead::Bad;
        o.timeout = s;
    } else {
        return OptionRead::NotOurs;
    }
    return OptionRead::Taken;
}

std::string seconds(double t) {
    char text[32];
    // Eight characters and the unit: 12.5 gives three spaces and then "12.50 s". The columns line
    // up for times below 100000 seconds.
    std::snprintf(text, sizeof text, "%8.2f s", t);
    return text;
}

std::string join(const std::vector<int>& levels) {
    // The word keeps the closing summary readable when a list has no levels; otherwise they come
    // out as "1 2 5".
    if (levels.empty()) return "none";
    std::string out;
    for (int n : levels) out += (out.empty() ? "" : " ") + std::to_string(n);
    return out;
}

// The live line at the bottom of a terminal: redrawn in place, a few times a second.
class ProgressLine {
public:
    // When standard output is a pipe or a file, show() returns at once and shown_ stays false, so
    // clear() writes nothing either.
    ProgressLine() : live_(isatty(STDOUT_FILENO) != 0) {}
    void show(std::string_view screen, std::string_view step, double time) {
        if (!live_) return;
        const auto now = std::chrono::steady_clock::now();
        // Calls that come less than 100 ms after the last redraw are dropped, not kept for later;
        // the next call after that brings its own newer text.
        if (now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        std::string line = seconds(time) + "  ... " + std::string(screen) + ": " + std::string(step);
        // Cut to 100 characters here and padded to 100 below, so a short line covers the whole of
        // a longer one before it. No newline follows, and the leading return of the next redraw
        // goes back over the same row.
        if (line.size() > 100) line.resize(100);
        std::printf("\r%-100s", line.c_str());
        std::fflush(stdout);
        shown_ = true;
    }
    // Blanks the row and leaves the cursor at its start. Call it before printing an ordinary line,
    // which would otherwise begin after the progress text or leave the end of it standing.
    void clear() {
        if (!shown_) return;
        std::printf("\r%-100s\r", "");
        shown_ = false;
    }

private:
    bool live_;
    // True while text from show() is still on the row.
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_{};
};

// What is drawn: the whole scene as each screen comes and each step starts, and what
// changed in it since then whenever a sound plays or stops (the game doing something
// between two steps: dust left on, a piece drawn under another).
class SceneRecord {
public:
    // Writes each node and keeps the lines as the base that the next write_changes() compares
    // with.
    void write_whole(std::ostream& out, double time) {
        last_ = DrawnSceneLines();
        out << seconds(time) << "  scene      " << Player::screen_name() << ", " << last_.size() << " nodes\n";
        for (const std::string& line : last_) out << kSceneIndent << line << "\n";
    }
    void write_changes(std::ostream& out, double time) {
        if (last_.empty()) return;  // before the first screen: its whole scene follows
        auto now = DrawnSceneLines();
        // Compared before the new lines replace the old. The base moves on at every such look, so
        // a change is written once, at the first look that finds it, and not again until the next
        // whole scene.
        const auto changes = SceneChanges(last_, now);
        last_ = std::move(now);
        if (changes.empty()) return;
        out << seconds(time) << "  scene      changed, " << changes.size() << " lines\n";
        for (const std::string& line : changes) out << kSceneIndent << line << "\n";
    }

private:
    // The lines from the latest look at the scene, whether or not that look wrote anything.
    std::vector<std::string> last_;
};

// Plays a touch file as the random-touch trials do; 0 when the screen's goal is reached.
int replay(const std::string& path, std::ofstream& transcript) {
    std::string error;
    const auto file = LoadTouchFile(path, error);
    if (!file) {
        std::cerr << "lumbrisk_run: " << error << "\n";
        return 2;
    }
    // A file that names no screen starts from the splash.
    const auto screen = ParseTrialScreen(file->from.empty() ? "splash" : file->from);
    if (!screen) {
        std::cerr << "lumbrisk_run: " << path << ": unknown screen '" << file->from << "'\n";
        return 2;
    }
    TrialDevice device;
    // A value the file leaves out keeps the default of TrialDevice; the command line's device
    // options do not come in here.
    if (file->frame) device.frame = *file->frame;
    if (file->banner) device.banner = *file->banner;
    if (file->seed) device.seed = *file->seed;
    std::printf("Lumbrisk replay of %s: %zu events from the %s, %.0f x %.0f device, banner %d px, seed %llu\n",
                path.c_str(), file->events.size(), TrialScreenName(*screen).c_str(), device.frame.width,
                device.frame.height, device.banner, static_cast<unsigned long long>(device.seed));
    eng::log::set_echo(false);
    eng::log::set_sink([&](eng::log::Priority, const std::string& tag, const std::string& text) {
        if (transcript) transcript << "log        " << tag << ": " << text << "\n";
    });
    // Kept outside the callback so that it lasts from one entry to the next and across the players
    // of one trial.
    std::string last_screen;
    const TrialResult r = ReplayTrial(*screen, device, file->events, [&](const PlayEntry& e) {
        // Each player the trial makes notes the screen it finds; print it only when it changed.
        if (e.kind == PlayEntry::Kind::Screen && e.text != last_screen) {
            last_screen = e.text;
            std::printf("%s  %s\n", seconds(e.time).c_str(), e.text.c_str());
        }
        if (transcript) transcript << seconds(e.time) << "  " << KindName(e.kind) << " " << e.text << "\n";
    });
    // The sink captures by reference, so it comes off before this function returns.
    eng::log::set_sink(nullptr);
    std::printf("replay: %s after %.2f s simulated%s%s\n", TrialOutcomeName(r.outcome), r.simulated,
                r.why.empty() ? "" : ": ", r.why.c_str());
    return r.outcome == TrialOutcome::Finished ? 0 : 1;
}

}  // namespace

// Sets up the ad answers, the log sink, the host, the player and the entry sink, in that order,
// and then lets PlayGame run the tour while the sinks print and write. Apart from a replay, which
// has its own result, the exit code is 0 for a finished tour or for help, 1 when the player cannot
// go on, and 2 when an option is bad or the transcript or snapshot folder cannot be opened.
int main(int argc, char** argv) {
    Options options;
    if (const auto exit_code = ReadCommandLine(argc, argv, "lumbrisk_run", kUsage, options.host, options.banner,
                                               [&](std::string_view arg, std::string_view value, std::string& error) {
                                                   return take_option(options, arg, value, error);
                                               }))
        return *exit_code;

    std::ofstream transcript;
    if (!options.transcript.empty()) {
        transcript.open(options.transcript);
        if (!transcript) {
            std::cerr << "lumbrisk_run: cannot write the transcript '" << options.transcript << "'\n";
            return 2;
        }
    }

    // Leaves before the host of the main run is built. Of the other options only --transcript
    // matters to a replay.
    if (!options.replay.empty()) return replay(options.replay, transcript);

    // The simulated ad side: an interstitial and an icon ad ready, the banner as asked.
    SetSimulatedAnswers({.isIconLoaded = "YES",
                         .isLoadinterstitialAd = "YES",
                         .bannerHeight = std::to_string(options.banner)});
    // Starts the call log empty, so what is read from it later, such as the ad overlays, comes
    // from this run.
    ClearBridgeCalls();

    const eng::Size frame = options.host.frame_size;
    std::printf("Lumbrisk main run: %.0f x %.0f device, banner %d px, seed %llu, %s\n", frame.width, frame.height,
                options.banner, static_cast<unsigned long long>(options.host.seed),
                options.host.asset_folder.empty() ? "no asset folder" : options.host.asset_folder.c_str());

    // Log lines go to the transcript, not between the screen lines.
    int warnings = 0;
    // Null until the Player below exists. Lines logged before that, while the Host is being built,
    // go straight to the transcript with time 0; later ones become notes of the player, which
    // knows the simulated time.
    Player* player = nullptr;
    eng::log::set_echo(false);
    eng::log::set_sink([&](eng::log::Priority priority, const std::string& tag, const std::string& text) {
        // Counts warnings and whatever ranks above them, for the closing summary.
        if (priority >= eng::log::Priority::Warn) ++warnings;
        if (player) player->note(PlayEntry::Kind::Log, tag + ": " + text);
        else if (transcript) transcript << seconds(0) << "  log        " << tag << ": " << text << "\n";
    });

    // The wall time covers building the host and taking the snapshots as well as the play itself.
    const auto wall_start = std::chrono::steady_clock::now();
    eng::Host host(options.host);
    // Declared after the host it plays on, so it is destroyed before it.
    Player p(host, options.timeout);
    player = &p;
    ProgressLine progress;
    int screens = 0;
    SceneRecord scene;
    std::unique_ptr<SnapshotWriter> snapshots;
    // Opened before play begins, so a folder that cannot be used ends the run at once and not
    // after a whole tour.
    if (!options.snapshots.empty()) {
        std::string error;
        snapshots = SnapshotWriter::open({.folder = options.snapshots, .asset_folder = options.host.asset_folder,
                                          .banner_height = options.banner},
                                         error);
        if (!snapshots) {
            std::cerr << "lumbrisk_run: " << error << "\n";
            return 2;
        }
    }
    // A picture that fails does not stop the game; it is counted here and reported at the end.
    int unwritten_snapshots = 0;
    p.set_entry_sink([&](const PlayEntry& e) {
        if (snapshots && (e.kind == PlayEntry::Kind::Screen || e.kind == PlayEntry::Kind::Step)) {
            // A screen entry carries the screen's name in its own text. A step entry does not, so
            // the player is asked for both the screen and the step.
            const bool entered = e.kind == PlayEntry::Kind::Screen;
            if (snapshots->take(e.time, entered ? e.text : p.screen(), entered ? "entered" : p.step()).empty())
                ++unwritten_snapshots;
        }
        if (e.kind == PlayEntry::Kind::Screen) {
            // The progress text shares the row this line is printed on, so it has to go first.
            progress.clear();
            std::printf("%s  %s\n", seconds(e.time).c_str(), e.text.c_str());
            std::fflush(stdout);
            ++screens;
        }
        if (transcript) {
            char kind[16];
            // Pads the kind to ten characters, which with the space after it matches the width of
            // the "scene" and "log" labels written elsewhere. A kind longer than 15 characters
            // would be cut to fit the buffer.
            std::snprintf(kind, sizeof kind, "%-10s", KindName(e.kind));
            transcript << seconds(e.time) << "  " << kind << " " << e.text << "\n";
            // Must follow the entry's own line, so that the scene stands below the screen or step
            // it belongs to.
            if (e.kind == PlayEntry::Kind::Screen || e.kind == PlayEntry::Kind::Step) scene.write_whole(transcript, e.time);
            if (e.kind == PlayEntry::Kind::Sound) scene.write_changes(transcript, e.time);
        }
    });
    p.set_progress([&](std::string_view screen, std::string_view step, double time) { progress.show(screen, step, time); });
    // Comes after the entry sink and the progress callback are set, so that whatever it notes is
    // printed and written too.
    p.observe();

    TourReport report;
    const bool ok = PlayGame(p, report);
    // The last progress text may still be on the row, and the summary or failure message comes
    // next.
    progress.clear();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    // From here on log lines no longer reach the player, and after the next line they no longer
    // reach the sink.
    player = nullptr;
    eng::log::set_sink(nullptr);

    // Done before ok is looked at, so a run that failed also gets its index, with the pictures up
    // to the point where it stopped.
    if (snapshots) {
        // finish() stands first in the test so that it runs even when some pictures were not
        // written.
        if (!snapshots->finish() || unwritten_snapshots > 0)
            std::fprintf(stderr, "lumbrisk_run: %d snapshots and the index could not all be written in '%s'\n",
                         unwritten_snapshots, snapshots->folder().c_str());
        else
            std::printf("snapshots: %d pictures, shown in order in %s/index.html\n", snapshots->written(),
                        snapshots->folder().c_str());
    }
    if (!ok) {
        std::fprintf(stderr, "lumbrisk_run: cannot go on: %s\n", p.failure().c_str());
        // Closes the transcript with the reason, after the entries that led up to it.
        if (transcript) transcript << "FAILED: " << p.failure() << "\n";
        return 1;
    }
    // The strings made by join() live until this whole call ends, so the pointers from c_str()
    // stay valid while it prints.
    std::printf("done: %d screens in %.2f s simulated (%.2f s wall); played to Next: %s; opened and left: %s; "
                "not built: %s; %d log warnings%s\n",
                screens, p.time(), wall, join(report.played).c_str(), join(report.visited).c_str(),
                join(report.missing).c_str(), warnings, transcript ? " (in the transcript)" : "");
    return 0;
}
