// Door outlines: the marker draws, the saw cuts and the glue spreads two outlines, each by
// following its auto-trace path once the tool in hand touches an outline ready for it.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/kit.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view_pr2.h"

using namespace eng;
using namespace shoes;
using namespace shoes::house;

void ShoesViewPr2::OutlineMove() {
    const int t = StepState;  // the marker, the saw or the glue
    Sprite* tool = ToolUse[t];
    tool->set_position(TouchPos);

    auto target_of = [this, t](int n) { return t == kGlue ? GlueLines[n] : DoorLines[n]; };
    auto is_ready = [t](const Node* target) {
        if (t == kMarker) return target->tag() == kLineOpen;
        if (t == kSaw) return target->tag() == kLineDrawn;
        return target->tag() == kGlueOpen;
    };
    int n = 0;
    for (int k = 1; k <= 2 && n == 0; ++k)
        if (tool->bounding_box().intersects(target_of(k)->bounding_box()) && is_ready(target_of(k))) n = k;
    if (n == 0) return;
    Sprite* target = target_of(n);

    if (t != kMarker) tool->set_tag(kToolUsedOnce);
    RunningAction wiggle = tool->run_action(act::repeat_forever(
        act::seq(act::rotate_to(kWiggleSeconds, -kWiggleDegrees), act::rotate_to(kWiggleSeconds, kWiggleDegrees))));
    wiggle.set_tag(kWiggleTag);
    ItemCount += 1;
    set_state(shoe_step::kBusy, shoe_lock::kBusy);

    target->stop_all_actions();
    if (t == kMarker) {
        target->set_opacity(255);
        target->set_tag(kLineDrawn);
    } else if (t == kSaw) {
        target->set_tag(kLineSawn);
    } else {
        target->set_tag(kGlued);
    }
    if (t != kMarker) {
        GlueArrows[n]->stop_all_actions();
        GlueArrows[n]->set_visible(false);
        GlueArrows[n]->set_opacity(kArrowDone);
    }

    const int tool_index = t - kMarker;
    LoopSoundId = audio::play(kTraceSounds[tool_index], true);
    tool->run_action(act::seq(kit::trace_path(kTraces[tool_index][n - 1]), act::call([this, t, n, target] {
                                  audio::stop(LoopSoundId);
                                  if (t == kMarker)
                                      target->set_picture(kDrawnLines[n - 1]);
                                  else if (t == kSaw)
                                      target->set_picture(kSawnLines[n - 1]);
                                  else
                                      target->set_visible(true);
                              }),
                              act::move_to(kTraceHomeSeconds, HomePos), act::hide()));
    Burst(target->position(), kOutlineBurstAfter);

    Sprite* thumb = ToolThumb[t];
    if (ItemCount == 1) {
        // Back to the tray for the other outline. Only the wiggle is stopped: stopping every
        // action here would cut the tool's own flight home in the frame where it hides.
        thumb->run_action(act::seq(act::delay(kOutlineThumbAfter), act::show(), act::call([this, t, tool] {
                                       if (t != kGlue) tool->stop_action_by_tag(kWiggleTag);
                                       set_state(shoe_step::kToolWaits, shoe_lock::kFree);
                                   })));
        return;
    }

    ItemCount = 0;
    if (t == kMarker)
        kit::after(Background, kMarkerHappyAfter, [this] { ScheduleReaction(kHappy, 0); });
    else
        ScheduleReaction(kHappy, kHappyAfterSecondCut);
    thumb->run_action(act::seq(act::delay(kOutlineThumbAfter), act::show(),
                               act::delay(t == kMarker ? kMarkerThumbPause : 0), kit::tray_slide_out(Tray()),
                               act::delay(kNextToolAfterOutlines), act::call([this] { ToolCome(1); })));
}
