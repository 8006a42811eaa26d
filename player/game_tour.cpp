#include "player/game_tour.h"

#include <algorithm>

#include "player/frame_players.h"
#include "player/level_players.h"

namespace {

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

int next_level(int level) { return level == kLastLevel ? 1 : level + 1; }

// From the map into `first`, then on through Next while the next level has a player.
bool play_chain(Player& p, int first, TourReport& report) {
    if (!OpenLevelFromMap(p, first)) return false;
    for (int level = first;;) {
        if (!PlayLevel(p, level)) return false;
        report.played.push_back(level);
        const int next = next_level(level);
        if (!HasLevelPlayer(next)) return LeaveLevelByMap(p);
        if (!TapNext(p) || !PlayLoadingScreen(p)) return false;
        if (contains(report.played, next)) {
            // The road came round to level 1 again: the whole game was played.
            p.begin("level " + std::to_string(next), "back at the start");
            return IsLevelOnScreen() || p.fail("level " + std::to_string(next) + " is not on screen");
        }
        level = next;
    }
}

// Opens a level from the map and leaves it at once; a level without a scene leaves the
// map taking no more level taps, so the tour goes home and back.
bool visit(Player& p, int level, TourReport& report) {
    switch (PickLevelOnMap(p, level)) {
        case MapPick::LevelOpened:
            report.visited.push_back(level);
            return p.wait_until(IsLevelOnScreen, "in level " + std::to_string(level), 3) && LeaveLevelByMap(p);
        case MapPick::NothingOpened:
            report.missing.push_back(level);
            p.note(PlayEntry::Kind::Step, "level map: level " + std::to_string(level) + " opened nothing (not built)");
            return GoHomeFromMap(p) && PlayMainMenu(p);
        case MapPick::Failed:
            return false;
    }
    return false;
}

}  // namespace

bool PlayGame(Player& p, TourReport& report) {
    if (!PlaySplash(p) || !PlayMainMenu(p)) return false;
    int first = 0;
    for (int level = 1; level <= kLastLevel && !first; ++level)
        if (HasLevelPlayer(level)) first = level;
    if (first && !play_chain(p, first, report)) return false;
    if (!IsLevelMapOnScreen()) return true;  // the road ended in level 1 after level 8
    for (int level = 1; level <= kLastLevel; ++level)
        if (!contains(report.played, level) && !visit(p, level, report)) return false;
    return true;
}
