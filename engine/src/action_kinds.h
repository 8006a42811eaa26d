// Private building blocks of the actions: timed (interval) actions and instant ones.
#pragma once

#include "eng/action.h"

namespace eng {

// Slack when comparing action time, so 30 frames of 1/60 s finish a 0.5 s action on
// frame 30 and not one frame later, also when the duration came as a float (0.1f is
// 0.10000000149 s).
inline constexpr double kTimeEpsilon = 1e-6;

// The point t of the way from `from` to `to` (t in 0..1), in double precision so float
// values land exactly at both ends.
inline double lerp(double from, double to, double t) { return from + (to - from) * t; }

// An action that runs for a duration and is driven by its progress 0..1.
class Timed : public Action {
public:
    explicit Timed(double seconds) : duration_(seconds > 0 ? seconds : 0) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool is_done() const override { return done_; }
    double duration() const override { return duration_; }
    // Sets the target for progress t (0 at the start, 1 at the end).
    virtual void update(double t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

// An interval action that takes a property of its node when it starts and blends it to a
// target value, landing on the target exactly at the end. Property gives the value type
// and get(node), set(node, value), blend(from, to, t).
template <class Property>
class BlendTo : public Timed {
public:
    using Value = typename Property::Value;
    BlendTo(double seconds, Value to) : Timed(seconds), to_(to) {}
    void start(Node* target) override {
        Timed::start(target);
        from_ = Property::get(*target);
    }
    void update(double t) override { Property::set(*target_, t >= 1 ? to_ : Property::blend(from_, to_, t)); }

protected:
    Value to_;
    Value from_{};
};

// An action that acts once, on its first step, and takes no time.
class Instant : public Action {
public:
    void start(Node* target) override;
    double step(double dt) override;
    bool is_done() const override { return done_; }

protected:
    virtual void execute() = 0;
    bool done_ = false;
};

}  // namespace eng
