// Level 5 painting: the brush draws dots into the region's paint mask along each stroke,
// and counts the hidden check points under its tip on the meter; a region is finished when
// the meter enters its window.
#include <cmath>

#include <algorithm>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/paint_stroke.h"
#include "levels/common/sound_guard.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;

void Shell_House::MoveBrush() {
    const int r = RegionNo;
    Sprite* brush = Nth(PaintBrush, SelectedPiece);
    Sprite* region = Nth(ColourRegion, r);
    if (brush == nullptr || region == nullptr) return;
    DropZone->set_scale(kBrushTipScale);
    brush->set_position(TouchPos);
    DropZone->set_position(TouchPos + kBrushTipOffset);
    const eng::Rect tip = DropZone->bounding_box();

    if (tip.intersects(region->bounding_box())) {
        kit::SoundGuard guard;
        guard.sound = kPaintSound;
        guard.seconds = kPaintGuard;
        if (int id = kit::play_guarded(Background, guard); id != 0) LoopSoundId = id;
        kit::draw_stroke(PaintMask[r - 1],
                         {.now = TouchPos, .before = PrevTouchPos, .offset = kPaintDotOffset, .dot_radius = kPaintDotSize / 2});
    }

    // Points are counted on every move, also outside the region's box; a point counted
    // after the finish in the same move still adds to the meter but finishes nothing.
    const int points = std::min(RegionPoints, kCheckSlots - 1);
    for (int j = 1; j <= points; ++j) {
        Sprite* point = CheckPoint[r - 1][j];
        if (point == nullptr || point->opacity() != kOpen) continue;
        if (!tip.intersects(point->bounding_box())) continue;
        CountCheckPoint(r, point);
    }
}

void Shell_House::CountCheckPoint(int r, Sprite* point) {
    const RegionTuning& tune = kRegionTable[r - 1];
    point->set_position(kParkingSpot);
    point->set_opacity(kDone);
    const float now = static_cast<float>(static_cast<double>(PbarDial->percentage()) + tune.increment);
    PbarDial->set_percentage(now);
    if (StepState == step::kBrushInHand && now > tune.window_low && now < tune.window_high) FinishRegion(r);
}

void Shell_House::FinishRegion(int r) {
    const RegionTuning& tune = kRegionTable[r - 1];
    ColourBorder[r - 1]->set_opacity(kDone);
    ColourBorder[r - 1]->set_visible(false);
    const bool colour_done = r % 2 == 0;  // regions 2, 4 and 6 end a colour
    if (r == kRegions) {
        StepState = step::kRegionReturning;
        TouchLock = kRegionLock;
    } else if (colour_done) {
        StepState = step::kColourLeaving;
        TouchLock = kLocked;
    } else {
        StepState = step::kRegionReturning;
        TouchLock = kRegionLock;
    }
    PbarDial->set_percentage(tune.meter_then);
    PaintMask[r - 1]->clear();
    PaintClip[r - 1]->set_inverted(true);  // an empty inverted stencil shows the whole region
    eng::audio::stop(LoopSoundId);
    Background->stop_all_actions();
    DropZone->set_scale(1);
    toolEndParticle(ColourRegion[r - 1]->position());
    ToolOut(r == kRegions ? 10 : colour_done ? 9 : 8);
}
