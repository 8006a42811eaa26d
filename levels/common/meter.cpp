/*
 * Builds a three-part progress meter and passes visibility, progress and tray slides on to its
 * parts. The struct holds plain pointers to nodes that their parent owns, so it is usable only as
 * long as those nodes live. Null parts are skipped, which lets a default-made meter take every
 * call without effect.
 */
#include "levels/common/meter.h"

namespace kit {

using namespace eng;

void HalfDialMeter::set_visible(bool visible) const {
    if (back) back->set_visible(visible);
    if (dial) dial->set_visible(visible);
    if (top) top->set_visible(visible);
}

float HalfDialMeter::add(double increment) const {
    if (dial == nullptr) return 0;
    // The sum is rounded to float once, on storing. Reading it back returns the clamped value, so
    // 99 plus 2 gives 100.
    dial->set_percentage(static_cast<float>(static_cast<double>(dial->percentage()) + increment));
    return dial->percentage();
}

void HalfDialMeter::slide(const TraySlide& tray, bool in) const {
    // The casts give the list a single element type, and each part gets an action of its own.
    for (Node* part : {static_cast<Node*>(back), static_cast<Node*>(top), static_cast<Node*>(dial)})
        if (part) part->run_action(in ? tray_slide_in(tray) : tray_slide_out(tray));
}

HalfDialMeter build_half_dial(Node* parent, const MeterLayout& layout) {
    HalfDialMeter m;
    auto back = Sprite::create(layout.back_picture);
    back->set_position(layout.back_at);
    m.back = parent->add(std::move(back), layout.order);
    if (layout.back_order_after) m.back->set_local_order(*layout.back_order_after);

    auto dial = ProgressTimer::create(Sprite::create(layout.dial_picture));
    dial->set_type(ProgressTimer::Type::Radial);
    dial->set_position(layout.dial_at);
    dial->set_percentage(0);
    dial->set_anchor_point(layout.dial_anchor);
    dial->set_rotation(layout.dial_rotation);
    Node* holder = layout.parts_in_back ? static_cast<Node*>(m.back) : parent;
    m.dial = holder->add(std::move(dial), layout.order);

    auto top = Sprite::create(layout.top_picture);
    top->set_position(layout.top_at);
    m.top = holder->add(std::move(top), layout.order);

    if (layout.hide_back_and_top) {
        m.back->set_visible(false);
        m.top->set_visible(false);
    }
    return m;
}

}  // namespace kit
