// Level 8 door steps: the marker traces three door outlines, three doors drop into the
// traced openings in turn, and three door steps are laid onto their shadows in any order.
#include <algorithm>
#include <vector>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/auto_trace.h"
#include "levels/common/ring_hint.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

namespace {
bool Meets(const eng::Node* a, const eng::Node* b) { return a->bounding_box().intersects(b->bounding_box()); }

// Builds the marker's route around outline k, with k counted from 1, and ends it at home. Each
// point costs one leg of 0.3 s: outline 1 has 4 + 1 legs, 1.5 s, and the other two have 3 + 1
// legs, 1.2 s.
kit::TracePath DoorPath(int k, Vec2 home) {
    const DoorTrace& trace = kDoorTraces[static_cast<size_t>(k - 1)];
    kit::TracePath path;
    path.start = trace.start;
    // Only the first legs entries count. The shorter outlines fill the fourth with {0, 0}, which
    // would send the marker to the screen's corner.
    for (int i = 0; i < trace.legs; ++i) path.points.push_back({trace.through[static_cast<size_t>(i)], kTraceLeg});
    path.points.push_back({home, kTraceLeg});
    return path;
}
}  // namespace

// Step 5: the marker's tip on an untraced outline traces it by itself.
void FlowerHouseView::Tool4_Action() {
    ButterflyThumb->set_position(TouchPos);
    // The tip, not the finger, does the touching: a finger at (500, 200) puts the zone at (490,
    // 250).
    HitZone1->set_position(TouchPos + kMarkerTip);
    int k = 0;
    // The lowest-numbered untraced outline under the tip wins, and k stays 0 when there is none.
    for (int i = 1; i <= kDoors && k == 0; ++i)
        if (Meets(HitZone1, Piece(DoorMark, i)) && Piece(DoorMark, i)->opacity() == kOpen) k = i;
    if (k == 0) return;
    StepState = step::kBusy;
    // The count has to start the step at 0. Left at kCountDone, the first trace would give
    // min(1001, 3) = 3 and end the step at once.
    ItemCount = std::min(ItemCount + 1, kDoors);
    eng::audio::play(kMarkerSound);
    Sprite* mark = Piece(DoorMark, k);
    // Closes the outline to the search above and keeps touch ended from opening it again.
    mark->set_opacity(kDone);
    kit::ParkRing(Piece(Arrow, k));
    const kit::TracePath path = DoorPath(k, HomePos);
    // Raised before the path starts and cleared by the path's last action. TryPick refuses the
    // marker in between.
    MarkerOnPath = true;
    auto trace = act::seq(kit::trace_path(path), act::call([this] { MarkerOnPath = false; }));
    Sprite* cut = Piece(DoorCut, k);
    // At 0.9 s the outline gives way to the cut opening, while the marker is still moving.
    mark->run_action(act::seq(act::delay(kTracedShowDelay), act::hide(), act::call([this, cut] { randompart(cut->position()); })));
    cut->run_action(act::seq(act::delay(kTracedShowDelay), act::show()));
    if (ItemCount == kDoors) {
        StepState = step::kBusy;
        ItemCount = kCountDone;
        TouchLock = kLocked;
        ToolComplateAnimation();
        // The exit starts when the path ends (outline 1's takes 1.5 s): sliding out while
        // still on it, the marker came to rest short of its place off screen, and as the
        // butterfly later came back half off the left edge.
        const float exit_after = static_cast<float>(kit::trace_seconds(path));
        ButterflyThumb->run_action(act::seq(std::move(trace), kit::tray_slide_out(Tray(true))));
        // The shadow waits as long as the path takes, then leaves together with the marker and
        // calls the first door.
        ButterflyThumbShadow->run_action(act::seq(act::delay(exit_after), act::show(), kit::tray_slide_out(Tray(false)),
                                                  act::call([this] { ToolCome(arrival::kDoor, 0); })));
        // trace has been moved from by now, so the code below must not run as well.
        return;
    }
    ButterflyThumb->run_action(std::move(trace));
    // Runs beside the path on the same sprite. Picks reopen after 1.2 s, but outline 1 keeps the
    // marker busy for 1.5 s; MarkerOnPath covers the 0.3 s between.
    ButterflyThumb->run_action(act::seq(act::delay(kMarkerNextWait), act::call([this] {
                                            TouchLock = kUnlocked;
                                            StepState = step::kMarkerPick;
                                        })));
    ButterflyThumbShadow->run_action(act::seq(act::delay(kMarkerShadowBackWait), act::show()));
}

// Step 6: door k fits only into opening k, and only once.
void FlowerHouseView::Tool5_Action() {
    const int k = SelectedPiece;
    Sprite* door = Piece(DoorThumb, k);
    if (!door) return;
    door->set_position(TouchPos);
    Sprite* fitted = Piece(DoorUse, k);
    // A miss, or an opening already filled, leaves the door in hand to follow the finger.
    if (!Meets(door, fitted) || fitted->opacity() != kOpen) return;
    StepState = step::kBusy;
    eng::audio::play(kJumpSound);
    eng::audio::play(kPopSound);
    door->run_action(act::seq(act::jump_to(kDoorFitTime, Piece(DoorCut, k)->position(), kDoorFitHeight, 1), act::hide(),
                              act::call([this, fitted] { randompart(fitted->position()); })));
    // At 0.5 s the fitted door replaces the thumb. The zero-length fade sets the opacity to kDone,
    // which closes the opening; until then kBusy keeps a second door out, as picks reopen only
    // after 1 s.
    fitted->run_action(act::seq(act::delay(kDoorFitTime), act::show(), act::fade_to(0, kDone)));
    Piece(DoorCut, k)->run_action(act::seq(act::delay(kDoorFitTime), act::hide()));
    DoorNo += 1;
    // DoorNo names the next door to come, so 4 > 3 means that all three are in.
    if (DoorNo > kDoors) {
        DoorNo = kCountDone;
        TouchLock = kLocked;
        StepState = step::kBusy;
        ToolComplateAnimation();
        AfterOnBackground(kNextDoorWait, [this] { ToolCome(arrival::kDoorSteps, 0); });
        return;
    }
    AfterOnBackground(kNextDoorWait, [this] {
        Sprite* next = Piece(DoorThumb, DoorNo);
        if (!next) return;
        next->set_picture(eng::picture_name(kDoorThumbPattern, DoorNo));
        SlideIn(next, true);
        // TryPick needs both the open lock and the pick value, so the two are set together.
        TouchLock = kUnlocked;
        StepState = step::kDoorPick;
    });
}

// Step 7: each door step fits only onto its own shadow, in any order.
void FlowerHouseView::Tool6_Action() {
    const int k = SelectedPiece;
    Sprite* door_step = Piece(DoorStep, k);
    if (!door_step) return;
    door_step->set_position(TouchPos);
    Sprite* shadow = Piece(DoorStepShadow, k);
    if (!Meets(door_step, shadow) || shadow->opacity() != kOpen) return;
    StepState = step::kBusy;
    Intersects_Sound();
    ItemCount = std::min(ItemCount + 1, kDoors);
    // The target is read from the shadow here, so this has to come before the shadow is parked
    // below, or the step would jump to the parking spot.
    door_step->run_action(act::seq(act::jump_to(kDoorStepLayTime, shadow->position(), kDoorStepLayHeight, 1),
                                   act::delay(kDoorStepSettle), act::call([this, k, door_step] {
                                       kit::ParkRing(Piece(Arrow, k));
                                       randompart(door_step->position());
                                   })));
    // 253 tells TryPick that this step lies on the house, so a new pick takes its present position
    // as home.
    door_step->set_opacity(kStepLaid);
    shadow->set_opacity(0);
    shadow->set_position(kParkingSpot);
    if (ItemCount == kDoors) {
        HandPointer->set_opacity(0);
        HandPointer->set_position(kParkingSpot);
        StepState = step::kBusy;
        ItemCount = kCountDone;
        TouchLock = kLocked;
        ToolComplateAnimation();
        AfterOnBackground(kNextDoorStepWait, [this] { ToolCome(arrival::kGlue, 0); });
        return;
    }
    // The jump ends after 0.5 s, so by the time picks reopen at 1 s a laid step is at rest and its
    // position can serve as home.
    AfterOnBackground(kNextDoorStepWait, [this] {
        StepState = step::kDoorStepPick;
        TouchLock = kUnlocked;
    });
}
