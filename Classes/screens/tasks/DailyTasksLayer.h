#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "rules/tasks/DailyTasksDate.h"
#include "widgets/DiyHandler.h"

/// The daily-tasks screen: a row for each current task, with its reward and its claim button.
class DailyTasksLayer : public DiyHandler {
public:
    static engine::Scene* createScene();
    static DailyTasksLayer* create() { return engine::make<DailyTasksLayer>(); }
    ~DailyTasksLayer() override;

    /// Pays for the day's first completed share, if this screen is open.
    static void addStoneByFenXiang();

private:
    bool setUp() override;
    /// Builds the rows anew. A kind that has no current task gets none.
    void initAllButton();
    engine::Node* createAItem(const std::string& icon, const std::string& reward, int state,
                              const DailyTasksDate& task);
    /// A row's button: starts the share, or claims the task.
    void dealWithDailyTasksDate(const DailyTasksDate& task);
    void claim(const DailyTasksDate& task);
    void showReward(const DailyTasksDate& task);
    /// A text that pops up after `delay`, `line` lines above the place of the coins, and rises.
    void floatText(const std::string& text, engine::Color color, int line, double delay = 0);
    static void menuBackWorld();

    /// The open screen, or null.
    static inline DailyTasksLayer* dtl = nullptr;

    engine::ScrollView* list_ = nullptr;
};
