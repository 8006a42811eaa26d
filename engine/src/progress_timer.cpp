#include <algorithm>
#include <cmath>

#include "eng/log.h"
#include "eng/nodes.h"

namespace eng {

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
    auto timer = create_node<ProgressTimer>();
    timer->set_anchor_point({0.5f, 0.5f});
    // Without a picture the timer is an empty sprite: it counts but draws nothing.
    timer->sprite_ = sprite ? std::move(sprite) : Sprite::create_empty();
    timer->set_content_size(timer->sprite_->content_size());
    return timer;
}

void ProgressTimer::set_percentage(float p) {
    if (!std::isfinite(p)) {
        log::error("progress", "percentage is not a number; kept at " + std::to_string(percentage_));
        return;
    }
    percentage_ = std::clamp(p, 0.0f, 100.0f);
}

}  // namespace eng
