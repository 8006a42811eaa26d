// Chains of actions: sequence, spawn, repeat and eased.
#include <algorithm>

#include "action_kinds.h"
#include "eng/log.h"

namespace eng {
namespace {

void begin(Action& inner, const bool* halt, Node* target) {
    inner.set_halt_flag(halt);
    inner.start(target);
}

// Steps in turn; time left over when one ends goes to the next in the same frame.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        std::erase(steps_, nullptr);
        for (const auto& s : steps_) duration_ += s->duration();
    }
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        done_ = false;
        if (!steps_.empty()) begin(*steps_[0], halt_, target);
    }
    double step(double dt) override {
        if (done_) return dt;
        double left = dt;
        while (index_ < steps_.size()) {
            Action& current = *steps_[index_];
            left = current.step(left);
            if (is_halted()) return 0;  // a closure stopped us: touch nothing more
            if (!current.is_done()) return 0;
            ++index_;
            if (index_ < steps_.size()) begin(*steps_[index_], halt_, target_);
        }
        done_ = true;
        return left;
    }
    bool is_done() const override { return done_; }
    double duration() const override { return duration_; }

private:
    std::vector<ActionPtr> steps_;
    size_t index_ = 0;
    bool done_ = false;
    double duration_ = 0;
};

// Parts together; done when the longest is.
class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {
        std::erase(parts_, nullptr);
        for (const auto& p : parts_) duration_ = std::max(duration_, p->duration());
    }
    void start(Node* target) override {
        Action::start(target);
        done_ = false;
        for (auto& p : parts_) begin(*p, halt_, target);
    }
    double step(double dt) override {
        if (done_) return dt;
        bool all_done = true;
        double left = dt;
        for (auto& p : parts_) {
            if (p->is_done()) continue;
            const double part_left = p->step(dt);
            if (is_halted()) return 0;
            if (p->is_done())
                left = std::min(left, part_left);
            else
                all_done = false;
        }
        if (!all_done) return 0;
        done_ = true;
        return left;
    }
    bool is_done() const override { return done_; }
    double duration() const override { return duration_; }

private:
    std::vector<ActionPtr> parts_;
    bool done_ = false;
    double duration_ = 0;
};

class Repeat final : public Action {
public:
    Repeat(ActionPtr inner, unsigned long long times) : inner_(std::move(inner)), times_(times) {}
    void start(Node* target) override {
        Action::start(target);
        count_ = 0;
        done_ = !inner_ || times_ == 0;
        if (!done_) begin(*inner_, halt_, target);
    }
    double step(double dt) override {
        if (done_) return dt;
        double left = dt;
        for (;;) {
            const double before = left;
            left = inner_->step(left);
            if (is_halted()) return 0;
            if (!inner_->is_done()) return 0;
            if (++count_ >= times_) {
                done_ = true;
                return left;
            }
            begin(*inner_, halt_, target_);
            // A round that took no time runs once a frame, never in an endless loop.
            if (left <= kTimeEpsilon || left >= before) return 0;
        }
    }
    bool is_done() const override { return done_; }
    double duration() const override { return inner_ ? inner_->duration() * double(times_) : 0; }

private:
    ActionPtr inner_;
    unsigned long long times_;
    unsigned long long count_ = 0;
    bool done_ = false;
};

// Drives a timed action through an easing curve.
class Eased final : public Timed {
public:
    Eased(EaseCurve curve, ActionPtr inner, Timed* timed)
        : Timed(inner->duration()), curve_(curve), inner_(std::move(inner)), timed_(timed) {}
    void start(Node* target) override {
        Timed::start(target);
        begin(*inner_, halt_, target);
    }
    double step(double dt) override {
        if (!timed_) return inner_->step(dt);
        return Timed::step(dt);
    }
    bool is_done() const override { return timed_ ? Timed::is_done() : inner_->is_done(); }
    void update(double t) override { timed_->update(ease(curve_, float(t))); }

private:
    EaseCurve curve_;
    ActionPtr inner_;
    Timed* timed_;
};

}  // namespace

namespace act {

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }

ActionPtr repeat(ActionPtr inner, long long times) {
    const unsigned long long n = times < 0 ? kRepeatForever : static_cast<unsigned long long>(times);
    return std::make_unique<Repeat>(std::move(inner), n);
}

ActionPtr repeat_forever(ActionPtr inner) { return std::make_unique<Repeat>(std::move(inner), kRepeatForever); }

ActionPtr eased(EaseCurve curve, ActionPtr inner) {
    if (!inner) return act::delay(0);
    auto* timed = dynamic_cast<Timed*>(inner.get());
    if (!timed) log::warn("Action", "an ease wraps a chain, not a timed action; it runs uneased");
    return std::make_unique<Eased>(curve, std::move(inner), timed);
}

}  // namespace act
}  // namespace eng
