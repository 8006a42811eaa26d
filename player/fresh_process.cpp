/*
 * Assigns start values to globals that outlive a launch within one process, so state from one run
 * does not leak into the next.
 */
#include "player/fresh_process.h"

#include <initializer_list>

#include "app/globals.h"
#include "bridge/bridge_log.h"
#include "bridge/vendrill.h"

void ResetGameGlobals() {
    LEVEL_NO = 0;
    soundbg = 0;
    ExitName.clear();
    NextName.clear();
    RateUsManage = false;
    ResolutionSize = {0, 0};
    Device_Resosultion_Height = 0;
    StoreiconadX = StoreiconadY = 0;
    // Only the pointers are cleared; the panels they pointed to are not deleted here.
    for (coin_panal** p : {&CoinPanal_ShoesView, &CoinPanal_ShoesViewPr2, &Coin_Acorn_House_View,
                           &Coin_TreeTrunkHouse_View, &Coin_PumpkinView, &Shell_HouseCoin, &coin_MashroomHouse,
                           &WaterMelonCoin_View, &coin_Flower})
        *p = nullptr;
    vendrillRewardListener.store(nullptr);
    ClearBridgeCalls();
    SetSimulatedAnswers({});
}
