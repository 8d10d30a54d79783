#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/mining/Ore.h"
#include "widgets/DiyHandler.h"

class Mineral;
class ShardPanel;

/// The mining screen: a cavern of twelve ores, the stamina that mining them costs, and the panel
/// of the crystal shards that they yield.
class MiningLayer : public DiyHandler {
public:
    static engine::Scene* createScene();
    static MiningLayer* create() { return engine::make<MiningLayer>(); }

    /// Shows what an ore gave: its shards fly from `from`, on the backdrop, to their counter.
    void runShuiJing(const ore::Yield& yield, engine::Vec2 from);

    /// Lets the time spent in the background count for the stamina and the ores.
    void handle_refresh_layer() override;

private:
    bool setUp() override;
    void initMineral();
    void initDuiHuan();
    void buildStaminaPlate();
    void fitWindow();

    void refNowTime(double seconds);
    void showStamina();
    void refreshStaminaTip();

    void msgBoxTiLiCallback(const engine::Touch& touch);
    void btnBuyTiLiCallback();
    void msgBoxGouMaiTiLiCallback(bool ok);
    void btnBackCallback();

    engine::Sprite* _bg = nullptr;
    ShardPanel* _shuiJingKuang = nullptr;
    std::vector<Mineral*> _vecMineral;
    engine::Label* _tiLiLabel = nullptr;
    double _nowTime = 0;  ///< The device's time, advanced by the schedule.
};
