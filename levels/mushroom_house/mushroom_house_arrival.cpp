// Level 6 tool arrival and tool exit: twenty-two arrivals bring the tools and pieces of the
// eighteen steps into the tray; each step's exit clears what it leaves and calls the next.
#include <cmath>

#include "app/globals.h"
#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/tool_tray.h"
#include "levels/mushroom_house/mushroom_house_view.h"

using namespace mushroom;
using eng::Vec2;
namespace act = eng::act;

namespace {
// The bounce of a waiting thumb is tagged so that a new arrival of the same thumb replaces
// the old one instead of stacking a second bounce on it.
constexpr int kBounceTag = 6101;

// One set of slide values serves both directions and both movers of a pair. When two sprites move
// together, one of them passes false so that the sound is not asked for twice.
kit::TraySlide Tray(bool with_sound) {
    kit::TraySlide tray;
    tray.offset = kTrayOffset;
    tray.seconds = kTrayTime;
    tray.sound = with_sound ? kToolComeSound : "";
    return tray;
}

// A whole number from 1 to `last` carried in a float, else 0.
int WholeNumber(float value, int last) {
    // The range test is written as a negation so that NaN, which fails every comparison, also
    // gives 0, and it stands before the cast so that only values that fit are converted. With last
    // = 22, 7.0 gives 7, while 7.5 and 23 give 0.
    if (!(value >= 1 && value <= static_cast<float>(last)) || std::floor(value) != value) return 0;
    return static_cast<int>(value);
}
}  // namespace

// Builds a single round, the hops and then a rest; the callers wrap it in repeat_forever.
eng::Action MashroomHouse::Bounce() const {
    return act::seq(act::jump_by(kBounceTime, {0, 0}, kBounceHeight, kBounceJumps), act::delay(kBounceRest));
}

void MashroomHouse::StartBounce(Sprite* thumb) {
    thumb->stop_action_by_tag(kBounceTag);
    thumb->run_action(act::repeat_forever(Bounce())).set_tag(kBounceTag);
}

// Slides the thumb in; with a bounce the markers follow and the pick value 0.2 s later,
// without one the pick value comes at the end of the move.
void MashroomHouse::ArriveThumb(Sprite* thumb, Vec2 slot, bool bounce, std::function<void()> at_rest, int pick) {
    // A thumb that comes a second time (the trowel) may still bounce from its first visit:
    // that bounce ends here, and the thumb starts again from its exact waiting place.
    thumb->stop_action_by_tag(kBounceTag);
    // The start lies one kTrayOffset to the left of the slot, the same distance that Tray() gives
    // the slide, so changing only one of the two would make the thumb rest beside its slot.
    thumb->set_position({slot.x - kTrayOffset, slot.y});
    thumb->set_visible(true);
    // at_rest may be null, as it is for the houses, the roof and the vine. It is moved into this
    // callback because the slide outlasts the call to ArriveThumb.
    auto rest = [this, thumb, bounce, at_rest = std::move(at_rest)] {
        if (bounce) StartBounce(thumb);
        if (at_rest) at_rest();
    };
    auto pick_now = act::call([this, pick] { StepState = pick; });
    if (bounce)
        thumb->run_action(act::seq(kit::tray_slide_in(Tray(true)), act::call(std::move(rest)), act::delay(kArrivalSettle),
                                   std::move(pick_now)));
    else
        thumb->run_action(act::seq(kit::tray_slide_in(Tray(true)), act::call(std::move(rest)), std::move(pick_now)));
}

// Unlike ArriveThumb, this sets neither position nor visibility: both sprites slide from where
// they stand, which after a coat is where the exit slide of ToolOut left them. Both slides last
// kTrayTime, so the brush alone can carry the change of StepState.
void MashroomHouse::ArriveBucketAndBrush(int colour, int pick) {
    if (colour == 1) HouseRound->set_local_order(kHouseRoundPaintZ);
    BucketThumb->set_picture(eng::picture_name(kBucketPattern, colour));
    Brush->set_picture(eng::picture_name(kBrushPattern, colour));
    BucketThumb->run_action(kit::tray_slide_in(Tray(true)));
    Brush->run_action(act::seq(kit::tray_slide_in(Tray(false)), act::call([this, pick] { StepState = pick; })));
}

// Copies the node's position once, so the marker does not follow a node that moves later. A
// missing marker or node is skipped, and without a scale the marker keeps the one it has.
void MashroomHouse::ShowMarkerOn(int k, const eng::Node* on, Vec2 offset, std::optional<float> scale) {
    Sprite* marker = Item(TargetMarker, k);
    if (!marker || !on) return;
    marker->set_position(on->position() + offset);
    if (scale) marker->set_scale(*scale);
    marker->set_visible(true);
}

// Only places the arrows, arrow 1 from entry 0 of the table and so on; it makes none of them
// visible.
void MashroomHouse::ShowOutlineArrows() {
    for (int k = 1; k <= kOpenings; ++k) HintArrow[k]->set_position(kOutlineArrowAt[static_cast<size_t>(k - 1)]);
}

// The arrival number indexes the hint table directly, without the minus one used for the slot
// tables. The number must already be checked, which ToolCome does by returning early for anything
// that is not an arrival.
void MashroomHouse::StartHint(int arrival) {
    const Glide& g = kArrivalHint[static_cast<size_t>(arrival)];
    OneWayMove(g.from, g.to, 0, static_cast<float>(kHintDelay), 1, -1);
}

void MashroomHouse::StartTimers() {
    IdleTimerOn = 1;
    IdleFired = true;
    ScheduleIdle();
    ScheduleRandom(kRandomFirst);
}

// Starts one arrival; the pick value it puts in StepState at the end is what opens the step to the
// player. ItemCount is cleared at the first arrival of a step with several pieces and left alone
// at arrivals 8, 9, 18 and 21, so the count carries on through the step.
void MashroomHouse::ToolCome(float k_value) {
    const int k = WholeNumber(k_value, kArrivals);
    switch (k) {
    case 1:
        StartTimers();
        ArriveThumb(TrowelThumb, kTrowelSlot, true, [this] {
            for (int m = 1; m <= 2; ++m) ShowMarkerOn(m, SmallMushroom[m], kMushroomMarkerOffset);
        }, step::kTrowelPick);
        break;
    case 2:
        ItemCount = 0;
        HintArrow[2]->set_position(kLeftArrowAt);
        HintArrow[1]->set_position(kRightArrowAt);
        HintArrow[2]->set_visible(true);
        HintArrow[1]->set_visible(true);
        // No thumb slides here, so a delay on FrontBackground stands in for the arrival time; the
        // background itself does not move.
        FrontBackground->run_action(act::seq(act::delay(kLeafArrivalWait), act::call([this] { StepState = step::kLeafTap; })));
        return;  // no hand hint
    case 3:
        ItemCount = 0;
        ArriveThumb(SprayThumb, kSpraySlot, true, [this] {
            for (int m = 1; m <= kInsects; ++m) InsectMarker[m]->set_visible(true);
        }, step::kSprayPick);
        break;
    case 4:
        ItemCount = 0;
        HitZone->set_scale(kHitZoneScale);
        HitZone->set_position(kDropZoneAt);
        // The trolley uses the tray slides the other way round: out to arrive here, and in to
        // leave at the exit of step 4. The stones get their markers only once it has stopped, just
        // before they can be picked.
        Trolley->run_action(act::seq(kit::tray_slide_out(Tray(true)), act::call([this] {
                                         for (int m = 1; m <= kStones; ++m) ShowMarkerOn(m, Stone[m]);
                                         StepState = step::kStonePick;
                                     })));
        break;
    case 5:
    case 6:
        ItemCount = 0;
        ShowOutlineArrows();
        // Both tools share this case because they work along the same outlines. Arrow 1 is placed
        // beforehand but appears only when the thumb is at rest.
        ArriveThumb(k == 5 ? MarkerThumb : KnifeThumb, k == 5 ? kMarkerSlot : kKnifeSlot, true, [this] { HintArrow[1]->set_visible(true); },
                    k == 5 ? step::kMarkerPick : step::kKnifePick);
        break;
    case 7:
    case 8:
    case 9:
        if (k == 7) ItemCount = 0;
        // The thumbs count from 1 and the slots from 0: arrival 7 takes thumb 1 and slot 0,
        // arrival 9 thumb 3 and slot 2.
        ArriveThumb(HouseThumb[k - 6], kHouseSlot[static_cast<size_t>(k - 7)], true, nullptr, step::kHousePick);
        break;
    case 10:
        ItemCount = 0;
        ArriveThumb(DrillThumb, kDrillSlot, true, [this] {
            for (int m = 1; m <= 2; ++m) ShowMarkerOn(m, DrillHole[m], {0, 0}, kDrillMarkerScale);
        }, step::kDrillPick);
        break;
    case 11: ArriveThumb(RoofThumb, kRoofSlot, true, nullptr, step::kRoofPick); break;
    case 12:
        ItemCount = 0;
        for (int m = 1; m <= kStepsLaid; ++m) {
            Sprite* thumb = StepThumb[m];
            thumb->run_action(act::seq(kit::tray_slide_in(Tray(true)), act::call([this, thumb] {
                                           thumb->stop_action_by_tag(kBounceTag);
                                           // The settle delay is inside the repeated part, so it
                                           // comes before every round and not just the first;
                                           // StartBounce would leave it out. The old tag is
                                           // stopped first to keep a single bounce per thumb.
                                           thumb->run_action(act::repeat_forever(act::seq(act::delay(kArrivalSettle), Bounce())))
                                               .set_tag(kBounceTag);
                                       })));
        }
        // One timer opens the pick for all the steps together. It runs beside the slides and does
        // not wait for them, so kStepsArrivalWait has to be longer than kTrayTime or the steps
        // could be picked while still moving.
        FrontBackground->run_action(act::seq(act::delay(kStepsArrivalWait), act::call([this] { StepState = step::kStepPick; })));
        break;
    case 13:
    case 14:
    case 15:
        ItemCount = 0;
        // Each coat has its own pick value, two apart: arrival 13 gives colour 1 and kPaint1Pick,
        // arrival 14 colour 2 and kPaint1Pick + 2, arrival 15 colour 3 and kPaint1Pick + 4.
        ArriveBucketAndBrush(k - 12, step::kPaint1Pick + 2 * (k - 13));
        break;
    case 16: ArriveThumb(ChimneyThumb, kChimneySlot, false, nullptr, step::kChimneyPick); break;
    case 17:
    case 18:
        if (k == 17) ItemCount = 0;
        ArriveThumb(BigMushroomThumb[k - 16], kBigSlot[static_cast<size_t>(k - 17)], false, nullptr, step::kBigPick);
        break;
    case 19:
        ItemCount = 0;
        // The trowel is back for its second job, so the order of its working sprite is changed
        // before the thumb can be picked.
        TrowelUse->set_local_order(kTrowelDigZ);
        ArriveThumb(TrowelThumb, kTrowelSlot, true, [this] {
            for (int m = 1; m <= 2; ++m) ShowMarkerOn(m, PlantHole[m]);
        }, step::kDigPick);
        break;
    case 20:
    case 21: {
        const int plant = k - 19;
        if (k == 20) ItemCount = 0;
        // Only the hole of this plant is marked: arrival 20 marks hole 1 and arrival 21 hole 2.
        ArriveThumb(PlantThumb[plant], kPlantSlot[static_cast<size_t>(plant - 1)], false, [this, plant] { ShowMarkerOn(plant, PlantHole[plant]); }, step::kPlantPick);
        break;
    }
    case 22:
        ItemCount = 0;
        ArriveThumb(VineThumb, kVineSlot, true, nullptr, step::kVinePick);
        break;
    // Returning here keeps the number 0 away from the hint table.
    default: return;  // not an arrival
    }
    StartHint(k);
}

// Hides each node before moving it to the parking spot, so the jump is not seen. Null entries are
// skipped, and the nodes are parked, not destroyed.
void MashroomHouse::ClearNodes(std::initializer_list<eng::Node*> nodes) {
    for (eng::Node* node : nodes)
        if (node) node->run_action(act::seq(act::hide(), act::place(kParkingSpot)));
}

// The next arrival starts only when the slide out has ended, so the old tool and the new one do
// not cross in the tray.
void MashroomHouse::LeaveTray(Sprite* thumb, std::function<void()> next, bool with_sound) {
    thumb->run_action(act::seq(kit::tray_slide_out(Tray(with_sound)), act::call(std::move(next))));
}

// For exits where no tool slides out and there is no move whose end could start the next arrival.
void MashroomHouse::NextAfterTimer(std::function<void()> next) {
    FrontBackground->run_action(act::seq(act::delay(kExitTimer), act::call(std::move(next))));
}

// Step and arrival numbers drift apart, because some steps take several arrivals: step 6 leads to
// arrival 7, but step 7, with three houses, leads to arrival 10.
void MashroomHouse::ToolOut(float n_value) {
    const int n = WholeNumber(n_value, kSteps);
    // Returns a callback that holds its own copy of k, so it stays valid after ToolOut has
    // returned; come(5) later calls ToolCome(5).
    auto come = [this](int k) { return [this, k] { ToolCome(static_cast<float>(k)); }; };
    switch (n) {
    case 1:
        ClearNodes({SmallMushroom[1], SmallMushroomShadow[1], SmallMushroom[2], SmallMushroomShadow[2]});
        LeaveTray(TrowelThumb, come(2));
        break;
    case 2:
        ClearNodes({Leaf[1], Leaf[2], Leaf[3], Leaf[4], Leaf[5]});
        NextAfterTimer(come(3));
        break;
    case 3:
        for (int k = 1; k <= kInsects; ++k) ClearNodes({Insect[k], InsectMarker[k]});
        LeaveTray(SprayThumb, come(4));
        break;
    case 4:
        for (int k = 1; k <= kStones; ++k) ClearNodes({Stone[k], CarriedStone[k]});
        Trolley->run_action(act::seq(kit::tray_slide_in(Tray(true)), act::call(come(5))));
        break;
    case 5:
        ClearNodes({MarkerGuide[1], MarkerGuide[2], MarkerGuide[3]});
        LeaveTray(MarkerThumb, come(6));
        break;
    case 6:
        ClearNodes({MarkedOutline[1], MarkedOutline[2], MarkedOutline[3]});
        LeaveTray(KnifeThumb, come(7));
        break;
    case 7:
        for (int k = 1; k <= kOpenings; ++k) ClearNodes({HouseThumb[k], CutOutline[k], HouseShadow[k]});
        // The knife left the tray in step 6: this unseen move only times the next arrival.
        LeaveTray(KnifeThumb, come(10));
        break;
    case 8: LeaveTray(DrillThumb, come(11)); break;
    case 9: LeaveTray(RoofThumb, come(12), false); break;
    case 10:
        for (int k = 1; k <= kStepsLaid; ++k) ClearNodes({StepShadow[k], StepThumb[k]});
        NextAfterTimer(come(13));
        break;
    case 11:
    case 12:
    case 13:
        BucketThumb->run_action(kit::tray_slide_out(Tray(true)));
        // Only the brush carries the callback, otherwise the next arrival would start twice. Steps
        // 11 and 12 lead to the next coats, 14 and 15, and step 13 to the chimney, 16.
        LeaveTray(Brush, come(n + 3), false);
        break;
    case 14:
        ClearNodes({ChimneyShadow, ChimneyThumb, ChimneyPiece});
        NextAfterTimer(come(17));
        break;
    case 15:
        for (int k = 1; k <= 2; ++k) ClearNodes({BigMushroomPiece[k], BigMushroomShadow[k], BigMushroomThumb[k]});
        NextAfterTimer(come(19));
        break;
    case 16: LeaveTray(TrowelThumb, come(20)); break;
    case 17:
        for (int k = 1; k <= 2; ++k) ClearNodes({PlantThumb[k], PlantPiece[k]});
        NextAfterTimer(come(22));
        break;
    case 18:
        ClearNodes({VineShadow, VineThumb, VinePiece});
        // The chain ends here: the last step starts the completion effect in place of another
        // arrival.
        NextAfterTimer([this] { ViewCompleteParticle(0); });
        break;
    default: break;  // not a step
    }
}
