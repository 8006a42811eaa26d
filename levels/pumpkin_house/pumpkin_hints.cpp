// The pumpkin house's hints: the dispatcher OneWayHand and its four moves.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "app/globals.h"
#include "levels/common/hand_hint.h"
#include "levels/common/ring_hint.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

// There is a single hand for all hints, so it is stopped before a new one begins.
void PumpkinView::StopHand() { kit::StopHandHint(HandPointer); }

// `arrow` counts from 1. With `hide` the arrow becomes invisible; without it only the opacity
// drops to 0. ArrowIndication undoes both, by setting the opacity and by its show step.
void PumpkinView::StopArrow(int arrow, bool hide) {
    Sprite* a = Pick(Arrow, arrow - 1);
    if (!a) return;
    a->stop_all_actions();
    if (hide)
        a->set_visible(false);
    else
        a->set_opacity(0);
    a->set_position(kParkingSpot);
}

void PumpkinView::OneWayHandMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeat) {
    kit::OneWayHandMove(HandPointer, {.from = from,
                                      .to = to,
                                      .delay = delay,
                                      .scale = scale,
                                      .repeat = repeat,
                                      .rotation = float(rotation)});
}

void PumpkinView::HandTapEffect(Vec2 at, float delay, float scale, int repeat, int rotation) {
    kit::HandTapEffect(HandPointer,
                       {.at = at, .delay = delay, .scale = scale, .repeat = repeat, .rotation = float(rotation)});
}

// Each ring is a sprite of its own, so several can pulse at once, unlike the hand. `ring` counts
// from 1, and a number without a ring is skipped.
void PumpkinView::Round1Indi1(Vec2 at, float delay, float scale, int repeat, int ring, int) {
    if (Sprite* r = Pick(Round1, ring - 1))
        kit::Round1Indi1(r, {.at = at, .delay = delay, .scale = scale, .repeat = repeat});
}

void PumpkinView::ArrowIndication(Vec2 at, float delay, float scale, int repeat, int arrow) {
    Sprite* a = Pick(Arrow, arrow - 1);
    if (!a) return;
    a->set_opacity(255);
    a->set_scale(scale);
    a->set_position(at);
    // The jump has no travel, so the arrow bounces on the spot: a repeat of 3 gives three bounces
    // of kArrowBounceTime each, then it hides and parks.
    a->run_action(act::seq(act::delay(delay), act::show(), act::repeat(act::jump_by(kArrowBounceTime, {0, 0}, kArrowBounceHeight, 1), repeat),
                           act::hide(), act::place(kParkingSpot)));
}

// For windows, sticks and stones the answer depends on ItemCount, so it is the piece due next, or
// null once the row is used up.
Sprite* PumpkinView::ToolSprite(Tool tool) const {
    switch (tool) {
        case Tool::Shears: return ShearsThumb;
        case Tool::Plucker: return PluckerThumb;
        case Tool::Knife: return KnifeThumb;
        case Tool::Marker: return MarkerThumb;
        case Tool::Knife2: return Knife2Thumb;
        case Tool::Window: return Pick(WindowThumbs, ItemCount);
        case Tool::DoorKnife: return DoorKnifeThumb;
        case Tool::Pickaxe: return PickaxeThumb;
        case Tool::Stick: return Pick(StickThumbs, ItemCount);
        case Tool::Brush1: return BrushThumbs[0];
        case Tool::Brush2: return BrushThumbs[1];
        case Tool::Brush3: return BrushThumbs[2];
        case Tool::Stone: return Pick(StoneThumbs, ItemCount);
        case Tool::None: break;
    }
    return nullptr;
}

// `k` follows the stage numbers of ToolCome. The old hint is cleared first, so a number without a
// row leaves no hand showing.
void PumpkinView::OneWayHand(int k) {
    StopHand();
    StopArrow(1, false);

    const HintRow* row = nullptr;
    for (const HintRow& r : kHints)
        if (k >= r.first && k <= r.last) row = &r;
    // Checked last, so the stone row wins over any row of the table that covers the same number.
    if (k >= kStoneHint.first && k <= kStoneHint.last) row = &kStoneHint;
    if (!row) return;

    auto glide_to = [&](Vec2 to) {
        // The start point is read now, so the tool must already have slid in; ToolCome allows for
        // this by waiting kHintAfterArrival.
        if (Sprite* tool = ToolSprite(row->tool))
            OneWayHandMove(tool->position(), to, kHintRotation, kHintDelay, kHintScale, kHintRepeat);
    };
    switch (row->target) {
        case HintTarget::Zones:
            // Every zone of the row gets a ring, zone 0 with ring 1 and so on, but the hand shows
            // the way to the first only. `rings` must not exceed the number of zones, as the index
            // isn't checked.
            for (int i = 0; i < row->rings; ++i)
                Round1Indi1(HitZone[size_t(i)]->position(), kHintDelay, kHintScale, kHintRepeat, i + 1, 0);
            glide_to(HitZone[0]->position());
            break;
        case HintTarget::ZoneOfItem:
            // Only the zone of the current piece is shown, always with ring 1: at ItemCount 2 that
            // is the third zone.
            if (Sprite* zone = Pick(HitZone, ItemCount)) {
                Round1Indi1(zone->position(), kHintDelay, kHintScale, kHintRepeat, 1, 0);
                glide_to(zone->position());
            }
            break;
        case HintTarget::Hole:
            Round1Indi1(Hole->position(), kHintDelay, kHintScale, kHintRepeat, 1, 0);
            glide_to(Hole->position());
            break;
        case HintTarget::BoxLidTap:
            HandTapEffect(BoxLid->position(), kHintDelay, kHintScale, kHintRepeat, kHintRotation);
            break;
        case HintTarget::PumpkinTap:
            HandTapEffect(PumpkinWhole[0]->position(), kHintDelay, kHintScale, kHintRepeat, kHintRotation);
            break;
        case HintTarget::PaintAreas: {
            const PaintGroupTuning& g = kPaintGroups[size_t(row->paint_group)];
            // The paint zones get their places here and not in ToolCome, so painting depends on
            // this hint having run. The arrows and the hand then point at the new positions.
            HitZone[0]->set_position(g.zone_a);
            HitZone[1]->set_position(g.zone_b);
            ArrowIndication(g.zone_a + Vec2{0, g.arrow_above}, kHintDelay, kHintScale, kHintRepeat, 1);
            ArrowIndication(g.zone_b + Vec2{0, g.arrow_above}, kHintDelay, kHintScale, kHintRepeat, 2);
            glide_to(HitZone[0]->position());
            break;
        }
        case HintTarget::StoneShadow:
            if (Sprite* shadow = Pick(StoneShadows, ItemCount)) glide_to(shadow->position());
            break;
    }
}
