// House parts and hammer: eight parts dropped onto their shadows; after each of the two
// stands the hammer comes and one strike sinks the stand in.
#include <algorithm>

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/kit.h"
#include "levels/shoe_house/shoes_tuning.h"
#include "levels/shoe_house/shoes_view_pr2.h"

using namespace eng;
using namespace shoes;
using namespace shoes::house;

// Lets a part or the hammer follow the finger until its box meets the shadow of the current
// ToolNo, then locks touches and plays the result. A stand leads to ToolCome(2), which keeps
// ToolNo so that HammerMove can find the same stand; other parts, and the finished strike, lead to
// ToolCome(1).
void ShoesViewPr2::PartMove() {
    const int t = ToolNo;
    Sprite* part = ToolUse[t];
    part->set_position(TouchPos);
    Sprite* shadow = PartShadows[t];
    if (!part->bounding_box().intersects(shadow->bounding_box())) return;

    Tap_Sound();
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    Intersects_Sound();
    shadow->stop_all_actions();
    // Cleared by opacity and not moved, because the hammer still needs a stand's shadow for its
    // box and position.
    shadow->set_opacity(0);
    const bool is_stand = t == kFirstStand || t == kSecondStand;
    if (is_stand) {
        Sprite* stand = StandShadows[t - kFirstStand + 1];
        stand->stop_all_actions();
        stand->set_visible(true);
        stand->set_opacity(255);
    }
    part->run_action(act::jump_to(kPartJumpSeconds, shadow->position(), kPartJumpHeight, 1));
    Burst(shadow->position(), kPartBurstAfter);
    if (is_stand)
        kit::after(Background, kHammerAfterStand, [this] { ToolCome(2); });
    else
        kit::after(Background, kNextToolAfterPart, [this] { ToolCome(1); });
    // For parts other than stands this delay must stay below kNextToolAfterPart: ToolCome(1)
    // schedules a new reaction, which would drop a cheer still waiting.
    if (std::find(kCheeredParts.begin(), kCheeredParts.end(), t) != kCheeredParts.end())
        ScheduleReaction(kHappy, kHappyAfterPart);
}

void ShoesViewPr2::HammerMove() {
    const int t = ToolNo;  // the stand just placed
    HammerUse->set_position(TouchPos);
    Sprite* shadow = PartShadows[t];  // transparent, but its box is the hammer's target
    if (!HammerUse->bounding_box().intersects(shadow->bounding_box())) return;

    // Locks before the strike, so one drag gives one blow.
    set_state(shoe_step::kBusy, shoe_lock::kBusy);
    audio::play(kStrikeSound);
    kit::after(Background, kSecondKnockAfter, [] { audio::play(kStrikeSound); });
    HammerUse->set_position(shadow->position() + kStrikeOffset);
    HammerUse->run_action(act::seq(act::animate({kStrikeFrames.begin(), kStrikeFrames.end()}, kStrikeFrameSeconds),
                                   act::move_to(kHammerHomeSeconds, HomePos), act::hide(),
                                   act::call([this] { HammerThumb->set_visible(true); })));
    // The next tool hangs on the end of this sequence, so nothing may stop the thumb's actions
    // before it has slid out.
    HammerThumb->run_action(act::seq(act::delay(kHammerThumbBackAfter), act::show(),
                                     act::delay(kHammerThumbOutPause), kit::tray_slide_out(Tray()),
                                     act::call([this] { ToolCome(1); })));
    Sprite* stand = ToolUse[t];
    Vec2 at = stand->position();
    // Both targets are measured from the position read before the first move. With a y of 100 and
    // a step of 5 the stand goes to 95 and then to 90, once for each knock.
    stand->run_action(act::seq(act::delay(kStandSinkAfter), act::move_to(kStandSinkSeconds, at - Vec2{0, kStandSinkStep}),
                               act::delay(kStandSinkAfter),
                               act::move_to(kStandSinkSeconds, at - Vec2{0, 2 * kStandSinkStep})));
    Burst(shadow->position(), kStrikeBurstAfter);
    ScheduleReaction(kHappy, kHappyAfterStrike);
}
