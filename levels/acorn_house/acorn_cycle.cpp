// Acorn house step cycle: tool arrival and exit, acorn taps and pick-ups, the drag, the tool
// return and the half-dial meter of the sprays.
#include "levels/acorn_house/acorn_house_view.h"

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/hand_hint.h"
#include "levels/common/tool_tray.h"

using namespace acorn;
namespace act = eng::act;
using eng::Sprite;
using eng::Vec2;

namespace {

// Thumbs slide in from 700 left of their slot; the woodpecker from 700 left of its home.
kit::TraySlide TrayIn(int delay_seconds) {
    // The cast is required: braces refuse to narrow a non-constant int to the double field.
    return {.offset = kTrayOffset,
            .seconds = kTraySlide,
            .ease = {eng::EaseKind::BackIn},
            .sound = kTraySound,
            .delay = static_cast<double>(delay_seconds)};
}

// Serves both directions: PbarCall passes true to bring the meter in, PbarOut passes false to send
// it away.
const kit::TraySlide kMeterSlideIn{.offset = kMeterTravel,
                                   .seconds = kMeterSlide,
                                   .ease = {eng::EaseKind::BackInOut},
                                   .sound = kMeterSound};

}  // namespace

// Tools are numbered from 1, so tool 1 lives at index 0 of the tool arrays. The woodpecker is a
// node of its own and takes a separate path. Numbers out of range are ignored.
void Acorn_House_View::ToolCome(int tool, int delay) {
    if (tool < 1 || tool > kToolCount) return;
    if (tool == kWoodpeckerTool) {
        // The tag opens only after the slide, so the woodpecker cannot be picked while it is first
        // coming in.
        Woodpecker->run_action(act::seq(kit::tray_slide_in(TrayIn(delay)), act::call([this] {
                                            Woodpecker->set_tag(kTagOpen);
                                            ShowHandHint(kWoodpeckerTool);
                                        })));
        return;
    }
    ToolThumb[tool - 1]->run_action(act::seq(kit::tray_slide_in(TrayIn(delay)), act::call([this, tool] { ShowHandHint(tool); })));
}

// Not the kit's slide out: the thumb leaves to a fixed x, wherever its slot is.
void Acorn_House_View::ToolOut(int tool, int delay) {
    if (tool < 1 || tool > kToolCount) return;
    eng::Node* thumb = tool == kWoodpeckerTool ? static_cast<eng::Node*>(Woodpecker) : ToolThumb[tool - 1];
    // The height comes from the table, not from the node, so the thumb leaves level with its slot.
    const float y = tool == kWoodpeckerTool ? kWoodpeckerHome.y : kTools[tool - 1].slot.y;
    // The sound sits beside the move, behind the delay, so it is heard when the thumb starts to
    // leave and not when ToolOut is called.
    thumb->run_action(act::seq(
        act::delay(delay),
        act::together(act::back_in(act::move_to(kTraySlide, {kTrayOutX, y})),
                      act::call([] { eng::audio::play(kTraySound); }))));
}

bool Acorn_House_View::onTouchBegan(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());

    // Acorn taps come before the test of a held tool.
    for (int k = 1; k <= kAcornCount; ++k) {
        // The busy test is repeated for each acorn, and the loop ends at the first hit, so of two
        // overlapping acorns the lower number gets the tap.
        if (!IsBusy() && Acorns[k - 1]->tag() == kTagOpen && Acorns[k - 1]->bounding_box().contains(TouchPos)) {
            Tool0_Action(k);
            break;
        }
    }
    // With a tool in hand a further touch may still tap an acorn, but it must not pick a second
    // tool.
    if (Dragging) return true;

    for (int k = 1; k <= kToolCount; ++k) {
        Sprite* thumb = ToolThumb[k - 1];
        if (!IsBusy() && thumb->tag() == kTagOpen && thumb->bounding_box().contains(TouchPos)) {
            PickThumb(k);
            break;
        }
    }
    // After a thumb pick the busy node runs, so one touch picks one tool.
    if (!IsBusy() && Woodpecker->tag() == kTagOpen && Woodpecker->bounding_box().contains(TouchPos)) PickWoodpecker();
    return true;
}

// Swaps the resting thumb for its in-use sprite under the finger and makes it the held tool. The
// move handlers rely on ToolNo and Dragging set here, and ToolEnd undoes the swap.
void Acorn_House_View::PickThumb(int tool) {
    eng::audio::play(kPickSound);
    ToolNo = tool;
    StopHand();
    BusyNode->run_action(act::delay(kPickBusy));

    Sprite* use = ToolUse[tool - 1];
    ToolThumb[tool - 1]->set_visible(false);
    use->set_position(TouchPos);
    use->set_visible(true);
    Dragging = true;

    // Tool 1 resets the walking monkey and tools from 3 up reset the tree monkey; tool 2 disturbs
    // neither.
    if (tool == 1)
        Character_Animation(1);
    else if (tool >= 3)
        MoveCharacter_Animation(1);

    // The two sprays, 15 and 16, use frame rows 0 and 1. The loop's id is kept because ToolEnd
    // needs it to silence the sound.
    if (tool == 15 || tool == 16) {
        const auto& frames = kSprayFrames[tool - 15];
        LoopSoundId = eng::audio::play(kSpraySound, true);
        use->run_action(act::repeat_forever(act::animate({frames[0], frames[1]}, kSprayFrame)));
        PbarCall();
    }
    // ItemCount counts from 1: at 2, StickShadows[1] shows where the stick belongs. Outside the
    // range there is no shadow to show.
    if (tool == 3 && ItemCount >= 1 && ItemCount <= kStickCount) StickShadows[ItemCount - 1]->set_visible(true);

    // The chainsaw's test must come first, since 12 would also pass the test for 9 and above.
    // Tools below 9 keep their order.
    if (tool == 12) {
        HeldZOrder = use->local_order();
        use->set_local_order(kChainsawHeldZ);
    } else if (tool >= 9) {
        HeldZOrder = use->local_order();
        use->set_local_order(kHeldZ);
    }
}

// The woodpecker has no separate in-use sprite: the node itself is dragged, so nothing is hidden
// or swapped.
void Acorn_House_View::PickWoodpecker() {
    eng::audio::play(kPickSound);
    Dragging = true;
    ToolNo = kWoodpeckerTool;
    StopHand();
    BusyNode->run_action(act::delay(kPickBusy));
    Woodpecker->set_position(TouchPos);
}

// ToolNo must be between 1 and kToolCount; 0 would index before the array. onTouchMoved checks
// this before calling.
eng::Node* Acorn_House_View::HeldSprite() const {
    if (ToolNo == kWoodpeckerTool) return Woodpecker;
    return ToolUse[ToolNo - 1];
}

void Acorn_House_View::onTouchMoved(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    if (!Dragging || ToolNo < 1 || ToolNo > kToolCount) return;
    const ToolRow& row = kTools[ToolNo - 1];
    eng::Node* held = HeldSprite();
    // Offsets add up from finger to sprite to probe: a touch at (100, 200) with hold (10, 50) and
    // probe (-5, 20) puts the sprite at (110, 250) and the probe at (105, 270). The probe must be
    // placed before the tool's work runs.
    held->set_position(TouchPos + row.hold);
    DragProbe->set_position(held->position() + row.probe);
    RunToolWork();
}

// A new tool needs its case here as well as its row in kTools; a number without a case does no
// work.
void Acorn_House_View::RunToolWork() {
    switch (ToolNo) {
        case 1: Tool1_Action(); break;
        case 2: Tool2_Action(); break;
        case 3: Tool3_Action(); break;
        case 4: Tool4_Action(); break;
        case 5: Tool5_Action(); break;
        case 6: Tool6_Action(); break;
        case 7: Tool7_Action(); break;
        case 8: Tool8_Action(); break;
        case 9: Tool9_Action(); break;
        case 10: Tool10_Action(); break;
        case 11: Tool11_Action(); break;
        case 12: Tool12_Action(); break;
        case 13: Tool13_Action(); break;
        case 14: Tool14_Action(); break;
        case 15: Tool15_Action(); break;
        case 16: Tool16_Action(); break;
        case 17: Tool17_Action(); break;
        case 18: Tool18_Action(); break;
        case 19: Tool19_Action(); break;
        default: break;
    }
}

void Acorn_House_View::onTouchEnded(eng::Touch& touch, eng::Event&) {
    TouchPos = convert_to_node_space(touch.location());
    if (Dragging) ToolEnd();
}

void Acorn_House_View::ToolEnd() {
    // Copied because the callbacks below run after the return, when ToolNo may already name
    // another tool.
    const int tool = ToolNo;
    if (tool < 1 || tool > kToolCount) return;
    switch (tool) {
        case 3:
            if (ItemCount >= 1 && ItemCount <= kStickCount) StickShadows[ItemCount - 1]->set_visible(false);
            break;
        case 5:
            ChalkPowder->stop_system();
            ChalkPowder->set_visible(false);
            break;
        case kWoodpeckerTool:
            Woodpecker->run_action(act::seq(act::move_to(kToolReturn, kWoodpeckerHome),
                                            act::call([this] { ShowHandHint(kWoodpeckerTool); })));
            break;
        case 15:
        case 16:
            // This has to come before the return move is started, as it would stop that too. The
            // spray may halt on either frame, so its picture is set afresh.
            ToolUse[tool - 1]->stop_all_actions();
            ToolUse[tool - 1]->set_picture(kTools[tool - 1].thumb);
            break;
        default: break;
    }
    if (tool != kWoodpeckerTool) {
        // The thumb reappears only once the in-use sprite has reached the slot and is hidden, so
        // the two are not seen together.
        ToolUse[tool - 1]->run_action(act::seq(
            act::move_to(kToolReturn, kTools[tool - 1].slot),
            act::hide(),
            act::call([this, tool] {
                ToolThumb[tool - 1]->set_visible(true);
                ShowHandHint(tool);
            })));
    }
    Dragging = false;
    eng::audio::stop(LoopSoundId);
    // Takes the probe off the last spot worked on, where it could go on touching a target.
    DragProbe->set_position(kParked);
    // No pick until the return is over: a tool picked on its way back would be hidden by the
    // running return, and a piece picked that way could never be placed.
    BusyNode->run_action(act::delay(kToolReturn));
}

void Acorn_House_View::PbarCall() {
    // The meter may still be out from an earlier pick, and must not slide in twice.
    if (PbarShown != 0) return;
    PbarShown = 1;
    Meter().slide(kMeterSlideIn, true);
}

void Acorn_House_View::PbarOut() {
    PbarShown = 0;
    // Full at once, out with the other two parts, and empty once it is off screen.
    PbarDial->set_percentage(kMeterFull);
    Meter().slide(kMeterSlideIn, false);
    // The reset waits out the whole slide and a little more, so the dial is not seen to empty.
    PbarDial->run_action(act::seq(act::delay(kMeterSlide + kMeterResetWait),
                                  act::call([this] { PbarDial->set_percentage(0); })));
}

void Acorn_House_View::StopHand() { kit::StopHandHint(HandPointer); }

void Acorn_House_View::Burst(Vec2 at) { ToolCompleteParticle(at, 1, 0, kBurstParticle); }

bool Acorn_House_View::ProbeTouches(const eng::Node* target) const {
    // Boxes are compared, not outlines, and without conversion, so both must be given in the same
    // space.
    return DragProbe->bounding_box().intersects(target->bounding_box());
}
