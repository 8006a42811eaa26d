// Level 5 tool exits: a finished tool goes home and its thumb slides out through the tray,
// the kitten cheers, the meter leaves when the step used it, and the next arrival follows.
// Exit 8 only sends a brush home between the two regions of one colour.
#include "eng/action.h"
#include "levels/shell_house/shell_house.h"

using namespace shell;
using eng::Vec2;
namespace act = eng::act;

// Sends a finished tool away and starts what follows. Each exit queues delayed sequences on the
// sprites and returns at once; the next arrival is the last link of just one sequence, so ToolCome
// runs once and only after that sprite's exit move. Exit and arrival numbers are separate series,
// so the cases map one to the other. Exit 8 brings in no tool: it moves on to the next region and
// unlocks touch. Numbers outside 1 to 10 do nothing.
void Shell_House::ToolOut(int n) {
    if (n < 1 || n > 10) return;
    const auto next = [this](int arrival) { return act::call([this, arrival] { ToolCome(arrival); }); };
    switch (n) {
        case 1:
            ToolComplateAnimation();
            for (Sprite* g : Garbage) g->run_action(act::seq(act::delay(kExitDelay), OutMove(g->position())));
            DustbinBack->run_action(act::seq(act::delay(kExitDelay), OutMove(DustbinBack->position()), next(3)));
            DustbinFront->run_action(act::seq(act::delay(kExitDelay), OutMove(DustbinFront->position())));
            break;
        case 2:
        case 3:
        case 4: {
            Sprite* use = n == 2 ? BlowerUse : n == 3 ? SprayUse : TowelUse;
            Sprite* thumb = n == 2 ? BlowerThumb : n == 3 ? SprayThumb : TowelThumb;
            ProgreebarComeGo(2, kMeterOutDelay);
            ToolComplateAnimation();
            use->run_action(act::seq(act::delay(kExitDelay), HomeMove(HomePos), act::hide()));
            // The thumb reappears after kThumbShowAt, rests for kExitDelay, then slides out; exits
            // 2, 3 and 4 lead to arrivals 4, 5 and 6.
            thumb->run_action(act::seq(act::delay(kThumbShowAt), act::show(), act::delay(kExitDelay), OutMove(HomePos),
                                       next(n + 2)));
            break;
        }
        case 5:
        case 6:
        case 7: {
            Sprite* use = n == 5 ? MarkerUse : n == 6 ? CutterUse : GlueUse;
            Sprite* thumb = n == 5 ? MarkerThumb : n == 6 ? CutterThumb : GlueThumb;
            const int arrival = n == 5 ? 7 : n == 6 ? 8 : 10;
            ItemCount = 0;
            ToolComplateAnimation();
            // The tool is hidden and its thumb shown back to back, so one replaces the other
            // without a gap; there is no move home as in exits 2 to 4.
            thumb->run_action(act::seq(act::delay(kExitDelay), act::call([use] { use->set_visible(false); }), act::show(),
                                       act::delay(kExitDelay), OutMove(HomePos), next(arrival)));
            break;
        }
        case 8:
            if (Sprite* brush = Nth(PaintBrush, SelectedPiece)) {
                brush->run_action(act::seq(act::delay(kExitDelay), act::show(), HomeMove(HomePos), act::call([this] {
                                               // the next region of the same colour, same brush
                                               StepState = step::kBrushPick;
                                               TouchLock = kUnlocked;
                                               // RegionNo counts from 1 and stops at kRegions;
                                               // after a step from 3 to 4 the hint points at
                                               // ColourRegion[3]. It must rise before
                                               // SetRegionPoints, which takes the new number.
                                               if (RegionNo < kRegions) ++RegionNo;
                                               SetRegionPoints(RegionNo);
                                               HintFromHome(kHintFromHome, ColourRegion[RegionNo - 1]->position(),
                                                            kNextRegionHintDelay);
                                           })));
            }
            break;
        case 9:
        case 10: {
            ProgreebarComeGo(2, kMeterOutDelay);
            ToolComplateAnimation();
            Sprite* pot = Nth(PaintPot, SelectedPiece);
            Sprite* brush = Nth(PaintBrush, SelectedPiece);
            if (pot == nullptr || brush == nullptr) break;
            pot->run_action(act::seq(act::delay(kPotLeavesAt), OutMove(pot->position())));
            // The brush goes home first because its OutMove is given HomePos. It alone carries the
            // arrival: 12 after exit 9, 13 after exit 10.
            brush->run_action(act::seq(act::delay(kExitDelay), act::show(), HomeMove(HomePos), act::delay(kExitDelay),
                                       OutMove(HomePos), next(n == 9 ? 12 : 13)));
            break;
        }
        default:
            break;
    }
}
