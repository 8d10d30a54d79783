#include "app/ScreenTable.h"

engine::Scene* buildScene(Screen screen) {
    switch (screen) {
            // lobby

            // dungeon

            // bag

            // tasks, shop, recharge

            // mining

        default:
            return engine::Scene::create();
    }
}
