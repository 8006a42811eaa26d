// The random-touch trials, run by hand for as long as one likes: each case reaches a screen
// as the main run does, strikes it with a child's burst of touches at a random moment, and
// hands over to the players, who must reach the screen's goal. A failing case is printed
// with its seed and written as a shrunk touch file that `lumbrisk_run --replay` plays again.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "eng/log.h"
#include "player/touch_trial.h"
#include "tools/device_options.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr const char* kUsage =
    "usage: lumbrisk_touch_trials [options]\n"
    "  --cases N          number of trials (default 100)\n"
    "  --seed S           seed of the first case; case k uses S + k (default 1)\n"
    "  --screen KIND      only this kind: splash, main menu, level map, loading screen,\n"
    "                     panel, popup or level (default: each case picks one)\n"
    "  --frame WxH        play every case on this device frame, pixels (default: each case\n"
    "                     picks one the main run is played on)\n"
    "  --banner N         and with this banner height, pixels (default: each case picks one)\n"
    "  --out DIR          where failing cases' touch files go (default .)\n"
    "  --case-seconds S   wall seconds a case may take before it counts as hung (default 120)\n"
    "Every case must reach its screen's goal: a player that could not go on fails it, as a\n"
    "dead level or a crash does.\n";

// What the signal handlers print when a case dies or hangs: kept ready before each case.
char g_current[256] = "no case yet\n";

void write_current(const char* what) {
    ssize_t ignored = write(STDERR_FILENO, what, std::strlen(what));
    ignored = write(STDERR_FILENO, g_current, std::strlen(g_current));
    (void)ignored;
}

void on_fatal_signal(int sig) {
    write_current(sig == SIGALRM ? "lumbrisk_touch_trials: HANG in " : "lumbrisk_touch_trials: CRASH in ");
    signal(SIGABRT, SIG_DFL);
    abort();
}

#if defined(__SANITIZE_ADDRESS__)
void on_sanitizer_death() { write_current("lumbrisk_touch_trials: SANITIZER REPORT in "); }
#endif

std::optional<TrialScreen::Kind> parse_kind(const std::string& word) {
    if (auto s = ParseTrialScreen(word)) return s->kind;
    if (auto s = ParseTrialScreen(word + " 1")) return s->kind;
    return std::nullopt;
}

struct Options {
    static constexpr int kEachCasePicks = -1;  // no banner given
    static constexpr long long kMostCaseSeconds = 86400;  // a day
    Options() { device.frame_size = {0, 0}; }  // no frame given

    // The device options as the shared command line reads them: --seed is the first case's
    // seed; a frame or banner left unset lets each case pick its own.
    eng::HostOptions device;
    int banner = kEachCasePicks;
    unsigned long long cases = 100, case_seconds = 120;
    std::optional<TrialScreen::Kind> kind;
    std::string out = ".";
};

// The tool's own options, after the device options.
OptionRead take_option(Options& o, std::string_view arg, std::string_view value, std::string& error) {
    std::optional<long long> n;
    if (arg == "--cases") {
        if (!(n = ParseCount(value))) return error = BadValue(arg, value), OptionRead::Bad;
        o.cases = static_cast<unsigned long long>(*n);
    } else if (arg == "--case-seconds") {
        // The hang alarm takes whole seconds as an unsigned int.
        if (!(n = ParseCount(value)) || *n == 0 || *n > Options::kMostCaseSeconds)
            return error = BadValue(arg, value), OptionRead::Bad;
        o.case_seconds = static_cast<unsigned long long>(*n);
    } else if (arg == "--screen") {
        if (!(o.kind = parse_kind(std::string(value)))) return error = BadValue(arg, value), OptionRead::Bad;
    } else if (arg == "--out") {
        o.out = value;
    } else {
        return OptionRead::NotOurs;
    }
    return OptionRead::Taken;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (const auto exit_code = ReadCommandLine(argc, argv, "lumbrisk_touch_trials", kUsage, o.device, o.banner,
                                               [&](std::string_view arg, std::string_view value, std::string& error) {
                                                   return take_option(o, arg, value, error);
                                               }))
        return *exit_code;
    // A touch file names no asset folder: a case played with one would not replay.
    if (!o.device.asset_folder.empty()) {
        std::cerr << "lumbrisk_touch_trials: --assets is not taken: the trials play without an asset folder, as "
                     "their touch files replay\n"
                  << kUsage;
        return 2;
    }
    const bool fixed_frame = o.device.frame_size.width > 0;
    const bool fixed_banner = o.banner != Options::kEachCasePicks;
    const unsigned long long seed = o.device.seed;

    signal(SIGALRM, on_fatal_signal);
    signal(SIGSEGV, on_fatal_signal);
    signal(SIGABRT, on_fatal_signal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(on_sanitizer_death);
#endif
    eng::log::set_sink([](eng::log::Priority, const std::string&, const std::string&) {});
    eng::log::set_echo(false);

    const auto start = std::chrono::steady_clock::now();
    std::map<TrialOutcome, unsigned long long> counts;
    int faults = 0;
    for (unsigned long long k = 0; k < o.cases; ++k) {
        const unsigned long long case_seed = seed + k;
        TrialCase c = MakeTrialCase(case_seed, o.kind);
        if (fixed_frame) c.device.frame = o.device.frame_size;
        if (fixed_banner) c.device.banner = o.banner;
        std::snprintf(g_current, sizeof g_current, "case seed %llu: %s, %.0fx%.0f, banner %d\n", case_seed,
                      TrialScreenName(c.screen).c_str(), c.device.frame.width, c.device.frame.height, c.device.banner);
        alarm(static_cast<unsigned>(o.case_seconds));
        const TrialResult r = RunTrial(c.screen, c.device, c.burst_seed);
        alarm(0);
        ++counts[r.outcome];
        if (!IsTrialFault(r.outcome)) continue;
        ++faults;
        const auto shrunk = ShrinkTrial(c, r);
        const std::string path = o.out + "/touches-" + std::to_string(case_seed) + ".txt";
        std::string error;
        const bool saved = SaveTouchFile(path, TrialTouchFile(c.screen, c.device, shrunk), error);
        std::printf("FAIL %s%s", g_current, "");
        std::printf("  %s: %s\n  %zu of %zu events left; %s\n", TrialOutcomeName(r.outcome), r.why.c_str(),
                    shrunk.size(), r.events.size(), saved ? ("replay: ./scripts/run.sh --replay " + path).c_str() : error.c_str());
        std::fflush(stdout);
    }
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    std::string device;
    if (fixed_frame) device += " on " + std::to_string(int(o.device.frame_size.width)) + "x" + std::to_string(int(o.device.frame_size.height));
    if (fixed_banner) device += " with banner " + std::to_string(o.banner);
    std::printf("%llu cases from seed %llu%s in %.1f min:", o.cases, seed, device.c_str(), minutes);
    for (const auto& [outcome, n] : counts) std::printf(" %s %llu;", TrialOutcomeName(outcome), n);
    std::printf(" %d failing\n", faults);
    return faults == 0 ? 0 : 1;
}
