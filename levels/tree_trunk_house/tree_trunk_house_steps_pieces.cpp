// Level 3 steps 8 to 12: three windows onto their glued frames, two stick holes drilled,
// five sticks onto their outlines, one tap on the grass cutter (in the step cycle), three
// stepping stones onto their outlines, and the level end.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

// ---- step 8: fit the trunk windows ----

void TreeTrunkHouse_View::MoveWindow(Vec2 p) {
    // ItemCount is the number of windows already fitted, so the next one is ItemCount + 1. After
    // three it would be number 4, which was never built, and a null piece ends the drag here.
    Sprite* window = Piece(WindowThumbs, ItemCount + 1);
    if (!window) return;
    window->set_position(p);
    ProbeAt(p, {0, 0}, kPieceProbeScale);
    // Only the zone of the current window is tested, so the windows go in a fixed order, unlike
    // the planks and the drill holes.
    if (IsAccepted(HitZone[ItemCount])) FitWindow(ItemCount + 1);
}

void TreeTrunkHouse_View::FitWindow(int zone) {
    Accept(HitZone[zone - 1], step::kWindowLanding, 1);
    if (!AdvanceItem(kWindows)) return;
    // The count is copied because the landing callback runs later, when ItemCount may already
    // stand for the next window.
    const int k = ItemCount;
    Sprite* window = WindowThumbs[k - 1];
    window->run_action(act::seq(act::jump_to(kJumpTime, ZonePos(k), kJumpHeight, 1), act::call([this, window, k] {
                                    window->set_local_order(kFittedWindowZ);  // stays under later tools
                                    // The window now covers this spot, so the glued frame and the
                                    // cut outline beneath it are no longer needed.
                                    GluedFrames[k - 1]->set_visible(false);
                                    WindowOutlines[k - 1]->set_visible(false);
                                    eng::audio::play(kWoodSound);
                                })));
    ToolCompleteParticle(ZonePos(k), kPieceBurstScale, kPieceBurstDelay, kBurstFile);

    // While windows remain, the next one is sent for, and the return keeps the finishing code
    // below for the third.
    if (ItemCount < kWindows) {
        NextPieceLater(step::kWindowLanding, step::kWindowPick, arrival::kFirstWindow);
        return;
    }
    // The last window carries the finish flag itself, as this step has no single tool that could
    // hold it.
    if (window->opacity() != kOpen) return;
    ParkRing(1);
    window->set_opacity(kDone);
    // The drill is sent for in the callback, so it does not come at the moment of the drop.
    FinishPieces(step::kDrillPick, [this] {
        ToolCome(arrival::kDrill, 0);
        ToolComplateAnimation();
    });
}

// ---- step 9: drill the stick holes ----

void TreeTrunkHouse_View::MoveDrill(Vec2 p) {
    DrillThumb->set_position(p);
    ProbeAt(p, kDrillProbeOffset, kDrillProbeScale);
    // Both holes are tested on each move, so either can be drilled first.
    for (int zone = 1; zone <= kHoles; ++zone)
        if (IsAccepted(HitZone[zone - 1])) DrillHole(zone);
}

void TreeTrunkHouse_View::DrillHole(int zone) {
    Accept(HitZone[zone - 1], step::kDrilling, zone);
    if (!AdvanceItem(kHoles)) return;
    schedule_once("Spade_Sound", [this](float dt) { Spade_Sound(dt); }, kToolSoundFirst);
    // The particle does not hang on the drill, so it must be set at this hole before the action
    // below shows it.
    DrillParticle->set_position(kDrillParticleAt[zone - 1]);
    DrillThumb->run_action(act::seq(
        act::jump_to(kJumpTime, ZonePos(zone) + kDrillJumpFromZone, kJumpHeight, 1),
        act::call([this] { DrillParticle->set_visible(true); }),
        act::animate({kDrillUsePicture1, kDrillUsePicture2, kDrillUsePicture1, kDrillUsePicture2}, kDrillFrameTime),
        act::call([this] { DrillParticle->set_visible(false); }),
        act::move_to(kHomeTime, HomePos),
        act::call([this] { DrillThumb->set_picture(kDrillThumbPicture); })));
    // The fade runs on the hole and does not wait for the drill. Its delay has to cover the jump,
    // so a change to kJumpTime or to the drill frames calls for a new kHoleFadeDelay.
    StickHoles[zone - 1]->run_action(act::seq(act::delay(kHoleFadeDelay), act::fade_in(kHoleFadeTime)));
    ToolCompleteParticle(ZonePos(zone), kDrillBurstScale, kDrillBurstDelay, kBurstFile);

    // One hole is left, so the same drill becomes pickable again after its way home.
    if (ItemCount < kHoles) {
        RestorePickLater(step::kDrilling, step::kDrillPick, kDrillRestore);
        return;
    }
    if (DrillThumb->opacity() != kOpen) return;
    // Each hole has its own ring, so the rings are put away together, whichever hole came last.
    ParkRings(kHoles);
    DrillThumb->set_opacity(kDone);
    FinishTool(exit_no::kDrill, step::kStickPick, step::kStickPick, kDrillExit, arrival::kFirstStick);
}

// ---- step 10: set the wooden sticks ----

void TreeTrunkHouse_View::MoveStick(Vec2 p) {
    // The same turn-taking as for the windows: the piece and its zone both follow ItemCount, and a
    // null piece means none is left.
    Sprite* stick = Piece(StickThumbs, ItemCount + 1);
    if (!stick) return;
    stick->set_position(p);
    ProbeAt(p, {0, 0}, kPieceProbeScale);
    if (IsAccepted(HitZone[ItemCount])) SetStick(ItemCount + 1);
}

void TreeTrunkHouse_View::SetStick(int zone) {
    Accept(HitZone[zone - 1], step::kStickLanding, 1);
    if (!AdvanceItem(kSticks)) return;
    const int k = ItemCount;
    Sprite* stick = StickThumbs[k - 1];
    Sprite* outline = StickOutlines[k - 1];
    // The stick is hidden on landing and its outline takes over the stick's picture. What stays on
    // screen is the outline sprite, so later changes to a set stick belong there.
    stick->run_action(act::seq(act::jump_to(kJumpTime, outline->position(), kJumpHeight, 1), act::hide(),
                               act::call([outline, k] {
                                   // The first outlines start faint, and without this the finished
                                   // stick would stay half transparent.
                                   if (k <= kFaintStickOutlines) outline->set_opacity(kOpen);
                                   outline->set_picture(eng::picture_name(kStickPattern, k));
                                   eng::audio::play(kWoodSound);
                               })));
    ToolCompleteParticle(outline->position(), kPieceBurstScale, kPieceBurstDelay, kBurstFile);

    if (ItemCount < kSticks) {
        NextPieceLater(step::kStickLanding, step::kStickPick, arrival::kFirstStick);
        return;
    }
    // This runs at once, while the stick is still jumping. Hiding it later changes visibility, not
    // opacity, so the flag is not disturbed.
    if (stick->opacity() != kOpen) return;
    ParkRing(1);
    stick->set_opacity(kDone);
    FinishPieces(step::kMowerTap, [this] {
        ToolCome(arrival::kMower, 0);
        ToolComplateAnimation();
    });
}

// ---- step 12: lay the stepping stones ----

void TreeTrunkHouse_View::MoveStone(Vec2 p) {
    Sprite* stone = Piece(StoneThumbs, ItemCount + 1);
    // Stones are tested against their outlines instead of the shared zones, so both the stone and
    // its outline must exist before the drag goes on.
    Sprite* outline = Piece(StoneOutlines, ItemCount + 1);
    if (!stone || !outline) return;
    stone->set_position(p);
    ProbeAt(p, {0, 0}, kPieceProbeScale);
    if (IsAccepted(outline)) LayStone(ItemCount + 1);
}

// The caller's n and the later k name the same stone. With one stone laid, n is 2, and after the
// advance ItemCount and k are 2 as well.
void TreeTrunkHouse_View::LayStone(int n) {
    Sprite* outline = StoneOutlines[n - 1];
    Accept(outline, step::kStoneLanding, 1);
    if (!AdvanceItem(kStones)) return;
    const int k = ItemCount;
    Sprite* stone = StoneThumbs[k - 1];
    Sprite* laid = StoneOutlines[k - 1];
    // As with the sticks, the outline turns into the laid stone and the dragged sprite disappears.
    stone->run_action(act::seq(act::jump_to(kJumpTime, laid->position(), kJumpHeight, 1), act::hide(),
                               act::call([laid, k] {
                                   laid->set_picture(eng::picture_name(kStonePattern, k));
                                   eng::audio::play(kWoodSound);
                               })));
    ToolCompleteParticle(laid->position(), kPieceBurstScale, kPieceBurstDelay, kBurstFile);

    if (ItemCount < kStones) {
        NextPieceLater(step::kStoneLanding, step::kStonePick, arrival::kFirstStone);
        return;
    }
    if (stone->opacity() != kOpen) return;
    ParkRing(1);
    stone->set_opacity(kDone);
    // No tool follows the last stone, so the callback starts the end effect of the level instead
    // of calling ToolCome.
    FinishPieces(step::kLevelDone, [this] {
        ViewEndParticle(0);
        ToolComplateAnimation();
    });
}
