// Progress-timer actions: the percentage runs to a value.
#include "action_kinds.h"
#include "eng/log.h"
#include "eng/nodes.h"

namespace eng {
namespace {

class ProgressFromTo final : public Timed {
public:
    ProgressFromTo(double seconds, float from, float to, bool from_current)
        : Timed(seconds), from_(from), to_(to), from_current_(from_current) {}
    void start(Node* target) override {
        Timed::start(target);
        timer_ = dynamic_cast<ProgressTimer*>(target);
        if (!timer_) log::warn("Action", "a progress action runs on a node that is not a progress timer");
        if (timer_ && from_current_) from_ = timer_->percentage();
    }
    void update(double t) override {
        if (timer_) timer_->set_percentage(t >= 1 ? to_ : float(from_ + (double(to_) - from_) * t));
    }

private:
    float from_, to_;
    bool from_current_;
    ProgressTimer* timer_ = nullptr;
};

}  // namespace

namespace act {

ActionPtr progress_to(double seconds, float percent) {
    return std::make_unique<ProgressFromTo>(seconds, 0, percent, true);
}
ActionPtr progress_from_to(double seconds, float from, float to) {
    return std::make_unique<ProgressFromTo>(seconds, from, to, false);
}

}  // namespace act
}  // namespace eng
