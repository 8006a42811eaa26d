#include "eng/touch.h"
#include "eng/ui.h"

namespace eng::ui {

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    auto button = create_node<Button>();
    button->normal_ = normal;
    button->pressed_ = pressed;
    button->disabled_ = disabled;
    button->set_picture(normal);
    return button;
}

namespace {

// On screen: the button and every parent shown.
bool shown(const Node* node) {
    for (; node; node = node->parent())
        if (!node->is_visible()) return false;
    return true;
}

// Inside the picture, tested in the button's own space so turns and scales count.
bool hits(const Node& node, Vec2 world) {
    const Vec2 p = node.convert_to_node_space(world);
    const Size s = node.content_size();
    return Rect(0, 0, s.width, s.height).contains(p);
}

}  // namespace

void Button::on_enter() {
    Sprite::on_enter();
    if (listening_) return;  // listeners stay with the node across exits
    listening_ = true;
    auto listener = TouchListener::create();
    listener->swallow = true;
    // The handlers hold the button while its callback runs: a callback may remove it.
    std::weak_ptr<Node> weak = weak_from_this();
    auto notify = [weak](TouchEventType type) {
        auto keep = std::static_pointer_cast<Button>(weak.lock());
        if (keep && keep->callback_) keep->callback_(keep.get(), type);
        return keep;
    };
    listener->on_began = [weak, notify](Touch& touch, Event&) {
        auto self = std::static_pointer_cast<Button>(weak.lock());
        if (!self || !self->enabled_ || !shown(self.get()) || !hits(*self, touch.location())) return false;
        self->pressed_now_ = true;
        notify(TouchEventType::Began);
        return true;
    };
    listener->on_moved = [weak, notify](Touch& touch, Event&) {
        auto self = std::static_pointer_cast<Button>(weak.lock());
        if (!self) return;
        self->pressed_now_ = hits(*self, touch.location());
        notify(TouchEventType::Moved);
    };
    listener->on_ended = [weak, notify](Touch& touch, Event&) {
        auto self = std::static_pointer_cast<Button>(weak.lock());
        if (!self) return;
        // Lifted off the button: the press is given up.
        const bool inside = hits(*self, touch.location());
        self->pressed_now_ = false;
        notify(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
    };
    listener->on_cancelled = [weak, notify](Touch&, Event&) {
        auto self = std::static_pointer_cast<Button>(weak.lock());
        if (!self) return;
        self->pressed_now_ = false;
        notify(TouchEventType::Cancelled);
    };
    add_touch_listener(std::move(listener));
}

}  // namespace eng::ui
