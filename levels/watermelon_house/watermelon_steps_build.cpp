// Level 7's building steps: the three doorway pieces, the six steps and sticks dropped on
// their shadows, and the hammer that drives each of the two sticks in with one blow.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/tool_tray.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

// The piece jumps onto its place and grows to full size.
void WaterMelon_View::Land(Sprite* piece, Vec2 at) {
    // Two actions of equal length run side by side, so the piece reaches its place and its full
    // size together after kLandJump. In one sequence they would take twice as long.
    piece->run_action(act::jump_to(kLandJump, at, kLandJumpHeight, 1));
    piece->run_action(act::scale_to(kLandJump, 1));
}

void WaterMelon_View::MoveDoorPiece() {
    const int n = ToolNo;
    Sprite* piece = Piece(ToolUse, n);
    Sprite* target = Piece(DoorPiece, DoorPieceIndex(n));
    // Nothing happens until the held piece overlaps its own target. Opacity is the target's open
    // mark, and changing it to kDoneOpacity below keeps a later call from landing the piece twice.
    if (!target || target->opacity() != kOpenOpacity || !piece->bounding_box().intersects(target->bounding_box())) return;
    Intersects_Sound();
    Lock();
    target->set_opacity(kDoneOpacity);
    Land(piece, target->position());
    Burst(target->position(), static_cast<float>(kLandBurstDelay));
    After(kNextPieceWait, [this] { ToolCome(1); });
    // The last piece is taken to mean that all doorways are covered, so this depends on the door
    // pieces being handed out in number order.
    if (n == tool::kLastDoorPiece) {
        kit::after(this, kDoorsCovered, [this] {
            for (size_t k = 0; k < kDoors; ++k) {
                DoorGlue[k]->set_visible(false);
                DoorHole[k]->set_visible(false);
                DoorLine[k]->set_visible(false);
            }
        });
    }
}

void WaterMelon_View::MoveStepPiece() {
    const int n = ToolNo;
    Sprite* piece = Piece(ToolUse, n);
    Sprite* shadow = Piece(PieceShadow, ShadowIndex(n));
    if (!shadow || shadow->tag() != kTagOpen || !piece->bounding_box().intersects(shadow->bounding_box())) return;
    Intersects_Sound();
    Lock();
    shadow->set_tag(kPlaced);
    // The shadow's actions are stopped first so that none of them can change the opacity again.
    // Though invisible, it keeps its place, because MoveHammer still tests against it and aims by
    // it.
    shadow->stop_all_actions();
    shadow->set_opacity(0);
    Land(piece, shadow->position());
    Burst(shadow->position(), static_cast<float>(kLandBurstDelay));
    const bool stick = n == tool::kFirstStick || n == tool::kSecondStick;
    // A stick isn't finished on landing. ToolNo has to stay on it until the hammer has struck,
    // since MoveHammer finds both the shadow and the stick sprite by that number.
    After(kNextPieceWait, [this, stick] { ToolCome(stick ? 4 : 1); });
    if (n == tool::kCheerPiece) ArmReaction(mode::kCheer, kArmCheerSoon);
}

void WaterMelon_View::PickHammer() {
    PlayerActed = true;
    Tap_Sound();
    TouchLock = kHeld;
    HomePos = HammerThumb->position();
    HammerThumb->set_visible(false);
    HammerUse->set_position(HomePos);
    HammerUse->set_visible(true);
    HammerState = hammer::kInHand;
}

void WaterMelon_View::MoveHammer() {
    HammerUse->set_position(TouchPos);
    Sprite* shadow = Piece(PieceShadow, ShadowIndex(ToolNo));
    if (!shadow || !HammerUse->bounding_box().intersects(shadow->bounding_box())) return;
    Intersects_Sound();
    Probe->set_scale(kDragProbeScale);
    HammerState = hammer::kBusy;
    TouchLock = kLocked;
    eng::audio::play(kWoodSound);
    After(kSecondKnock, [] { eng::audio::play(kWoodSound); });

    const Vec2 at = shadow->position();
    HammerUse->set_position(at + kBlowFrom);
    HammerUse->run_action(act::seq(act::animate({kHammerBlow.begin(), kHammerBlow.end()}, kFrameTime),
                                   act::move_to(kHammerHome, HomePos), act::hide()));
    // This runs apart from the hammer's own sequence, so kHammerThumbBack has to cover the blow
    // frames and the kHammerHome flight, or the thumb shows while the hammer is still out.
    HammerThumb->run_action(act::seq(act::delay(kHammerThumbBack), act::show(), kit::tray_slide_out({.offset = kTrayOffset}),
                                     act::delay(kAfterHammerLeaves), act::call([this] { ToolCome(1); })));
    Piece(ToolUse, ToolNo)
        ->run_action(act::seq(act::delay(kStickSinkWait), act::animate({kStickSinks.begin(), kStickSinks.end()}, kFrameTime)));
    ArmReaction(mode::kCheer, kArmCheerAfterStick);
    Burst(at, static_cast<float>(kHammerBurstDelay));
}
