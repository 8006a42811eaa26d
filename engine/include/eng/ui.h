// UI widgets: buttons, and the web view's rectangle conversion.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/sprite.h"

namespace eng::ui {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

// A picture button hit-tested through its world transform; it swallows the touches
// that begin on it while it is enabled and shown. The callback gets Began, Moved, then
// Ended when the finger lifts over the button, or Cancelled when it lifts elsewhere or
// the touch is cancelled.
class Button : public Sprite {
public:
    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                          const std::string& disabled = "");
    using Callback = std::function<void(Node* sender, TouchEventType type)>;
    void add_touch_event_listener(Callback cb) { callback_ = std::move(cb); }
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool e) { enabled_ = e; }
    const std::string& normal_picture() const { return normal_; }
    const std::string& pressed_picture() const { return pressed_; }
    const std::string& disabled_picture() const { return disabled_; }
    bool is_pressed() const { return pressed_now_; }

    void on_enter() override;

private:
    std::string normal_, pressed_, disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_now_ = false;
    bool listening_ = false;
};

struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
};

// The web view's bounding-box-to-screen conversion: a widget of `size` centred at
// `center` (design units) -> device pixels, origin top left, truncated towards zero.
ScreenRect webview_screen_rect(Vec2 center, Size size);

}  // namespace eng::ui
