// The legs: moves, jumps, rotations, scales, fades, tints, progress and frame animation.
#include <cmath>

#include "action_stepper.h"
#include "eng/log.h"
#include "eng/nodes.h"
#include "eng/sprite.h"

namespace eng {
namespace {

float blend(float from, float to, double t) { return float(lerp(from, to, t)); }
uint8_t blend_byte(uint8_t from, uint8_t to, double t) { return uint8_t(std::lround(lerp(from, to, t))); }

// Relative motion: each step adds the change since the last step to wherever the node
// is now, so it composes with other relative motions and with set_position.
void start_relative(ActionOp& op, const Node& target) {
    const Vec2 p = target.position();
    op.s.rel.base_x = p.x;
    op.s.rel.base_y = p.y;
    op.s.rel.last_x = p.x;
    op.s.rel.last_y = p.y;
}

void move_relative(ActionOp& op, Node& target, double ox, double oy) {
    auto& r = op.s.rel;
    const Vec2 now = target.position();
    // What others did to the node since our last step moves our base along.
    r.base_x += double(now.x) - r.last_x;
    r.base_y += double(now.y) - r.last_y;
    const Vec2 next{float(r.base_x + ox), float(r.base_y + oy)};
    target.set_position(next);
    r.last_x = next.x;
    r.last_y = next.y;
}

// A jump's offset at progress t: along its change, plus a hop per jump.
void jump(ActionOp& op, Node& target, float dx, float dy, double t) {
    const double frac = std::fmod(t * op.jumps, 1.0);
    move_relative(op, target, dx * t, dy * t + op.height * 4.0 * frac * (1.0 - frac));
}

// The rule: the start angle is taken modulo 360 (the node looks the same); a target of
// whole turns spins the full way to it, any other target turns the shortest way.
void start_rotate_to(ActionOp& op, Node& target) {
    const float to = op.p.degrees;
    double& from = op.s.rotate_to.from;
    double& diff = op.s.rotate_to.diff;
    from = std::fmod(double(target.rotation()), 360.0);
    diff = double(to) - from;
    const bool whole_turns = to != 0 && std::fmod(double(to), 360.0) == 0;
    if (!whole_turns) {
        diff = std::fmod(diff, 360.0);
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
    }
    target.set_rotation(float(from));
}

// Each picture for its share of the time; the last one stays when the animation ends.
void animate(ActionOp& op, double t, const std::vector<std::string>& pictures) {
    auto* sprite = static_cast<Sprite*>(op.s.animate.sprite);
    if (!sprite || pictures.empty()) return;
    const auto n = static_cast<long>(pictures.size());
    long frame = static_cast<long>(std::floor(t * double(n) + kTimeEpsilon));
    if (frame >= n) frame = n - 1;
    if (frame < 0) frame = 0;
    if (frame != op.s.animate.shown) {
        sprite->set_picture(pictures[size_t(frame)]);
        op.s.animate.shown = frame;
    }
}

}  // namespace

void start_leg(ActionOp* leg, Node& target) {
    ActionOp& op = *leg;
    switch (op.kind) {
        case OpKind::MoveTo: op.s.from = {target.x(), target.y(), 0, 0}; return;
        case OpKind::MoveBy:
        case OpKind::JumpBy: start_relative(op, target); return;
        case OpKind::JumpTo: {
            // The change is taken at the start: from where the node is to the target.
            const Vec2 delta = Vec2{op.p.v.x, op.p.v.y} - target.position();
            leg[1].s.jump = {delta.x, delta.y};
            start_relative(op, target);
            return;
        }
        case OpKind::RotateTo: start_rotate_to(op, target); return;
        case OpKind::RotateBy: op.s.rotate_from = target.rotation(); return;
        case OpKind::ScaleTo: op.s.from = {target.scale_x(), target.scale_y(), op.p.v.x, op.p.v.y}; return;
        case OpKind::ScaleBy: {
            // The target is the start scale times the factors.
            const float sx = target.scale_x(), sy = target.scale_y();
            op.s.from = {sx, sy, sx * op.p.v.x, sy * op.p.v.y};
            return;
        }
        case OpKind::FadeTo: op.s.opacity_from = target.opacity(); return;
        case OpKind::TintTo: {
            const Color3B c = target.color();
            op.s.color_from = {c.r, c.g, c.b};
            return;
        }
        case OpKind::ProgressTo:
        case OpKind::ProgressFromTo: {
            auto* timer = dynamic_cast<ProgressTimer*>(&target);
            if (!timer) log::warn("Action", "a progress action runs on a node that is not a progress timer");
            op.s.progress.timer = timer;
            op.s.progress.from = timer && op.kind == OpKind::ProgressTo ? timer->percentage() : op.p.progress.from;
            return;
        }
        case OpKind::Animate: {
            auto* sprite = dynamic_cast<Sprite*>(&target);
            if (!sprite) log::warn("Action", "animate runs on a node that is not a sprite; it shows nothing");
            op.s.animate = {sprite, -1};
            return;
        }
        default: return;
    }
}

void update_leg(ActionOp* leg, Node& target, double t, const Director::Impl& impl) {
    ActionOp& op = *leg;
    const auto& m = op.p.v;
    const auto& from = op.s.from;
    switch (op.kind) {
        case OpKind::MoveTo:
            target.set_position(t >= 1 ? Vec2{m.x, m.y} : Vec2{blend(from.x, m.x, t), blend(from.y, m.y, t)});
            return;
        case OpKind::MoveBy: move_relative(op, target, m.x * t, m.y * t); return;
        case OpKind::JumpBy: jump(op, target, m.x, m.y, t); return;
        case OpKind::JumpTo: jump(op, target, leg[1].s.jump.dx, leg[1].s.jump.dy, t); return;
        case OpKind::RotateTo:
            target.set_rotation(float(op.s.rotate_to.from + op.s.rotate_to.diff * t));
            return;
        case OpKind::RotateBy:
            target.set_rotation(float(op.s.rotate_from + double(op.p.degrees) * t));
            return;
        case OpKind::ScaleTo:
        case OpKind::ScaleBy:
            if (t >= 1)
                target.set_scale(from.to_x, from.to_y);
            else
                target.set_scale(blend(from.x, from.to_x, t), blend(from.y, from.to_y, t));
            return;
        case OpKind::FadeTo:
            target.set_opacity(t >= 1 ? op.p.opacity : blend_byte(op.s.opacity_from, op.p.opacity, t));
            return;
        case OpKind::TintTo: {
            const auto& to = op.p.color;
            const auto& c = op.s.color_from;
            target.set_color(t >= 1 ? Color3B{to.r, to.g, to.b}
                                    : Color3B{blend_byte(c.r, to.r, t), blend_byte(c.g, to.g, t),
                                              blend_byte(c.b, to.b, t)});
            return;
        }
        case OpKind::ProgressTo:
        case OpKind::ProgressFromTo: {
            auto* timer = static_cast<ProgressTimer*>(op.s.progress.timer);
            const float to = op.p.progress.to, start = op.s.progress.from;
            if (timer) timer->set_percentage(t >= 1 ? to : float(start + (double(to) - start) * t));
            return;
        }
        case OpKind::Animate: animate(op, t, impl.pictures[op.slot]); return;
        default: return;  // a delay
    }
}

}  // namespace eng
