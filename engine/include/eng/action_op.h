// How an action is stored: a chain is a run of ops in tree order (each chain op is
// followed by its parts), so a recipe, and a running action in the director's arena, is
// one contiguous block with no object per step. Only the engine reads these.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "eng/types.h"

namespace eng {

enum class EaseKind : uint8_t {
    Linear,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    BounceOut,
};

enum class OpKind : uint8_t {
    // Chains: their parts follow them.
    Sequence,
    Spawn,
    Repeat,
    Ease,  // an ease over a leg that is already eased
    // Legs: they run for a duration.
    Delay,
    MoveTo,
    MoveBy,
    JumpBy,
    JumpTo,
    RotateTo,
    RotateBy,
    ScaleTo,
    ScaleBy,
    FadeTo,
    TintTo,
    ProgressTo,  // from the timer's percentage at the start
    ProgressFromTo,
    Animate,
    // Instants: they act on their first step.
    Call,
    Show,
    Hide,
    RemoveSelf,
    Place,
    // Not an action: the data a jump_to keeps beside it, inside its span.
    Data,
};

// Timed in the sense of easing: a leg or an ease over one.
inline constexpr bool is_timed(OpKind k) { return k >= OpKind::Ease && k <= OpKind::Animate; }

// One op is one cache line: a frame that ends no leg reads one line of ops for it.
struct alignas(64) ActionOp {
    static constexpr size_t kMostInAChain = 65535;  // ops under one chain, itself included

    OpKind kind = OpKind::Delay;
    EaseKind ease = EaseKind::Linear;
    bool eased = false;  // a leg driven through its ease (Linear too: progress goes through float)
    bool done = false;
    uint16_t span = 1;   // ops in this subtree, itself included
    uint16_t jumps = 0;  // jump legs: hops over the whole leg
    float period = 0.3f; // elastic eases
    union {
        uint32_t part = 0;  // sequence: offset of the part running now
        uint32_t slot;      // call, animate: the slot of the closure or picture list
        float height;       // jump legs: the hop's height
    };
    double seconds = 0;  // legs and eases
    double elapsed = 0;

    // What the recipe says, kept as it is across repeats. Plain numbers only, so the
    // op copies as bytes.
    union Params {
        struct {
            float x, y;  // target, change, place or scale factors
        } v;
        float degrees;
        uint8_t opacity;
        struct {
            uint8_t r, g, b;
        } color;
        struct {
            float from, to;
        } progress;
        unsigned long long times;
    } p{};

    // What a start takes from the node.
    union State {
        struct {
            double base_x, base_y;  // where the node would be had nothing else moved it
            float last_x, last_y;   // where this leg last put it
        } rel;
        struct {
            float x, y, to_x, to_y;  // scales also keep their target
        } from;
        struct {
            double from, diff;
        } rotate_to;
        float rotate_from;
        uint8_t opacity_from;
        struct {
            uint8_t r, g, b;
        } color_from;
        struct {
            float from;
            void* timer;
        } progress;
        struct {
            void* sprite;
            long shown;
        } animate;
        unsigned long long count;  // repeats done
        struct {
            float dx, dy;  // the op after a jump_to: its change, worked out at the start
        } jump;
    } s{};
};
static_assert(sizeof(ActionOp) == 64);

// A recipe's ops: most chains are short and fit in place; longer ones spill to the heap.
class OpList {
public:
    static constexpr size_t kInPlace = 4;

    OpList() = default;
    OpList(OpList&& other) noexcept : here_(other.here_), heap_(std::move(other.heap_)), size_(other.size_) {
        other.size_ = 0;
    }
    OpList& operator=(OpList&& other) noexcept {
        here_ = other.here_;
        heap_ = std::move(other.heap_);
        size_ = other.size_;
        other.size_ = 0;
        return *this;
    }
    OpList(const OpList&) = delete;
    OpList& operator=(const OpList&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    ActionOp* data() { return spilled() ? heap_.data() : here_.data(); }
    const ActionOp* data() const { return spilled() ? heap_.data() : here_.data(); }
    ActionOp& operator[](size_t i) { return data()[i]; }
    const ActionOp& operator[](size_t i) const { return data()[i]; }
    ActionOp* begin() { return data(); }
    ActionOp* end() { return data() + size_; }
    const ActionOp* begin() const { return data(); }
    const ActionOp* end() const { return data() + size_; }

    void push_back(const ActionOp& op) { insert(size_, &op, &op + 1); }
    void insert(size_t at, const ActionOp* first, const ActionOp* last);

private:
    bool spilled() const { return size_ > kInPlace; }
    std::array<ActionOp, kInPlace> here_{};
    std::vector<ActionOp> heap_;
    size_t size_ = 0;
};

}  // namespace eng
