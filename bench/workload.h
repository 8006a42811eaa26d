// The standard tween workload: one scene of looping eased actions and repeating timers,
// run the same way by the engine, by a plain loop over arrays (the floor) and by a
// tweening library, so their frame costs can be put side by side.
//
// Scene: an 8-ary tree of nodes (the parent of node i is node (i - 1) / 8). Action i
// targets node i mod nodes; its kind is (i + i / nodes) mod 5, so a node's actions are of
// different kinds. Each action repeats a leg and its reverse for ever, with the same ease
// both ways. A frame steps every action by 1/60 s, fires the due timers, then computes
// every node's world transform and cascaded opacity, as a renderer needs every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace workload {

constexpr int kBaseNodes = 2000;
constexpr int kBaseActions = 5000;
constexpr int kBaseTimers = 200;
constexpr int kTreeFanOut = 8;

// Time in ticks of 1/24,000 s: a frame is a whole number of ticks for the library that
// counts time in integers, and the longest leg still fits its 16-bit durations.
constexpr uint32_t kTicksPerSecond = 24000;
constexpr uint32_t kFrameTicks = kTicksPerSecond / 60;
constexpr double kFrameSeconds = 1.0 / 60;

constexpr uint32_t kShortestLegTicks = kTicksPerSecond / 2;     // 0.5 s
constexpr uint32_t kLongestLegTicks = kTicksPerSecond * 5 / 2;  // 2.5 s
constexpr float kShortestTimerSeconds = 0.05f;
constexpr float kLongestTimerSeconds = 1.0f;
constexpr uint32_t kSeed = 20260614;

// The legs, each followed by its reverse.
constexpr float kMoveByX = 100;      // design units, back-in-out
constexpr float kScaleTo = 1.5f;     // from 1, elastic-out
constexpr float kElasticPeriod = 0.3f;
constexpr float kRotateTo = 180;     // degrees from 0, sine-in-out
constexpr uint8_t kFadeTo = 51;      // from 255, quad-in-out
constexpr float kJumpByX = 100;      // design units, linear
constexpr float kJumpHeight = 50;    // design units, one hop a leg

// Every node starts at its own place, 40 x 40, turning and scaling about its centre.
constexpr float kNodeSize = 40;
constexpr float kNodeAnchor = 0.5f;

enum class Kind : uint8_t { Move, Scale, Rotate, Fade, Jump };
constexpr int kKinds = 5;

struct ActionSpec {
    int node = 0;
    Kind kind = Kind::Move;
    uint32_t leg_ticks = 0;
    double leg_seconds() const { return double(leg_ticks) / kTicksPerSecond; }
};

struct TimerSpec {
    int node = 0;
    float interval = 0;  // seconds
};

struct Workload {
    int nodes = 0;
    std::vector<ActionSpec> actions;
    std::vector<TimerSpec> timers;
    // The base load times `scale`, drawn with the fixed seed.
    static Workload make(int scale);
    static int parent_of(int node) { return node == 0 ? -1 : (node - 1) / kTreeFanOut; }
    static float start_x(int node) { return float(node % 17) * 3; }
    static float start_y(int node) { return float(node % 13) * 2; }
};

// What a run shows after some frames: all three must agree on it.
struct Summary {
    double mean_scale = 0;
    double mean_opacity = 0;
    double mean_rotation = 0;
    double mean_world_x = 0;  // of each node's anchor point
    long long firings = 0;
    // "agrees" when every mean is within a small tolerance and the firings are equal.
    bool agrees_with(const Summary& o) const;
    std::string describe() const;
};

// One way of running the workload. Built once; frame() runs one frame.
class Runner {
public:
    virtual ~Runner() = default;
    virtual const char* name() const = 0;
    virtual void frame() = 0;
    virtual Summary summary() const = 0;
    // Heap allocations made while the actions were built and started.
    long long action_allocations() const { return action_allocations_; }

protected:
    long long action_allocations_ = 0;
};

// Heap allocations made by this process so far (the bench counts every operator new).
long long allocations_so_far();

std::unique_ptr<Runner> make_floor(const Workload& w);
std::unique_ptr<Runner> make_engine(const Workload& w);
std::unique_ptr<Runner> make_tweeny(const Workload& w);

// The world transform of a node from its parent's: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
// Local transform from position, rotation (degrees clockwise), uniform scale and the
// anchor, then world = parent x local; plain float math, as the floor and the library do.
Transform local_transform(float x, float y, float scale, float degrees);
Transform compose(const Transform& parent, const Transform& local);

// The engine's slack when comparing time, so all three finish a leg on the same frame.
constexpr float kTimeSlack = 1e-6f;

// The scene as plain arrays, for the floor and the library: node properties by index,
// timers as countdowns, and the parent-first transform loop.
struct FlatScene {
    explicit FlatScene(const Workload& w);
    void fire_timers(float dt);
    // World transform and cascaded opacity of every node; parents come first by index.
    void transform_pass();
    Summary summary() const;

    std::vector<float> x, y, scale, rotation;
    std::vector<uint8_t> opacity;
    std::vector<int> parent;
    std::vector<long long> counter;
    std::vector<Transform> world;
    std::vector<uint8_t> world_opacity;
    struct Countdown {
        int node;
        float interval;
        float left;  // seconds to the next firing
    };
    std::vector<Countdown> timers;
    long long firings = 0;
};

}  // namespace workload
