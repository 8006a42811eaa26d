#include "player/step_script.h"

#include "player/frame_players.h"

int StepScript::shown_from(int from) const {
    for (int i = from; i < size(); ++i)
        if (steps_[static_cast<size_t>(i)].is_current()) return i;
    return -1;
}

bool StepScript::glance_due() const {
    if (glanced_at_ >= 0 && p_.time() - glanced_at_ < settings_.glance_every) return false;
    glanced_at_ = p_.time();
    return true;
}

bool StepScript::is_later_step_shown() const {
    if (playing_ < 0) return false;
    // Steps only go forward: once seen, the later step stays the answer. The Next button
    // comes after every step (a burst may have done the last step's first items).
    if (!later_shown_ && glance_due()) later_shown_ = shown_from(playing_ + 1) >= 0 || IsNextOnScreen();
    return later_shown_;
}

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
        // The expected step every frame; the others now and then.
        glanced_at_ = -1;
        const auto look = [&] {
            if (expected.is_current() || (just_played_before && expected.follows && expected.follows())) return next;
            return glance_due() ? shown_from(next + 1) : -1;
        };
        if (!p_.wait_until([&] { return (current = look()) >= 0 || IsNextOnScreen(); },
                           "a step to play on screen", settings_.look_bound))
            return false;
        if (current < 0 || current >= limit) return true;
        if (current != next) p_.begin(settings_.screen, steps_[static_cast<size_t>(current)].name);
        playing_ = current;
        later_shown_ = false;
        glanced_at_ = -1;
        const bool played = steps_[static_cast<size_t>(current)].play();
        playing_ = -1;
        if (!played) return false;
        played_last_ = current;
        next = current + 1;
    }
}
