/*
 * Builds the slides of thumbs into and out of the tray from one helper that differs only in the
 * sign of the x move, so a slide out undoes a slide in made with the same settings. Sending a tool
 * home starts separate timelines on the tool, the thumb and the timer node, and only their delays
 * order them.
 */
#include "levels/common/tool_tray.h"

#include "eng/audio.h"
#include "levels/common/timing.h"

namespace kit {

using namespace eng;

Vec2 waiting_place(Vec2 slot, const TraySlide& tray) { return {slot.x - tray.offset, slot.y}; }

namespace {

Action slide_by(const TraySlide& tray, float dx) {
    // Copied for the lambda, which runs later and may outlive the tray settings.
    std::string sound = tray.sound;
    Action move = act::eased(tray.ease, act::move_by(tray.seconds, {dx, 0}));
    Action slide = sound.empty()
                          ? std::move(move)
                          : act::together(act::call([sound] { audio::play(sound); }), std::move(move));
    if (tray.delay <= 0) return slide;
    return act::seq(act::delay(tray.delay), std::move(slide));
}

}  // namespace

Action tray_slide_in(const TraySlide& tray) { return slide_by(tray, tray.offset); }
Action tray_slide_out(const TraySlide& tray) { return slide_by(tray, -tray.offset); }

void return_tool(Node* tool, Node* thumb, Node* timer, const ToolReturn& ret, std::function<void()> on_unlock) {
    if (!ret.sound.empty()) audio::play(ret.sound);
    if (tool != nullptr) {
        Action home = act::eased(ret.ease, act::move_to(ret.move_seconds, ret.home));
        tool->run_action(ret.hide_tool ? act::seq(std::move(home), act::hide()) : std::move(home));
    }
    if (thumb != nullptr && ret.thumb_delay >= 0)
        thumb->run_action(act::seq(act::delay(ret.thumb_delay), act::show()));
    // With the default times the tool is home at 0.5 s and on_unlock runs at 0.6 s.
    if (timer != nullptr && on_unlock) after(timer, ret.unlock_delay, std::move(on_unlock));
}

}  // namespace kit
