// The floor: the workload as a plain loop would run it. A small record per action and a
// switch on its kind, the engine's easing functions, timers as an array of countdowns and
// a parent-first transform loop over arrays. Nothing is cheaper that does the same work.
#include <algorithm>
#include <cmath>

#include "eng/action.h"
#include "workload.h"

namespace workload {
namespace {

struct FloorAction {
    int node;
    Kind kind;
    bool back;             // in the reverse leg
    float leg;             // seconds
    float t;               // seconds into the leg
    float last_x, last_y;  // the relative kinds' offset so far in this leg
};

eng::EaseCurve curve_of(Kind kind) {
    switch (kind) {
        case Kind::Move: return {eng::EaseKind::BackInOut};
        case Kind::Scale: return {eng::EaseKind::ElasticOut, kElasticPeriod};
        case Kind::Rotate: return {eng::EaseKind::SineInOut};
        case Kind::Fade: return {eng::EaseKind::QuadInOut};
        case Kind::Jump: break;
    }
    return {eng::EaseKind::Linear};
}

class Floor final : public Runner {
public:
    explicit Floor(const Workload& w) : scene_(w) {
        const long long before = allocations_so_far();
        for (const ActionSpec& a : w.actions)
            actions_.push_back({a.node, a.kind, false, float(a.leg_seconds()), 0, 0, 0});
        action_allocations_ = allocations_so_far() - before;
    }
    const char* name() const override { return "floor"; }

    void frame() override {
        const float dt = float(kFrameSeconds);
        scene_.fire_timers(dt);
        for (FloorAction& a : actions_) {
            a.t += dt;
            if (a.t < a.leg - kTimeSlack) {
                apply(a, a.t / a.leg);
                continue;
            }
            // The leg lands on its end value; the time left over goes to the reverse leg.
            apply(a, 1);
            a.t = std::max(0.0f, a.t - a.leg);
            a.back = !a.back;
            a.last_x = a.last_y = 0;
            apply(a, a.t / a.leg);
        }
        scene_.transform_pass();
    }

    Summary summary() const override { return scene_.summary(); }

private:
    // Sets the node for progress p (0..1) of the action's current leg.
    void apply(FloorAction& a, float p) {
        const size_t n = size_t(a.node);
        const float e = eng::ease(curve_of(a.kind), p);
        const float k = a.back ? 1 - e : e;  // how far from the first leg's start value
        switch (a.kind) {
            case Kind::Move: {
                const float off = (a.back ? -kMoveByX : kMoveByX) * e;
                scene_.x[n] += off - a.last_x;
                a.last_x = off;
                break;
            }
            case Kind::Jump: {
                const float hop = p >= 1 ? 0 : kJumpHeight * 4 * p * (1 - p);
                const float off = (a.back ? -kJumpByX : kJumpByX) * p;
                scene_.x[n] += off - a.last_x;
                scene_.y[n] += hop - a.last_y;
                a.last_x = off;
                a.last_y = hop;
                break;
            }
            case Kind::Scale:
                // The engine's rule: a scale lands on its target once the eased progress
                // reaches 1, so an elastic scale does not overshoot its target.
                scene_.scale[n] = e >= 1 ? (a.back ? 1 : kScaleTo) : 1 + (kScaleTo - 1) * k;
                break;
            case Kind::Rotate: scene_.rotation[n] = kRotateTo * k; break;
            case Kind::Fade: scene_.opacity[n] = uint8_t(std::lround(255 + (float(kFadeTo) - 255) * k)); break;
        }
    }

    FlatScene scene_;
    std::vector<FloorAction> actions_;
};

}  // namespace

std::unique_ptr<Runner> make_floor(const Workload& w) { return std::make_unique<Floor>(w); }

}  // namespace workload
