#include "app/ScreenTable.h"

#include "screens/dungeon/BigLevel.h"
#include "screens/mining/MiningLayer.h"

engine::Scene* buildScene(Screen screen) {
    switch (screen) {
            // lobby

        case Screen::Dungeon:
            return BigLevel::createScene();

            // bag

            // tasks, shop, recharge

            // mining
        case Screen::Mining:
            return MiningLayer::createScene();

        default:
            return engine::Scene::create();
    }
}
