#pragma once

#include <optional>

#include "rules/battle/BattleRun.h"
#include "rules/battle/RecentLines.h"
#include "widgets/DiyHandler.h"
#include "widgets/Navigation.h"

class BigLevel;
class LogPanel;
class SummaryPanel;

namespace engine {
class Sprite;
}

/// The battle layer, a child of the dungeon screen. It owns one run, gives it a tick each second,
/// makes up the seconds that it misses, and shows it on two pages: a summary and the log.
class Fighting : public DiyHandler, private BattleListener {
public:
    static Fighting* create() { return engine::make<Fighting>(); }
    /// A scene of nothing but the battle.
    static engine::Scene* createScene();
    /// The present battle layer, or a new one. Whoever adds it as a child owns it.
    static Fighting* getInstence();
    /// Forgets that layer without releasing it.
    static void destroyInstence() { FT = nullptr; }
    ~Fighting() override;

    /// Sets the floor. The run starts when the layer first comes onto the stage.
    void setData(int level) { iLevelIndex = level; }
    /// The run, once it has started.
    const BattleRun& battle() const { return *run_; }

    void startSch();
    void stopSch();
    /// Plays every second that the run has missed, at once, and shows only how it stands then.
    void handle_refresh_fightinglayer() override;

    /// Brings the parked layer back into the window.
    void show();

private:
    bool setUp() override;
    void onEnterStage() override;
    void buildView();
    /// Null when the layer stands alone.
    BigLevel* dungeonScreen() const;

    void scheduleOneSecond();
    void onBattleEvent(const BattleEvent& event) override;
    void showProgress();
    void GameOver(bool won);
    void addDefeatPanel();

    void menuSure();
    void menuBack();
    void showPage(bool log);
    void close();
    void remove();
    void menuToJineng() { leaveFor(Screen::Skills); }
    void menuToQianghua() { leaveFor(Screen::Enhancement); }
    void menuToHecheng() { leaveFor(Screen::Synthesis); }
    void leaveFor(Screen screen);

    static inline Fighting* FT = nullptr;

    int iLevelIndex = 0;
    BattleTables tables_;
    std::optional<BattleRun> run_;
    RecentLines newLines_;
    bool catchingUp_ = false;

    bool showingLog_ = false;
    engine::Sprite* backdrop_ = nullptr;
    SummaryPanel* summary_ = nullptr;
    LogPanel* logPanel_ = nullptr;
};
