#include "levels/level_table.h"

// One case per level scene that exists; the other level numbers open nothing.
std::shared_ptr<eng::Scene> CreateLevelScene(int level_no) {
    switch (level_no) {
        default:
            return nullptr;
    }
}
