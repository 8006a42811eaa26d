// Fades, tints and frame animations.
#include <cmath>

#include "action_kinds.h"
#include "eng/log.h"
#include "eng/sprite.h"

namespace eng {
namespace {

uint8_t blend_byte(uint8_t from, uint8_t to, double t) { return uint8_t(std::lround(lerp(from, to, t))); }

struct Opacity {
    using Value = uint8_t;
    static Value get(const Node& n) { return n.opacity(); }
    static void set(Node& n, Value v) { n.set_opacity(v); }
    static Value blend(Value from, Value to, double t) { return blend_byte(from, to, t); }
};

struct Tint {
    using Value = Color3B;
    static Value get(const Node& n) { return n.color(); }
    static void set(Node& n, Value v) { n.set_color(v); }
    static Value blend(Value from, Value to, double t) {
        return {blend_byte(from.r, to.r, t), blend_byte(from.g, to.g, t), blend_byte(from.b, to.b, t)};
    }
};

// Each picture for its delay; the last one stays when the animation ends.
class Animate final : public Timed {
public:
    Animate(std::vector<std::string> pictures, double delay)
        : Timed(delay * double(pictures.size())), pictures_(std::move(pictures)) {}
    void start(Node* target) override {
        Timed::start(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        if (!sprite_) log::warn("Action", "animate runs on a node that is not a sprite; it shows nothing");
        shown_ = -1;
    }
    void update(double t) override {
        if (!sprite_ || pictures_.empty()) return;
        const auto n = static_cast<long>(pictures_.size());
        long frame = static_cast<long>(std::floor(t * double(n) + kTimeEpsilon));
        if (frame >= n) frame = n - 1;
        if (frame < 0) frame = 0;
        if (frame != shown_) {
            sprite_->set_picture(pictures_[size_t(frame)]);
            shown_ = frame;
        }
    }

private:
    std::vector<std::string> pictures_;
    Sprite* sprite_ = nullptr;
    long shown_ = -1;
};

}  // namespace

namespace act {

ActionPtr fade_in(double seconds) { return std::make_unique<BlendTo<Opacity>>(seconds, 255); }
ActionPtr fade_out(double seconds) { return std::make_unique<BlendTo<Opacity>>(seconds, 0); }
ActionPtr fade_to(double seconds, uint8_t opacity) { return std::make_unique<BlendTo<Opacity>>(seconds, opacity); }
ActionPtr tint_to(double seconds, Color3B color) { return std::make_unique<BlendTo<Tint>>(seconds, color); }
ActionPtr animate(std::vector<std::string> pictures, double delay_per_frame) {
    return std::make_unique<Animate>(std::move(pictures), delay_per_frame);
}

}  // namespace act
}  // namespace eng
