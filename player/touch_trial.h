// The random-touch trial: a screen reached as the main run reaches it, a child's burst of
// touches at a random moment there, then the players take over and must reach the screen's
// goal (for a level: its Next button). Screens the burst left the game on (a popup it
// opened, the level map it went to, another level) are played through on the way; a state
// that no touch can leave is a fault.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/player.h"
#include "player/touch_file.h"

// Where a trial starts, and what the players must reach after the burst.
struct TrialScreen {
    enum class Kind { Splash, MainMenu, LevelMap, Loading, Panel, Popup, Level };
    Kind kind = Kind::Level;
    int level = 1;  // the level (for the loading screen: the one it opens)
};
// "splash", "main menu", "level map", "loading screen N", "panel N", "popup N", "level N".
std::string TrialScreenName(const TrialScreen& screen);
std::optional<TrialScreen> ParseTrialScreen(const std::string& name);

enum class TrialOutcome {
    Finished,  // the goal was reached
    Lost,      // a level's player could not go on, yet the level still answers touches
    Dead,      // a state no touch could leave, or the goal not reached in the time allowed
    Crash,     // the game threw
};
const char* TrialOutcomeName(TrialOutcome outcome);

struct TrialDevice {
    eng::Size frame{1024, 768};
    int banner = 0;  // pixels
    uint64_t seed = 1;
};

struct TrialResult {
    TrialOutcome outcome = TrialOutcome::Finished;
    std::string why;  // the failure that decided it
    std::vector<TouchEvent> events;  // what was sent after the screen was reached
    double simulated = 0;  // seconds, launch to the end
};

// Every entry of every player the trial makes (null: none).
using TrialSink = std::function<void(const PlayEntry&)>;

// One trial, all of it made from a case seed: the device (a frame and banner the main run
// plays on), the level where the screen has one, and the burst's own seed.
struct TrialCase {
    TrialScreen screen;
    TrialDevice device;
    uint64_t burst_seed = 0;
};
// For the screen kind given, or one picked from the seed too.
TrialCase MakeTrialCase(uint64_t case_seed, std::optional<TrialScreen::Kind> kind = std::nullopt);
// Every screen kind a trial starts from, levels last.
std::vector<TrialScreen::Kind> TrialScreenKinds();

// A trial made from `burst_seed`: the moment, the burst and where it strikes. A finger the
// stopped player or the burst leaves down is lifted where it was before the next touches.
TrialResult RunTrial(const TrialScreen& screen, const TrialDevice& device, uint64_t burst_seed,
                     const TrialSink& sink = {});

// The same trial from a list of events (a touch file): reaches the screen, sends the events
// at their times, then hands over to the players.
TrialResult ReplayTrial(const TrialScreen& screen, const TrialDevice& device, const std::vector<TouchEvent>& events,
                        const TrialSink& sink = {});

// The touch file that plays this trial again.
TouchFile TrialTouchFile(const TrialScreen& screen, const TrialDevice& device, const std::vector<TouchEvent>& events);

// Whether an outcome fails the trial: anything but the goal reached. The players take a
// level over in any state a burst leaves, so a lost player is a level that cannot be
// finished, or a player to mend, as a dead level or a crash is a fault.
bool IsTrialFault(TrialOutcome outcome);

// The failing trial's events with every event removed that the same outcome comes without
// (at most `max_tries` replays).
std::vector<TouchEvent> ShrinkTrial(const TrialCase& c, const TrialResult& failed, int max_tries = 150);
