// Acorn house hints: one pointing hand that glides from a tool to its target or pulses over
// the next acorn. Hint k belongs to tool k, hint 0 to the acorns.
#include "levels/acorn_house/acorn_house_view.h"

#include "levels/common/hand_hint.h"

using namespace acorn;
using eng::Vec2;

namespace {

// Both hint kinds build their settings here from the one pointer sprite, so a change to a time or
// to the shrink reaches glides and taps alike.
kit::PointingHand Hand(eng::Sprite* pointer) {
    return {.hand = pointer,
            .glide_seconds = kGlideTime,
            .fade_seconds = kGlideFade,
            .pulse_seconds = kPulseTime,
            .shrink = kPulseShrink};
}

// The first of `targets` that is still open, or null.
template <size_t N>
eng::Sprite* FirstOpen(const std::array<eng::Sprite*, N>& targets, std::initializer_list<int> order) {
    // The numbers in `order` count from 1, so a 0 would index before the array. The caller's order
    // sets the priority: with {4, 3, 2, 1}, acorn 4 done and acorn 3 open, targets[2] is returned.
    for (int k : order)
        if (targets[k - 1]->tag() == kTagOpen) return targets[k - 1];
    return nullptr;
}

}  // namespace

void Acorn_House_View::ShowHandHint(int hint) {
    StopHand();
    if (hint < 0 || hint >= kHintCount) return;
    // Needs a hint of 1 or more, since hint 0 would read kTools[-1]. The glide starts at the
    // tool's tray slot, except for the woodpecker, which has a start point of its own.
    const auto glide = [this, hint](Vec2 to) {
        const Vec2 from = hint == kWoodpeckerTool ? kWoodpeckerHintFrom : kTools[hint - 1].slot;
        OneWayHandMove(from, to, 0, 0, 1, -1);
    };
    switch (hint) {
        case 0:
            // Acorn 1 is asked last because AcornLanded opens it after others have come down. With
            // no acorn open the hand stays stopped.
            if (eng::Sprite* acorn = FirstOpen(Acorns, {4, 3, 2, 1})) HandTapEffect(acorn->position(), 0, 1, -1, 0);
            return;
        case 1: glide(BigAcornBottom->position()); return;
        case 2:
            if (eng::Sprite* zone = FirstOpen(BranchZones, {1, 2, 3})) glide(zone->position());
            return;
        case 3:
            // The tag picks the target, but the hand aims at the table point where
            // CreateStepSprites put that shadow. With sticks 1 and 2 done it glides to
            // kStickPoints[2]. Hints 5 to 7 search in the same way.
            for (int k = 1; k <= kStickCount; ++k)
                if (StickShadows[k - 1]->tag() == kTagOpen) return glide(kStickPoints[k - 1]);
            return;
        case 4: glide(AcornPiece->position()); return;
        case 5:
            for (int k = 1; k <= kOutlineCount; ++k)
                if (ChalkLines[k - 1]->tag() == kTagOpen) return glide(kChalkLinePoints[k - 1]);
            return;
        case 6:
            for (int k = 1; k <= kOutlineCount; ++k)
                if (PeckHoles[k - 1]->tag() == kTagOpen) return glide(kPeckHolePoints[k - 1]);
            return;
        case 7:
            for (int k = 1; k <= kOutlineCount; ++k)
                if (GlueFrames[k - 1]->tag() == kTagOpen) return glide(kGlueFramePoints[k - 1]);
            return;
        // Tool numbers become table indices by taking off the group's first number: 8 gives 0 and
        // 11 gives 3. The roof and decor cases below do the same with 13 and 17.
        case 8: case 9: case 10: case 11: glide(kSetPiecePoints[hint - 8]); return;
        case 12: glide(kSawCutStart); return;
        case 13: case 14: glide(kRoofPoints[hint - 13]); return;
        case 15: glide(kBrownPoints[0]); return;
        case 16: glide(kYellowPoints[0]); return;
        case 17: case 18: case 19: glide(kDecorPoints[hint - 17]); return;
        default: return;
    }
}

void Acorn_House_View::OneWayHandMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeat) {
    kit::GlideHand(Hand(HandPointer), from, to, rotation, delay, scale, repeat);
}

// The rotation comes last here, but right after the points in OneWayHandMove. Numbers passed in
// the wrong order would still compile, because int and float convert into each other.
void Acorn_House_View::HandTapEffect(Vec2 at, float delay, float scale, int repeat, int rotation) {
    kit::TapHand(Hand(HandPointer), at, delay, scale, repeat, rotation);
}
