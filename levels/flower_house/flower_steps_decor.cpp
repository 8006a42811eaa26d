// Level 8 decorating steps: glue gel on the house, the lamp set onto it, the firefly put
// into the lamp (which lights up), and five leaves laid onto their shadows in turn.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

namespace {
// True when the two axis-aligned boxes overlap, however slightly. Neither pointer is checked, so
// callers test a Piece() result for null before passing it here.
bool Meets(const eng::Node* a, const eng::Node* b) { return a->bounding_box().intersects(b->bounding_box()); }
}  // namespace

// Step 8: the gel still has scale 0, so its box is the bare point the glue must cover.
void FlowerHouseView::Tool7_Action() {
    // Runs on every touch move while the glue is in hand. A miss returns with the state unchanged,
    // so the next move simply tries again.
    GlueThumb->set_position(TouchPos);
    if (!Meets(GlueThumb, GlueGel)) return;
    // From here later moves find no action to run and touch ended returns early, so the finger can
    // no longer pull the glue out of the sequence below.
    StepState = step::kBusy;
    ParkRing();
    GlueThumb->set_position(kGlueSqueezeAt);
    // The thumb tilts for 0.3 s, is hidden for the 1 s squeeze, tilts back in 0.3 s and goes home
    // in 0.5 s, which makes 2.1 s before it slides out. kGlueShadowExitDelay is that same 2.1 s,
    // so changing one of these times means changing the other too.
    GlueThumb->run_action(act::seq(act::rotate_to(kGlueTiltTime, kGlueTilt), act::hide(), act::delay(kGlueSqueezeTime),
                                   act::show(), act::rotate_to(kGlueTiltTime, 0), act::move_to(kGlueHomeTime, HomePos),
                                   kit::tray_slide_out(Tray(true)), act::call([this] { ToolCome(arrival::kLamp, 0); })));
    // GlueUse stands in for the hidden thumb from 0.3 s to 1.3 s, and the sound runs for exactly
    // that time.
    GlueUse->run_action(act::seq(act::delay(kGlueTiltTime), act::show(),
                                 act::call([this] { LoopSoundId = eng::audio::play(kGlueSound); }),
                                 act::delay(kGlueSqueezeTime), act::call([this] {
                                     eng::audio::stop(LoopSoundId);
                                     SoundGuard->stop_all_actions();
                                     randompart(GlueGel->position());
                                     ToolComplateAnimation();
                                 }),
                                 act::hide()));
    // The gel grows from 0.3 s to 1.3 s, in step with the squeeze. Its full-size box is the target
    // of both the lamp and the firefly step, so it has to end at scale 1.
    GlueGel->run_action(act::seq(act::delay(kGlueTiltTime), act::scale_to(kGelGrowTime, 1)));
    GlueThumbShadow->run_action(
        act::seq(act::delay(kGlueShadowExitDelay), act::show(), kit::tray_slide_out(Tray(true))));
}

// Step 9: the lamp onto the grown gel.
void FlowerHouseView::Tool8_Action() {
    LampThumb->set_position(TouchPos);
    if (!Meets(LampThumb, GlueGel)) return;
    StepState = step::kBusy;
    ParkRing();
    Intersects_Sound();
    LampThumb->set_position(kLampDropAt);
    LampThumb->set_visible(false);
    LampThumb->set_position(kParkingSpot);
    LampBack->set_visible(true);
    // A jump by {0, 0} hops on the spot. The firefly is called only after the squash, when the
    // lamp is at rest.
    LampBack->run_action(act::seq(act::jump_by(kHopTime, {0, 0}, kHopHeight, 2), Squash(kSquash), act::call([this] {
                                      ToolComplateAnimation();
                                      randompart(LampBack->position());
                                      ToolCome(arrival::kFirefly, 0);
                                  })));
}

// Step 10: the firefly into the lamp; the lamp lights up.
void FlowerHouseView::Tool9_Action() {
    FireflyThumb->set_position(TouchPos);
    // The target is still the gel, not the lamp standing over it, so the firefly must be brought
    // near the lamp's middle.
    if (!Meets(FireflyThumb, GlueGel)) return;
    StepState = step::kBusy;
    ParkRing();
    Intersects_Sound();
    FireflyThumb->set_visible(false);
    FireflyThumb->set_position(kParkingSpot);
    FireflyUse->set_visible(true);
    FireflyUse->run_action(act::seq(act::jump_by(kHopTime, {0, 0}, kHopHeight, 1), Squash(kSquash), act::delay(kLightWait),
                                    act::call([this] {
                                        BackLight->set_visible(true);
                                        FrontLight->set_visible(true);
                                        ToolComplateAnimation();
                                        // A fixed scene point is used because FireflyUse's own
                                        // position, (85, 7), is in the lamp's space.
                                        randompart(kFireflyBurstAt);
                                        ToolCome(arrival::kLeaf, 0);
                                    })));
}

// Step 11: leaf k onto its own shadow; the leaves come in the order 1 to 5.
void FlowerHouseView::Tool10_Action() {
    const int k = SelectedPiece;
    Sprite* thumb = Piece(LeafThumb, k);
    if (!thumb) return;
    thumb->set_position(TouchPos);
    Sprite* shadow = Piece(LeafShadow, k);
    // Only shadow k accepts leaf k, and only while its opacity is kOpen; 254 marks it as used.
    if (!Meets(thumb, shadow) || shadow->opacity() != kOpen) return;
    StepState = step::kBusy;
    eng::audio::play(kJumpSound);
    eng::audio::play(kPopSound);
    // Undoes the lift to kLiftedZ made at the pick. Touch ended won't do it for an accepted leaf,
    // because StepState is already kBusy.
    thumb->set_local_order(PieceZOrder);
    LeafNo += 1;
    shadow->set_opacity(kDone);
    Sprite* leaf = Piece(Leaf, k);
    leaf->set_opacity(kDone);
    // The thumb lands after 0.5 s and hides just as the fixed leaf appears, since kLeafLayTime
    // equals kLeafSettle. Change them together or a gap or a double picture shows.
    thumb->run_action(act::seq(act::jump_to(kLeafLayTime, shadow->position(), kLeafLayHeight, 1), act::hide(),
                               act::delay(kLeafSettle), act::call([this, leaf] { randompart(leaf->position()); })));
    leaf->run_action(act::seq(act::delay(kLeafSettle), act::show(), Squash(kSquash)));
    shadow->run_action(act::seq(act::delay(kLeafSettle), act::hide(), act::place(kParkingSpot)));
    // LeafNo now names the next leaf: 2 after the first, 6 after the fifth, and 6 > 5 ends the
    // step.
    if (LeafNo > kLeaves) {
        LeafNo = kCountDone;
        TouchLock = kLocked;
        StepState = step::kBusy;
        ToolComplateAnimation();
        AfterOnBackground(kLastLeafWait, [this] { ToolCome(arrival::kColourSpray, 0); });
        return;
    }
    // LeafNo is read when the wait is over, so it already names the next leaf; 2 gives
    // leaf_thumb_2_morvi.png.
    AfterOnBackground(kNextLeafWait, [this] {
        Sprite* next = Piece(LeafThumb, LeafNo);
        if (!next) return;
        next->set_picture(eng::picture_name(kLeafThumbPattern, LeafNo));
        SlideIn(next, true);
        TouchLock = kUnlocked;
        StepState = step::kLeafPick;
    });
}
