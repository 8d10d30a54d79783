#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Layer.h"
#include "rules/battle/BattleTables.h"

/// The battle view's first page: who has gone where, when they left and when they will be back.
class SummaryPanel : public engine::Layer {
public:
    static SummaryPanel* create(engine::Size size, const LevelData& level,
                                std::function<void()> onShowLog) {
        return engine::make<SummaryPanel>(size, level, std::move(onShowLog));
    }
    SummaryPanel(engine::Size size, const LevelData& level, std::function<void()> onShowLog);

    /// Takes away the hand that shows a new player the log button.
    void removeHand();

private:
    void addTime(const char* caption, std::int64_t time, float y);
    void addHandBeside(const engine::Node& button);

    engine::Node* pHand = nullptr;
};

/// When the run that has just left for `level` will be back, in Unix seconds.
std::int64_t returnTime(const LevelData& level);
