#include "app/ScreenTable.h"

#include "screens/dungeon/BigLevel.h"

engine::Scene* buildScene(Screen screen) {
    switch (screen) {
            // lobby

        case Screen::Dungeon:
            return BigLevel::createScene();

            // bag

            // tasks, shop, recharge

            // mining

        default:
            return engine::Scene::create();
    }
}
