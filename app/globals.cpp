/*
 * Gives storage to the state that screens and levels share, starting it at zero, empty or null,
 * and works out the layout factors from the director's window size on each call instead of keeping
 * them.
 */
#include "app/globals.h"

#include <initializer_list>

#include "eng/director.h"

int LEVEL_NO = 0;
int soundbg = 0;
std::string ExitName;
std::string NextName;
bool RateUsManage = false;
eng::Size ResolutionSize{0, 0};
float Device_Resosultion_Height = 0;
float StoreiconadX = 0;
float StoreiconadY = 0;

coin_panal* CoinPanal_ShoesView = nullptr;
coin_panal* CoinPanal_ShoesViewPr2 = nullptr;
coin_panal* Coin_Acorn_House_View = nullptr;
coin_panal* Coin_TreeTrunkHouse_View = nullptr;
coin_panal* Coin_PumpkinView = nullptr;
coin_panal* Shell_HouseCoin = nullptr;
coin_panal* coin_MashroomHouse = nullptr;
coin_panal* WaterMelonCoin_View = nullptr;
coin_panal* coin_Flower = nullptr;

// The design space is landscape; in portrait the divisors swap.
float POSX() {
    // A 1024 x 768 window gives 1024 / 1024 = 1, a 768 x 1024 one 768 / 768 = 1.
    const eng::Size win = eng::director().window_size();
    return win.width / (win.width < win.height ? 768.0f : 1024.0f);
}

float POSY() {
    const eng::Size win = eng::director().window_size();
    return win.height / (win.width > win.height ? 768.0f : 1024.0f);
}

void ForgetPanel(const coin_panal* panel) {
    // A new handle must join this list, or it would dangle. The pointer is only compared, so a
    // panel can pass itself while being destroyed.
    for (coin_panal** handle : {&CoinPanal_ShoesView, &CoinPanal_ShoesViewPr2, &Coin_Acorn_House_View,
                                &Coin_TreeTrunkHouse_View, &Coin_PumpkinView, &Shell_HouseCoin,
                                &coin_MashroomHouse, &WaterMelonCoin_View, &coin_Flower}) {
        if (*handle == panel) *handle = nullptr;
    }
}
