// Level 6 outline steps: the marker draws the three openings of the house front along
// their auto-trace paths, then the knife cuts them, always in the order 1, 2, 3.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/auto_trace.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

namespace {
// The knife's wiggle, tagged so that only it can be told apart from the knife's own moves.
constexpr int kWiggleTag = 6201;

kit::TracePath PathOf(const TraceTable& table) {
    kit::TracePath path;
    path.start = table.start;
    path.jump_seconds = kTraceJumpTime;
    path.jump_height = kTraceJumpHeight;
    for (int i = 0; i < table.count; ++i) path.points.push_back({table.points[static_cast<size_t>(i)], kTracePointTime});
    return path;
}
}  // namespace

void MashroomHouse::ToolAction4() { Trace(false); }
void MashroomHouse::ToolAction5() { Trace(true); }

void MashroomHouse::Trace(bool knife) {
    Sprite* tool = knife ? KnifeUse : MarkerUse;
    Sprite* thumb = knife ? KnifeThumb : MarkerThumb;
    tool->set_position(TouchPos);
    int k = 0;
    for (int m = 1; m <= kOpenings && k == 0; ++m)
        if (HintArrow[m]->is_visible() && Meets(tool, HintArrow[m])) k = m;
    if (k == 0) return;

    StepState = step::kBusy;
    ItemCount += 1;
    const int n = ItemCount;
    const char* loop = knife ? kKnifeSound : kMarkerSound;
    HintArrow[k]->run_action(act::seq(act::hide(), act::place(kParkingSpot), act::delay(kTraceLoopDelay),
                                      act::call([this, loop] { PlayLoop(loop); })));
    if (knife) {
        tool->stop_action_by_tag(kWiggleTag);
        tool->run_action(act::repeat_forever(act::seq(act::rotate_to(kKnifeWiggleTime, kKnifeWiggle), act::rotate_to(kKnifeWiggleTime, 0))))
            .set_tag(kWiggleTag);
    }
    const TraceTable& table = (knife ? kKnifePaths : kMarkerPaths)[static_cast<size_t>(k - 1)];
    eng::audio::play(kTraceJumpSound);
    const int pick = knife ? step::kKnifePick : step::kMarkerPick;
    const int step_no = knife ? 6 : 5;
    tool->run_action(act::seq(
        kit::trace_path(PathOf(table)), act::call([this, knife, n] {
            Sprite* before = knife ? Item(MarkedOutline, n) : Item(MarkerGuide, n);
            Sprite* after = knife ? Item(CutOutline, n) : Item(MarkedOutline, n);
            if (before) before->set_visible(false);
            if (after) after->set_visible(true);
            StopLoop();
            if (Sprite* at = Item(MarkedOutline, n)) ToolEnd(at->position());
        }),
        act::move_to(kReturnTime, HomePos), act::hide(), act::call([thumb] { thumb->set_visible(true); }),
        act::call([this, n, pick] {
            if (n < kOpenings) {
                StepState = pick;
                if (Sprite* next = Item(HintArrow, n + 1)) next->set_visible(true);
            }
        }),
        // After the third opening the tool's own sequence times the exit, so stopping the
        // thumb's bounce cannot cut it short.
        act::delay(n < kOpenings ? 0 : kTraceEndWait), act::call([this, thumb, n, step_no] {
            if (n < kOpenings) return;
            thumb->stop_all_actions();
            ToolOut(static_cast<float>(step_no));
            ToolComplateAnimation();
        })));
}
