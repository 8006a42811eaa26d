// Fades, tints and frame animations.
#include <cmath>

#include "action_kinds.h"
#include "eng/log.h"
#include "eng/sprite.h"

namespace eng {
namespace {

class FadeTo final : public Timed {
public:
    FadeTo(double seconds, uint8_t to) : Timed(seconds), to_(to) {}
    void start(Node* target) override {
        Timed::start(target);
        from_ = target->opacity();
    }
    void update(double t) override {
        target_->set_opacity(t >= 1 ? to_ : uint8_t(std::lround(lerp(from_, to_, t))));
    }

private:
    uint8_t to_, from_ = 255;
};

class TintTo final : public Timed {
public:
    TintTo(double seconds, Color3B to) : Timed(seconds), to_(to) {}
    void start(Node* target) override {
        Timed::start(target);
        from_ = target->color();
    }
    void update(double t) override {
        auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(lerp(a, b, t))); };
        target_->set_color(t >= 1 ? to_ : Color3B{mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

private:
    Color3B to_, from_;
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

ActionPtr fade_in(double seconds) { return std::make_unique<FadeTo>(seconds, 255); }
ActionPtr fade_out(double seconds) { return std::make_unique<FadeTo>(seconds, 0); }
ActionPtr fade_to(double seconds, uint8_t opacity) { return std::make_unique<FadeTo>(seconds, opacity); }
ActionPtr tint_to(double seconds, Color3B color) { return std::make_unique<TintTo>(seconds, color); }
ActionPtr animate(std::vector<std::string> pictures, double delay_per_frame) {
    return std::make_unique<Animate>(std::move(pictures), delay_per_frame);
}

}  // namespace act
}  // namespace eng
