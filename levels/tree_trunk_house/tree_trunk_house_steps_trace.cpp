// Level 3 steps 3, 4 and 7: the marker, the cutter drill and the second glue tube each
// trace the three windows by themselves once they touch one, in any order.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/auto_trace.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

// The jump onto a window's first point (unless the caller made it), then the five moves
// around the window: 5 s in all.
eng::Action TreeTrunkHouse_View::TraceMoves(const TracePath& path, bool with_jump) const {
    // Two types share this name: the parameter is the level's own table entry, and the local one
    // is the form that the common tracer takes.
    kit::TracePath trace;
    trace.start = path.jump_to;
    // Zero seconds stands for a jump that the caller has already made. The start point is still
    // passed.
    trace.jump_seconds = with_jump ? kJumpTime : 0;
    trace.jump_height = kJumpHeight;
    // Each move is paired with the time at the same index, so kTraceMoveTimes needs at least as
    // many entries as the path has moves.
    for (size_t i = 0; i < path.moves.size(); ++i) trace.points.push_back({path.moves[i], kTraceMoveTimes[i]});
    return kit::trace_path(trace);
}

// Serves three tools with one drag routine. The tool and its probe offset come from the caller,
// and the working step tells which trace to start.
void TreeTrunkHouse_View::MoveTracer(Vec2 p, Sprite* tool, Vec2 offset, int working) {
    tool->set_position(p);
    ProbeAt(p, offset, kTraceProbeScale);
    for (int window = 1; window <= kWindows; ++window) {
        if (!IsAccepted(HitZone[window - 1])) continue;
        // Any value other than the marker's and the cutter's ends in the glue branch, so a fourth
        // tracing tool would need a branch of its own.
        if (working == step::kMarkerTracing) MarkWindow(window);
        else if (working == step::kCutterCutting) CutWindow(window);
        else GlueWindowFrame(window);
    }
}

void TreeTrunkHouse_View::MarkWindow(int window) {
    Accept(HitZone[window - 1], step::kMarkerTracing, window);
    // The advance guards the whole trace: when it is refused, no sound, movement or burst begins.
    if (!AdvanceItem(kWindows)) return;
    ScheduleRepeating("Marker_Sound", [this](float dt) { Marker_Sound(dt); }, kTraceSoundInterval, kTraceSoundRepeat,
                      kToolSoundFirst);
    const TracePath& path = kMarkerPaths[window - 1];
    // The outline gets its marked picture when the trace is complete, not bit by bit. The window
    // number is captured by value because the callback runs seconds later.
    MarkerThumb->run_action(act::seq(
        TraceMoves(path, true),
        act::call([this, window] {
            WindowOutlines[window - 1]->set_picture(eng::picture_name(kWindowMarkedPattern, window));
        }),
        act::move_to(kHomeTime, HomePos),
        act::call([this] { MarkerThumb->set_picture(kMarkerThumbPicture); })));
    ToolCompleteParticle(ZonePos(window), kTraceBurstScale, kTraceBurstDelay, kBurstFile);

    // With windows left, the marker becomes pickable again after kTraceRestore. That time has to
    // cover the trace and the way home, or a new drag would meet the running action.
    if (ItemCount < kWindows) {
        RestorePickLater(step::kMarkerTracing, step::kMarkerPick, kTraceRestore);
        return;
    }
    // Reached with the third window. The marker's opacity records that the finish has been
    // ordered, so it cannot be ordered twice.
    if (MarkerThumb->opacity() != kOpen) return;
    ParkRings(kWindows);
    MarkerThumb->set_opacity(kDone);
    FinishTool(exit_no::kMarker, step::kCutterPick, step::kCutterPick, kTraceExit, arrival::kCutter);
}

void TreeTrunkHouse_View::CutWindow(int window) {
    Accept(HitZone[window - 1], step::kCutterCutting, window);
    if (!AdvanceItem(kWindows)) return;
    ScheduleRepeating("Knife_Sound", [this](float dt) { Knife_Sound(dt); }, kTraceSoundInterval, kTraceSoundRepeat,
                      kToolSoundFirst);
    const TracePath& path = kCutterPaths[window - 1];
    // The cutter makes its own jump so that the particle can be switched on between landing and
    // the first move. TraceMoves therefore gets false, or the tool would jump twice.
    CutterThumb->run_action(act::seq(
        act::jump_to(kJumpTime, path.jump_to, kJumpHeight, 1),
        act::call([this] { CutterDrillParticle->set_visible(true); }),
        TraceMoves(path, false),
        act::call([this] { CutterDrillParticle->set_visible(false); }),
        act::call([this, window] {
            WindowOutlines[window - 1]->set_picture(eng::picture_name(kWindowCutPattern, window));
        }),
        act::move_to(kHomeTime, HomePos),
        act::call([this] {
            // The wiggle is separate from this chain and does not end with it, so it is stopped
            // before the tray picture is put back.
            StopCutterWiggle();
            CutterThumb->set_picture(kCutterThumbPicture);
        })));
    ToolCompleteParticle(ZonePos(window), kTraceBurstScale, kTraceBurstDelay, kBurstFile);

    if (ItemCount < kWindows) {
        RestorePickLater(step::kCutterCutting, step::kCutterPick, kTraceRestore);
        return;
    }
    if (CutterThumb->opacity() != kOpen) return;
    // The rings of the three windows are put away together, since the windows may be cut in any
    // order.
    ParkRings(kWindows);
    CutterThumb->set_opacity(kDone);
    FinishTool(exit_no::kCutter, step::kGluePick, step::kGluePick, kTraceExit, arrival::kGlue);
}

// Works like the marker's trace, but shows a separate glued frame over the cut outline instead of
// changing the outline's picture. FitWindow later hides both.
void TreeTrunkHouse_View::GlueWindowFrame(int window) {
    Accept(HitZone[window - 1], step::kGlue2Tracing, window);
    if (!AdvanceItem(kWindows)) return;
    ScheduleRepeating("Glue_Sound", [this](float dt) { Glue_Sound(dt); }, kTraceSoundInterval, kTraceSoundRepeat,
                      kToolSoundFirst);
    const TracePath& path = kGlue2Paths[window - 1];
    Glue2Thumb->run_action(act::seq(
        TraceMoves(path, true),
        act::call([this, window] { GluedFrames[window - 1]->set_visible(true); }),
        act::move_to(kHomeTime, HomePos),
        act::call([this] { Glue2Thumb->set_picture(kGlueThumbPicture); })));
    ToolCompleteParticle(ZonePos(window), kTraceBurstScale, kTraceBurstDelay, kBurstFile);

    // The same tube does the three windows, so it returns to the pick step until the last one is
    // glued.
    if (ItemCount < kWindows) {
        RestorePickLater(step::kGlue2Tracing, step::kGlue2Pick, kTraceRestore);
        return;
    }
    if (Glue2Thumb->opacity() != kOpen) return;
    ParkRings(kWindows);
    Glue2Thumb->set_opacity(kDone);
    // What follows is the first loose window, not another tool, and from there the pieces come one
    // at a time.
    FinishTool(exit_no::kGlue2, step::kWindowPick, step::kWindowPick, kTraceExit, arrival::kFirstWindow);
}
