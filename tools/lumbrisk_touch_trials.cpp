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
    "  --require-finish   a player that could not go on fails the case too\n"
    "  --out DIR          where failing cases' touch files go (default .)\n"
    "  --case-seconds S   wall seconds a case may take before it counts as hung (default 120)\n";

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

std::optional<unsigned long long> parse_count(std::string_view text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    unsigned long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
}

std::optional<TrialScreen::Kind> parse_kind(const std::string& word) {
    if (auto s = ParseTrialScreen(word)) return s->kind;
    if (auto s = ParseTrialScreen(word + " 1")) return s->kind;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long cases = 100, seed = 1, case_seconds = 120;
    std::optional<TrialScreen::Kind> kind;
    bool require_finish = false;
    std::string out = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--require-finish") {
            require_finish = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "lumbrisk_touch_trials: " << arg << " needs a value (or is unknown)\n" << kUsage;
            return 2;
        }
        const std::string value = argv[++i];
        std::optional<unsigned long long> n;
        if (arg == "--cases" && (n = parse_count(value))) {
            cases = *n;
        } else if (arg == "--seed" && (n = parse_count(value))) {
            seed = *n;
        } else if (arg == "--case-seconds" && (n = parse_count(value)) && *n > 0) {
            case_seconds = *n;
        } else if (arg == "--screen" && (kind = parse_kind(value))) {
        } else if (arg == "--out") {
            out = value;
        } else {
            std::cerr << "lumbrisk_touch_trials: bad option " << arg << " " << value << "\n" << kUsage;
            return 2;
        }
    }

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
    for (unsigned long long k = 0; k < cases; ++k) {
        const unsigned long long case_seed = seed + k;
        const TrialCase c = MakeTrialCase(case_seed, kind);
        std::snprintf(g_current, sizeof g_current, "case seed %llu: %s, %.0fx%.0f, banner %d\n", case_seed,
                      TrialScreenName(c.screen).c_str(), c.device.frame.width, c.device.frame.height, c.device.banner);
        alarm(static_cast<unsigned>(case_seconds));
        const TrialResult r = RunTrial(c.screen, c.device, c.burst_seed);
        alarm(0);
        ++counts[r.outcome];
        if (!IsTrialFault(r.outcome, require_finish)) continue;
        ++faults;
        const auto shrunk = ShrinkTrial(c, r);
        const std::string path = out + "/touches-" + std::to_string(case_seed) + ".txt";
        std::string error;
        const bool saved = SaveTouchFile(path, TrialTouchFile(c.screen, c.device, shrunk), error);
        std::printf("FAIL %s%s", g_current, "");
        std::printf("  %s: %s\n  %zu of %zu events left; %s\n", TrialOutcomeName(r.outcome), r.why.c_str(),
                    shrunk.size(), r.events.size(), saved ? ("replay: ./scripts/run.sh --replay " + path).c_str() : error.c_str());
        std::fflush(stdout);
    }
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    std::printf("%llu cases from seed %llu in %.1f min:", cases, seed, minutes);
    for (const auto& [outcome, n] : counts) std::printf(" %s %llu;", TrialOutcomeName(outcome), n);
    std::printf(" %d failing\n", faults);
    return faults == 0 ? 0 : 1;
}
