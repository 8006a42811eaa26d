// A level's steps in play order, each with what shows on screen that it is the one to play
// now (its tool resting in the tray, its hint, its target). The script plays the step the
// scene shows, not the one after the last it played itself, so it takes a level over in
// any state: a step a burst of touches finished is passed over, a step it half did is
// played on from there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/player.h"

struct ScriptStep {
    std::string name;                  // what the player does, for its messages
    std::function<bool()> is_current;  // the scene shows this step now
    std::function<bool()> play;        // plays it through; false: the player failed
    // Right after the step before it was played here, a weaker sign will do (a child who
    // has just finished that step knows this one comes); null: is_current only.
    std::function<bool()> follows = nullptr;
};

struct StepScriptSettings {
    const char* screen = "level";  // for the player's messages
    double look_bound = 40;        // seconds to wait for the scene to show a step (or Next)
    double glance_every = 0.25;    // seconds between two looks at the steps not expected
};

class StepScript {
public:
    StepScript(Player& p, StepScriptSettings settings) : p_(p), settings_(settings) {}
    void add(ScriptStep step) { steps_.push_back(std::move(step)); }
    int size() const { return static_cast<int>(steps_.size()); }

    // Names the step it looks for (the one after the last played) and, when the scene shows
    // another, that one. Plays the step the scene shows, then the next it shows, until the Next button is on
    // screen, stop() holds between two steps, or a step at or past `limit` shows (negative:
    // no limit). Within the steps, from the one played last on.
    bool run(const PlayStop& stop, int limit = -1);

    // While a step plays: the scene shows a step after it, or the Next button (this one is
    // over, whatever the step counted itself). Looked at every glance_every seconds, not
    // every frame.
    bool is_later_step_shown() const;

private:
    // The first step from `from` on that the scene shows (-1: none).
    int shown_from(int from) const;
    // True, and noted, when glance_every has passed since the last glance.
    bool glance_due() const;

    Player& p_;
    StepScriptSettings settings_;
    std::vector<ScriptStep> steps_;
    int playing_ = -1;
    int played_last_ = -1;  // in this run
    mutable double glanced_at_ = -1;  // simulated seconds; -1: not yet
    mutable bool later_shown_ = false;
};
