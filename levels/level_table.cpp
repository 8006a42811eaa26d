/*
 * Turns a level number into a new scene by calling the createScene of that level's view class; it
 * keeps no state, so each call, even with a repeated number, goes through createScene again.
 */
#include "levels/level_table.h"

#include "levels/acorn_house/acorn_house_view.h"
#include "levels/flower_house/flower_house_view.h"
#include "levels/mushroom_house/mushroom_house_view.h"
#include "levels/pumpkin_house/pumpkin_view.h"
#include "levels/shell_house/shell_house.h"
#include "levels/shoe_house/shoes_view.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"
#include "levels/watermelon_house/watermelon_view.h"

// One case per level scene that exists; the other level numbers open nothing.
std::shared_ptr<eng::Scene> CreateLevelScene(int level_no) {
    switch (level_no) {
        case 1: return ShoesView::createScene();
        case 2: return Acorn_House_View::createScene();
        case 3: return TreeTrunkHouse_View::createScene();
        case 4: return PumpkinView::createScene();
        case 5: return Shell_House::createScene();
        case 6: return MashroomHouse::createScene();
        case 7: return WaterMelon_View::createScene();
        case 8: return FlowerHouseView::createScene();
        // Zero, negative numbers and anything above 8 end here, so a caller has to test the
        // pointer before it uses the scene.
        default:
            return nullptr;
    }
}
