// Players of the frame screens: splash, main menu, level map, loading screen between
// levels, and the level-complete panel with its leave-level popup inside a level.
// Each plays with touches and waits only and returns false with the player's failure set.
#pragma once

#include "player/player.h"

// Pictures by which a child tells the screens apart.
namespace frame_pictures {
inline constexpr const char* kSplash = "Loding_Screen_Landscape_Bg.png";
inline constexpr const char* kSplashBar = "Loding_Screen_Progress_1.png";
inline constexpr const char* kMainMenu = "QX_Main_background.png";
inline constexpr const char* kPlayButton = "QX_play_button.png";
inline constexpr const char* kLevelMap = "Leavel_bg.png";
inline constexpr const char* kHomeButton = "home_button.png";
inline constexpr const char* kLevelButton = "level_%d.png";
inline constexpr const char* kLoading = "QX_Loading_bg.png";
inline constexpr const char* kLevelMapButton = "leval_button.png";  // in every level
inline constexpr const char* kNextButton = "next_button.png";
inline constexpr const char* kYesButton = "yes_button.png";
inline constexpr const char* kNoButton = "no_button.png";
}  // namespace frame_pictures

bool IsSplashOnScreen();
bool IsMainMenuOnScreen();
bool IsLevelMapOnScreen();
bool IsLoadingScreenOnScreen();
bool IsLeavePopupOnScreen();
// A level is running: its level-map button is on screen and no frame screen is.
bool IsLevelOnScreen();
// The level's Next button has come on screen.
bool IsNextOnScreen();

// From the splash until the main menu runs (the bar may take its full minute).
bool PlaySplash(Player& p);
// Taps the play button once it is on screen, again if it was not yet ready, until the
// level map runs.
bool PlayMainMenu(Player& p);

// What became of a level tap on the map.
enum class MapPick {
    LevelOpened,    // a new scene runs
    NothingOpened,  // the map took the tap, but no level scene came
    Failed,         // the map never took the tap (the player's failure says why)
};
// Taps level button n until the map takes it, then waits for the level.
MapPick PickLevelOnMap(Player& p, int level);
// The same, failing unless the level opens.
bool OpenLevelFromMap(Player& p, int level);
// The home button, until the main menu runs.
bool GoHomeFromMap(Player& p);

// Waits on the loading screen until the next scene runs.
bool PlayLoadingScreen(Player& p);

// In a level: the level-map button, until the leave-level popup is up.
bool OpenLeavePopup(Player& p);
// Yes: until the level map runs. No: until the popup is gone and the level shows again.
bool AnswerLeavePopup(Player& p, bool leave);
// The level-map button, then Yes: back on the level map.
bool LeaveLevelByMap(Player& p);
// In a level whose Next button is on screen: Next, until the loading screen runs.
bool TapNext(Player& p);
