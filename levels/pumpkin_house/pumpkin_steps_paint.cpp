// Stages 20 to 25 of the pumpkin house: three brushes paint two areas each while the meter
// fills, then three stones are laid on their shadows; the last stone ends the level.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "app/globals.h"
#include "eng/audio.h"
#include "levels/common/meter.h"
#include "levels/common/paint_stroke.h"
#include "levels/common/sound_guard.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

// Dots one design unit apart from the current touch back to the previous one, at the
// brush's offset. Both points are in the layer's space, like the masks, so the colour
// shows under the brush also when the banner squeezes the layer.
void PumpkinView::StrokeInto(eng::DrawNode* mask) {
    mask->set_scale(1);
    kit::draw_stroke(mask, {.now = TouchNow, .before = TouchBefore, .offset = kBrushProbe, .dot_radius = kPaintDotSize / 2});
}

// DragProbe must already stand at this touch, as PaintWork arranges. The probe's overlap with the
// area's picture gates sound and paint; the check points then decide when the area is finished.
// group is 0 to 2, area 0 or 1.
void PumpkinView::PaintArea(int group, int area) {
    PaintGroup& paint = Paint[size_t(group)];
    if (!DragProbe->bounding_box().intersects(paint.colours[size_t(area)]->bounding_box())) return;

    kit::SoundGuard guard;
    guard.sound = snd::Paint;
    guard.seconds = kPaintSoundGuard;
    // An id of 0 must not overwrite LoopSoundId, because PaintWork stops the sound by the last id
    // kept here.
    if (const int id = kit::play_guarded(TimerNode, guard)) LoopSoundId = id;

    StrokeInto(paint.masks[size_t(area)]);

    // Both areas share one point array: area 0 owns indexes 0 to 4, area 1 owns 5 to 10.
    const size_t first = area == 0 ? 0 : size_t(kPaintPointsA);
    const size_t end = area == 0 ? size_t(kPaintPointsA) : size_t(kPaintPoints);
    const kit::HalfDialMeter meter{PbarBack, PbarDial, PbarUp};
    bool finished = false;
    for (size_t i = first; i < end; ++i) {
        Sprite* point = paint.points[i];
        // Opacity is the point's state. Only kOpen (255) counts, so a point rubbed again at kDone
        // (254) adds nothing to ItemCount or the meter.
        if (point->opacity() != kOpen || !DragProbe->bounding_box().intersects(point->bounding_box())) continue;
        ItemCount += 1;
        point->set_opacity(kDone);
        meter.add(kMeterPerPoint);
        bool all = true;
        // Checked only after a new hit, so an area finishes just once: afterwards none of its
        // points is still kOpen.
        for (size_t j = first; j < end; ++j) all = all && paint.points[j]->opacity() == kDone;
        finished = finished || all;
    }
    if (!finished) return;

    const PaintGroupTuning& tuning = kPaintGroups[size_t(group)];
    StopArrow(area + 1, false);
    for (size_t i = first; i < end; ++i) {
        paint.points[i]->set_position(kParkingSpot);
        paint.points[i]->set_opacity(kAreaDone);
    }
    // True for groups 0 and 1. Group 2 keeps its strokes until both areas are done and PaintWork
    // shows the full pictures.
    if (tuning.full_per_area) {
        paint.masks[size_t(area)]->clear();
        paint.full[size_t(area)]->set_visible(true);
    }
    // One burst for the finished area (not one per check point).
    ToolCompleteParticle(area == 0 ? tuning.burst_a : tuning.burst_b, kPaintAreaBurstScale,
                         float(kPaintAreaBurstDelay), kBurstFile);
}

void PumpkinView::PaintWork(int group, Vec2 point) {
    Sprite* brush = BrushThumbs[size_t(group)];
    brush->set_position(point);
    MoveProbe(point, kBrushProbe, kBrushProbeScale);
    PaintArea(group, 0);  // area A first, then B, each on its own
    PaintArea(group, 1);

    PaintGroup& paint = Paint[size_t(group)];
    // PaintArea sets kAreaDone on a whole area at a time, so this passes only when both areas are
    // finished.
    for (Sprite* p : paint.points)
        if (p->opacity() != kAreaDone) return;

    const PaintGroupTuning& tuning = kPaintGroups[size_t(group)];
    StopArrow(1, true);
    StopArrow(2, true);
    for (Sprite* p : paint.points) {
        p->set_position(kParkingSpot);
        // With kStepDone in place of kAreaDone, the check above returns early if this group is
        // worked again.
        p->set_opacity(kStepDone);
    }
    // Eleven points at 4.545 make 49.995, so the dial is set to the full 50 here.
    PbarDial->set_percentage(kMeterFull);
    ItemCount = 0;
    for (size_t a = 0; a < 2; ++a) {
        paint.masks[a]->clear();
        paint.full[a]->set_visible(true);
    }
    ProgressPanel_Go(float(kMeterGoDelay));
    eng::audio::stop(LoopSoundId);

    // Group 0 sends out stage 20 and brings 21; group 2 sends out 22 and brings 23, the first
    // stone.
    const int stage_out = 20 + group;
    brush->run_action(act::seq(act::back_in_out(act::move_to(kBrushHomeTime, HomePos)),
                               act::call([brush, group] { brush->set_picture(kBrushThumb[size_t(group)]); }),
                               act::call([this, stage_out] { ToolOut(stage_out); }), act::delay(kNextToolAfterExit),
                               act::call([this, stage_out] {
                                   ToolCome(stage_out + 1);
                                   ToolComplateAnimation();
                               })));
    ToolCompleteParticle(tuning.burst_final, kPaintAreaBurstScale, float(kPaintFinalBurstDelay), kBurstFile);
    // Set at once, while the brush is still on its way home, so the drag leaves its in-hand value.
    // Group 0 goes from 32 to 33.
    StepState = group == 0 ? st::Brush2Pick : group == 1 ? st::Brush3Pick : st::StonePick;
}

void PumpkinView::StoneWork(Vec2 point) {
    Sprite* stone = Pick(StoneThumbs, ItemCount);
    Sprite* shadow = Pick(StoneShadows, ItemCount);
    if (!stone || !shadow) return;
    // cycle.targets is a bare pointer to this local array, valid only until StoneWork returns; the
    // callbacks capture the sprites instead.
    const std::array<ItemTarget, 1> targets{{{shadow, 1}}};
    ItemCycle cycle;
    cycle.step = &kStoneStep;
    cycle.tool = stone;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = StoneThumbs[2];
    cycle.rings = 1;
    cycle.work = [this, stone, shadow](const ItemTarget&) {
        const std::string laid = eng::picture_name(kStoneLaid, ItemCount);
        stone->run_action(act::seq(act::jump_to(kToolJumpTime, shadow->position(), kToolJumpHeight, 1), act::hide(),
                                   act::call([shadow, laid] {
                                       shadow->set_picture(laid);
                                       eng::audio::play(snd::Wood);
                                   })));
    };
    cycle.last = [this] {
        // last_at is 2.2 s, past the 1 s jump, so the last stone lies in place before the end
        // effects start.
        FinishStep(kStoneStep.last_at, 0, kStoneStep.done, [this] {
            ViewEndParticle(0);
            ToolComplateAnimation();
        });
    };
    RunItemCycle(cycle, point);
}
