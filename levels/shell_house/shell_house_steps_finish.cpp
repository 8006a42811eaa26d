// Level 5 finishing steps: three stones, two leaf bunches and six path stones dropped on
// their shadows, then the chimney, after which the level ends.
#include <algorithm>
#include <span>

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

namespace {

// Carries the drag and drop of the level's last pieces. MoveDecor keeps the held piece on the
// finger and calls PlaceDecor once its box meets the shadow of the same index. PlaceDecor moves
// StepState off the in-hand value at once, so later moves of the same drag no longer reach it, and
// reads the follow-up states from a DecorRole. MoveChimney does the same for a single piece and
// closes the level. The landings run as queued actions after these methods have returned.
struct DecorRole {
    int pick, in_hand, next_pick;
    int pieces;
    // Passed to ToolCome when the whole group is placed. Arrival 15 is missing from the roles
    // because the first leaf bunch calls for it on landing.
    int next_arrival;
};
constexpr DecorRole kStoneRole{step::kStonePick, step::kStoneInHand, step::kLeafPick, kStones, 14};
constexpr DecorRole kLeafRole{step::kLeafPick, step::kLeafInHand, step::kPathPick, kLeaves, 16};
constexpr DecorRole kPathRole{step::kPathPick, step::kPathInHand, step::kChimneyPick, kPathStones, 17};

}  // namespace

void Shell_House::MoveDecor() {
    const int k = SelectedPiece;
    Sprite* piece = nullptr;
    Sprite* target = nullptr;
    if (StepState == step::kStoneInHand) {
        piece = Nth(Stone, k);
        target = Nth(StoneShadow, k);
    } else if (StepState == step::kLeafInHand) {
        piece = Nth(LeafThumb, k);
        target = Nth(LeafShadow, k);
    } else {
        piece = Nth(PathStone, k);
        target = Nth(PathStoneShadow, k);
    }
    // PlaceDecor indexes the arrays with k - 1 unchecked, so a piece number without a sprite has
    // to stop here.
    if (piece == nullptr || target == nullptr) return;
    piece->set_position(TouchPos);
    if (!piece->bounding_box().intersects(target->bounding_box())) return;
    PlaceDecor(StepState, k);
}

void Shell_House::PlaceDecor(int step_no, int k) {
    const bool stones = step_no == step::kStoneInHand;
    const bool leaves = step_no == step::kLeafInHand;
    const DecorRole& role = stones ? kStoneRole : leaves ? kLeafRole : kPathRole;
    Sprite* piece = stones ? Stone[k - 1] : leaves ? LeafThumb[k - 1] : PathStone[k - 1];
    Sprite* target = stones ? StoneShadow[k - 1] : leaves ? LeafShadow[k - 1] : PathStoneShadow[k - 1];

    // Counts the placed pieces of the current group: for the stones it runs 1, 2, 3 and is then
    // reset to 0 for the leaves.
    ItemCount = std::min(ItemCount + 1, role.pieces);
    // Must come before the hint search below, which would otherwise take this piece for an open
    // one.
    piece->set_tag(kTagPlaced);
    if (!leaves) target->set_visible(false);  // a leaf bunch's shadow stays under it
    ScheduleOnce(kPopupTimer, &Shell_House::PopupSound, kPopupSoundDelay);
    if (ItemCount == role.pieces) {
        StepState = role.next_pick;
        ItemCount = 0;
        const int arrival = role.next_arrival;
        // This branch sets no unlock timer, so TouchLock stays closed here. The 0.6 s wait
        // outlasts the 0.5 s landing jump.
        Background->run_action(act::seq(act::delay(kDecorDoneDelay), act::call([this, arrival] {
                                            ToolComplateAnimation();
                                            ToolCome(arrival);
                                        })));
    } else {
        StepState = role.pick;
        if (!leaves) {
            const std::span<Sprite* const> pieces = stones ? std::span<Sprite* const>(Stone) : PathStone;
            const std::span<Sprite* const> shadows =
                stones ? std::span<Sprite* const>(StoneShadow) : PathStoneShadow;
            for (size_t j = 0; j < pieces.size(); ++j) {
                if (pieces[j]->tag() != kTagOpen) continue;
                // With stone 1 placed first, the search stops at stone 2, whose shadow at (321,
                // 241) puts the hint's end at (336, 221). For path stones the hint starts from the
                // home of the piece just placed.
                const Vec2 from = stones ? pieces[j]->position() + kHintFromStone : HomePos + kHintFromHome;
                OneWayHandMove(from, shadows[j]->position() + kHintToShadow, 0, kDecorHintDelay, 1, -1);
                break;
            }
        }
        ScheduleOnce(kUnlockTimer, &Shell_House::touchmanage, kDecorUnlock);
    }

    const Vec2 at = target->position();
    const auto jump = [at] { return act::jump_to(kLandJumpTime, at, kLandJumpHeight, 1); };
    if (stones || !leaves) {
        const char* sound = stones ? kStoneSound : kPathSound;
        piece->run_action(act::seq(act::call([piece, sound] {
                                       eng::audio::play(sound);
                                       piece->set_global_order(0);
                                   }),
                                   jump(), act::call([this, at] { toolEndParticle(at); })));
        return;
    }
    // Read after the reset above: the first bunch leaves ItemCount at 1, the second has already
    // put it back to 0, so arrival 15 is called once.
    const bool first = ItemCount == 1;
    piece->run_action(act::seq(jump(), act::hide(), act::call([this, k] {
                                   LeafSet[k - 1]->set_visible(true);
                                   eng::audio::play(kLeafSound);
                               }),
                               act::delay(kLeafBurstDelay), act::call([this, at, first] {
                                   toolEndParticle(at);
                                   if (first) ToolCome(15);
                               })));
}

void Shell_House::MoveChimney() {
    ChimneyThumb->set_position(TouchPos);
    if (!ChimneyThumb->bounding_box().intersects(ChimneyShadow->bounding_box())) return;
    // Touch moved and touch ended have no case for this state, so lifting the finger does not send
    // the chimney home.
    StepState = step::kLevelDone;  // TouchLock stays 1: the panel's buttons lead on
    ChimneyShadow->set_visible(false);
    ScheduleOnce(kPopupTimer, &Shell_House::PopupSound, kPopupSoundDelay);
    ChimneyThumb->run_action(act::seq(act::call([] { eng::audio::play(kChimneySound); }),
                                      act::jump_to(kLandJumpTime, ChimneySet->position(), kLandJumpHeight, 1), act::hide(),
                                      act::call([this] {
                                          ToolComplateAnimation();
                                          ChimneySet->set_visible(true);
                                          toolEndParticle(ChimneySet->position());
                                      }),
                                      act::delay(kLevelEndDelay), act::call([this] { viewComplete_Particle(); })));
}
