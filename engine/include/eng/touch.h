// Touch and key input.
//
// Touches arrive in view coordinates (device pixels, origin top left) and are converted to
// design coordinates. Before any listener sees a touch, a point that is not finite is
// dropped with a warning (a finger lifted there lifts at its last point) and a point
// past the frame's edge is moved onto it. Dispatch order: higher global order first, then the node drawn on
// top first. Only the listener that claims a touch in on_began gets its moves and its
// end; a swallowing claimer keeps it from the listeners below. One finger at a time:
// while one is down, other fingers are ignored. A cancelled touch reaches listeners
// without a cancel handler as an ended touch.
#pragma once

#include <functional>
#include <memory>

#include "eng/types.h"

namespace eng {

class Node;

class Touch {
public:
    Touch(int id, Vec2 view_point, Vec2 design_point) : id_(id), view_(view_point), design_(design_point) {}
    int id() const { return id_; }
    Vec2 location_in_view() const { return view_; }
    // The touch in design (GL) coordinates.
    Vec2 location() const { return design_; }

private:
    int id_;
    Vec2 view_;
    Vec2 design_;
};

// The engine's event record passed alongside a touch; a handler that sets `stopped`
// keeps the touch from the listeners after it.
struct Event {
    bool stopped = false;
};

class TouchListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
    std::function<bool(Touch&, Event&)> on_began;
    std::function<void(Touch&, Event&)> on_moved;
    std::function<void(Touch&, Event&)> on_ended;
    std::function<void(Touch&, Event&)> on_cancelled;
    bool swallow = false;
    bool enabled = true;
    Node* owner = nullptr;  // set on registration
};

enum class KeyCode { Back, Menu, Other };

class KeyboardListener {
public:
    static std::shared_ptr<KeyboardListener> create() { return std::make_shared<KeyboardListener>(); }
    // Defaults to the engine's empty handlers.
    std::function<void(KeyCode, Event&)> on_pressed = [](KeyCode, Event&) {};
    std::function<void(KeyCode, Event&)> on_released = [](KeyCode, Event&) {};
    Node* owner = nullptr;
};

}  // namespace eng
