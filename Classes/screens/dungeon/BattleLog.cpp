/*
 * Keeps one text widget for each recent battle line, trims the oldest after each batch and stacks
 * the rest from the top down.
 */
#include "screens/dungeon/BattleLog.h"

#include "screens/dungeon/BattleLine.h"

using namespace engine;

namespace {

constexpr Size kViewSize{470, 340};
constexpr float kLineX = 39;
constexpr float kLineWidth = 430;
constexpr float kLeastLineHeight = 60;
constexpr float kBottomRoom = 15;

float heightOf(const Node* line) {
    // The total and the stacking both use this whole number, so they agree.
    return std::trunc(line->height());
}

}  // namespace

BattleLog::BattleLog() : ScrollView(kViewSize) {}

void BattleLog::append(const RecentLines& lines) {
    if (lines.size() == 0) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* line =
            RichText::create(battleLine(lines[i]), {.width = kLineWidth}, kLeastLineHeight);
        vecLogLine.push_back(content().add(line, {.anchor = anchor::kBottomLeft, .z = 1}));
    }
    refRichText();
}

void BattleLog::refRichText() {
    for (; vecLogLine.size() > RecentLines::kCapacity; vecLogLine.pop_front()) {
        vecLogLine.front()->removeFromParent();
    }
    float iLogHeight = kBottomRoom;
    for (const Node* line : vecLogLine) iLogHeight += heightOf(line);

    // A log shorter than the view starts at the view's top: in a view 340 high, two lines of 60
    // stand at 280 and 220.
    float y = std::max(iLogHeight, height());
    for (Node* line : vecLogLine) {
        y -= heightOf(line);
        line->setPosition({kLineX, y});
    }
    setContentHeight(std::max(iLogHeight, content().height()));
    scrollToBottom(0.1);
}
