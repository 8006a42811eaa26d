// Level 6 painting: the brush's strokes draw dots into a colour's paint mask, which reveal
// the coloured picture, while its probe counts the colour's check points once each; when
// all are counted the whole colour shows and the brush goes home.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/paint_stroke.h"
#include "levels/common/sound_guard.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

void MashroomHouse::ToolAction15() { Paint(1, PaintPointA, kPaintPointsA, 2, 11, {HouseUpPart}, false); }
void MashroomHouse::ToolAction16() { Paint(2, PaintPointB, kPaintPointsB, 1, 12, {HouseBackRound, HouseBase}, false); }
void MashroomHouse::ToolAction17() { Paint(3, PaintPointC, kPaintPointsC, 3, 13, {HouseRound}, true); }

// colour: 1 to 3 in painting order; set: the paint set it reveals.
void MashroomHouse::Paint(int colour, Row<kPaintPointsB>& points, int total, int set, int step_no,
                          std::initializer_list<Sprite*> hidden_when_done, bool wide_probe) {
    Brush->set_position(TouchPos);
    if (wide_probe) DragProbe->set_scale(kThirdColourProbeScale.x, kThirdColourProbeScale.y);
    DragProbe->set_position(TouchPos + kProbeOffset);
    DragProbe->set_rotation(kProbeRotation);
    const eng::Rect probe = DragProbe->bounding_box();
    eng::DrawNode* mask = PaintMask[static_cast<size_t>(set)];
    Sprite* picture = PaintColour[set];

    if (probe.intersects(picture->bounding_box())) {
        kit::SoundGuard guard;
        guard.sound = kPaintSound;
        guard.seconds = kPaintGuard;
        if (const int id = kit::play_guarded(FrontBackground, guard)) LoopSoundId = id;
        mask->set_scale(1);
        kit::draw_stroke(mask, {.now = StrokePos,
                                .before = PrevTouchPos,
                                .offset = {kDotOffset.x * POSX(), kDotOffset.y * POSY()},
                                .dot_radius = kDotSize / 2});
    }

    for (int k = 1; k <= total; ++k) {
        Sprite* point = points[static_cast<size_t>(k)];
        if (point->opacity() != kOpen || !probe.intersects(point->bounding_box())) continue;
        ItemCount += 1;
        point->set_position(kParkingSpot);
        point->set_opacity(kDone);
        if (colour == 1) {
            HouseUpTop->set_local_order(1);
        } else if (colour == 2) {
            if (ItemCount >= kFaintFrom && ItemCount <= kFaintTo) {
                HouseUpTop->set_opacity(kTopFaint);
            } else if (ItemCount >= kHalfFrom && ItemCount <= kHalfTo) {
                HouseUpTop->set_opacity(kTopHalf);
                HouseUpTop->set_picture(kTopHalfPicture);
            }
        }
        if (ItemCount < total) continue;
        if (colour == 2) HouseUpTop->set_opacity(255);
        StepState = step::kIdle;
        mask->clear();
        PaintClip[static_cast<size_t>(set)]->set_inverted(true);
        for (Sprite* s : hidden_when_done) s->set_visible(false);
        StopLoop();
        ToolEnd(picture->position());
        Brush->run_action(act::seq(act::move_to(kReturnTime, HomePos), act::call([this, step_no] { ToolOut(static_cast<float>(step_no)); })));
        return;  // the colour is done: later points of the list are not tested
    }
}
