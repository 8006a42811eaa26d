// What a node owns besides its children and actions: timers and input listeners.
#include <algorithm>

#include "eng/log.h"
#include "eng/director.h"
#include "scene_state.h"

namespace eng {

namespace {

template <class Slot>
void erase_slot(std::vector<std::shared_ptr<Slot>>& v, const Slot* slot) {
    std::erase_if(v, [slot](const std::shared_ptr<Slot>& s) { return s.get() == slot; });
}

// Registers a touch or keyboard listener (the slot member says which) for `node`, in the
// node's order and the director's; a null listener is logged and ignored.
template <class L>
L* attach_listener(Node* node, std::shared_ptr<L> listener,
                   std::shared_ptr<L> ListenerSlot::*member, const char* what) {
    if (!listener) {
        log::warn("Node", std::string(what) + ": null listener ignored");
        return nullptr;
    }
    Director::Impl& impl = Director::instance().impl();
    auto slot = std::make_shared<ListenerSlot>();
    listener->owner = node;
    L* raw = listener.get();
    (*slot).*member = std::move(listener);
    slot->node = node;
    slot->serial = impl.take_serial();
    node->internals().listeners.push_back(slot);
    impl.listeners.push_back(std::move(slot));
    return raw;
}

// A new timer of `node` under `key`, last in the node's and the director's order; the
// caller sets when and how often it fires.
TimerSlot& add_timer(Node* node, const std::string& key, std::function<void(float)> fn) {
    Director::Impl& impl = Director::instance().impl();
    auto slot = std::make_shared<TimerSlot>();
    slot->node = node;
    slot->key = key;
    slot->fn = std::move(fn);
    slot->serial = impl.take_serial();
    TimerSlot& timer = *slot;
    node->internals().timers.push_back(slot);
    impl.timers.push_back(std::move(slot));
    return timer;
}

}  // namespace

// ---- timers ----

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval, unsigned repeat,
                    float delay) {
    // A running timer of the same key restarts: the old one goes, the new one counts
    // from now and fires after the ones scheduled before it.
    unschedule(key);
    TimerSlot& timer = add_timer(this, key, std::move(fn));
    timer.interval = interval > 0 ? interval : 0;
    timer.first_due = delay > 0 ? double(delay) : timer.interval;
    timer.forever = repeat == kRepeatForever;
    timer.calls_left = static_cast<unsigned long long>(repeat) + 1;
}

void Node::schedule_once(const std::string& key, std::function<void(float)> fn, float delay) {
    unschedule(key);
    TimerSlot& timer = add_timer(this, key, std::move(fn));
    timer.first_due = delay > 0 ? delay : 0;
    timer.calls_left = 1;
}

void Node::unschedule(const std::string& key) {
    auto& v = internals_->timers;
    for (auto& s : v)
        if (s->key == key) retire(*s);
    std::erase_if(v, [](const auto& s) { return s->dead; });
}

void Node::unschedule_all() {
    for (auto& s : internals_->timers) retire(*s);
    internals_->timers.clear();
}

bool Node::is_scheduled(const std::string& key) const {
    return std::any_of(internals_->timers.begin(), internals_->timers.end(),
                       [&key](const auto& s) { return s->key == key && !s->dead; });
}

// ---- listeners ----

TouchListener* Node::add_touch_listener(std::shared_ptr<TouchListener> listener) {
    return attach_listener(this, std::move(listener), &ListenerSlot::touch, "add_touch_listener");
}

KeyboardListener* Node::add_keyboard_listener(std::shared_ptr<KeyboardListener> listener) {
    return attach_listener(this, std::move(listener), &ListenerSlot::keys, "add_keyboard_listener");
}

void Node::remove_listeners() {
    for (auto& s : internals_->listeners) retire(*s);
    internals_->listeners.clear();
}

}  // namespace eng
