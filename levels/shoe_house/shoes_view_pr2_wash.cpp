// Wash, dry, stitch and polish the shoe: three rub steps with the meter and the needle.
#include <algorithm>

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/kit.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view_pr2.h"

using namespace eng;
using namespace shoes;
using namespace shoes::house;

namespace {

// The end opacity is 0 for the mud and the drops but 255 for the polish: the first two are rubbed
// away, while the overlay is rubbed in.
constexpr kit::RubStep kMudRub{.opacity_step = kMudStep, .done_at = kMudDoneAt, .done_opacity = 0,
                               .meter_step = kShowerMeterStep};
constexpr kit::RubStep kDropRub{.opacity_step = kDropStep, .done_at = kDropDoneAt, .done_opacity = 0,
                                .meter_step = kTowelMeterStep};
constexpr kit::RubStep kPolishRub{.opacity_step = kPolishStep, .done_at = kPolishDoneAt, .done_opacity = 255,
                                  .meter_step = kBrushMeterStep};

// The sum is taken as an int and capped before the cast, because a uint8_t would wrap: 250 + 10
// gives 255 here, not 4. Only the upper end is capped, so `by` must not be negative.
void Fill(Node* n, int by) { n->set_opacity(static_cast<uint8_t>(std::min(255, n->opacity() + by))); }

}  // namespace

// Called for each drag move of the shower. The probe, held at its own offset from the touch,
// decides which patches are rubbed, and one move can rub several. Finished patches add up in
// ItemCount, which must start at 0 for the step to end on the last one.
void ShoesViewPr2::WashMove() {
    ToolUse[kShower]->set_position(TouchPos + kShowerOffset);
    DragProbe->set_position(TouchPos + kShowerProbeOffset);
    // Patches and drops count from 1. Patch j also wets drop j, so WaterDrops needs an entry for
    // every mud index.
    for (int j = 1; j <= kMudCount; ++j) {
        Sprite* patch = MudPatches[j];
        if (!DragProbe->bounding_box().intersects(patch->bounding_box()) || !kit::is_rub_open(patch, kMudRub)) continue;
        // A zero id is not stored, so LoopSoundId keeps the last sound that did start.
        if (int id = kit::play_guarded(Background, {.sound = kShowerSound, .seconds = kShowerSoundSeconds})) LoopSoundId = id;
        ShowerSpray->set_visible(true);
        Fill(WaterDrops[j], kDropFill);
        // The last drop gains a little from every patch rubbed, whichever one it is.
        Fill(WaterDrops[kDropCount], kLastDropFill);
        if (kit::rub_once(patch, kMudRub, &Meter) != kit::RubResult::Done) continue;
        if (++ItemCount < kMudCount) continue;
        Burst(kRubBurstAt, 0);
        // Drops filled only part of the way jump to full, so drying starts from the same opacity
        // however the mud was rubbed.
        for (int i = 1; i <= kDropCount; ++i) WaterDrops[i]->set_opacity(255);
        Progress_Go();
        ShowerSpray->set_visible(false);
        DragProbe->set_scale(kProbeScaleLater);
        // The return matters as much as the state: it leaves the loop, so no further patch is
        // rubbed after the step has ended.
        set_state(shoe_step::kBusy, shoe_lock::kBusy);
        return;
    }
}

// Works like WashMove, but the towel's own box does the touching and DragProbe is not used.
// ItemCount must be back at 0 beforehand, since the step ends when it reaches kDropCount.
void ShoesViewPr2::DryMove() {
    Sprite* towel = ToolUse[kTowel];
    towel->set_position(TouchPos);
    for (int i = 1; i <= kDropCount; ++i) {
        Sprite* drop = WaterDrops[i];
        if (!towel->bounding_box().intersects(drop->bounding_box()) || !kit::is_rub_open(drop, kDropRub)) continue;
        if (int id = kit::play_guarded(Background, {.sound = kTowelSound, .seconds = kTowelSoundSeconds})) LoopSoundId = id;
        if (kit::rub_once(drop, kDropRub, &Meter) != kit::RubResult::Done) continue;
        if (++ItemCount < kDropCount) continue;
        Burst(kRubBurstAt, 0);
        Progress_Go();
        set_state(shoe_step::kBusy, shoe_lock::kBusy);
        return;
    }
}

// Here the probe is the fixed target on the seam and the needle is tested against it. One contact
// is enough: the rest of the sewing plays by itself.
void ShoesViewPr2::StitchMove() {
    Sprite* needle = ToolUse[kNeedle];
    needle->set_position(TouchPos);
    DragProbe->set_position(kSeamProbeAt);
    if (!needle->bounding_box().intersects(DragProbe->bounding_box())) return;

    // Leaves the step before any action starts. Nothing below checks whether sewing already runs,
    // so a second pass would stack another set of actions.
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    Intersects_Sound();
    needle->run_action(act::repeat(act::seq(act::rotate_to(kNeedleTiltSeconds, kNeedleTiltDegrees),
                                            act::rotate_to(kNeedleUntiltSeconds, 0)),
                                   kNeedleTilts));
    // Runs alongside the tilting above. The stop reads LoopSoundId only when the sewing move ends,
    // so nothing may overwrite the id in between.
    needle->run_action(act::seq(act::jump_to(kNeedleJumpSeconds, kNeedleJumpTo, kNeedleJumpHeight, 1),
                                act::call([this] { LoopSoundId = audio::play(kStitchSound, true); }),
                                act::move_to(kNeedleSewSeconds, kNeedleSewTo),
                                act::call([this] { audio::stop(LoopSoundId); }),
                                act::move_to(kNeedleHomeSeconds, HomePos), act::hide()));
    // This and the actions below are timed from the moment of contact, not chained to the needle.
    // If a needle duration changes, these delays need adjusting too.
    ToolThumb[kNeedle]->run_action(act::seq(act::delay(kNeedleThumbOutAfter), act::show(), kit::tray_slide_out(Tray())));
    Background->run_action(act::seq(act::delay(kStitchesDoneAfter),
                                    act::call([this] { ScheduleReaction(kHappy, kHappyAfterStitches); }),
                                    act::delay(kNextToolAfterStitches), act::call([this] { ToolCome(1); })));
    StitchSeam->run_action(act::seq(act::delay(kStitchFramesAfter),
                                    act::animate({kStitchFrames.begin(), kStitchFrames.end()}, kStitchFrameSeconds)));
    Burst(kStitchBurstAt, kStitchesDoneAfter);
}

// There is a single overlay, so no item count is needed: the first Done result ends the step.
void ShoesViewPr2::PolishMove() {
    ToolUse[kBrush]->set_position(TouchPos);
    DragProbe->set_position(TouchPos);
    if (!DragProbe->bounding_box().intersects(PolishOverlay->bounding_box()) ||
        !kit::is_rub_open(PolishOverlay, kPolishRub))
        return;
    if (int id = kit::play_guarded(Background, {.sound = kBrushSound, .seconds = kBrushSoundSeconds})) LoopSoundId = id;
    BrushDust->set_visible(true);
    if (kit::rub_once(PolishOverlay, kPolishRub, &Meter) != kit::RubResult::Done) return;
    BrushTrayPicture->set_visible(false);
    Burst(kRubBurstAt, 0);
    Progress_Go();
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
}
