// Level 8 clearing steps: the shears cut the branch, ten pieces of litter go into the
// dustbin (then the rabbit walks in and thinks of the house), a tap raises the flower
// house, and the tweezers pull the beetle off it.
#include <algorithm>
#include <vector>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/ring_hint.h"
#include "levels/common/timing.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

namespace {
// The boxes are compared as they are, with no conversion between parents. The nodes passed in
// below are all direct children of the layer; keep it so for new callers.
bool Meets(const eng::Node* a, const eng::Node* b) { return a->bounding_box().intersects(b->bounding_box()); }

// One swing in four equal parts: height 1.1, 1.2, 1.1, 1 with tilt -2, 0, 2, 0 degrees. It ends at
// normal height and upright, so it can be run again for the next piece.
eng::Action Wobble() {
    auto part = [](float sy, float degrees) {
        return act::together(act::scale_to(kWobblePart, 1, sy), act::rotate_to(kWobblePart, degrees));
    };
    return act::seq(part(1.1f, -2), part(1.2f, 0), part(1.1f, 2), part(1, 0));
}
}  // namespace

void FlowerHouseView::ParkRing() { kit::ParkRing(Piece(Round1, 1)); }

// Plays the six scales one after another, kSquashStep each, so it lasts six steps in all. That
// length matters where it runs beside a jump, because the longer of the two decides when the round
// ends.
eng::Action FlowerHouseView::Squash(const std::array<Vec2, 6>& scales) const {
    std::vector<eng::Action> steps;
    for (Vec2 s : scales) steps.push_back(act::scale_to(kSquashStep, s.x, s.y));
    return act::sequence(std::move(steps));
}

// The delay hangs on Background and not on the tool being animated, so it runs beside the tool's
// own actions.
void FlowerHouseView::AfterOnBackground(double seconds, std::function<void()> fn) {
    kit::after(Background, seconds, std::move(fn));
}

// Step 1: the shears' own box against the zone on the branch.
void FlowerHouseView::Tool1_Action() {
    ShearUse->set_position(TouchPos);
    if (!Meets(ShearUse, HitZone2)) return;
    // Until the boxes meet, a call just moves the shears. From here on the step counts as taken,
    // and that is set before any effect starts so the cut is not begun twice.
    StepState = step::kBusy;
    Intersects_Sound();
    ParkRing();
    std::vector<std::string> frames(kShearFrames.begin(), kShearFrames.end());
    AfterOnBackground(kScissorDelay, [this] {
        eng::audio::play(kScissorSound);
        BranchShadow->set_visible(false);
    });
    ShearUse->set_position(kShearCutAt);
    ShearUse->run_action(act::seq(act::animate(std::move(frames), kShearFrameTime), act::move_to(kShearBackTime, HomePos),
                                  act::hide()));
    Branch->run_action(act::seq(act::delay(kBranchFallDelay), act::move_by(kBranchFallTime, kBranchFall)));
    // The thumb reappears while the shears in use go home and hide, so kShearExitDelay has to
    // cover the cut and the way back, or both would be seen. The litter step starts once the thumb
    // has left the tray.
    ShearThumb->run_action(act::seq(act::delay(kShearExitDelay), act::show(), kit::tray_slide_out(Tray(true)),
                                    act::call([this] { ToolCome(arrival::kLitter, 0); })));
}

// Step 2: a piece on the ground dropped over the bin jumps in.
void FlowerHouseView::Tool2_Action() {
    Sprite* piece = Piece(Waste, SelectedPiece);
    if (!piece) return;
    piece->set_position(TouchPos);
    // The opacity doubles as a mark: kOpen is a piece still to be binned, kDone one already
    // counted. Without this test a piece dropped twice would count twice.
    if (!Meets(piece, HitZone1) || piece->opacity() != kOpen) return;
    StepState = step::kBusy;
    // The orders are set before the jump, so the piece drops in behind the bin's front half
    // instead of over it.
    piece->set_local_order(PieceZOrder);
    DustbinFront->set_local_order(kDustbinFrontZ);
    ItemCount = std::min(ItemCount + 1, kLitter);
    kit::ParkRing(Piece(Arrow, SelectedPiece));
    piece->set_opacity(kDone);
    eng::audio::play(kJumpSound);
    eng::audio::play(kPopSound);
    DustbinBack->run_action(Wobble());
    DustbinFront->run_action(Wobble());
    piece->run_action(act::jump_to(kIntoBinTime, kIntoBin, kIntoBinHeight, 1));
    randompart(kIntoBin);
    // With ten pieces, the ninth makes the count 9 and opens the next pick, while the tenth makes
    // it 10 and falls through to the end of the step.
    if (ItemCount < kLitter) {
        NextItem(step::kLitterPick, kNextPieceWait);
        return;
    }
    for (Sprite* arrow : Arrow) {
        arrow->stop_all_actions();
        arrow->set_visible(false);
        arrow->set_position(kParkingSpot);
    }
    StepState = step::kBusy;
    ItemCount = kCountDone;
    TouchLock = kLocked;
    // Both halves of the bin and all the pieces wait the same time and leave together, so the
    // litter seems to be carried out in the bin.
    DustbinBack->run_action(act::seq(act::delay(kBinExitDelay), kit::tray_slide_out(Tray(true))));
    DustbinFront->run_action(act::seq(act::delay(kBinExitDelay), kit::tray_slide_out(Tray(false))));
    for (Sprite* waste : Waste) waste->run_action(act::seq(act::delay(kBinExitDelay), kit::tray_slide_out(Tray(false))));
    // The walk-in opening: the rabbit comes in and thinks of the finished house.
    Rabbit->run_action(act::seq(act::delay(kWalkInDelay), act::move_by(kWalkInTime, kWalkInBy),
                                act::call([this] { SetMood(kAnimNormal); })));
    // The next step hangs on the end of this sequence, not on the rabbit's walk, so a change to
    // the bubble's times also moves the arrival of the flower step.
    ThoughtBubble->run_action(act::seq(
        act::delay(kBubbleWait),
        act::together(act::back_out(act::scale_to(kBubblePopTime, 1)), act::call([] { eng::audio::play(kBubbleSound); })),
        act::delay(kBubbleStay), act::back_in(act::scale_to(kBubblePopTime, 0)),
        act::call([this] { ToolCome(arrival::kFlowerTap, 0); })));
}

// The next item of a multi-item step may be picked after `wait`.
void FlowerHouseView::NextItem(int pick, double wait) {
    // State and lock change together after the wait. Until then StepState stays busy, so the next
    // piece cannot be picked while the last one is still in the air.
    run_action(act::seq(act::delay(wait), act::call([this, pick] {
                            StepState = pick;
                            TouchLock = kUnlocked;
                        })));
}

// Step 3: the small flower turns into the big flower house.
void FlowerHouseView::BounceTheHouse() {
    SmallFlower->set_visible(false);
    SmallFlowerShadow->set_visible(false);
    FlowerBack->set_visible(true);
    // Each jump has no sideways or upward shift, so the house lands where it started, however many
    // rounds are played.
    FlowerBack->run_action(act::seq(
        act::repeat(act::together(act::jump_by(kBounceTime, {0, 0}, kBounceHeight, kBounceJumps), Squash(kSquash)),
                    kBounceRounds),
        act::call([this] { ToolCome(arrival::kTweezers, 0); })));
}

// Step 4: the tweezers' probe, left of and below the finger, against the zone on the beetle.
void FlowerHouseView::Tool3_Action() {
    TweezersUse->set_position(TouchPos);
    // The test uses this small zone and not the tweezers' own box, so their tip has to reach the
    // beetle. HitZone1 loses its place over the bin here, which is fine once the litter is done.
    HitZone1->set_position(TouchPos + kTweezersProbe);
    if (!Meets(HitZone1, HitZone2)) return;
    StepState = step::kBusy;
    FlowerFront2->set_visible(true);
    eng::audio::play(kTweezersSound);
    // Each round swings from one side to the other and ends tilted, which is why the sequence
    // below turns the tweezers back to 0 before letting go.
    std::vector<eng::Action> plucks;
    for (int i = 0; i < kPluckRounds; ++i) {
        plucks.push_back(act::call([this] { TweezersUse->set_picture(kTweezersClosedPicture); }));
        plucks.push_back(act::rotate_to(kPluckTurn, -kPluckAngle));
        plucks.push_back(act::rotate_to(kPluckTurn, kPluckAngle));
    }
    TweezersUse->run_action(act::seq(
        act::jump_to(kTweezersGrabTime, kTweezersGrab, kTweezersGrabHeight, 1), act::sequence(std::move(plucks)),
        act::rotate_to(kPluckSettle, 0), act::call([this] {
            randompart(Beetle->position());
            FlowerFront2->set_visible(false);
            // What the rabbit does depends on its mood: out on a walk it first hurries home and
            // cheers there. The tweezers do not wait for it.
            ToolComplateAnimation();
            TweezersUse->run_action(act::seq(act::move_to(kTweezersLiftTime, TweezersUse->position() + kTweezersLift),
                                             act::delay(kTweezersLiftHold)));
            // The target is worked out at this moment, from where the tweezers are. The beetle is
            // a child of FlowerBack and the tweezers are not, so the offset also has to account
            // for the parent's place.
            const Vec2 carry = TweezersUse->position() + kBeetleFromTweezers;
            Beetle->run_action(act::seq(act::move_to(kBeetleCarryTime, carry), act::delay(kBeetleHold),
                                        act::move_to(kBeetleAwayTime, kBeetleAway), act::hide()));
        }),
        act::together(act::back_in_out(act::move_to(kTweezersHomeTime, HomePos)),
                      act::call([] { eng::audio::play(kReturnSound); })),
        act::hide(), act::call([this] {
            // Runs after the used tweezers are home and hidden, so the thumb takes their place in
            // the tray before it slides out and the marker is called in.
            TweezersThumb->run_action(act::seq(act::show(), kit::tray_slide_out(Tray(true)), act::delay(kTweezersNextWait),
                                               act::call([this] { ToolCome(arrival::kMarker, 0); })));
        })));
}
