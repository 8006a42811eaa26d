// Moves, jumps, rotations and scales.
#include <cmath>

#include "action_kinds.h"

namespace eng {
namespace {

// Relative motion: each step adds the change since the last step to wherever the node
// is now, so it composes with other relative motions and with set_position.
class RelativeMotion : public Timed {
public:
    using Timed::Timed;
    void start(Node* target) override {
        Timed::start(target);
        const Vec2 p = target->position();
        base_x_ = p.x;
        base_y_ = p.y;
        last_ = p;
    }
    void update(double t) override {
        const Vec2 now = target_->position();
        // What others did to the node since our last step moves our base along.
        base_x_ += double(now.x) - last_.x;
        base_y_ += double(now.y) - last_.y;
        double ox = 0, oy = 0;
        offset(t, ox, oy);
        const Vec2 next{float(base_x_ + ox), float(base_y_ + oy)};
        target_->set_position(next);
        last_ = next;
    }

protected:
    virtual void offset(double t, double& ox, double& oy) const = 0;

private:
    double base_x_ = 0, base_y_ = 0;
    Vec2 last_;
};

class MoveBy final : public RelativeMotion {
public:
    MoveBy(double seconds, Vec2 delta) : RelativeMotion(seconds), delta_(delta) {}

private:
    void offset(double t, double& ox, double& oy) const override {
        ox = delta_.x * t;
        oy = delta_.y * t;
    }
    Vec2 delta_;
};

class JumpBy : public RelativeMotion {
public:
    JumpBy(double seconds, Vec2 delta, float height, int jumps)
        : RelativeMotion(seconds), delta_(delta), height_(height), jumps_(jumps > 0 ? jumps : 0) {}

protected:
    void offset(double t, double& ox, double& oy) const override {
        const double frac = std::fmod(t * jumps_, 1.0);
        ox = delta_.x * t;
        oy = delta_.y * t + height_ * 4.0 * frac * (1.0 - frac);
    }
    Vec2 delta_;
    float height_;
    int jumps_;
};

// A jump whose change is taken at the start: from where the node is to the target.
class JumpTo final : public JumpBy {
public:
    JumpTo(double seconds, Vec2 to, float height, int jumps) : JumpBy(seconds, {}, height, jumps), to_(to) {}
    void start(Node* target) override {
        delta_ = to_ - target->position();
        JumpBy::start(target);
    }

private:
    Vec2 to_;
};

Vec2 blend_pair(Vec2 from, Vec2 to, double t) { return {float(lerp(from.x, to.x, t)), float(lerp(from.y, to.y, t))}; }

struct Position {
    using Value = Vec2;
    static Value get(const Node& n) { return n.position(); }
    static void set(Node& n, Value v) { n.set_position(v); }
    static Value blend(Value from, Value to, double t) { return blend_pair(from, to, t); }
};

class RotateBy final : public Timed {
public:
    RotateBy(double seconds, float degrees) : Timed(seconds), by_(degrees) {}
    void start(Node* target) override {
        Timed::start(target);
        from_ = target->rotation();
    }
    void update(double t) override { target_->set_rotation(float(from_ + double(by_) * t)); }

private:
    float by_, from_ = 0;
};

// The rule: the start angle is taken modulo 360 (the node looks the same); a target of
// whole turns spins the full way to it, any other target turns the shortest way.
class RotateTo final : public Timed {
public:
    RotateTo(double seconds, float degrees) : Timed(seconds), to_(degrees) {}
    void start(Node* target) override {
        Timed::start(target);
        from_ = std::fmod(double(target->rotation()), 360.0);
        diff_ = double(to_) - from_;
        const bool whole_turns = to_ != 0 && std::fmod(double(to_), 360.0) == 0;
        if (!whole_turns) {
            diff_ = std::fmod(diff_, 360.0);
            if (diff_ > 180) diff_ -= 360;
            if (diff_ < -180) diff_ += 360;
        }
        target->set_rotation(float(from_));
    }
    void update(double t) override { target_->set_rotation(float(from_ + diff_ * t)); }

private:
    float to_;
    double from_ = 0, diff_ = 0;
};

// Both scales as one value: x and y.
struct Scale {
    using Value = Vec2;
    static Value get(const Node& n) { return {n.scale_x(), n.scale_y()}; }
    static void set(Node& n, Value v) { n.set_scale(v.x, v.y); }
    static Value blend(Value from, Value to, double t) { return blend_pair(from, to, t); }
};

// A scale by factors: the target is the start scale times the factors.
class ScaleBy final : public BlendTo<Scale> {
public:
    ScaleBy(double seconds, float sx, float sy) : BlendTo(seconds, {sx, sy}), by_{sx, sy} {}
    void start(Node* target) override {
        BlendTo::start(target);
        to_ = {from_.x * by_.x, from_.y * by_.y};
    }

private:
    Vec2 by_;
};

}  // namespace

namespace act {

ActionPtr move_to(double seconds, Vec2 to) { return std::make_unique<BlendTo<Position>>(seconds, to); }
ActionPtr move_by(double seconds, Vec2 delta) { return std::make_unique<MoveBy>(seconds, delta); }
ActionPtr jump_to(double seconds, Vec2 to, float height, int jumps) {
    return std::make_unique<JumpTo>(seconds, to, height, jumps);
}
ActionPtr jump_by(double seconds, Vec2 delta, float height, int jumps) {
    return std::make_unique<JumpBy>(seconds, delta, height, jumps);
}
ActionPtr rotate_to(double seconds, float degrees) { return std::make_unique<RotateTo>(seconds, degrees); }
ActionPtr rotate_by(double seconds, float degrees) { return std::make_unique<RotateBy>(seconds, degrees); }
ActionPtr scale_to(double seconds, float s) { return std::make_unique<BlendTo<Scale>>(seconds, Vec2{s, s}); }
ActionPtr scale_to(double seconds, float sx, float sy) {
    return std::make_unique<BlendTo<Scale>>(seconds, Vec2{sx, sy});
}
ActionPtr scale_by(double seconds, float s) { return std::make_unique<ScaleBy>(seconds, s, s); }
ActionPtr scale_by(double seconds, float sx, float sy) { return std::make_unique<ScaleBy>(seconds, sx, sy); }

}  // namespace act
}  // namespace eng
