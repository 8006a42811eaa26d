// The workload on the tweening library tweeny: one tween per action (the leg and its
// reverse as two points), stepped by a frame's ticks and sought back to the time left over
// at the end of each period; nodes, timers and transforms as plain arrays, as the floor.
#include <algorithm>
#include <cmath>
#include <cstdint>  // before tweeny, whose headers use the fixed-width types without it

#include <tweeny/tweeny.h>

#include "workload.h"

namespace workload {
namespace {

// The hop of a jump: a parabola over the leg on top of the straight line.
float hop(float p, float from, float to) { return from + (to - from) * p + kJumpHeight * 4 * p * (1 - p); }

struct Tweened {
    int node;
    Kind kind;
    uint32_t ticks;  // into the period
    uint32_t period;
    // The relative kinds' offset so far; it is 0 again at each period's end.
    float last_x, last_y;
    size_t index;  // into the tween list of its kind
};

class Tweeny final : public Runner {
public:
    explicit Tweeny(const Workload& w) : scene_(w) {
        const long long before = allocations_so_far();
        for (const ActionSpec& a : w.actions) add(a);
        action_allocations_ = allocations_so_far() - before;
    }
    const char* name() const override { return "tweeny"; }

    void frame() override {
        scene_.fire_timers(float(kFrameSeconds));
        for (Tweened& a : actions_) {
            a.ticks += kFrameTicks;
            const bool wrapped = a.ticks >= a.period;
            if (wrapped) a.ticks -= a.period;
            const size_t n = size_t(a.node);
            if (a.kind == Kind::Jump) {
                auto& t = jumps_[a.index];
                const auto v = wrapped ? t.seek(int32_t(a.ticks), true) : t.step(int32_t(kFrameTicks), true);
                scene_.x[n] += std::get<0>(v) - a.last_x;
                scene_.y[n] += std::get<1>(v) - a.last_y;
                a.last_x = std::get<0>(v);
                a.last_y = std::get<1>(v);
                continue;
            }
            auto& t = tweens_[a.index];
            const float v = wrapped ? t.seek(int32_t(a.ticks), true) : t.step(int32_t(kFrameTicks), true);
            switch (a.kind) {
                case Kind::Move:
                    scene_.x[n] += v - a.last_x;
                    a.last_x = v;
                    break;
                case Kind::Scale: {
                    // As the engine: no overshoot past the leg's target.
                    const bool back = a.ticks * 2 >= a.period;
                    scene_.scale[n] = back ? std::max(v, 1.0f) : std::min(v, kScaleTo);
                    break;
                }
                case Kind::Rotate: scene_.rotation[n] = v; break;
                case Kind::Fade: scene_.opacity[n] = uint8_t(std::lround(v)); break;
                case Kind::Jump: break;
            }
        }
        scene_.transform_pass();
    }

    Summary summary() const override { return scene_.summary(); }

private:
    void add(const ActionSpec& a) {
        const uint32_t leg = a.leg_ticks;
        Tweened t{a.node, a.kind, 0, 2 * leg, 0, 0, 0};
        auto there_and_back = [&](float from, float to, auto ease) {
            t.index = tweens_.size();
            tweens_.push_back(tweeny::from(from).to(to).during(leg).via(ease).to(from).during(leg).via(ease));
        };
        switch (a.kind) {
            case Kind::Move: there_and_back(0.0f, kMoveByX, tweeny::easing::backInOut); break;
            case Kind::Scale: there_and_back(1.0f, kScaleTo, tweeny::easing::elasticOut); break;
            case Kind::Rotate: there_and_back(0.0f, kRotateTo, tweeny::easing::sinusoidalInOut); break;
            case Kind::Fade: there_and_back(255.0f, float(kFadeTo), tweeny::easing::quadraticInOut); break;
            case Kind::Jump:
                t.index = jumps_.size();
                jumps_.push_back(tweeny::from(0.0f, 0.0f)
                                     .to(kJumpByX, 0.0f)
                                     .during(leg)
                                     .via(tweeny::easing::linear, hop)
                                     .to(0.0f, 0.0f)
                                     .during(leg)
                                     .via(tweeny::easing::linear, hop));
                break;
        }
        actions_.push_back(t);
    }

    FlatScene scene_;
    std::vector<Tweened> actions_;
    std::vector<tweeny::tween<float>> tweens_;
    std::vector<tweeny::tween<float, float>> jumps_;
};

}  // namespace

std::unique_ptr<Runner> make_tweeny(const Workload& w) { return std::make_unique<Tweeny>(w); }

}  // namespace workload
