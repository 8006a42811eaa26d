// Level 3 steps 1 and 2: the shears trim the grass tufts, the chainsaw makes two cuts
// along the guide lines on the trunk top.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

// ---- step 1: trim the grass ----

void TreeTrunkHouse_View::MoveShears(Vec2 p) {
    ShearsThumb->set_position(p);
    // The probe has to reach the new place before the zone is tested, or the test would lag one
    // touch behind.
    ProbeAt(p, {0, 0}, kShearsProbeScale);
    if (IsAccepted(HitZone[0])) TrimGrass();
}

// Plays the whole step from one accepted touch: jump, sweep, way home, exit and the call for the
// chainsaw form one chain, so a longer sweep delays the rest by itself.
void TreeTrunkHouse_View::TrimGrass() {
    Accept(HitZone[0], step::kShearsWorking, 1);
    ScheduleRepeating("Scissor_Animation", [this](float dt) { Scissor_Animation(dt); }, kScissorInterval,
                      kScissorRepeat, kToolSoundFirst);
    const Vec2 zone = ZonePos(1);
    ShearsThumb->run_action(act::seq(
        act::jump_to(kJumpTime, zone + kShearsJumpFromZone, kJumpHeight, 1),
        act::call([this] {
            // Each tuft waits on its own timer while the shears sweep on. With 0.2 s per tuft, the
            // third vanishes 0.6 s after landing, so the sweep time should match the last tuft.
            GrassCutParticle->set_visible(true);
            for (int k = 1; k <= kTufts; ++k)
                GrassTufts[k - 1]->run_action(act::seq(act::delay(kTuftCutEvery * k), act::hide()));
        }),
        act::move_by(kShearsSweepTime, kShearsSweep),
        act::call([this] { GrassCutParticle->set_visible(false); }),
        act::move_to(kHomeTime, HomePos),
        act::call([this] { ShearsThumb->set_picture(kShearsThumbPicture); }),
        act::call([this] { ToolOut(exit_no::kShears, 0); }),
        act::delay(kNextToolDelay),
        act::call([this] {
            ToolCome(arrival::kChainsaw, 0);
            ToolComplateAnimation();
        })));
    // The burst is outside the chain: its delay counts from the touch, not from the landing.
    ToolCompleteParticle(zone, kShearsBurstScale, kShearsBurstDelay, kBurstFile);
}

// ---- step 2: saw the trunk top ----

void TreeTrunkHouse_View::MoveChainsaw(Vec2 p) {
    ChainsawThumb->set_position(p);
    // The offset belongs to the cut in turn. With two cuts, counts 0 and 1 have an entry, and the
    // check keeps a count of 2 from reading past the table.
    if (ItemCount >= 0 && ItemCount < kCuts) ProbeAt(p, kChainsawProbeOffset[ItemCount], kChainsawProbeScale);
    for (int zone = 1; zone <= kCuts; ++zone)
        if (IsAccepted(HitZone[zone - 1])) SawCut(zone);
}

void TreeTrunkHouse_View::SawCut(int zone) {
    Accept(HitZone[zone - 1], step::kChainsawCutting, 0);
    // A refused advance stops here, before any action starts. After it, ItemCount includes this
    // cut.
    if (!AdvanceItem(kCuts)) return;
    const int i = zone - 1;
    ChainsawThumb->run_action(act::seq(
        act::jump_to(kJumpTime, kCutJumpTo[i], kJumpHeight, 1),
        act::call([this, i] {
            GuideLines[i]->set_visible(false);
            eng::audio::play(kSawSound);
            WoodCutParticles[i]->set_visible(true);
        }),
        act::move_to(kCutMoveTime, kCutMoveTo[i]),
        act::call([this, i] {
            WoodCutParticles[i]->set_visible(false);
            // The trunk picture follows the zone: zone 1 gives picture 2 and zone 2 gives picture
            // 3.
            Trunk->set_picture(i == 0 ? kTrunkPicture2 : kTrunkPicture3);
        }),
        act::move_to(kHomeTime, HomePos),
        act::call([this] { ChainsawThumb->set_picture(kChainsawThumbPicture); })));
    ToolCompleteParticle(ZonePos(ItemCount), kCutBurstScale, kCutBurstDelay, kBurstFile);

    // After the first cut the saw can be picked again, and the callback shows the hint for the
    // second.
    if (ItemCount < kCuts) {
        RestorePickLater(step::kChainsawCutting, step::kChainsawPick, kFirstCutRestore,
                         [this] { OneWayHand(hint::kSecondCut); });
        return;
    }
    // Opacity doubles as a flag here: any value other than kOpen means the finish has already been
    // started.
    if (Trunk->opacity() != kOpen) return;
    Trunk->set_opacity(kDone);  // the saw's completion runs once
    // The callback reveals the window outlines that the marker is going to trace.
    FinishTool(exit_no::kChainsaw, step::kChainsawDone, step::kMarkerPick, kSecondCutExit, arrival::kMarker, [this] {
        for (Sprite* outline : WindowOutlines) outline->set_visible(true);
    });
}
