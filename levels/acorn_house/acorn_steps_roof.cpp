// Acorn house steps 8 to 14: four set pieces and two roof pieces dropped onto the glued
// frames, and between them the chainsaw that cuts the second acorn.
#include "levels/acorn_house/acorn_house_view.h"

#include "eng/action.h"
#include "eng/audio.h"

using namespace acorn;
namespace act = eng::act;
using eng::Sprite;
using eng::Vec2;

namespace {

// Returns a pointer into the constant table kDrops, or null for a tool without a row, such as 12.
const FrameDrop* DropOf(int tool) {
    for (const FrameDrop& d : kDrops)
        if (d.tool == tool) return &d;
    return nullptr;
}

}  // namespace

void Acorn_House_View::Tool8_Action() { DropOnFrame(8); }
void Acorn_House_View::Tool9_Action() { DropOnFrame(9); }
void Acorn_House_View::Tool10_Action() { DropOnFrame(10); }
void Acorn_House_View::Tool11_Action() { DropOnFrame(11); }
void Acorn_House_View::Tool13_Action() { DropOnFrame(13); }
void Acorn_House_View::Tool14_Action() { DropOnFrame(14); }

// The frame's tag keeps the build order: a piece is accepted only on the tag its row needs, and
// leaves the tag that the next one needs. Frame 1 goes 10, 20, 30, 40 through tools 8, 10 and 13;
// frame 2 does the same through 9, 11 and 14.
void Acorn_House_View::DropOnFrame(int tool) {
    const FrameDrop* drop = DropOf(tool);
    if (drop == nullptr) return;
    Sprite* frame = GlueFrames[drop->frame - 1];
    if (!ProbeTouches(frame) || frame->tag() != drop->needs) return;

    eng::audio::play(kAcceptSound);
    Dragging = false;
    ToolThumb[tool - 1]->set_tag(kTagDone);
    frame->set_tag(drop->gives);
    if (tool == 8) TreeMonkey->set_local_order(kTreeMonkeyFrontZ);
    // There is no hide after the jump: the in-use sprite stays where it lands, as part of the
    // house.
    ToolUse[tool - 1]->run_action(act::seq(act::jump_to(kDropJump, drop->land, kDropJumpHeight, 1),
                                           act::call([this, tool] { PieceLanded(tool); })));
}

void Acorn_House_View::PieceLanded(int tool) {
    const FrameDrop* drop = DropOf(tool);
    Sprite* piece = ToolUse[tool - 1];
    // kKeepHeldZ and kNoZ are markers, not drawing orders, so they are sorted out before land_z is
    // applied: tool 9 gets HeldZOrder, tool 8 is left as it is, tools 10 and 11 go to 9 and the
    // roof pieces to 12.
    if (drop->land_z == kKeepHeldZ)
        piece->set_local_order(HeldZOrder);
    else if (drop->land_z != kNoZ)
        piece->set_local_order(drop->land_z);

    if (tool == 11) {
        // No cheer: the second acorn comes on its dark backdrop.
        TreeMonkey->set_local_order(kTreeMonkeyZ);
        Burst(drop->land);
        BlackScreen2->run_action(act::seq(act::delay(kBlackScreenWait), act::fade_in(kBlackScreenFade), act::call([this] {
                                              SawAcornTop->set_visible(true);
                                              SawAcornBottom->set_visible(true);
                                              ToolCome(12, kChainsawArrivalDelay);
                                          })));
        return;
    }
    TreeMonkeyCheer();
    Burst(drop->land);
    ToolCome(tool == 14 ? 15 : tool + 1, 0);
}

void Acorn_House_View::Tool12_Action() {
    if (!ProbeTouches(SawAcornTop) || SawAcornTop->tag() != kTagOpen) return;
    eng::audio::play(kAcceptSound);
    Dragging = false;
    ToolThumb[11]->set_tag(kTagDone);
    SawAcornTop->set_tag(kSawAcornTopCut);

    Sprite* saw = ToolUse[11];
    saw->run_action(act::seq(
        act::jump_to(kDropJump, kSawCutStart, kDropJumpHeight, 1),
        act::call([this, saw] {
            // At 32 the saw draws between the acorn's bottom half (31) and its top half (33), so
            // it passes behind the top one.
            saw->set_local_order(kSawCutZ);
            LoopSoundId = eng::audio::play(kSawSound);
        }),
        act::move_to(kSawLeg, kSawCutMiddle),
        act::call([] { eng::audio::play(kTraySound); }),
        act::move_to(kSawLeg, kSawCutEnd),
        act::call([] { eng::audio::play(kTraySound); }),
        act::call([this, saw] {
            eng::audio::stop(LoopSoundId);
            saw->set_local_order(kSawBackZ);
        }),
        act::move_to(kSawBackTime, kTools[11].slot),
        act::call([] { eng::audio::play(kTraySound); }),
        act::hide(),
        act::call([this] {
            // The in-use sprite has just been hidden at the slot, so the thumb is shown again
            // before ToolOut sends it away.
            ToolThumb[11]->set_visible(true);
            ToolOut(12, 0);
        }),
        act::delay(kSplitWait),
        act::call([this] { SawSplit(); })));
}

// Both halves slide 900 to the left in 0.5 s, from x 500 to -400. Only the top half carries the
// follow-up that hides the backdrop and calls the first roof piece; on both halves it would call
// tool 13 twice.
void Acorn_House_View::SawSplit() {
    SawAcornTop->run_action(act::seq(
        act::together(act::move_by(kSplitTime, kSplitSlide), act::call([] { eng::audio::play(kFallSound); })),
        act::call([this] {
            BlackScreen2->set_visible(false);
            ToolCome(13, 0);
            TreeMonkey->set_local_order(kTreeMonkeyFrontZ);
        })));
    SawAcornBottom->run_action(
        act::together(act::move_by(kSplitTime, kSplitSlide), act::call([] { eng::audio::play(kFallSound); })));
    Burst(kSawAcornTopPos);
}
