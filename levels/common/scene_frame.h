// What every level scene does around its steps: the set-up prologue (its level-complete
// panel, the banner squeeze, analytics, the leave and next names, the rewarded-ad
// listener), the level-end routine, and letting go of the panel when the scene goes.
#pragma once

#include <string>

#include "eng/nodes.h"

class coin_panal;

namespace kit {

struct Prologue {
    coin_panal** panel_slot = nullptr;  // the level's own global panel pointer
    int panel_order = 200;
    std::string screen{};     // analytics screen name (also its class)
    std::string base_name{};  // events: base + "Start"; ExitName/NextName: base + "Exit"/"Next"
    // Houses differ in whether the banner squeeze asks for the banner before or after the
    // start event is logged.
    bool squeeze_after_analytics = false;
};

// Runs the prologue on the scene's layer; returns the panel (null if it could not be made,
// which is logged).
coin_panal* run_setup_prologue(eng::Node* self, const Prologue& prologue);

// Clears the level's panel pointer if it still holds this scene's panel; a newer scene's
// panel is left alone.
void release_panel(coin_panal** slot, const coin_panal* mine);

struct LevelEnd {
    std::string particle{};      // the end particle's property list
    eng::Vec2 at{};
    float scale = 1;
    float duration = -1;       // seconds of emission; negative: as the file says
    int order = 101;
    std::string cheer = "cheer.mp3";
    double cheer_delay = 0;    // > 0: the cheer comes later (on `parent`)
    std::string end_event{};     // analytics event
    coin_panal* panel = nullptr;  // Enter_Next_Btn on it; null is logged and skipped
};

// End particle, cheer, analytics end event and the Next button. Returns the particle.
eng::ParticleSystem* run_level_end(eng::Node* parent, const LevelEnd& end);

// The character's sad reaction is over for good once the house is finished: stops the idle
// timer `idle_timer` of `layer` and drops `idle_timer_on` to 0, the flag every touch handler
// checks before it restarts that timer.
void end_idle_reaction(eng::Node* layer, const std::string& idle_timer, int& idle_timer_on);

}  // namespace kit
