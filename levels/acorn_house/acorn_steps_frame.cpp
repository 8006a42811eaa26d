// Acorn house steps 3 to 7: lay the seven sticks, place the acorn piece, draw the chalk
// lines, peck the holes with the woodpecker, glue the frames.
#include "levels/acorn_house/acorn_house_view.h"

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/auto_trace.h"

using namespace acorn;
namespace act = eng::act;
using eng::Sprite;
using eng::Vec2;

namespace {

// From point 1 (where the tool has jumped) round the outline and back to point 1.
template <size_t N>
kit::TracePath OutlinePath(const std::array<Vec2, N>& points) {
    // Point 1 is the start, the loop adds points 2 to N, and the last push closes the outline, so
    // N points make N legs. Seven points take 7 x 0.3 = 2.1 s; where a table repeats its last
    // point, the tool rests there for one leg.
    kit::TracePath path;
    path.start = points[0];
    for (size_t i = 1; i < N; ++i) path.points.push_back({points[i], kTraceLeg});
    path.points.push_back({points[0], kTraceLeg});
    return path;
}

// The first open target of the two that the probe touches (the lower number wins), or 0.
int FirstTouchedOpen(const std::array<Sprite*, kOutlineCount>& targets, const Sprite* probe) {
    // The tag test passes over finished targets, so where the two boxes overlap the probe can
    // still reach the second once the first is done.
    for (int k = 1; k <= kOutlineCount; ++k)
        if (targets[k - 1]->tag() == kTagOpen && probe->bounding_box().intersects(targets[k - 1]->bounding_box())) return k;
    return 0;
}

}  // namespace

// During this step ItemCount is the number of the stick now due, so just that one shadow accepts
// the drop. The range check must come before the lookup: at 0, or past 7, k - 1 would index
// outside StickShadows.
void Acorn_House_View::Tool3_Action() {
    const int k = ItemCount;
    if (k < 1 || k > kStickCount) return;
    Sprite* outline = StickShadows[k - 1];
    if (!ProbeTouches(outline) || outline->tag() != kTagOpen) return;

    eng::audio::play(kAcceptSound);
    Dragging = false;
    ToolThumb[2]->set_tag(kTagDone);
    outline->set_tag(kTagDone);
    ToolUse[2]->run_action(act::seq(act::jump_to(kDropJump, kStickPoints[k - 1], kDropJumpHeight, 1), act::hide(),
                                    act::call([this, k] { StickLaid(k); })));
}

// Turns the shadow into the laid stick by swapping its picture, then moves ItemCount on. After
// stick 3 it is 4 and the same tool comes again; after stick 7 it returns to 0, where the chalk
// step starts counting.
void Acorn_House_View::StickLaid(int k) {
    StickShadows[k - 1]->set_picture(eng::picture_name(kStickPicture, k));
    TreeMonkeyCheer();
    Burst(kStickPoints[k - 1]);
    ItemCount += 1;
    if (k == kStickCount) {
        ToolCome(4, kAcornPieceArrivalDelay);
        ItemCount = 0;
        return;
    }
    Sprite* thumb = ToolThumb[2];
    // One thumb serves all seven sticks, so it goes back to its waiting place, x 109.431 - 700 =
    // -590.569, and is shown and reopened before ToolCome brings it in again.
    thumb->set_position(kTools[2].slot - Vec2{kTrayOffset, 0});
    thumb->set_visible(true);
    thumb->set_tag(kTagOpen);
    ToolCome(3, 0);
}

// AcornPiece is both the drop target and the piece that stays. The held sprite just carries it
// there: after the jump it is hidden and parked, and AcornPiece and its shadow are shown instead.
void Acorn_House_View::Tool4_Action() {
    if (!ProbeTouches(AcornPiece) || AcornPiece->tag() != kTagOpen) return;
    eng::audio::play(kAcceptSound);
    Dragging = false;
    ToolThumb[3]->set_tag(kTagDone);
    AcornPiece->set_tag(kTagDone);
    Sprite* piece = ToolUse[3];
    piece->run_action(act::seq(act::jump_to(kDropJump, AcornPiece->position(), kDropJumpHeight, 1), act::hide(),
                               act::call([this, piece] {
                                   piece->set_position(kParked);
                                   AcornPiece->set_visible(true);
                                   AcornPieceShadow->set_visible(true);
                                   TreeMonkeyCheer();
                                   Burst(AcornPiece->position());
                                   ToolCome(5, 0);
                               })));
}

void Acorn_House_View::Tool5_Action() {
    const int k = FirstTouchedOpen(ChalkLines, DragProbe);
    if (k == 0) return;
    eng::audio::play(kAcceptSound);
    Dragging = false;
    // Counted at the drop, not at the end of the trace; OutlineTraced later reads the total to
    // tell the first line from the second.
    ItemCount += 1;
    ToolThumb[4]->set_tag(kTagDone);
    ChalkPowder->reset_system();
    ChalkPowder->set_visible(true);
    ChalkLines[k - 1]->set_tag(kTagDone);
    // Timed against the chalk: the 0.3 s jump and 2.1 s trace end at 2.4 s, the fade at 0.9 + 1.6
    // = 2.5 s, and the tool is back in its slot at 2.7 s.
    ChalkLines[k - 1]->run_action(act::seq(act::delay(kOutlineFadeWait), act::fade_in(kOutlineFade)));

    const auto& path = kChalkPaths[k - 1];
    ToolUse[4]->run_action(act::seq(
        act::jump_to(kDropJump, path[0], kDropJumpHeight, 1),
        act::call([this] { LoopSoundId = eng::audio::play(kChalkSound, true); }),
        kit::trace_path(OutlinePath(path)),
        act::call([this, k] {
            eng::audio::stop(LoopSoundId);
            Burst(kChalkLinePoints[k - 1]);
        }),
        act::move_to(kToolBack, kTools[4].slot),
        act::call([] { eng::audio::play(kTraySound); }),
        act::hide(),
        act::call([this, k] { OutlineTraced(5, k); })));
}

void Acorn_House_View::Tool7_Action() {
    const int k = FirstTouchedOpen(GlueFrames, DragProbe);
    if (k == 0) return;
    eng::audio::play(kAcceptSound);
    Dragging = false;
    ItemCount += 1;
    ToolThumb[6]->set_tag(kTagDone);
    // kFrameGlued is 10, the same value as kTagDone, so FirstTouchedOpen passes over this frame
    // from now on. It is also the tag that the first set piece needs in DropOnFrame.
    GlueFrames[k - 1]->set_tag(kFrameGlued);
    GlueFrames[k - 1]->run_action(act::seq(act::delay(kOutlineFadeWait), act::fade_in(kOutlineFade)));

    const auto& path = kGluePaths[k - 1];
    ToolUse[6]->run_action(act::seq(
        act::jump_to(kDropJump, path[0], kDropJumpHeight, 1),
        act::call([this] { LoopSoundId = eng::audio::play(kGlueSound, true); }),
        kit::trace_path(OutlinePath(path)),
        act::call([this, k] {
            Burst(kChalkLinePoints[k - 1]);
            eng::audio::stop(LoopSoundId);
        }),
        act::move_to(kToolBack, kTools[6].slot),
        act::call([] { eng::audio::play(kTraySound); }),
        act::hide(),
        act::call([this, k] { OutlineTraced(7, k); })));
}

// The end of a chalk line or a glued frame, once the tool is back in the tray.
void Acorn_House_View::OutlineTraced(int tool, int k) {
    TreeMonkeyCheer();
    Burst(tool == 5 ? kChalkLinePoints[k - 1] : GlueFrames[k - 1]->position());
    Sprite* thumb = ToolThumb[tool - 1];
    thumb->set_visible(true);
    if (tool == 5) {
        // Both lines leave the powder off: the second too, or it would emit for ever.
        ChalkPowder->stop_system();
        ChalkPowder->set_visible(false);
    }
    // ItemCount is 2 after the second outline: the tool leaves and the next one comes, 6 after the
    // chalk or 8 after the glue. The reset matters because the holes are counted in the same
    // field; left at 2, the first hole would make it 3 and end that step early.
    if (ItemCount >= kOutlineCount) {
        ToolOut(tool, 0);
        ToolCome(tool + 1, tool == 5 ? kWoodpeckerArrivalDelay : kSetPieceArrivalDelay);
        ItemCount = 0;
        return;
    }
    thumb->set_tag(kTagOpen);
    ShowHandHint(tool);
}

// Works like the chalk step, except that Woodpecker is thumb and tool in one: its own tag closes
// and reopens it, it changes animation for the work, and it flies home without being hidden.
void Acorn_House_View::Tool6_Action() {
    const int k = FirstTouchedOpen(PeckHoles, DragProbe);
    if (k == 0) return;
    eng::audio::play(kAcceptSound);
    Dragging = false;
    ItemCount += 1;
    Woodpecker->set_tag(kTagDone);
    PeckHoles[k - 1]->set_tag(kTagDone);
    PeckHoles[k - 1]->run_action(act::seq(act::delay(kHoleFadeWait), act::fade_in(kOutlineFade)));
    Woodpecker->set_animation(0, kWoodpeckerUseAnimation, true);

    std::vector<eng::Action> peck;
    // The bird jumps to a separate point, not to the path's first, so all five points become legs:
    // 0.3 + 5 x 0.3 = 1.8 s, just before the hole's fade ends at 0.3 + 1.6 = 1.9 s.
    for (Vec2 p : kPeckPaths[k - 1]) peck.push_back(act::move_to(kTraceLeg, p));
    Woodpecker->run_action(act::seq(
        act::jump_to(kDropJump, kPeckJumpPoints[k - 1], kDropJumpHeight, 1),
        act::call([this, k] {
            BirdParticle->reset_system();
            BirdParticle->set_visible(true);
            BirdParticle->set_position(PeckHoles[k - 1]->position());
            LoopSoundId = eng::audio::play(kPeckSound, true);
        }),
        act::sequence(std::move(peck)),
        act::call([this] {
            BirdParticle->stop_system();
            BirdParticle->set_visible(false);
            eng::audio::stop(LoopSoundId);
            Woodpecker->set_animation(0, kWoodpeckerThumbAnimation, true);
        }),
        act::move_to(kToolBack, kWoodpeckerHome),
        act::call([] { eng::audio::play(kTraySound); }),
        act::call([this, k] { HoleDone(k); })));
}

void Acorn_House_View::HoleDone(int k) {
    TreeMonkeyCheer();
    Burst(kPeckJumpPoints[k - 1]);
    if (ItemCount >= kOutlineCount) {
        ToolOut(kWoodpeckerTool, 0);
        ToolCome(7, kGlueArrivalDelay);
        ItemCount = 0;
        return;
    }
    Woodpecker->set_tag(kTagOpen);
    ShowHandHint(kWoodpeckerTool);
}
