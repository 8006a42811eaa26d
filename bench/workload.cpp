// The workload's fixed draw, the shared transform math and the agreement check.
#include "workload.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace workload {

Workload Workload::make(int scale) {
    Workload w;
    w.nodes = kBaseNodes * scale;
    const int actions = kBaseActions * scale;
    const int timers = kBaseTimers * scale;
    // Drawn once and handed to all three runners, so the library's own distributions
    // cannot make them differ.
    std::mt19937 rng(kSeed);
    // Every leg is drawn before the first interval, from one generator. Swapping the two loops or
    // adding a draw between them changes the whole workload.
    std::uniform_int_distribution<uint32_t> leg(kShortestLegTicks, kLongestLegTicks);
    std::uniform_real_distribution<float> interval(kShortestTimerSeconds, kLongestTimerSeconds);
    w.actions.reserve(size_t(actions));
    // Adding i / w.nodes shifts the kind on each lap over the nodes. With 2,000 nodes, actions 0,
    // 2000 and 4000 all land on node 0 and get kinds 0, 1 and 2; without the shift all three would
    // be kind 0, since 2,000 is a multiple of 5.
    for (int i = 0; i < actions; ++i)
        w.actions.push_back({i % w.nodes, Kind((i + i / w.nodes) % kKinds), leg(rng)});
    // Timers spread over the tree, one node each.
    constexpr int kTimerSpread = 10;
    w.timers.reserve(size_t(timers));
    for (int i = 0; i < timers; ++i) w.timers.push_back({(i * kTimerSpread) % w.nodes, interval(rng)});
    return w;
}

Transform local_transform(float x, float y, float scale, float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float ax = kNodeAnchor * kNodeSize, ay = kNodeAnchor * kNodeSize;
    Transform m;
    m.a = cs * scale;
    m.b = -sn * scale;
    m.c = sn * scale;
    m.d = cs * scale;
    // The offset is chosen so that the anchor (20, 20) lands on (x, y) whatever the turn and
    // scale. At 90 degrees and scale 1, a = 0 and c = 1, so tx = x - 20, and the anchor maps to 20
    // + x - 20 = x.
    m.tx = x - (m.a * ax + m.c * ay);
    m.ty = y - (m.b * ax + m.d * ay);
    return m;
}

// The local transform applies first, so its offset goes through the parent's matrix: a parent with
// scale 2 and tx 10 puts a local tx of 5 at 2 * 5 + 10 = 20. Swapping the arguments gives another
// result.
Transform compose(const Transform& p, const Transform& l) {
    return {p.a * l.a + p.c * l.b, p.b * l.a + p.d * l.b, p.a * l.c + p.c * l.d,
            p.b * l.c + p.d * l.d, p.a * l.tx + p.c * l.ty + p.tx, p.b * l.tx + p.d * l.ty + p.ty};
}

FlatScene::FlatScene(const Workload& w) {
    const auto n = size_t(w.nodes);
    x.resize(n);
    y.resize(n);
    scale.assign(n, 1);
    rotation.assign(n, 0);
    opacity.assign(n, 255);
    parent.resize(n);
    counter.assign(n, 0);
    world.resize(n);
    world_opacity.resize(n);
    for (int i = 0; i < w.nodes; ++i) {
        x[size_t(i)] = Workload::start_x(i);
        y[size_t(i)] = Workload::start_y(i);
        parent[size_t(i)] = Workload::parent_of(i);
    }
    for (const TimerSpec& t : w.timers) timers.push_back({t.node, t.interval, t.interval});
}

void FlatScene::fire_timers(float dt) {
    for (Countdown& c : timers) {
        c.left -= dt;
        // The engine's rule: a late firing keeps its remainder, never more than an interval.
        while (c.left <= kTimeSlack) {
            // The cap matters when left is still just above zero but within the slack, where the
            // sum would exceed the interval. An interval must be larger than kTimeSlack, or this
            // loop would not end.
            c.left = std::min(c.interval, c.left + c.interval);
            ++counter[size_t(c.node)];
            ++firings;
        }
    }
}

void FlatScene::transform_pass() {
    const size_t n = world.size();
    for (size_t i = 0; i < n; ++i) {
        const Transform local = local_transform(x[i], y[i], scale[i], rotation[i]);
        const int p = parent[i];
        world[i] = p < 0 ? local : compose(world[size_t(p)], local);
        // Widened to unsigned because the product can reach 255 * 255 = 65025. The division rounds
        // down: 128 under a parent of 51 gives 6528 / 255 = 25.
        const unsigned parent_opacity = p < 0 ? 255u : world_opacity[size_t(p)];
        world_opacity[i] = uint8_t(parent_opacity * opacity[i] / 255u);
    }
}

// World x comes from the last transform_pass, so call this after a finished frame. The opacity
// averaged is each node's own, not the cascaded one.
Summary FlatScene::summary() const {
    Summary s;
    const size_t n = world.size();
    const float anchor = kNodeAnchor * kNodeSize;
    for (size_t i = 0; i < n; ++i) {
        s.mean_scale += scale[i];
        s.mean_opacity += opacity[i];
        s.mean_rotation += rotation[i];
        s.mean_world_x += world[i].a * anchor + world[i].c * anchor + world[i].tx;
    }
    s.mean_scale /= double(n);
    s.mean_opacity /= double(n);
    s.mean_rotation /= double(n);
    s.mean_world_x /= double(n);
    s.firings = firings;
    return s;
}

// The tolerance grows with this side's value: a mean rotation of 90 allows 0.001 * 91 = 0.091,
// while a mean near 0 still allows 0.001.
bool Summary::agrees_with(const Summary& o) const {
    // Float and double math part ways by a little over thousands of frames.
    const auto near = [](double a, double b, double slack) { return std::fabs(a - b) <= slack * (1 + std::fabs(a)); };
    constexpr double kSlack = 1e-3;
    return near(mean_scale, o.mean_scale, kSlack) && near(mean_opacity, o.mean_opacity, kSlack) &&
           near(mean_rotation, o.mean_rotation, kSlack) && near(mean_world_x, o.mean_world_x, kSlack) &&
           firings == o.firings;
}

std::string Summary::describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "scale %.4f, opacity %.3f, rotation %.3f, world x %.3f, firings %lld",
                  mean_scale, mean_opacity, mean_rotation, mean_world_x, firings);
    return text;
}

}  // namespace workload
