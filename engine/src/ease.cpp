// Easing curves: pure functions of progress, both ends pinned.
#include <cmath>
#include <numbers>

#include "eng/action.h"

namespace eng {
namespace {

constexpr double kOvershoot = 1.70158;  // the back curves' overshoot
constexpr double kTau = 2 * std::numbers::pi;

double back_in(double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
// Equals 1 - back_in(1 - t): where back_in(0.5) dips to about -0.088, this rises to about 1.088.
double back_out(double t) {
    const double u = t - 1;
    return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
}
double back_in_out(double t) {
    const double s = kOvershoot * 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

// The quarter-period shift makes the sine -1 at t = 0, so the curve starts at exactly 0. At t = 1
// it is only within 2^-10 of 1; ease() pins that end.
double elastic_out(double t, double period) {
    const double shift = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - shift) * kTau / period) + 1;
}
double elastic_in(double t, double period) { return 1 - elastic_out(1 - t, period); }
double elastic_in_out(double t, double period) {
    t *= 2;
    if (t < 1) return 0.5 * elastic_in(t, period);
    return 0.5 + 0.5 * elastic_out(t - 1, period);
}

// Four parabolas of the same steepness that meet at height 1. Since k is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75; there the second starts at k * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 =
// 1.
double bounce_out(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

}  // namespace

// Progress outside 0 to 1 is clamped to the ends, but between them the back and elastic curves may
// leave that range.
float ease(EaseCurve curve, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const double t = progress;
    // The elastic curves divide by the period, so zero or a negative one falls back to 0.3.
    const double period = curve.period > 0 ? curve.period : 0.3;
    double v = t;
    switch (curve.kind) {
        case EaseKind::Linear: v = t; break;
        case EaseKind::BackIn: v = back_in(t); break;
        case EaseKind::BackOut: v = back_out(t); break;
        case EaseKind::BackInOut: v = back_in_out(t); break;
        case EaseKind::ElasticIn: v = elastic_in(t, period); break;
        case EaseKind::ElasticOut: v = elastic_out(t, period); break;
        case EaseKind::ElasticInOut: v = elastic_in_out(t, period); break;
        case EaseKind::SineIn: v = 1 - std::cos(t * std::numbers::pi / 2); break;
        case EaseKind::SineOut: v = std::sin(t * std::numbers::pi / 2); break;
        case EaseKind::SineInOut: v = -0.5 * (std::cos(std::numbers::pi * t) - 1); break;
        case EaseKind::QuadIn: v = t * t; break;
        case EaseKind::QuadOut: v = t * (2 - t); break;
        // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
        case EaseKind::QuadInOut: v = t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; break;
        case EaseKind::BounceOut: v = bounce_out(t); break;
    }
    return float(v);
}

}  // namespace eng
