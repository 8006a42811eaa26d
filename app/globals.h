// State shared by more than one screen or level. Game thread only.
#pragma once

#include <string>

#include "eng/types.h"

class coin_panal;

extern int LEVEL_NO;       // the level being played, 1..8; 0 until one is chosen
extern int soundbg;        // audio id of the looping background music
extern std::string ExitName;  // analytics event for leaving the current level
extern std::string NextName;  // analytics event for going on from the current level
extern bool RateUsManage;  // set by the splash when the app was launched before
extern eng::Size ResolutionSize;          // device frame size in pixels, taken at launch
extern float Device_Resosultion_Height;   // its height: the divisor of the banner squeeze
extern float StoreiconadX;  // where the main menu and loading screen show the icon ad
extern float StoreiconadY;

// Each level scene's handle to its level-complete panel (not owning); the panel clears
// the handles that point at it when it is destroyed, so none is left dangling.
extern coin_panal* CoinPanal_ShoesView;
extern coin_panal* CoinPanal_ShoesViewPr2;
extern coin_panal* Coin_Acorn_House_View;
extern coin_panal* Coin_TreeTrunkHouse_View;
extern coin_panal* Coin_PumpkinView;
extern coin_panal* Shell_HouseCoin;
extern coin_panal* coin_MashroomHouse;
extern coin_panal* WaterMelonCoin_View;
extern coin_panal* coin_Flower;

// Nulls every panel handle above that points at this panel.
void ForgetPanel(const coin_panal* panel);

// Layout factors of the 1024 x 768 design space (1 under the exact-fit resolution).
float POSX();
float POSY();

// The off-screen point where unused sprites wait.
inline constexpr eng::Vec2 kParkingSpot{10000, 10000};

// The background music.
inline constexpr const char* kBackgroundMusic = "background5.mp3";
inline constexpr float kBackgroundMusicVolume = 0.3f;
