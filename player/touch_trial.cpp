#include "player/touch_trial.h"

#include <cstdio>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <random>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "eng/director.h"
#include "player/frame_players.h"
#include "player/fresh_process.h"
#include "player/level_players.h"
#include "player/touch_burst.h"

namespace {

using Kind = TrialScreen::Kind;

// ---- how long a trial may take, simulated seconds ----
constexpr double kLevelMomentMax = 160;  // the burst strikes within a level's usual length
constexpr int kRounds = 16;               // screens played through after the burst

struct ScreenWord {
    Kind kind;
    const char* word;
    bool has_level;
    double moment_max;  // seconds on the screen before the burst, at most
};
constexpr ScreenWord kScreenWords[] = {
    {Kind::Splash, "splash", false, 8},        {Kind::MainMenu, "main menu", false, 4},
    {Kind::LevelMap, "level map", false, 5},   {Kind::Loading, "loading screen", true, 11},
    {Kind::Panel, "panel", true, 4},           {Kind::Popup, "popup", true, 3},
    {Kind::Level, "level", true, kLevelMomentMax},
};

const ScreenWord& word_of(Kind kind) {
    for (const ScreenWord& w : kScreenWords)
        if (w.kind == kind) return w;
    return kScreenWords[0];
}

int level_before(int level) { return level == 1 ? kLastLevel : level - 1; }
int level_after(int level) { return level == kLastLevel ? 1 : level + 1; }

// Thrown from a player's wait to stop it where the burst strikes.
struct StopForBurst {};

// Lifts, where it last was, every finger these events leave down: a child lifts a finger
// before touching anew with it (the players and the bursts touch with the same finger
// ids, and the game follows one finger at a time).
void LiftFingersLeftDown(eng::Host& host, const std::vector<TouchEvent>& events) {
    std::map<int, eng::Vec2> down;
    for (const TouchEvent& e : events) {
        if (e.kind == TouchEvent::Kind::Down && !down.contains(e.finger))
            down[e.finger] = e.point;
        else if (e.kind == TouchEvent::Kind::Move && down.contains(e.finger))
            down[e.finger] = e.point;
        else if (e.kind == TouchEvent::Kind::Up || e.kind == TouchEvent::Kind::Cancel)
            down.erase(e.finger);
    }
    for (const auto& [finger, at] : down) host.touch_up(at, finger);
}

class Trial {
public:
    Trial(const TrialScreen& screen, const TrialDevice& device, const TrialSink& sink)
        : screen_(screen), sink_(sink) {
        ResetGameGlobals();
        SetSimulatedAnswers({.isIconLoaded = "YES",
                             .isLoadinterstitialAd = "YES",
                             .bannerHeight = std::to_string(device.banner)});
        eng::HostOptions options;
        options.frame_size = device.frame;
        options.seed = device.seed;
        host_ = std::make_unique<eng::Host>(options);
    }
    ~Trial() {
        host_.reset();
        ResetGameGlobals();
    }

    eng::Host& host() { return *host_; }

    std::unique_ptr<Player> player() {
        auto p = std::make_unique<Player>(*host_);
        if (sink_) p->set_entry_sink(sink_);
        p->observe();
        return p;
    }

    // From launch to the screen, as the main run goes.
    bool reach(std::string& why) {
        auto p = player();
        const int n = screen_.level;
        bool ok = true;
        switch (screen_.kind) {
            case Kind::Splash: ok = IsSplashOnScreen() || p->fail("the splash is not on screen"); break;
            case Kind::MainMenu: ok = PlaySplash(*p); break;
            case Kind::LevelMap: ok = PlaySplash(*p) && PlayMainMenu(*p); break;
            case Kind::Level: ok = PlaySplash(*p) && PlayMainMenu(*p) && OpenLevelFromMap(*p, n); break;
            case Kind::Popup: ok = PlaySplash(*p) && PlayMainMenu(*p) && OpenLevelFromMap(*p, n) && OpenLeavePopup(*p); break;
            case Kind::Panel: ok = PlaySplash(*p) && PlayMainMenu(*p) && OpenLevelFromMap(*p, n) && PlayLevel(*p, n); break;
            case Kind::Loading:
                ok = PlaySplash(*p) && PlayMainMenu(*p) && OpenLevelFromMap(*p, level_before(n)) &&
                     PlayLevel(*p, level_before(n)) && TapNext(*p);
                break;
        }
        if (!ok) why = "could not reach " + TrialScreenName(screen_) + ": " + p->failure();
        return ok;
    }

    // The random moment: a level is played by its player until then; a frame screen waits.
    void wait_for_moment(std::mt19937_64& rng) {
        const double moment = std::uniform_real_distribution<double>(0, word_of(screen_.kind).moment_max)(rng);
        const double until = host_->time() + moment;
        if (screen_.kind != Kind::Level) {
            host_->advance(moment);
            return;
        }
        auto p = player();
        p->set_progress([until](std::string_view, std::string_view, double t) {
            if (t >= until) throw StopForBurst{};
        });
        try {
            PlayLevel(*p, screen_.level);
        } catch (const StopForBurst&) {
        }
    }

    // Before the players look: the app comes back to the front if the burst left it in the
    // background, a finger the burst left on the glass comes off, and what the burst sent
    // last lands in a frame of its own, so that no player takes its effects for its own.
    void settle_after_burst(const std::vector<TouchEvent>& events) {
        if (!eng::director().is_animating()) host_->enter_foreground();
        LiftFingersLeftDown(*host_, events);
        host_->step();
    }

    TrialResult hand_over() {
        TrialResult r;
        std::string last_failure = "no screen the players know came";
        for (int round = 0; round < kRounds; ++round) {
            // The burst may have left the app in the background: a child comes back to it.
            if (!eng::director().is_animating()) host_->enter_foreground();
            if (goal_reached()) return r;
            auto p = player();
            bool level_player = false;
            bool ok = true;
            const int want = wanted_level();
            if (IsLeavePopupOnScreen()) {
                ok = AnswerLeavePopup(*p, false);
            } else if (IsSplashOnScreen()) {
                ok = PlaySplash(*p);
            } else if (IsMainMenuOnScreen()) {
                ok = PlayMainMenu(*p);
            } else if (IsLevelMapOnScreen()) {
                ok = OpenLevelFromMap(*p, want);
            } else if (IsLoadingScreenOnScreen()) {
                ok = PlayLoadingScreen(*p);
            } else if (IsLevelOnScreen() && LEVEL_NO != want) {
                ok = LeaveLevelByMap(*p);
            } else if (IsLevelOnScreen() && IsNextOnScreen()) {
                ok = screen_.kind == Kind::Panel ? TapNext(*p) : p->fail("the Next button is up but not the goal");
            } else if (IsLevelOnScreen()) {
                level_player = true;
                ok = PlayLevel(*p, want);
            } else {
                p->wait(1);  // between two screens
            }
            if (ok) continue;
            last_failure = p->failure();
            // A screen the burst asked for may come up only after the level's player began
            // (the leave-level popup opens a moment after its button's tap): the next round
            // answers it. The level itself still showing is the player's failure.
            const bool level_shown = IsLevelOnScreen() && !IsLeavePopupOnScreen() && LEVEL_NO == want;
            if (level_player && level_shown) return level_failed(last_failure);
        }
        if (goal_reached()) return r;
        r.outcome = TrialOutcome::Dead;
        r.why = "the goal was not reached after " + std::to_string(kRounds) + " screens; last: " + last_failure;
        return r;
    }

private:
    int wanted_level() const {
        switch (screen_.kind) {
            case Kind::Splash:
            case Kind::MainMenu:
            case Kind::LevelMap: return 1;
            default: return screen_.level;
        }
    }

    bool goal_reached() const {
        const bool in_level = IsLevelOnScreen() && !IsLeavePopupOnScreen();
        switch (screen_.kind) {
            case Kind::Splash:
            case Kind::MainMenu:
            case Kind::LevelMap: return in_level;
            case Kind::Loading: return in_level && LEVEL_NO == screen_.level;
            case Kind::Panel:
                return IsLoadingScreenOnScreen() || (in_level && LEVEL_NO == level_after(screen_.level));
            case Kind::Level:
            case Kind::Popup: return in_level && LEVEL_NO == screen_.level && IsNextOnScreen();
        }
        return false;
    }

    // The level's player gave up: the level is alive if a touch still opens the
    // leave-level popup.
    TrialResult level_failed(const std::string& why) {
        TrialResult r;
        auto p = player();
        // The popup opening is the answer; what No then shows is the level's own business
        // (near its end the panel may hold the level-map button off screen).
        const bool answers = OpenLeavePopup(*p);
        if (answers) AnswerLeavePopup(*p, false);
        r.outcome = answers ? TrialOutcome::Lost : TrialOutcome::Dead;
        r.why = answers ? why : why + "; then no touch left the level: " + p->failure();
        return r;
    }

    TrialScreen screen_;
    TrialSink sink_;
    std::unique_ptr<eng::Host> host_;
};

// Runs one trial: reach the screen, `strike` (the moment and the burst, returning what it
// sent), then the hand-over. Whatever the game throws is a crash.
TrialResult run(const TrialScreen& screen, const TrialDevice& device, const TrialSink& sink,
                const std::function<std::vector<TouchEvent>(Trial&)>& strike) {
    TrialResult r;
    try {
        Trial trial(screen, device, sink);
        std::string why;
        if (!trial.reach(why)) {
            r.outcome = TrialOutcome::Dead;
            r.why = why;
            return r;
        }
        r.events = strike(trial);
        const std::vector<TouchEvent> events = std::move(r.events);
        trial.settle_after_burst(events);
        r = trial.hand_over();
        r.events = events;
        r.simulated = trial.host().time();
    } catch (const std::exception& e) {
        r.outcome = TrialOutcome::Crash;
        r.why = std::string("the game threw: ") + e.what();
    } catch (const StopForBurst&) {
        r.outcome = TrialOutcome::Crash;
        r.why = "a stop for the burst escaped its play";
    }
    return r;
}

}  // namespace

std::string TrialScreenName(const TrialScreen& screen) {
    const ScreenWord& w = word_of(screen.kind);
    return w.has_level ? std::string(w.word) + " " + std::to_string(screen.level) : w.word;
}

std::optional<TrialScreen> ParseTrialScreen(const std::string& name) {
    for (const ScreenWord& w : kScreenWords) {
        const std::string word = w.word;
        if (!w.has_level) {
            if (name == word) return TrialScreen{w.kind, 1};
            continue;
        }
        if (name.size() != word.size() + 2 || name.compare(0, word.size() + 1, word + " ") != 0) continue;
        const int level = name.back() - '0';
        if (level >= 1 && level <= kLastLevel) return TrialScreen{w.kind, level};
    }
    return std::nullopt;
}

const char* TrialOutcomeName(TrialOutcome outcome) {
    switch (outcome) {
        case TrialOutcome::Finished: return "finished";
        case TrialOutcome::Lost: return "player could not go on";
        case TrialOutcome::Dead: return "dead level";
        case TrialOutcome::Crash: return "crash";
    }
    return "?";
}

std::vector<TrialScreen::Kind> TrialScreenKinds() {
    std::vector<TrialScreen::Kind> out;
    for (const ScreenWord& w : kScreenWords) out.push_back(w.kind);
    return out;
}

TrialCase MakeTrialCase(uint64_t case_seed, std::optional<TrialScreen::Kind> kind) {
    // The devices and banners the main run is played on.
    struct Device {
        eng::Size frame;
        int banner;
    };
    constexpr Device kDevices[] = {{{1024, 768}, 0},  {{1024, 768}, 50},  {{1024, 768}, 150},  {{1024, 768}, 300},
                                   {{1920, 1080}, 0}, {{1920, 1080}, 50}, {{1920, 1080}, 150}, {{1920, 1080}, 300},
                                   {{800, 480}, 0},   {{800, 480}, 50},   {{800, 480}, 150}};
    std::mt19937_64 rng(case_seed);
    auto pick = [&rng](size_t n) { return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
    const auto kinds = TrialScreenKinds();
    TrialCase c;
    c.screen.kind = kind ? *kind : kinds[pick(kinds.size())];
    c.screen.level = static_cast<int>(pick(kLastLevel)) + 1;
    const Device& d = kDevices[pick(std::size(kDevices))];
    c.device = {d.frame, d.banner, rng() % 1000 + 1};
    c.burst_seed = rng();
    return c;
}

TrialResult RunTrial(const TrialScreen& screen, const TrialDevice& device, uint64_t burst_seed, const TrialSink& sink) {
    return run(screen, device, sink, [burst_seed](Trial& trial) {
        std::mt19937_64 rng(burst_seed);
        std::vector<TouchEvent> events;
        {
            TouchRecorder recorder(trial.host());
            trial.wait_for_moment(rng);
            // The player stopped may hold a tool: its finger comes off before the burst.
            LiftFingersLeftDown(trial.host(), recorder.events());
            events = recorder.events();
        }
        const std::vector<TouchEvent> burst = MakeBurst(rng, {.start = trial.host().time() + eng::Host::kFrame});
        ReplayTouchEvents(trial.host(), burst);
        events.insert(events.end(), burst.begin(), burst.end());
        return events;
    });
}

TrialResult ReplayTrial(const TrialScreen& screen, const TrialDevice& device, const std::vector<TouchEvent>& events,
                        const TrialSink& sink) {
    return run(screen, device, sink, [&events](Trial& trial) {
        ReplayTouchEvents(trial.host(), events);
        return events;
    });
}

TouchFile TrialTouchFile(const TrialScreen& screen, const TrialDevice& device, const std::vector<TouchEvent>& events) {
    TouchFile f;
    f.frame = device.frame;
    f.banner = device.banner;
    f.seed = device.seed;
    f.from = TrialScreenName(screen);
    f.events = events;
    return f;
}

bool IsTrialFault(TrialOutcome outcome) { return outcome != TrialOutcome::Finished; }

std::vector<TouchEvent> ShrinkTrial(const TrialCase& c, const TrialResult& failed, int max_tries) {
    return ShrinkEvents(
        failed.events,
        [&](const std::vector<TouchEvent>& fewer) { return ReplayTrial(c.screen, c.device, fewer).outcome == failed.outcome; },
        max_tries);
}
