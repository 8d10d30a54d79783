#pragma once

#include <deque>

#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "rules/battle/RecentLines.h"

/// The battle's scrolling log: its 30 newest lines, the newest at the bottom.
class BattleLog : public engine::ScrollView {
public:
    static BattleLog* create() { return engine::make<BattleLog>(); }
    BattleLog();

    /// Builds the lines and appends them.
    void append(const RecentLines& lines);

private:
    /// Drops the oldest lines, stacks the others and scrolls to the newest.
    void refRichText();

    std::deque<engine::RichText*> vecLogLine;
};
