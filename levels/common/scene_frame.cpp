/*
 * Sets up a level scene and plays its ending. The prologue adds the level-complete panel, scales
 * the view, reports the screen and stores the names for next and exit; the ending shows particles,
 * cheers, logs its event and calls the panel. The scene node owns the panel, and others hold only
 * a plain pointer, in a slot that release_panel clears.
 */
#include "levels/common/scene_frame.h"

#include "app/globals.h"
#include "app/view_scale.h"
#include "bridge/vendrill.h"
#include "eng/analytics.h"
#include "eng/audio.h"
#include "eng/log.h"
#include "levels/common/timing.h"
#include "screens/coin_panal.h"

namespace kit {

using namespace eng;

coin_panal* run_setup_prologue(Node* self, const Prologue& prologue) {
    std::shared_ptr<coin_panal> made = coin_panal::create();
    coin_panal* panel = nullptr;
    if (made) {
        panel = self->add(std::move(made), prologue.panel_order);
    } else {
        log::error("levels", prologue.screen + ": the level-complete panel could not be set up");
    }
    // Written even when creation failed, so the slot then holds null and not an older panel.
    if (prologue.panel_slot != nullptr) *prologue.panel_slot = panel;
    // The view is scaled once either way; the flag only chooses whether that comes before or after
    // the analytics calls and the names.
    if (!prologue.squeeze_after_analytics) viewScale(self);
    analytics::set_current_screen(prologue.screen, prologue.screen);
    analytics::log_event(prologue.base_name + "Start");
    NextName = prologue.base_name + "Next";
    ExitName = prologue.base_name + "Exit";
    if (prologue.squeeze_after_analytics) viewScale(self);
    Vendrill::removeVendrillRewardListener();
    return panel;
}

void release_panel(coin_panal** slot, const coin_panal* mine) {
    // Clears the slot only while it still holds this panel, so a pointer stored since by another
    // scene stays.
    if (slot != nullptr && mine != nullptr && *slot == mine) *slot = nullptr;
}

ParticleSystem* run_level_end(Node* parent, const LevelEnd& end) {
    auto made = ParticleSystem::create(end.particle);
    made->set_position(end.at);
    made->set_scale(end.scale);
    if (end.duration >= 0) made->set_duration(end.duration);
    ParticleSystem* ps = parent->add(std::move(made), end.order);
    if (end.cheer_delay > 0) {
        std::string cheer = end.cheer;
        after(parent, end.cheer_delay, [cheer] { audio::play(cheer); });
    } else if (!end.cheer.empty()) {
        audio::play(end.cheer);
    }
    analytics::log_event(end.end_event);
    if (end.panel != nullptr)
        end.panel->Enter_Next_Btn();
    else
        log::error("levels", end.end_event + ": no level-complete panel for the Next button");
    return ps;
}

void end_idle_reaction(Node* layer, const std::string& idle_timer, int& idle_timer_on) {
    idle_timer_on = 0;
    // The timer is found by name on this layer, so both have to match those it was scheduled with.
    layer->unschedule(idle_timer);
}

}  // namespace kit
