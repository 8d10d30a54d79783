/*
 * Declares the screen from which the player reaches the rest of the game. Eight static handlers
 * each pass one fixed Screen value to open(), so they need no instance. The handlers that are not
 * static can use the pointers kept at the end of the class, which start out null.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "widgets/DiyHandler.h"
#include "widgets/Navigation.h"

/// The hub: the current character's status, and a button for every other screen.
class WorldMap : public DiyHandler {
public:
    static engine::Scene* createScene();
    static WorldMap* create() { return engine::make<WorldMap>(); }

private:
    bool setUp() override;
    void buildStatus();
    void buildBalances();
    void buildButtons();
    void buildMarkers();
    void refreshBalances();

    /// Clicks, and leaves for that screen.
    static void open(Screen screen);
    static void menuHecheng() { open(Screen::Synthesis); }
    static void menuJineng() { open(Screen::Skills); }
    static void menuQianghua() { open(Screen::Enhancement); }
    static void menuShop() { open(Screen::Shop); }
    static void menuRenwushuxing() { open(Screen::Attributes); }
    static void menuTask() { open(Screen::Tasks); }
    static void menuWakuang() { open(Screen::Mining); }
    static void menuChongzhi() { open(Screen::Recharge); }
    static void menuFuben();
    void menuToSelectLayer();
    void btnAddcoincallback();
    // Calls goTo() directly instead of open(), so this button leaves for the recharge screen
    // without the click that open() adds.
    static void btnAddstonecallback() { goTo(Screen::Recharge); }
    void ask(const char* question, int tag);
    void msgCallback(int tag, bool ok);
    void exchangeStones();

    engine::Sprite* panel_ = nullptr;
    engine::Label* coinText_ = nullptr;
    engine::Label* m_pStoneText = nullptr;
    engine::Button* dungeonButton_ = nullptr;
    engine::Button* portraitButton_ = nullptr;
    engine::Button* tasksButton_ = nullptr;
};
