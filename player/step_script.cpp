#include "player/step_script.h"

#include "player/frame_players.h"

int StepScript::shown_from(int from) const {
    for (int i = from; i < size(); ++i)
        if (steps_[static_cast<size_t>(i)].is_current()) return i;
    return -1;
}

bool StepScript::is_later_step_shown() const { return playing_ >= 0 && shown_from(playing_ + 1) >= 0; }

bool StepScript::run(const PlayStop& stop, int limit) {
    if (limit < 0 || limit > size()) limit = size();
    for (int next = 0;;) {
        if (next >= limit) return true;
        if (stop && stop()) return true;
        // Looking for the step after the last one played, as the player names it.
        p_.begin(settings_.screen, steps_[static_cast<size_t>(next)].name);
        const ScriptStep& expected = steps_[static_cast<size_t>(next)];
        const bool just_played_before = next > 0 && played_last_ == next - 1;
        int current = -1;
        const auto look = [&] {
            if (just_played_before && expected.follows && expected.follows()) return next;
            return shown_from(next);
        };
        if (!p_.wait_until([&] { return (current = look()) >= 0 || IsNextOnScreen(); },
                           "a step to play on screen", settings_.look_bound)) {
            playing_ = -1;
            return false;
        }
        if (current < 0 || current >= limit) return true;
        if (current != next) p_.begin(settings_.screen, steps_[static_cast<size_t>(current)].name);
        playing_ = current;
        const bool played = steps_[static_cast<size_t>(current)].play();
        playing_ = -1;
        if (!played) return false;
        played_last_ = current;
        next = current + 1;
    }
}
