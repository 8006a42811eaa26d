// Level 8 tool arrival: each step's thumbs slide into the tray, its hint starts, and the
// step's pick value opens touches.
#include "app/globals.h"
#include "eng/action.h"
#include "levels/flower_house/flower_house_view.h"

using namespace flower;
using eng::Vec2;
namespace act = eng::act;

// Clearing the sound name makes the slide a bare move. Pairs such as a thumb and its shadow give
// the sound to one of the two, so it plays once for both.
kit::TraySlide FlowerHouseView::Tray(bool with_sound) {
    kit::TraySlide tray;
    tray.offset = kTrayOffset;
    tray.seconds = kTraySlideTime;
    if (!with_sound) tray.sound.clear();
    return tray;
}

void FlowerHouseView::SlideIn(eng::Node* thumb, bool with_sound) {
    if (thumb) thumb->run_action(kit::tray_slide_in(Tray(with_sound)));
}

void FlowerHouseView::SlideOut(eng::Node* thumb, bool with_sound) {
    if (thumb) thumb->run_action(kit::tray_slide_out(Tray(with_sound)));
}

void FlowerHouseView::ToolCome(int n, float) {
    // Turns away numbers outside the arrivals before n is used as an index into kArrivalHints.
    if (n < arrival::kShears || n > arrival::kButterfly) return;
    // Touches open in the same call that starts the slide, so the step can be picked while its
    // thumb is still on the way in.
    const auto open = [this](int pick) {
        StepState = pick;
        TouchLock = kUnlocked;
    };
    switch (n) {
    case arrival::kShears:
        open(step::kShearsPick);
        SlideIn(ShearThumb, true);
        break;
    case arrival::kLitter:
        open(step::kLitterPick);
        SlideIn(DustbinFront, true);
        SlideIn(DustbinBack, false);
        break;
    case arrival::kFlowerTap:
        open(step::kFlowerTap);
        break;
    case arrival::kTweezers:
        // Lets the touch handlers restart the idle timer from now on; ViewComplete drops the flag
        // to 0 again.
        IdleTimerOn = 1;
        open(step::kTweezersPick);
        SlideIn(TweezersThumb, true);
        break;
    case arrival::kMarker:
        // This step brings in the same ButterflyThumb as the last arrival. The door marks do not
        // slide: they turn visible where they stand.
        StepState = step::kMarkerPick;
        ItemCount = 0;
        TouchLock = kUnlocked;
        SlideIn(ButterflyThumb, true);
        SlideIn(ButterflyThumbShadow, false);
        for (Sprite* mark : DoorMark) mark->set_visible(true);
        break;
    case arrival::kDoor:
        open(step::kDoorPick);
        // DoorNo counts from 1. With three doors a DoorNo of 4 gives null from Piece, and SlideIn
        // then does nothing.
        SlideIn(Piece(DoorThumb, DoorNo), true);
        break;
    case arrival::kDoorSteps:
        open(step::kDoorStepPick);
        ItemCount = 0;
        // The door steps all set off together, each with its own slide sound.
        for (Sprite* door_step : DoorStep) SlideIn(door_step, true);
        break;
    case arrival::kGlue:
        open(step::kGluePick);
        SlideIn(GlueThumbShadow, true);
        SlideIn(GlueThumb, false);
        break;
    case arrival::kLamp:
        open(step::kLampPick);
        SlideIn(LampThumb, true);
        break;
    case arrival::kFirefly:
        open(step::kFireflyPick);
        SlideIn(FireflyThumb, true);
        SlideIn(FireflyThumbShadow, false);
        break;
    case arrival::kLeaf:
        open(step::kLeafPick);
        SlideIn(Piece(LeafThumb, LeafNo), true);
        break;
    case arrival::kColourSpray:
        open(step::kColourSprayPick);
        SlideIn(ColourSprayThumb, true);
        break;
    case arrival::kFlowerSpray:
        open(step::kFlowerSprayPick);
        SlideIn(FlowerSprayThumb, true);
        break;
    case arrival::kButterfly:
        open(step::kButterflyPick);
        SlideIn(ButterflyThumb, true);
        break;
    default:
        break;
    }

    // The slides above have only been started here, so a thumb's position still reads as its
    // waiting place.
    const ArrivalHint& hint = kArrivalHints[static_cast<size_t>(n)];
    switch (hint.kind) {
    case Hint::Ring: Round1Indi1(hint.at, kHintDelay, 1, -1, 1, 0); break;
    case Hint::Tap: HandTapEffect(hint.at, kHintDelay, 1, -1, 0); break;
    case Hint::Arrows:
        for (int k = 1; k <= kLitter; ++k) {
            // Arrow k goes kArrowAbove over the present place of litter k. The loop bound is also
            // the size of Waste, so Piece stays inside the array, and ArrowIndication skips a k
            // that has no arrow.
            const Vec2 at = Piece(Waste, k)->position();
            ArrowIndication({at.x, at.y + kArrowAbove}, kHintDelay, 1, -1, k);
        }
        break;
    case Hint::Glide: {
        // The flower spray's hand starts where the thumb is as its slide begins: off-screen left.
        const Vec2 from = n == arrival::kFlowerSpray ? FlowerSprayThumb->position() : hint.at;
        OneWayHandMove(from, hint.to, 0, kHintDelay, 1, -1);
        break;
    }
    case Hint::None: break;
    }

    // Besides its own step, the tweezers' arrival sets the idle timer and the random moods going,
    // in keeping with the IdleTimerOn flag raised above.
    if (n == arrival::kTweezers) {
        IdleFired = true;
        ScheduleIdle();
        ScheduleRandomAnimation(kRandomAnimFirst);
    }
}
