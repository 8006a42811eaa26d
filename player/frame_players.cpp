#include "player/frame_players.h"

#include <string>

#include "eng/nodes.h"
#include "eng/sprite.h"

namespace {

// ---- how long a child waits for each thing, simulated seconds ----
constexpr double kSplashBound = 70;  // the slow bar fills at 62.5 s
constexpr double kAppearBound = 5;  // a button rising or popping in
constexpr double kRetapEvery = 0.25;  // a child taps again when nothing happened
constexpr double kMapTakesTapBound = 8;  // level taps open 3.5 s after the map comes
constexpr double kLevelOpensBound = 2;  // the pick bounce is 0.4 s
constexpr double kSceneChangeBound = 3;
constexpr double kLoadingBound = 15;  // the level opens 11.3 s after the screen comes

std::string level_button_picture(int level) { return eng::picture_name(frame_pictures::kLevelButton, level); }

// The pick burst of the map: a particle system that emits on screen.
bool pick_burst_on_screen() {
    for (eng::ParticleSystem* burst : eng::Host::find_all<eng::ParticleSystem>())
        if (burst->is_active() && Player::is_on_screen(burst)) return true;
    return false;
}

// Taps `picture` when it is on screen and again every kRetapEvery until done() holds (at
// once when it holds already).
bool tap_until(Player& p, const char* picture, const char* what, const std::function<bool()>& done, double bound) {
    if (done()) return true;
    if (!p.wait_until([&] { return Player::find_on_screen(picture) != nullptr; }, std::string(what) + " on screen",
                      kAppearBound))
        return false;
    const long tries = static_cast<long>(bound / kRetapEvery);
    for (long i = 0; i < tries; ++i) {
        if (!p.tap(Player::find_on_screen(picture), what)) return false;
        for (int f = 0; f * eng::Host::kFrame < kRetapEvery; ++f) {
            if (done()) return true;
            p.frame();
        }
    }
    return done() || p.fail(std::string(what) + ": nothing happened after taps for " + std::to_string(int(bound)) + " s");
}

}  // namespace

bool IsSplashOnScreen() { return Player::find_on_screen(frame_pictures::kSplash) != nullptr; }
bool IsMainMenuOnScreen() { return Player::find_on_screen(frame_pictures::kMainMenu) != nullptr; }
bool IsLevelMapOnScreen() { return Player::find_on_screen(frame_pictures::kLevelMap) != nullptr; }
bool IsLoadingScreenOnScreen() { return Player::find_on_screen(frame_pictures::kLoading) != nullptr; }
bool IsLeavePopupOnScreen() { return Player::find_on_screen(frame_pictures::kYesButton) != nullptr; }
bool IsLevelOnScreen() {
    return Player::find_on_screen(frame_pictures::kLevelMapButton) != nullptr && !IsSplashOnScreen() &&
           !IsMainMenuOnScreen() && !IsLevelMapOnScreen() && !IsLoadingScreenOnScreen();
}
bool IsNextOnScreen() { return Player::find_on_screen(frame_pictures::kNextButton) != nullptr; }

bool PlaySplash(Player& p) {
    p.begin("splash", "watch the bar fill");
    if (IsMainMenuOnScreen() || IsLevelMapOnScreen() || IsLevelOnScreen()) return true;  // gone on already
    if (!IsSplashOnScreen()) return p.fail("the splash is not on screen");
    return p.wait_until(IsMainMenuOnScreen, "in the main menu", kSplashBound);
}

bool PlayMainMenu(Player& p) {
    p.begin("main menu", "tap the play button");
    if (IsLevelMapOnScreen()) return true;
    if (!p.wait_until(IsMainMenuOnScreen, "in the main menu", kSceneChangeBound)) return false;
    return tap_until(p, frame_pictures::kPlayButton, "the play button", IsLevelMapOnScreen, kAppearBound);
}

MapPick PickLevelOnMap(Player& p, int level) {
    p.begin("level map", "tap level " + std::to_string(level));
    if (!p.wait_until(IsLevelMapOnScreen, "on the level map", kSceneChangeBound)) return MapPick::Failed;
    // The screen by its name: a player keeps no node (nor scene) across frames.
    const std::string map = Player::screen_name();
    const std::string picture = level_button_picture(level);
    // A button counts as there once it has popped in to its full size.
    auto popped = [&] {
        const eng::Sprite* b = Player::find_on_screen(picture);
        return b && b->scale_x() >= 1.0f;
    };
    if (!p.wait_until(popped, "level button " + std::to_string(level) + " popped in", kAppearBound))
        return MapPick::Failed;
    auto taken = [&] { return Player::screen_name() != map || pick_burst_on_screen(); };
    if (!tap_until(p, picture.c_str(), ("level button " + std::to_string(level)).c_str(), taken, kMapTakesTapBound))
        return MapPick::Failed;
    p.begin("level map", "wait for level " + std::to_string(level));
    auto opened = [&] { return Player::screen_name() != map; };
    for (double waited = 0; waited < kLevelOpensBound; waited += eng::Host::kFrame) {
        if (opened()) return MapPick::LevelOpened;
        p.frame();
    }
    return opened() ? MapPick::LevelOpened : MapPick::NothingOpened;
}

bool OpenLevelFromMap(Player& p, int level) {
    switch (PickLevelOnMap(p, level)) {
        case MapPick::LevelOpened: return true;
        case MapPick::NothingOpened: return p.fail("the map took the tap, but no level scene opened");
        case MapPick::Failed: return false;
    }
    return false;
}

bool GoHomeFromMap(Player& p) {
    p.begin("level map", "tap the home button");
    if (!p.wait_until(IsLevelMapOnScreen, "on the level map", kSceneChangeBound)) return false;
    // The squash runs 0.6 s before the main menu comes; a tap during it is ignored anyway.
    if (!p.tap(Player::find_on_screen(frame_pictures::kHomeButton), "the home button")) return false;
    return p.wait_until(IsMainMenuOnScreen, "in the main menu", kSceneChangeBound);
}

bool PlayLoadingScreen(Player& p) {
    p.begin("loading screen", "wait for the next level");
    if (!p.wait_until(IsLoadingScreenOnScreen, "on the loading screen", kSceneChangeBound)) return false;
    const std::string loading = Player::screen_name();
    return p.wait_until([&] { return Player::screen_name() != loading; }, "in the next level", kLoadingBound);
}

bool OpenLeavePopup(Player& p) {
    p.begin("level", "tap the level-map button");
    return tap_until(p, frame_pictures::kLevelMapButton, "the level-map button", IsLeavePopupOnScreen,
                     kSceneChangeBound);
}

bool AnswerLeavePopup(Player& p, bool leave) {
    p.begin("leave-level popup", leave ? "tap Yes" : "tap No");
    if (!p.wait_until(IsLeavePopupOnScreen, "the popup up", kSceneChangeBound)) return false;
    if (leave) {
        if (!p.tap(Player::find_on_screen(frame_pictures::kYesButton), "the Yes button")) return false;
        return p.wait_until(IsLevelMapOnScreen, "on the level map", kSceneChangeBound);
    }
    if (!p.tap(Player::find_on_screen(frame_pictures::kNoButton), "the No button")) return false;
    return p.wait_until([] { return !IsLeavePopupOnScreen() && IsLevelOnScreen(); }, "back in the level",
                        kSceneChangeBound);
}

bool LeaveLevelByMap(Player& p) { return OpenLeavePopup(p) && AnswerLeavePopup(p, true); }

bool TapNext(Player& p) {
    p.begin("level", "tap Next");
    if (IsLoadingScreenOnScreen()) return true;
    if (!p.wait_until(IsNextOnScreen, "the Next button on screen", kAppearBound)) return false;
    return tap_until(p, frame_pictures::kNextButton, "the Next button", IsLoadingScreenOnScreen, kSceneChangeBound);
}
