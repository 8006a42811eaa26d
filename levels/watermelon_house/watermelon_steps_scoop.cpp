// Level 7 in the close-up: the big spoon scoops seven pieces out of the two halves (four
// into the first bowlful, three into the second), each carried to the bowl; then the
// emptied half is tapped and turns over into the house shell.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/tool_tray.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

namespace {
// ToolOut changes this tag when the first bowl leaves, so the scoop and carry hints can tell which
// half is being emptied.
bool SecondBowlful(const eng::Node* bowl_back) { return bowl_back->tag() != kTagOpen; }
}  // namespace

// Starts a scoop when the spoon meets an open Probe, then locks touch while the spoon moves by
// itself. ItemCount picks the hole to show now and the bowl piece to show in MoveCarry.
void WaterMelon_View::MoveScoop() {
    Sprite* spoon = Piece(ToolUse, tool::kSpoon);
    if (!spoon->bounding_box().intersects(Probe->bounding_box()) || Probe->tag() != kTagOpen) return;
    Lock();
    // Closes the probe until MoveCarry reopens it for the next scoop, or ToolCome(3) does so for
    // the second bowl.
    Probe->set_tag(kScooped);
    // Bounded: the spoon carries seven pieces at most, whatever else happens.
    if (ItemCount < kScoops) ++ItemCount;
    const int k = ItemCount;
    const Vec2 at = Probe->position();
    spoon->run_action(act::seq(act::jump_to(kScoopJump, at + kScoopRest, kScoopJumpHeight, 1),
                               act::rotate_to(kScoopTiltTime, kScoopTilt),
                               act::call([] { eng::audio::play(kScoopSound); }), act::rotate_to(kScoopTiltTime, 0)));
    SpoonPiece->run_action(act::seq(act::delay(kPieceOnSpoon), act::show()));
    Burst(at, static_cast<float>(kScoopBurstDelay));
    Piece(ScoopHole, k)->run_action(act::seq(act::delay(kHoleShows), act::show()));
    if (SecondBowlful(BowlBack))
        OneWayHandMove(kToBowlSecond.from, kToBowlSecond.to, 0, static_cast<float>(kSlowHintDelay), 1, -1);
    else
        OneWayHandMove(kToBowlFirst.from, kToBowlFirst.to, 0, static_cast<float>(kToBowlFirstDelay), 1, -1);
    // The spoon's jump and two tilts take 0.5 + 0.3 + 0.3 = 1.1 s, which is this wait. Touch
    // becomes unlocked, not held, so a new touch on the spoon is needed to carry the piece.
    After(kScoopUnlock, [this] {
        StepState = step::kSpoonLies;
        TouchLock = kUnlocked;
    });
    ArmReaction(mode::kSad, kArmSadAfterItem, false);
}

void WaterMelon_View::PickSpoonToCarry() {
    PlayerActed = true;
    ArmReaction(mode::kIdle, kArmIdleAtCarry);
    Tap_Sound();
    TouchLock = kHeld;
    // Home is now the spot where the spoon lies, not the tray, so ReturnSpoon brings it back
    // beside the scooped half.
    HomePos = Piece(ToolUse, tool::kSpoon)->position();
    StepState = step::kCarry;
}

// The spoon does not follow the finger in this step. The first move inside its box starts the
// whole trip to the bowl.
void WaterMelon_View::MoveCarry() {
    Sprite* spoon = Piece(ToolUse, tool::kSpoon);
    if (!spoon->bounding_box().contains(TouchPos)) return;
    Lock();
    const int k = ItemCount;
    Sprite* bowl_piece = Piece(BowlPiece, k);
    spoon->run_action(act::seq(act::jump_to(kCarryJump, bowl_piece->position() + kOverBowl, kCarryJumpHeight, 1),
                               act::rotate_to(kCarryTiltTime, kCarryTilt), act::call([] { eng::audio::play(kDropSound); }),
                               act::rotate_to(kCarryTiltTime, 0), act::move_to(kCarryAway, kSpoonAway), act::hide()));
    // The piece slides off from 0.5 to 0.8 s and hides just as its twin in the bowl shows. It is
    // then put back in place for the next scoop.
    SpoonPiece->run_action(act::seq(act::delay(kPieceSlides), act::move_by(kPieceSlideTime, kPieceSlideBy), act::hide(),
                                    act::place(kSpoonPieceAt)));
    SpoonFront->run_action(act::seq(act::delay(kPieceSlides), act::hide(), act::delay(kPieceSlideTime), act::show()));
    bowl_piece->run_action(act::seq(act::delay(kBowlPieceShows), act::show()));
    Burst(kCarryBurstAt, static_cast<float>(kCarryBurstDelay));

    Sprite* thumb = Piece(ToolThumb, tool::kSpoon);
    // Pieces 4 and 7 complete a bowlful and send the bowl away; after the others the same spoon is
    // offered again.
    if (k == kFirstBowlful || k == kScoops) {
        thumb->run_action(act::seq(act::delay(kBowlfulThumb), act::show()));
        After(kBowlOutWait, [this] { ToolOut(1); });
    } else {
        const HintGlide& hint = SecondBowlful(BowlBack) ? kToHalfSecond : kToHalfFirst;
        OneWayHandMove(hint.from, hint.to, 0, static_cast<float>(kSlowHintDelay), 1, -1);
        thumb->run_action(act::seq(act::delay(kNextScoopWait), act::show(), act::call([this] {
                                       StepState = step::kPick;
                                       TouchLock = kUnlocked;
                                       Probe->set_tag(kTagOpen);
                                   })));
    }
    ArmReaction(mode::kSad, kArmSadAfterItem, false);
}

// Once the shell is visible, onTouchBegan refuses further taps on the half, so the flip runs once.
void WaterMelon_View::FlipShell() {
    PlayerActed = true;
    Lock();
    Tap_Sound();
    Piece(CloseUpHalf, 1)->set_visible(false);
    FlippedShell->set_visible(true);
    std::vector<eng::Action> wobble;
    for (Vec2 s : kShellWobble) wobble.push_back(act::scale_to(kWobbleStep, s.x, s.y));
    FlippedShell->run_action(act::sequence(std::move(wobble)));
    Burst(kFlipBurstAt, 0, kFlipBurstFile);
    // Must come before ToolCome(1), because the marker's hand hint glides to wherever the probe
    // stands.
    Probe->set_position(kDoorwaysProbe);
    After(kMarkerAfterFlip, [this] { ToolCome(1); });
}
