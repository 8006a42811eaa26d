// Level 7's three touch handlers: what touch began taps or picks up, where touch moved sends
// the tool in hand, and how touch ended sends a tool released too early back home.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/tool_tray.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

namespace {
// A null node counts as a miss, so callers may test a sprite without checking it first.
bool Inside(const eng::Node* node, Vec2 p) { return node && node->bounding_box().contains(p); }
// Both ends are included, so a range of one value works with first equal to last.
bool InRange(int n, int first, int last) { return n >= first && n <= last; }
}  // namespace

// TouchPos is refreshed even while touch is locked, but no tap or pick goes through. The branches
// exclude each other, so one touch starts at most one action, and the hammer is tried last.
bool WaterMelon_View::onTouchBegan(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    if (TouchLock != kUnlocked) return true;
    if (StepState == step::kLeaves) {
        TapLeaf();
    } else if (StepState == step::kPick && ToolNo > 0 && Inside(Piece(ToolThumb, ToolNo), TouchPos)) {
        PickTool(ToolNo);
    } else if (ItemCount >= 1 && StepState == step::kSpoonLies && Inside(Piece(ToolUse, tool::kSpoon), TouchPos)) {
        PickSpoonToCarry();
    } else if (StepState == step::kFlip && Inside(Piece(CloseUpHalf, 1), TouchPos) && !FlippedShell->is_visible()) {
        FlipShell();
    } else if (HammerState == hammer::kPick && Inside(HammerThumb, TouchPos)) {
        PickHammer();
    }
    return true;
}

// One blink per sprite: each pick restarts it, or the loops of every pick stacked up and
// the line blinked as a sawtooth.
void WaterMelon_View::Blink(Sprite* s, double up, uint8_t low, double down) {
    s->stop_action_by_tag(kBlinkTag);
    // A blink has separate rise and fall times: the knife's cut line takes 0.5 s up to 255 and 0.1
    // s down to 100.
    auto blink = act::repeat_forever(act::seq(act::show(), act::fade_to(up, 255), act::fade_to(down, low)));
    blink.set_tag(kBlinkTag);
    s->run_action(std::move(blink));
}

// Places arrow k and starts its bounce, unless its opacity says that its part is already finished.
void WaterMelon_View::BounceArrow(int k, Vec2 at) {
    Sprite* arrow = Piece(HintArrow, k);
    if (arrow->opacity() != kOpenOpacity) return;
    // Ends the earlier bounce first; each pick calls this again, and a second endless jump would
    // otherwise run beside the first.
    arrow->stop_all_actions();
    arrow->set_position(at);
    arrow->set_visible(true);
    arrow->run_action(act::repeat_forever(act::jump_to(kArrowJump, at, kArrowBounce, 1)));
}

// Chooses the step that onTouchMoved will dispatch, starts the hints for that tool, then swaps the
// thumb for the in-use picture at the same spot. The tool follows the finger from the next move
// on.
void WaterMelon_View::PickTool(int n) {
    if (n == tool::kMarker) {
        // The marker's arrival has started the puppy's second walk; the pick leaves it be.
        TouchLock = kHeld;
        StepState = step::kMarker;
    } else {
        PlayerActed = true;
        ArmReaction(mode::kIdle, kArmIdleAtPick);
        TouchLock = kHeld;
        if (n <= tool::kSpoon) {
            // Works because these steps are numbered one above their tools: the towel, 1, gives
            // step 2 and the spoon, 3, gives step 4.
            StepState = n + 1;
        } else if (n == tool::kDoorKnife || n == tool::kGlue) {
            StepState = n + 1;
            for (int k = 1; k <= kDoors; ++k) BounceArrow(k, Piece(DoorLine, k)->position());
        } else if (InRange(n, tool::kFirstDoorPiece, tool::kLastDoorPiece)) {
            StepState = step::kDoorPiece;
        } else if (InRange(n, tool::kFirstStepPiece, tool::kLastStepPiece)) {
            StepState = step::kStepPiece;
            Sprite* shadow = Piece(PieceShadow, ShadowIndex(n));
            shadow->set_local_order(1);
            Blink(shadow, kBlinkHalf, 0, kBlinkHalf);
        } else if (n == tool::kFirstCan) {
            StepState = step::kSprayFirst;
            for (int k = 1; k <= 3; ++k) BounceArrow(k, kFirstCanArrowAt[static_cast<size_t>(k - 1)]);
        } else if (n == tool::kFirstCan + 1) {
            StepState = step::kSprayFirst + 1;
            BounceArrow(1, kSecondCanArrowAt);
        } else if (n == tool::kLastCan) {
            StepState = step::kSprayLast;
            BounceArrow(1, kThirdCanArrowAt);
        } else if (n == tool::kWaterCan) {
            StepState = step::kWater;
        } else if (n == tool::kSlide) {
            StepState = step::kSlide;
            Blink(SlideShadow, kBlinkHalf, 0, kBlinkHalf);
        }
    }
    Tap_Sound();
    Sprite* thumb = Piece(ToolThumb, n);
    // ReturnTool and Progress_Go both send the tool here, so it must be read from the thumb at
    // every pick.
    HomePos = thumb->position();
    thumb->set_visible(false);
    Sprite* use = Piece(ToolUse, n);
    use->set_position(HomePos);
    use->set_visible(true);
    if (n == tool::kTowel || InRange(n, tool::kFirstCan, tool::kLastCan)) Meter.set_visible(true);
    if (n == tool::kKnife) Blink(CutLine, 0.5, 100, 0.1);
    // Lines whose tag is no longer open stay still, so the blink marks just the doorways left to
    // draw.
    if (n == tool::kMarker)
        for (Sprite* line : DoorLine)
            if (line->tag() == kTagOpen) Blink(line, 0.3, 100, 0.3);
}

// Moves count while a tool is held. The tool is put under the finger first, and then its step
// handler tests the new position for a hit.
void WaterMelon_View::onTouchMoved(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    if (TouchLock != kHeld) return;
    // The hammer is handled before the step switch and returns, so the tool named by ToolNo is not
    // dragged along with it.
    if (HammerState == hammer::kInHand) {
        MoveHammer();
        return;
    }
    // During the carry the spoon is driven by MoveCarry's actions, so the finger must not move it.
    if (StepState != step::kCarry && ToolNo > 0 && StepState != step::kBusy) Piece(ToolUse, ToolNo)->set_position(TouchPos);
    switch (StepState) {
    case step::kTowel: MoveTowel(); break;
    case step::kKnife: MoveKnife(); break;
    case step::kScoop: MoveScoop(); break;
    case step::kCarry: MoveCarry(); break;
    case step::kMarker:
    case step::kDoorKnife:
    case step::kGlue: MoveDoorTool(); break;
    case step::kDoorPiece: MoveDoorPiece(); break;
    case step::kStepPiece: MoveStepPiece(); break;
    case step::kSprayFirst:
    case step::kSprayFirst + 1:
    case step::kSprayLast: MoveSprayCan(); break;
    case step::kWater: MoveWaterCan(); break;
    case step::kSlide: MoveSlide(); break;
    default: break;
    }
}

// A release matters just while something is held. Once a handler has locked touch, lifting the
// finger cannot pull the tool out of its running animation.
void WaterMelon_View::onTouchEnded(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    if (TouchLock != kHeld) return;
    // Covers steps 2 to 8, 11, 17 to 19 and 21. The carry and the hammer have their own returns
    // below.
    const bool returns = InRange(StepState, step::kTowel, step::kDoorPiece) || StepState == step::kStepPiece ||
                         InRange(StepState, step::kSprayFirst, step::kSprayLast) || StepState == step::kSlide;
    if (ToolNo > 0 && returns) {
        ReturnTool(ToolNo);
    } else if (StepState == step::kCarry) {
        ReturnSpoon();
    } else if (HammerState == hammer::kInHand) {
        ReturnHammer();
    }
    // The water can stays where the finger left it; the next touch carries on pouring.
}

void WaterMelon_View::HideMeter() { Meter.set_visible(false); }

// Undoes what PickTool started: hints, meter, sound and spray stop, and touch stays locked until
// the tool is home. Coloured parts and ItemCount are left alone, so the child resumes from the
// same progress.
void WaterMelon_View::ReturnTool(int n) {
    if (InRange(n, tool::kFirstStepPiece, tool::kLastStepPiece)) {
        Sprite* shadow = Piece(PieceShadow, ShadowIndex(n));
        shadow->stop_all_actions();
        shadow->set_opacity(0);
    }
    // Stops and hides the arrows but keeps their opacity, since that is where finished parts are
    // remembered.
    for (Sprite* arrow : HintArrow) {
        arrow->stop_all_actions();
        arrow->set_visible(false);
    }
    SlideShadow->stop_all_actions();
    SlideShadow->set_opacity(0);
    Lock();
    HideMeter();
    eng::audio::stop(LoopSoundId);
    Sprite* use = Piece(ToolUse, n);
    // A spray left running on a can that goes home would go on emitting out of sight.
    if (InRange(n, tool::kFirstCan, tool::kLastCan)) Piece(SprayFx, n - tool::kFirstCan + 1)->set_visible(false);
    kit::ToolReturn ret;
    ret.home = HomePos;
    ret.sound = kReturnSound;
    // The callback offers the tool again with a fresh hand hint. Clearing the actions together
    // with the tag matters for a can: the old frame loop is gone and the next hit may start a new
    // one.
    kit::return_tool(use, Piece(ToolThumb, n), Background, ret, [this, use] {
        handshow();
        StepState = step::kPick;
        TouchLock = kUnlocked;
        use->stop_all_actions();
        use->set_tag(kTagOpen);
    });
    // The marker is left out because its arrival armed the second walk instead of the sad
    // reaction.
    if (n != tool::kMarker) ArmReaction(mode::kSad, kArmSadAfterReturn, false);
}

// Puts the loaded spoon back where it lay, still visible and with no thumb involved. The step
// returns to kSpoonLies, so the same piece can be picked up again.
void WaterMelon_View::ReturnSpoon() {
    Lock();
    HideMeter();
    eng::audio::stop(LoopSoundId);
    kit::ToolReturn ret;
    ret.home = HomePos;
    ret.sound = kReturnSound;
    ret.hide_tool = false;
    ret.thumb_delay = -1;
    kit::return_tool(Piece(ToolUse, tool::kSpoon), nullptr, Background, ret, [this] {
        StepState = step::kSpoonLies;
        TouchLock = kUnlocked;
    });
    ArmReaction(mode::kSad, kArmSadAfterReturn, false);
}

// Sets the two locks itself instead of calling Lock(), which would overwrite StepState; the hammer
// keeps its own state.
void WaterMelon_View::ReturnHammer() {
    HammerState = hammer::kBusy;
    TouchLock = kLocked;
    HideMeter();
    eng::audio::stop(LoopSoundId);
    kit::ToolReturn ret;
    ret.home = HomePos;
    ret.sound = kReturnSound;
    kit::return_tool(HammerUse, HammerThumb, Background, ret, [this] {
        HammerState = hammer::kPick;
        TouchLock = kUnlocked;
    });
    ArmReaction(mode::kSad, kArmSadAfterReturn, false);
}
