// Level 7's first three steps: tap the eleven leaves away, wipe the dirt off with the towel
// (a rub step with the meter), and cut the watermelon in two with the knife.
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/auto_trace.h"
#include "levels/common/rub_step.h"
#include "levels/common/sound_guard.h"
#include "levels/common/tool_tray.h"
#include "levels/watermelon_house/watermelon_view.h"

using namespace watermelon;
using eng::Vec2;
namespace act = eng::act;

namespace {

// One set of values serves both is_rub_open and rub_once, so the test for more rubbing and the
// rubbing itself work to the same limits.
constexpr kit::RubStep kTowelRub{.opacity_step = kDirtStep, .done_at = kDirtDoneAt, .done_opacity = 0,
                                 .meter_step = kTowelMeterStep};

bool Meets(const eng::Node* a, const eng::Node* b) { return a->bounding_box().intersects(b->bounding_box()); }

}  // namespace

void WaterMelon_View::TapLeaf() {
    Sprite* leaf = nullptr;
    // One tap takes one leaf: the lowest-numbered open one under the finger.
    for (Sprite* candidate : Leaf)
        if (candidate->tag() == kTagOpen && candidate->bounding_box().contains(TouchPos)) {
            leaf = candidate;
            break;
        }
    if (!leaf) return;

    PlayerActed = true;
    if (Background->tag() == kTagOpen) {
        Background->set_tag(kFirstTapDone);
        ArmReaction(mode::kFirstWalk, kArmFirstWalk);
    }
    Lock();
    Tap_Sound();
    const Vec2 at = leaf->position();
    // The endless sway must stop first, or it would pull against the jump and the drop. The saved
    // position is the leaf's place in mid-sway, so the jump comes down where the leaf was tapped.
    leaf->stop_all_actions();
    leaf->set_local_order(1);
    leaf->run_action(act::scale_to(kLeafShrink, kLeafShrinkTo));
    leaf->run_action(act::seq(act::jump_to(kLeafJump, at, kLeafJumpHeight, 1), act::move_to(kLeafDrop, at + Vec2{0, kLeafDropBy})));
    leaf->set_tag(kLeafGone);

    // Taps one to ten give a count below eleven and unlock after kLeafUnlock; the eleventh goes on
    // to the towel. ItemCount is set back to 0 there because the doorway steps count with it too.
    if (++ItemCount < kLeaves) {
        After(kLeafUnlock, [this] {
            StepState = step::kLeaves;
            TouchLock = kUnlocked;
        });
        return;
    }
    // A walk still under way would move the puppy off its place again before the cheer.
    StopPuppy();  // faces left
    Puppy->set_position(kPuppyAfterLeaves);
    ArmReaction(mode::kCheer, kArmCheerSoon);
    ItemCount = 0;
    Burst(kLeavesBurstAt, static_cast<float>(kLeavesBurstDelay));
    After(kTowelWait, [this] { ToolCome(1); });
}

void WaterMelon_View::MoveTowel() {
    Sprite* towel = Piece(ToolUse, tool::kTowel);
    if (!Meets(towel, Probe) || !kit::is_rub_open(Dirt, kTowelRub)) return;
    // A zero id leaves LoopSoundId alone, so the id of a sound started earlier isn't lost.
    const int id = kit::play_guarded(Background, {.sound = kTowelSound, .seconds = kTowelGuard});
    if (id != 0) LoopSoundId = id;
    if (kit::rub_once(Dirt, kTowelRub, &Meter) != kit::RubResult::Done) return;
    // The probe moves to the knife's contact spot now, because MoveKnife tests against it in the
    // next step.
    Probe->set_position(kKnifeProbe);
    Lock();
    Burst(kTowelBurstAt, 0);
    Progress_Go();
}

void WaterMelon_View::MoveKnife() {
    Sprite* knife = Piece(ToolUse, tool::kKnife);
    if (!Meets(knife, Probe) || CutLine->tag() != kTagOpen) return;
    Lock();
    CutLine->stop_all_actions();
    CutLine->set_opacity(255);
    CutLine->set_tag(kCutDone);
    LoopSoundId = eng::audio::play(kKnifeSound, true);

    // The first point is the start and each further one adds a leg, so five points would give four
    // legs of kTraceLeg. The swap from melon to halves below runs on its own delays, so kTraceTime
    // has to match the sum of the legs.
    kit::TracePath path{.start = kKnifePath[0]};
    for (size_t i = 1; i < kKnifePath.size(); ++i) path.points.push_back({kKnifePath[i], kTraceLeg});
    knife->run_action(act::seq(kit::trace_path(path), act::call([this] {
                                   CutLine->set_visible(false);
                                   eng::audio::stop(LoopSoundId);
                                   Burst(kCutBurstAt, 0);
                                   ArmReaction(mode::kCheer, kArmCheerSoon);
                               }),
                               act::move_to(kToolHomeAfterTrace, HomePos), act::hide()));
    Watermelon->run_action(act::seq(act::delay(kTraceTime), act::hide()));
    Piece(MelonHalf, 1)->run_action(act::seq(act::delay(kTraceTime), act::show()));
    Sprite* second = Piece(MelonHalf, 2);
    // The jump ends where it starts and the tilt returns to 0, so the half finishes exactly at the
    // place it was built.
    second->run_action(act::seq(act::delay(kTraceTime), act::show(), act::jump_to(kHalfJump, second->position(), kHalfJumpHeight, 1),
                                act::rotate_to(kHalfTiltTime, kHalfTilt), act::rotate_to(kHalfTiltTime, 0)));
    Piece(ToolThumb, tool::kKnife)
        ->run_action(act::seq(act::delay(kKnifeThumbBack), act::show(), kit::tray_slide_out({.offset = kTrayOffset}),
                              act::delay(kFlashAfterThumb), act::call([this] { Splash_Effect(1); })));
}
