#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "rules/battle/BattleRun.h"
#include "screens/dungeon/BattleLog.h"
#include "screens/dungeon/FighterFrames.h"

/// The battle view's second page: the arena with the fighters' frames, and the log under it.
class LogPanel : public engine::Layer {
public:
    static LogPanel* create(engine::Size size, const BattleRun& run) {
        return engine::make<LogPanel>(size, run);
    }
    LogPanel(engine::Size size, const BattleRun& run);

    /// Shows the run as it stands now, with the lines that it has written since the last call.
    void show(const BattleRun& run, const RecentLines& newLines);

private:
    void drawFightRole(const Roles& role) { roleFrame_->showGauges(role); }
    void drawFightMonster(const std::vector<Monster>& wave);
    /// Starts or stops the exploring indicator.
    void refreshLastFightState(bool exploring);
    void scheduleRefreshFightState();

    RoleFrame* roleFrame_;
    BattleLog* log_;
    std::vector<engine::Node*> vecMonsterNode;
    engine::Sprite* pTansuoSprite;
    std::size_t iTansuoFrame = 0;
};
