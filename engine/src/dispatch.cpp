// The input phase of a frame: touches and keys, in the order they arrived.
#include <algorithm>
#include <cmath>
#include <optional>

#include "eng/log.h"
#include "scene_state.h"

namespace eng {
namespace {

bool can_receive(const ListenerSlot& slot) {
    return !slot.dead && slot.node != nullptr && slot.node->is_running() && slot.touch && slot.touch->enabled;
}

// A listener that may see a new touch, with its node's place in the drawing order.
struct Candidate {
    std::shared_ptr<ListenerSlot> slot;
    size_t drawn = 0;  // a higher number is drawn later, on top
};

// Walks the scene in drawing order (children below 0, the node, then the rest) and takes
// each node's touch listeners on the way.
void gather_in_draw_order(const Node* node, std::vector<Candidate>& out, size_t& next) {
    const auto& kids = node->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->local_order() < 0; ++i) gather_in_draw_order(kids[i].get(), out, next);
    const size_t drawn = next++;
    for (const auto& slot : node->internals().listeners)
        if (can_receive(*slot) && slot->touch->on_began) out.push_back({slot, drawn});
    for (; i < kids.size(); ++i) gather_in_draw_order(kids[i].get(), out, next);
}

// The touch listeners that may see a new touch, top-most first: higher global order,
// then the node drawn on top; listeners of one node in the order they were added.
std::vector<std::shared_ptr<ListenerSlot>> listeners_top_first(Scene* running) {
    std::vector<std::shared_ptr<ListenerSlot>> out;
    if (!running) return out;
    std::vector<Candidate> found;
    size_t next = 0;
    gather_in_draw_order(running, found, next);
    std::stable_sort(found.begin(), found.end(), [](const Candidate& l, const Candidate& r) {
        if (l.slot->node->global_order() != r.slot->node->global_order())
            return l.slot->node->global_order() > r.slot->node->global_order();
        if (l.drawn != r.drawn) return l.drawn > r.drawn;
        return l.slot->serial < r.slot->serial;
    });
    out.reserve(found.size());
    for (auto& c : found) out.push_back(std::move(c.slot));
    return out;
}

void touch_began(Director::Impl& impl, Scene* running, Touch& touch) {
    // One finger at a time: a second finger is ignored until the first lifts.
    if (impl.active_finger != -1) return;
    impl.active_finger = touch.id();
    impl.claimers.clear();
    // A snapshot: listeners added by a handler wait for the next touch, and one removed
    // under the dispatch is skipped by its dead mark.
    auto candidates = listeners_top_first(running);
    Event event;
    for (auto& slot : candidates) {
        if (!can_receive(*slot)) continue;
        auto listener = slot->touch;  // the handler may drop its own listener
        if (!listener->on_began(touch, event)) {
            if (event.stopped) break;
            continue;
        }
        impl.claimers.push_back(slot);
        if (listener->swallow || event.stopped) break;
    }
}

enum class Phase { Moved, Ended, Cancelled };

void touch_followup(Director::Impl& impl, Touch& touch, Phase phase) {
    if (touch.id() != impl.active_finger) return;
    auto claimers = impl.claimers;
    if (phase != Phase::Moved) {
        impl.active_finger = -1;
        impl.claimers.clear();
    }
    Event event;
    for (auto& slot : claimers) {
        if (!can_receive(*slot)) continue;
        auto listener = slot->touch;
        if (phase == Phase::Moved) {
            if (listener->on_moved) listener->on_moved(touch, event);
        } else if (phase == Phase::Cancelled && listener->on_cancelled) {
            listener->on_cancelled(touch, event);
        } else if (listener->on_ended) {
            // A cancelled touch ends for a listener with no cancel handler, so nothing
            // stays held in hand.
            listener->on_ended(touch, event);
        }
        if (event.stopped) break;
    }
}

void key_event(Director::Impl& impl, KeyCode key, bool pressed) {
    std::vector<std::shared_ptr<ListenerSlot>> targets;
    for (const auto& slot : impl.listeners)
        if (!slot->dead && slot->keys && slot->node && slot->node->is_running()) targets.push_back(slot);
    Event event;
    for (auto& slot : targets) {
        if (slot->dead) continue;
        auto listener = slot->keys;
        auto& handler = pressed ? listener->on_pressed : listener->on_released;
        if (handler) handler(key, event);
        if (event.stopped) break;
    }
}

// Touches are made sane here, once for every screen. A point that is not finite is
// dropped; but a finger that lifts there lifts at its last point, so that nothing stays
// held. A point past the frame's edge is moved onto it.
std::optional<Vec2> sane_view_point(Director::Impl& impl, const InputEvent& ev, Size frame) {
    Vec2 p = ev.view_point;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        const bool lifts = ev.kind == InputEvent::Kind::Ended || ev.kind == InputEvent::Kind::Cancelled;
        if (!lifts || ev.id != impl.active_finger) {
            log::warn("Input", "a touch at a point that is not finite was dropped");
            return std::nullopt;
        }
        log::warn("Input", "a touch lifted at a point that is not finite; it ends at its last point");
        p = impl.active_point;
    }
    p = {std::clamp(p.x, 0.0f, frame.width), std::clamp(p.y, 0.0f, frame.height)};
    if (ev.id == impl.active_finger || impl.active_finger == -1) impl.active_point = p;
    return p;
}

}  // namespace

void dispatch_input(Director::Impl& impl, const View* view, Scene* running) {
    impl.in_dispatch = true;
    while (!impl.input.empty()) {
        const InputEvent ev = impl.input.front();
        impl.input.pop_front();
        if (ev.kind == InputEvent::Kind::KeyPressed || ev.kind == InputEvent::Kind::KeyReleased) {
            key_event(impl, ev.key, ev.kind == InputEvent::Kind::KeyPressed);
            continue;
        }
        const auto view_point = sane_view_point(impl, ev, view ? view->frame_size() : impl.device_frame);
        if (!view_point) continue;
        const Vec2 design = view ? view->view_to_design(*view_point) : *view_point;
        Touch touch(ev.id, *view_point, design);
        switch (ev.kind) {
            case InputEvent::Kind::Began: touch_began(impl, running, touch); break;
            case InputEvent::Kind::Moved: touch_followup(impl, touch, Phase::Moved); break;
            case InputEvent::Kind::Ended: touch_followup(impl, touch, Phase::Ended); break;
            case InputEvent::Kind::Cancelled: touch_followup(impl, touch, Phase::Cancelled); break;
            default: break;
        }
    }
    impl.in_dispatch = false;
}

}  // namespace eng
