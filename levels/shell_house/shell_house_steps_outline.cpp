// Level 5 outline steps: the marker, the cutter drill and the glue follow their scripted
// paths by themselves once they touch an open outline; the door step and the two parts
// are dropped onto their places.
#include <algorithm>

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/auto_trace.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

namespace {

// Runs the middle steps, in which a touch starts the work and a script finishes it. MoveTracer
// follows the finger until the tool's box meets an outline with the right tag; StartTrace then
// leaves the in-hand state, so the finger no longer moves the tool, and queues the jump, the
// traced path and the way home. Which states, tags, paths and sounds apply comes from kRoles.
// MoveDoorStep and MovePart are plain drops onto a matching place. ItemCount tells the first of
// two outlines or parts from the second.
enum Tracer { kMarker = 0, kCutter = 1, kGlue = 2 };

struct TracerRole {
    int pick, in_hand;
    int first_done, second_done;  // StepState after the first and the second outline
    // The cutter's open tag is the marker's done tag (100), so the cutter passes over an outline
    // that is not marked yet. The glue's tags belong to GlueArea.
    int open_tag, done_tag;
    const TraceTuning* paths;
    const std::array<float, kOutlines>* next_delay;
    const char* sound;
    int exit_no;
};

// Indexed by Tracer, so the rows must keep the order of the enum.
constexpr TracerRole kRoles[] = {
    {step::kMarkerPick, step::kMarkerInHand, step::kMarkerPick, step::kCutterPick, kOutlineOpen, kOutlineMarked,
     kMarkerTrace, &kMarkerNextDelay, kMarkerSound, 5},
    {step::kCutterPick, step::kCutterInHand, step::kCutterPick, step::kDoorStepPick, kOutlineMarked, kOutlineCut,
     kCutterTrace, &kCutterNextDelay, kCutterSound, 6},
    {step::kGluePick, step::kGlueInHand, step::kGluePick, step::kPartPick, kGlueOpen, kGlueDone, kGlueTrace,
     &kGlueNextDelay, kGlueSound, 7},
};

kit::TracePath PathOf(const TraceTuning& t) {
    kit::TracePath path;
    path.start = t.jump_to;
    // Each row has six fixed entries, and those with 0 seconds are padding. The marker's second
    // outline therefore gives five points.
    for (const TracePoint& p : t.moves)
        if (p.seconds > 0) path.points.push_back({p.to, p.seconds});
    return path;
}

}  // namespace

void Shell_House::MoveTracer(Sprite* tool, int step_no) {
    const int tracer = step_no == step::kMarkerInHand ? kMarker : step_no == step::kCutterInHand ? kCutter : kGlue;
    const TracerRole& role = kRoles[tracer];
    tool->set_position(TouchPos);
    const auto& outlines = tracer == kGlue ? GlueArea : MarkOutline;
    for (int n = 1; n <= kOutlines; ++n) {
        eng::ProgressTimer* outline = outlines[n - 1];
        if (outline->tag() != role.open_tag || !tool->bounding_box().intersects(outline->bounding_box())) continue;
        StartTrace(tracer, n);
        return;
    }
}

void Shell_House::StartTrace(int tracer, int n) {
    const TracerRole& role = kRoles[tracer];
    Sprite* tool = tracer == kMarker ? MarkerUse : tracer == kCutter ? CutterUse : GlueUse;
    Sprite* thumb = tracer == kMarker ? MarkerThumb : tracer == kCutter ? CutterThumb : GlueThumb;
    eng::ProgressTimer* outline = tracer == kGlue ? GlueArea[n - 1] : MarkOutline[n - 1];
    const TraceTuning& tune = role.paths[n - 1];

    // Changed before the animation starts, so the same outline cannot be matched again by this
    // tool.
    outline->set_tag(role.done_tag);
    // Opacity is used because picking up the marker makes both lines visible again; at opacity 0 a
    // marked line stays unseen even then.
    if (tracer == kMarker) MarkerLine[n - 1]->set_opacity(0);
    ItemCount = std::min(ItemCount + 1, kOutlines);
    ScheduleOnce(kPopupTimer, &Shell_House::PopupSound, kPopupSoundDelay);
    const bool both = ItemCount == kOutlines;
    if (both) {
        StepState = role.second_done;  // TouchLock stays 1 until the next tool has come
    } else {
        StepState = role.first_done;
        // The delay equals the length of the whole trace. For the marker's first outline that is
        // 0.5 jump + 0.1 pause + 2.9 path + 0.2 wait + 0.5 way home = 4.2 s. Change a path's times
        // and this table has to follow, or the lock opens while the tool is still moving.
        const float d = (*role.next_delay)[n - 1];
        const int other = n == 1 ? 2 : 1;
        HintFromHome(kHintFromHome, MarkerLine[other - 1]->position() + kHintToOutline, d);
        ScheduleOnce(kUnlockTimer, &Shell_House::touchmanage, d);
    }
    // The fill starts after 0.6 s, which is the 0.5 s jump plus the 0.1 s pause, so it begins
    // together with the path. The cutter has 0 here and leaves the marked line as it is until its
    // path ends.
    if (tune.fill_seconds > 0) {
        outline->set_percentage(0);
        const Vec2 burst_at = kOutlineBurstAt[n - 1];
        const bool marker = tracer == kMarker;
        outline->run_action(act::seq(act::delay(kFillDelay), act::progress_to(tune.fill_seconds, 100),
                                     act::call([this, marker, burst_at] {
                                         if (marker) toolEndParticle(burst_at);
                                     })));
    }

    std::vector<eng::Action> seq;
    seq.push_back(act::jump_to(kTraceJumpTime, tune.jump_to, kTraceJumpHeight, 1));
    seq.push_back(act::delay(kTracePause));
    seq.push_back(act::call([this, tracer, sound = role.sound] {
        LoopSoundId = eng::audio::play(sound, true);
        if (tracer == kCutter) CutterFx->set_visible(true);
    }));
    seq.push_back(kit::trace_path(PathOf(tune)));
    seq.push_back(act::call([this, tracer, n] {
        eng::audio::stop(LoopSoundId);
        if (tracer == kCutter) {
            CutterFx->set_visible(false);
            // Emptying the fill removes the marked line in the same step that shows the cut one.
            MarkOutline[n - 1]->set_percentage(0);
            CutLine[n - 1]->set_visible(true);
            toolEndParticle(CutLine[n - 1]->position());
        } else if (tracer == kGlue) {
            toolEndParticle(kOutlineBurstAt[n - 1]);
        }
    }));
    seq.push_back(act::delay(kTraceHomeDelay));
    seq.push_back(HomeMove(HomePos));
    // The cutter stays shown at home as its in-use sprite. It can still be picked up through its
    // hidden thumb, because CanPick does not test visibility.
    if (tracer != kCutter) {
        seq.push_back(act::hide());
        seq.push_back(act::call([thumb] { thumb->set_visible(true); }));
    }
    // Appended last, so the tool leaves only after it has come home from the second outline.
    if (both) {
        const int exit_no = role.exit_no;
        seq.push_back(act::call([this, exit_no] {
            eng::audio::stop(LoopSoundId);
            ToolOut(exit_no);
        }));
    }
    tool->run_action(act::sequence(std::move(seq)));
}

void Shell_House::MoveDoorStep() {
    StepThumb->set_position(TouchPos);
    if (!StepThumb->bounding_box().intersects(StepShadow->bounding_box())) return;
    // Set while TouchLock is still closed from the pick-up; the glue is called in at the end of
    // the landing.
    StepState = step::kGluePick;
    StepShadow->set_visible(false);
    ScheduleOnce(kPopupTimer, &Shell_House::PopupSound, kPopupSoundDelay);
    StepThumb->run_action(act::seq(act::jump_to(kLandJumpTime, StepShadow->position(), kLandJumpHeight, 1), act::hide(),
                                   act::call([this] {
                                       StepSet->set_visible(true);
                                       toolEndParticle(StepSet->position());
                                       ToolComplateAnimation();
                                       ToolCome(9);
                                   })));
}

void Shell_House::MovePart() {
    const int k = SelectedPiece;
    Sprite* part = Nth(PartThumb, k);
    if (part == nullptr) return;
    part->set_position(TouchPos);
    // The fitted part serves as the drop target by its box while it is still waiting to be shown,
    // and each thumb fits just the place with its own number.
    if (!part->bounding_box().intersects(PartSet[k - 1]->bounding_box())) return;
    ItemCount = std::min(ItemCount + 1, kParts);
    ScheduleOnce(kPopupTimer, &Shell_House::PopupSound, kPopupSoundDelay);
    part->set_tag(kTagPlaced);
    // Copied now because the landing callback runs later and must not depend on ItemCount at that
    // time.
    const bool first = ItemCount == 1;
    if (ItemCount == kParts) {
        StepState = step::kBrushPick;
        // The 0.6 s wait lets the 0.5 s landing jump end before the brush step is called in.
        Background->run_action(act::seq(act::delay(kPartsDoneDelay), act::call([this] {
                                            ToolComplateAnimation();
                                            ItemCount = 0;
                                            ToolCome(12);
                                        })));
    } else {
        StepState = step::kPartPick;
        ScheduleOnce(kUnlockTimer, &Shell_House::touchmanage, kPartUnlock);
    }
    part->run_action(act::seq(act::jump_to(kLandJumpTime, PartSet[k - 1]->position(), kLandJumpHeight, 1), act::hide(),
                              act::call([this, k, first] {
                                  PartSet[k - 1]->set_visible(true);
                                  toolEndParticle(PartSet[k - 1]->position());
                                  if (first) ToolCome(11);
                              })));
}
