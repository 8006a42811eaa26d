// The base of every action, timed and instant steps, and the instant actions.
#include <utility>

#include "action_kinds.h"

namespace eng {

// Steps run against a target that start() sets, so start() comes before the first step(). Timed
// ones add up seconds and pass update() the fraction done, while instant ones call execute() once.
// Both return the part of dt they did not use, which lets a caller hand it on to whatever follows.
void Action::start(Node* target) { target_ = target; }

void Timed::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

double Timed::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // With duration 1, 0.9 elapsed and a dt of 0.3, update() gets exactly 1.0 and 0.2 is returned.
    // A zero duration ends here too, so the division below never sees it.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        done_ = true;
        update(1.0);
        const double left = elapsed_ - duration_;
        return left > 0 ? left : 0;
    }
    update(elapsed_ / duration_);
    return 0;
}

void Instant::start(Node* target) {
    Action::start(target);
    done_ = false;
}

double Instant::step(double dt) {
    if (!done_) {
        // Set before execute(), so a step() made from inside it cannot run it twice. A halted
        // action is also marked done, without its effect.
        done_ = true;
        if (!is_halted() && target_) execute();
    }
    return dt;
}

namespace {

class Call final : public Instant {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}

private:
    void execute() override {
        if (fn_) fn_();
    }
    std::function<void()> fn_;
};

class Show final : public Instant {
    void execute() override { target_->set_visible(true); }
};

class Hide final : public Instant {
    void execute() override { target_->set_visible(false); }
};

class RemoveSelf final : public Instant {
    // The node waits in the director's graveyard until the frame's end.
    void execute() override { target_->remove_from_parent(); }
};

class Place final : public Instant {
public:
    explicit Place(Vec2 at) : at_(at) {}

private:
    void execute() override { target_->set_position(at_); }
    Vec2 at_;
};

class Delay final : public Timed {
public:
    using Timed::Timed;
    // Nothing to apply: the wait is the clock kept in Timed::step.
    void update(double) override {}
};

}  // namespace

namespace act {

ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr show() { return std::make_unique<Show>(); }
ActionPtr hide() { return std::make_unique<Hide>(); }
ActionPtr remove_self() { return std::make_unique<RemoveSelf>(); }
ActionPtr place(Vec2 at) { return std::make_unique<Place>(at); }
ActionPtr delay(double seconds) { return std::make_unique<Delay>(seconds); }

}  // namespace act
}  // namespace eng
