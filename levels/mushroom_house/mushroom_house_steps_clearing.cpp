// Level 6 clearing steps: the trowel digs out two small mushrooms (and, in step 16, two
// planting holes), the spray gets five insects, and three stones go into the trolley.
// Also the helpers every step function shares.
#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/sound_guard.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

// ---- shared by the step functions ----

bool MashroomHouse::Meets(const eng::Node* a, const eng::Node* b) const {
    // The test compares bounding boxes, so sprites can meet before their drawn shapes touch, and
    // opacity or visibility plays no part. A null on either side counts as no contact.
    return a && b && a->bounding_box().intersects(b->bounding_box());
}

void MashroomHouse::AcceptMarker(Sprite* marker) {
    // Busy comes first because the finger is usually still dragging: onTouchMoved has no case for
    // it, so the next move cannot reach the step function and count the same contact twice.
    StepState = step::kBusy;
    if (marker) {
        // The step functions read a marker's visibility as "still to do", so hiding it takes the
        // item out of their search.
        marker->set_visible(false);
        marker->set_position(kParkingSpot);
    }
}

// One id is kept for the whole level, so a loop has to be stopped before the next one starts, or
// its id is overwritten and StopLoop can no longer reach it.
void MashroomHouse::PlayLoop(const char* sound) { LoopSoundId = eng::audio::play(sound, true); }
void MashroomHouse::StopLoop() { eng::audio::stop(LoopSoundId); }

// The tool goes home in 0.3 s, hides, and its thumb shows; then `then`.
void MashroomHouse::HandBack(Sprite* tool, Sprite* thumb, std::function<void()> then) {
    // HomePos is the place PickUp stored for this tool, read here when the sequence is built.
    // StepState is left alone, so a caller that wants another pick must set it in `then`, which
    // may be empty.
    tool->run_action(act::seq(act::move_to(kReturnTime, HomePos), act::hide(), act::call([thumb, then = std::move(then)] {
                                  thumb->set_visible(true);
                                  if (then) then();
                              })));
}

// ---- step 1 and step 16: the trowel ----

void MashroomHouse::ToolAction1() {
    // The trowel follows the finger on each move, hit or not. Contact is tested against the
    // mushroom itself, while its marker only tells whether it is still to be dug.
    TrowelUse->set_position(TouchPos);
    for (int k = 1; k <= kSmallMushrooms; ++k) {
        if (!TargetMarker[k]->is_visible() || !Meets(TrowelUse, SmallMushroom[k])) continue;
        DigWith(k, false);
        // Leaving after the first hit keeps one move from digging two items when the trowel
        // overlaps both.
        return;
    }
}

void MashroomHouse::ToolAction12() {
    TrowelUse->set_position(TouchPos);
    for (int k = 1; k <= 2; ++k) {
        if (!TargetMarker[k]->is_visible() || !Meets(TrowelUse, PlantHole[k])) continue;
        DigWith(k, true);
        return;
    }
}

// One dig at item k: the small mushroom pops out, or the planting hole appears with dust.
void MashroomHouse::DigWith(int k, bool holes) {
    // Sound, trowel and item run as separate actions started in the same call, so their delays all
    // count from the moment of contact. Changing one wait shifts that part against the others.
    AcceptMarker(TargetMarker[k]);
    ItemCount += 1;
    eng::audio::play(kAcceptSound);
    // Items count from 1 and the place tables from 0, so item 2 reads entry 1.
    const size_t i = static_cast<size_t>(k - 1);
    // HitZone only carries this timer; the loop and, for a hole, the dust start together after the
    // delay.
    HitZone->run_action(act::seq(act::delay(kLoopStartDelay), act::call([this, holes] {
                                     PlayLoop(holes ? kDigSound : kTrowelSound);
                                     if (holes) DigDust->set_visible(true);
                                 })));
    if (holes) DigDust->set_position(kDigDustPlace[i]);
    const Vec2 dig_at = holes ? kHoleDigPoint[i] : kDigPoint[i];
    // This sequence holds the tilt and rocking only. The hop, burst and return are a second
    // sequence on the same trowel further down, and both run side by side.
    TrowelUse->run_action(act::seq(act::together(act::rotate_to(kTrowelReach, kTrowelTilt), act::move_to(kTrowelReach, dig_at)),
                                   act::delay(kTrowelHold),
                                   act::repeat(act::seq(act::rotate_to(kTrowelRockTime, kTrowelRock),
                                                        act::rotate_to(kTrowelRockTime, kTrowelTilt)), 2),
                                   act::rotate_to(kTrowelLiftTime, kTrowelLift)));
    eng::audio::play(kJumpSound);
    Sprite* item = holes ? PlantHole[k] : SmallMushroom[k];
    if (holes) {
        item->run_action(act::seq(act::delay(kHoleFadeWait), act::fade_to(kHoleFadeTime, 255)));
    } else {
        Sprite* shadow = SmallMushroomShadow[k];
        // The wobble ends at rotation 0, so the final turn to 720 makes two full spins on the way
        // out. The shadow goes after the hop, just before the mushroom leaves.
        item->run_action(act::seq(
            act::delay(kMushroomWait),
            act::repeat(act::seq(act::rotate_to(kMushroomWobbleTime, kMushroomWobble), act::rotate_to(kMushroomWobbleTime, 0)), 2),
            act::back_out(act::jump_by(kPopTime, {0, 0}, kPopHeight, 1)), act::call([shadow] { shadow->set_visible(false); }),
            act::together(act::rotate_to(kMushroomOutTime, 720), act::move_by(kMushroomOutTime, kOutOfScreen))));
    }
    // The pick value lets the trowel be taken again for the second item; the step number is what
    // ToolOut gets once both are done.
    const int pick = holes ? step::kDigPick : step::kTrowelPick;
    const int step_no = holes ? 16 : 1;
    TrowelUse->run_action(act::seq(
        act::delay(kTrowelJumpWait), act::jump_by(kPopTime, {0, 0}, kPopHeight, 1), act::call([this, item, holes] {
            if (!holes) {
                // The mushroom gets the higher order of the two at the end of the hop; a planting
                // hole keeps the order it has.
                item->set_local_order(2);
                TrowelUse->set_local_order(1);
            }
        }),
        act::delay(kTrowelBurstWait), act::call([this, item, holes] {
            StopLoop();
            if (holes) DigDust->set_visible(false);
            // The position is read when the burst fires, not at contact, so it follows an item
            // that has moved by then.
            ToolEnd(item->position());
        }),
        act::delay(kTrowelHomeWait), act::call([this, pick, step_no] {
            HandBack(TrowelUse, TrowelThumb, [this, pick, step_no] {
                // The first dig makes the count 1 and reopens the pick; the second makes it 2 and
                // ends the step. The limit is fixed at two for both kinds of dig and relies on the
                // count starting from 0.
                if (ItemCount > 1) {
                    ToolComplateAnimation();
                    ToolOut(static_cast<float>(step_no));
                } else {
                    StepState = pick;
                }
            });
        })));
}

// ---- step 3: the spray ----

void MashroomHouse::ToolAction2() {
    SprayUse->set_position(TouchPos);
    int k = 0;
    // The search stops at the first visible marker touched, so one move sprays one insect even
    // where markers overlap.
    for (int m = 1; m <= kInsects && k == 0; ++m)
        if (InsectMarker[m]->is_visible() && Meets(SprayUse, InsectMarker[m])) k = m;
    if (k == 0) return;
    AcceptMarker(InsectMarker[k]);
    ItemCount += 1;
    SprayParticle->set_visible(true);
    kit::SoundGuard guard;
    guard.sound = kSpraySound;
    guard.seconds = kSprayGuard;
    // A zero id is not stored, so LoopSoundId then still names the sound started earlier and
    // StopLoop acts on that one.
    if (const int id = kit::play_guarded(FrontBackground, guard)) LoopSoundId = id;
    eng::audio::play(kAcceptSound);
    eng::SkeletonNode* insect = Insect[k];
    SprayUse->set_position(insect->position() + kSprayAtInsect);
    eng::audio::play(kJumpSound);
    // The spray's way home and the insect's exit are timed independently; the pick reopens when
    // the spray is home, whatever the insect is doing.
    SprayUse->run_action(act::seq(act::delay(kSprayHold), act::call([this] {
                                      SprayParticle->set_visible(false);
                                      StopLoop();
                                      HandBack(SprayUse, SprayThumb, [this] {
                                          // With five insects the fifth makes the count 5, which
                                          // is above 4, and ends the step; a count of 4 reopens
                                          // the pick.
                                          if (ItemCount > kInsects - 1) {
                                              ToolComplateAnimation();
                                              PbarOut();
                                              ToolOut(3);
                                          } else {
                                              StepState = step::kSprayPick;
                                          }
                                      });
                                  })));
    // The new target is the dial's reading at this moment plus one share; it is not worked out
    // from ItemCount.
    PbarDial->run_action(act::progress_to(kMeterStepTime, PbarDial->percentage() + kMeterPerInsect));
    // Whatever the insect was running is stopped first, so it cannot mix with the jump off the
    // screen.
    insect->stop_all_actions();
    // The burst uses a fixed point because the insect has already jumped away by kOutOfScreen when
    // it fires.
    insect->run_action(act::seq(act::delay(kInsectDropWait), act::call([k] { eng::audio::play(eng::picture_name(kKillPattern, k)); }),
                                act::back_out(act::jump_by(kPopTime, kOutOfScreen, kPopHeight, 1)),
                                act::call([this] { ToolEnd(kInsectBurstAt); })));
}

// ---- step 4: the stones ----

void MashroomHouse::ToolAction3() {
    Sprite* stone = Item(CarriedStone, SelectedPiece);
    if (!stone) return;
    stone->set_position(TouchPos);
    // Contact is with HitZone, not with the trolley sprite, so the zone's box decides how near the
    // stone must come.
    if (!Meets(stone, HitZone)) return;
    StepState = step::kBusy;
    ItemCount += 1;
    eng::audio::play(kAcceptSound);
    stone->set_position(kStoneInTrolley);
    eng::audio::play(kJumpSound);
    // The sprite is looked up now and captured, so the callback does not depend on SelectedPiece
    // later. The hop has no offset, so the carried stone comes down where it was set and is
    // swapped there for the one in the trolley.
    Sprite* in_trolley = TrolleyStone[SelectedPiece];
    stone->run_action(act::seq(act::together(act::rotate_to(kStoneHopTime, 720), act::jump_by(kStoneHopTime, {0, 0}, kStoneHopHeight, 1)),
                               act::call([stone, in_trolley] {
                                   eng::audio::play(kStonePutSound);
                                   stone->set_visible(false);
                                   in_trolley->set_visible(true);
                               }),
                               act::delay(kStoneBurstWait), act::call([this] { ToolEnd(Trolley->position()); }),
                               act::delay(kStoneNextWait), act::call([this] {
                                   // With three stones, counts 1 and 2 reopen the pick and 3 ends
                                   // the step. Used stones are not picked again because PickUp hid
                                   // them.
                                   if (ItemCount > kStones - 1) {
                                       ToolComplateAnimation();
                                       ToolOut(4);
                                   } else {
                                       StepState = step::kStonePick;
                                   }
                               })));
}
