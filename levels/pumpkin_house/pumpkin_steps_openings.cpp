// Stages 6 to 14 of the pumpkin house: the marker and the second knife trace the two
// windows and the door by themselves, then seven window pieces are fitted one at a time.
#include "levels/pumpkin_house/pumpkin_view.h"

#include "eng/audio.h"
#include "levels/common/auto_trace.h"

using namespace pumpkin;
using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

// The tool jumps onto the outline, follows it, changes the outline's picture and goes home.
void PumpkinView::TraceOutline(Sprite* tool, const TracePath& path, Sprite* outline, const char* outline_picture,
                               const char* thumb_picture) {
    // The first point is the landing place of the jump. Each later point is paired with the time
    // of the move that leads to it, so point 1 uses kTraceMoveTimes[0], and a path of n points
    // needs n - 1 times.
    kit::TracePath trace;
    trace.start = path[0];
    trace.jump_seconds = kToolJumpTime;
    trace.jump_height = kToolJumpHeight;
    for (size_t i = 1; i < path.size(); ++i) trace.points.push_back({path[i], kTraceMoveTimes[i - 1]});
    // The outline changes when the whole path has been followed, and the tool gets its thumb
    // picture back once it is home. The callbacks keep the two picture names as bare pointers, so
    // callers must pass strings that outlive the animation, such as constants.
    tool->run_action(act::seq(kit::trace_path(trace),
                              act::call([outline, outline_picture] { outline->set_picture(outline_picture); }),
                              act::move_to(kReturnTime, HomePos),
                              act::call([tool, thumb_picture] { tool->set_picture(thumb_picture); })));
}

// The target number, less one, selects the path, the stroke and its new picture together: target 3
// uses index 2 in all three. These tables and the zones must stay in the same order.
void PumpkinView::MarkerWork(Vec2 point) {
    const std::array<ItemTarget, 3> targets{{{HitZone[0], 1}, {HitZone[1], 2}, {HitZone[2], 3}}};
    ItemCycle cycle;
    cycle.step = &kMarkerStep;
    cycle.tool = MarkerThumb;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = MarkerThumb;
    cycle.rings = 3;
    cycle.work = [this](const ItemTarget& target) {
        const size_t i = size_t(target.number - 1);
        // The sounds are scheduled beside the trace and do not follow it, so longer trace times
        // need more sounds or a wider interval.
        ScheduleRepeats("Marker_Sound", &PumpkinView::Marker_Sound, kMarkerSoundFirst, kMarkerSoundInterval,
                        kMarkerSounds);
        TraceOutline(MarkerThumb, kMarkerPaths[i], Strokes[i], kMarkerOutlines[i], kMarkerThumb);
    };
    cycle.last = [this] {
        FinishStep(kMarkerStep.last_at, 6, kMarkerStep.done, [this] {
            ToolCome(7);
            ToolComplateAnimation();
        });
    };
    RunItemCycle(cycle, point);
}

// Works as the marker step does, on the same zones and the same stroke sprites, and replaces the
// pictures that the marker left there with the cut ones.
void PumpkinView::Knife2Work(Vec2 point) {
    const std::array<ItemTarget, 3> targets{{{HitZone[0], 1}, {HitZone[1], 2}, {HitZone[2], 3}}};
    ItemCycle cycle;
    cycle.step = &kKnife2Step;
    cycle.tool = Knife2Thumb;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    cycle.guard = Knife2Thumb;
    cycle.rings = 3;
    cycle.work = [this](const ItemTarget& target) {
        const size_t i = size_t(target.number - 1);
        ScheduleRepeats("Knife_Sound", &PumpkinView::Knife_Sound, kKnifeSoundFirst, kKnifeSoundInterval, kKnifeSounds);
        TraceOutline(Knife2Thumb, kKnife2Paths[i], Strokes[i], kKnife2Outlines[i], kKnife2Thumb);
    };
    cycle.last = [this] {
        // 7 in the call above is this knife's number in ToolOut; 8 brings the first window piece.
        FinishStep(kKnife2Step.last_at, 7, kKnife2Step.done, [this] {
            ToolCome(8);
            ToolComplateAnimation();
        });
    };
    RunItemCycle(cycle, point);
}

// One piece and one zone are in play at a time, both chosen by ItemCount: at 0 the first piece
// fits the first zone. A missing piece or zone ends the method before the cycle is filled in.
void PumpkinView::WindowWork(Vec2 point) {
    Sprite* piece = Pick(WindowThumbs, ItemCount);
    Sprite* zone = Pick(HitZone, ItemCount);
    if (!piece || !zone) return;
    const std::array<ItemTarget, 1> targets{{{zone, 1}}};
    ItemCycle cycle;
    cycle.step = &kWindowStep;
    cycle.tool = piece;
    cycle.targets = targets.data();
    cycle.count = targets.size();
    // The guard is fixed at the seventh and last piece, whichever piece is in hand, while the tool
    // above is the current one.
    cycle.guard = WindowThumbs[6];
    cycle.rings = 1;
    cycle.work = [piece](const ItemTarget& target) {
        // The zone's position is read now and the piece jumps exactly there, so a roughly aimed
        // drop still ends in place. It then stays as part of the house, with no move back to
        // HomePos.
        piece->run_action(act::seq(act::jump_to(kToolJumpTime, target.node->position(), kToolJumpHeight, 1),
                                   act::call([] { eng::audio::play(snd::Wood); })));
    };
    cycle.last = [this] {
        // As with the sticks, 0 sends nothing away, since the fitted pieces stay; 15 then brings
        // the door knife.
        FinishStep(kWindowStep.last_at, 0, kWindowStep.done, [this] {
            ToolCome(15);
            ToolComplateAnimation();
        });
    };
    RunItemCycle(cycle, point);
}
