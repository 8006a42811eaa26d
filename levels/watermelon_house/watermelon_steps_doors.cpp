// Level 7's doorway steps: the marker, the second knife and the glue each work the three
// doorways of the shell in any order, tracing each outline by themselves once touched.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/auto_trace.h"
#include "levels/common/tool_tray.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

namespace {

struct DoorTool {
    const char* sound;
    const std::array<DoorPath, kDoors>* paths;
    double next_tool;     // after the third doorway
    bool retires_arrows;  // the knife and the glue follow the arrows
    bool sad_between;     // arm the sad reaction after a first or second doorway
};

const DoorTool& ToolFor(int tool_no) {
    static const DoorTool marker{kMarkerSound, &kMarkerPaths, kMarkerNextTool, false, false};
    static const DoorTool knife{kKnifeSound, &kDoorKnifePaths, kDoorKnifeNextTool, true, true};
    static const DoorTool glue{kGlueSound, &kGluePaths, kGlueNextTool, true, true};
    if (tool_no == tool::kMarker) return marker;
    if (tool_no == tool::kDoorKnife) return knife;
    return glue;
}

kit::TracePath PathOf(const DoorPath& points) {
    kit::TracePath path{.start = points[0]};
    for (size_t i = 1; i < points.size(); ++i) path.points.push_back({points[i], kTraceLeg});
    return path;
}

}  // namespace

void WaterMelon_View::MoveDoorTool() {
    const int n = ToolNo;
    const DoorTool& how = ToolFor(n);
    auto& targets = n == tool::kMarker ? DoorLine : (n == tool::kDoorKnife ? DoorHole : DoorGlue);
    Sprite* tool = Piece(ToolUse, n);
    int k = 0;
    for (int i = 1; i <= kDoors && k == 0; ++i) {
        Sprite* target = Piece(targets, i);
        if (target->tag() == kTagOpen && target->bounding_box().intersects(tool->bounding_box())) k = i;
    }
    if (k == 0) return;
    Sprite* target = Piece(targets, k);

    if (how.retires_arrows) {
        Sprite* arrow = Piece(HintArrow, k);
        arrow->stop_all_actions();
        arrow->set_opacity(kDoneOpacity);
        arrow->set_visible(false);
    }
    if (n == tool::kMarker) {
        target->stop_all_actions();
        target->set_opacity(255);
    } else if (n == tool::kDoorKnife) {
        target->stop_all_actions();
    }
    target->set_tag(kDoorWorked);

    Lock();
    LoopSoundId = eng::audio::play(how.sound, true);
    tool->run_action(act::repeat_forever(act::seq(act::rotate_to(kWobbleHalf, kWobbleAngle), act::rotate_to(kWobbleHalf, -kWobbleAngle))))
        .set_tag(kWobbleTag);
    ++ItemCount;
    if (n == tool::kGlue) tool->set_flipped_x(k == kMirroredGlueDoor);

    // Only the wobble stops at home: stopping every action there would also stop this very
    // sequence before its hide, and the tool would stay on the house.
    tool->run_action(act::seq(kit::trace_path(PathOf((*how.paths)[static_cast<size_t>(k - 1)])), act::call([this, n, k] {
                                  eng::audio::stop(LoopSoundId);
                                  if (n == tool::kDoorKnife) Piece(DoorLine, k)->set_visible(false);
                              }),
                              act::back_in_out(act::move_to(kToolHomeAfterTrace, HomePos)), act::call([tool] {
                                  tool->stop_action_by_tag(kWobbleTag);
                                  tool->set_rotation(0);
                              }),
                              act::hide()));
    Sprite* thumb = Piece(ToolThumb, n);
    thumb->run_action(act::seq(act::delay(kThumbAfterTrace), act::show()));

    kit::after(this, kTraceTime, [this, n, k] {
        if (n == tool::kMarker) Piece(DoorLine, k)->set_picture(eng::picture_name(kDoorMarkedPattern, k));
        if (n == tool::kDoorKnife) Piece(DoorHole, k)->set_visible(true);
        if (n == tool::kGlue) Piece(DoorGlue, k)->set_visible(true);
    });
    Burst(target->position(), static_cast<float>(kTraceTime));

    if (ItemCount >= kDoors) {
        ItemCount = 0;
        ArmReaction(mode::kCheer, kArmCheerAfterDoors);
        // The thumb shows once it is home, then leaves the tray.
        thumb->stop_all_actions();
        thumb->run_action(act::seq(act::delay(kThumbAfterTrace), act::show(), act::delay(kDoorsThumbShown),
                                   kit::tray_slide_out({.offset = kTrayOffset, .ease = eng::EaseCurve{eng::EaseKind::BackOut}, .sound = ""})));
        After(how.next_tool, [this] { ToolCome(1); });
        return;
    }
    if (how.sad_between) ArmReaction(mode::kSad, kArmSadAfterItem, false);
    After(kNextDoorWait, [this] {
        StepState = step::kPick;
        TouchLock = kUnlocked;
    });
}
