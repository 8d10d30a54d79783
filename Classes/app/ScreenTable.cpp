/*
 * Maps each Screen value to the class that builds its scene. GameApplication::launch registers
 * buildScene as the scene builder, so navigation can name a screen without including the screen
 * classes.
 */
#include "app/ScreenTable.h"

#include "screens/bag/HechengLayer.h"
#include "screens/bag/QianghuaLayer.h"
#include "screens/bag/ShuxingLayer.h"
#include "screens/dungeon/BigLevel.h"
#include "screens/lobby/CreateRole.h"
#include "screens/lobby/SelectRole.h"
#include "screens/lobby/TitleLayer.h"
#include "screens/lobby/WorldMap.h"
#include "screens/mining/MiningLayer.h"
#include "screens/recharge/RechargeLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/skills/JinengLayer.h"
#include "screens/tasks/DailyTasksLayer.h"

engine::Scene* buildScene(Screen screen) {
    // There is no default label, so a compiler that checks switches over enums can report a Screen
    // value that was added without a case here.
    switch (screen) {
        case Screen::Title:
            return TitleLayer::createScene();
        case Screen::Selection:
            return SelectRole::createScene();
        case Screen::Creation:
            return CreateRole::createScene();
        case Screen::Hub:
            return WorldMap::createScene();
        case Screen::Skills:
            return JinengLayer::createScene();
        case Screen::Dungeon:
            return BigLevel::createScene();
        case Screen::Attributes:
            return ShuxingLayer::createScene();
        case Screen::Enhancement:
            return QianghuaLayer::createScene();
        case Screen::Synthesis:
            return HechengLayer::createScene();
        case Screen::Tasks:
            return DailyTasksLayer::createScene();
        case Screen::Shop:
            return ShopLayer::createScene();
        case Screen::Recharge:
            return RechargeLayer::createScene();
        case Screen::Mining:
            return MiningLayer::createScene();
    }
    // Reached only with a value that matches none of the cases; the caller then gets null instead
    // of a scene.
    return nullptr;
}
