/*
 * Lays out the shard counters with their exchange buttons and carries out the exchanges. The
 * constructor builds one counter per colour, and showCount() fills it from the character. An
 * exchange button leads to a question on screen_, and only a yes reaches the trade in
 * msgBoxCallback(), after which the counter is read again. The mining layer also calls showCount()
 * and counterPoint() when an ore has been harvested.
 */
#include "screens/mining/ShardPanel.h"

#include "engine/core/Log.h"
#include "rules/mining/ShardExchange.h"
#include "widgets/LanjieLayer.h"
#include "widgets/MessageBox.h"
#include "widgets/MessageTip.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

/// The x of a counter and of its button.
struct Column {
    float counter;
    float button;
};

// The colours fill the upper row first, and the rules button takes the place left over.
constexpr std::array<Column, 4> kColumns{
    {{94.57F, 206.86F}, {360.53F, 472.82F}, {629.24F, 741.54F}, {896.1F, 1008.39F}}};
constexpr std::array<float, 2> kRows{141.43F, 60.89F};

constexpr int kCountTag = 3000;
// An exchange button and its question both carry this plus the colour, and msgBoxCallback()
// subtracts it to get the colour back: 10003 is colour 3.
constexpr int kFirstExchangeTag = 10000;
constexpr int kRulesTag = 12306;

constexpr const char* kRulesText =
    "1.界面中会随机刷新出3种不同的矿石。分别为：金矿、银矿、铜矿\n"
    "2.矿石采集后，会获得不同颜色的水晶碎片\n"
    "3.采集后的矿石位置会在5分钟后重新生产出新的矿石，继续开采\n"
    "4.采集矿石获得到不同颜色的水晶碎片可以兑换出不同价值的奖励\n\n";

constexpr const char* kRatesText =
    "10个红水晶碎片 = 2个初级药水\n"
    "10个橙水晶碎片 = 5个初级药水\n"
    "10个黄水晶碎片 = 2个中级药水、500金币\n"
    "10个绿水晶碎片 = 3个中级药水、2个强化卷轴、1个合成轴\n"
    "10个青水晶碎片 = 2个高级药水、2个强化卷轴、2个合成卷轴\n"
    "10个蓝水晶碎片 = 3个高级药水、1000金币、3个强化卷轴\n"
    "10个紫水晶碎片 = 5个强化卷轴、5个合成卷轴、5钻石";

Sprite* rulesSheet() {
    Sprite* sheet = Sprite::create("mining/guize.png");
    const TextBox room{.width = sheet->width() - 30};
    const float middle = sheet->width() / 2;
    const Label* rules =
        sheet->add(Label::create(kRulesText, bold(23, kBlack), room),
                   {.at = {middle, sheet->height() - 113}, .anchor = anchor::kTop});
    // Hung from the measured height of the rules, so the rates move down when that text grows.
    // They start 18 units above its bottom edge, in the room left by the blank line that ends the
    // rules.
    sheet->add(Label::create(kRatesText, bold(23, {0, 255, 0}), room),
               {.at = {middle, sheet->height() - 95 - rules->height()}, .anchor = anchor::kTop});
    return sheet;
}

}  // namespace

ShardPanel::ShardPanel(Node& screen) : Sprite("mining/shuijingKuang.png"), screen_(screen) {
    for (int colour = 0; colour < Roles::kShardColours; ++colour) {
        buildCounter(static_cast<ShardColour>(colour));
    }
    add(Button::create(twoStates("mining/btnguize"), [this] { btnGuiZeCallback(); }),
        {.at = {kColumns.back().button, kRows.back()}});
}

std::string ShardPanel::iconOf(ShardColour colour) {
    return format("mining/shuijing_%d.png", colour);
}

void ShardPanel::buildCounter(ShardColour colour) {
    // The remainder picks the column and the quotient the row: colour 5 gives 5 % 4 = 1 and 5 / 4
    // = 1, the second column of the lower row.
    const Column& column = kColumns[colour % kColumns.size()];
    const float y = kRows[colour / kColumns.size()];

    Sprite* well = add(Sprite::create("mining/shuijingBG.png"), {.at = {column.counter, y}});
    counters_[colour] = {
        .icon = well->add(Sprite::create(iconOf(colour)), {.at = {5.93, 23}}),
        .count = well->add(Label::create("", regular(30), {.maxWidth = 80}),
                           {.at = {44.31, 22.15}, .anchor = anchor::kLeft, .tag = kCountTag}),
    };
    // Must come after counters_[colour] is filled, as showCount() writes through its label.
    showCount(colour);

    add(Button::create(twoStates("mining/btnduihuan")),
        {.at = {column.button, y}, .tag = kFirstExchangeTag + colour})
        ->setOnTouch(
            [this, colour](const Touch& touch) { btnDuiHuanCallback(colour, touch.phase); });
}

void ShardPanel::showCount(ShardColour colour) {
    counters_[colour].count->setText(std::to_string(currentRole().vecShuiJingNum[colour]));
}

Vec2 ShardPanel::counterPoint(ShardColour colour) const {
    return counters_[colour].icon->windowFrame().center();
}

void ShardPanel::btnDuiHuanCallback(ShardColour colour, TouchPhase phase) {
    log::debug("btnDuiHuanCallback %d %d", phase, colour);
    // Only the end of a touch counts, so pressing or dragging opens no dialog.
    if (phase != TouchPhase::Ended) return;
    const int lots = shardExchange::lots(currentRole(), colour);
    log::debug("num %d", lots);
    if (lots < 1) {
        screen_.add(MessageBox::create("水晶碎片不足 无法兑换\n努力挖矿吧~", true));
        return;
    }
    screen_.add(MessageBox::ask(shardExchange::question(currentRole(), colour),
                                kFirstExchangeTag + colour,
                                [this](int tag, bool ok) { msgBoxCallback(tag, ok); }));
}

void ShardPanel::msgBoxCallback(int tag, bool ok) {
    if (!ok) return;
    const auto colour = static_cast<ShardColour>(tag - kFirstExchangeTag);
    shardExchange::trade(currentRole(), colour);
    showCount(colour);
    screen_.add(MessageTip::create("恭喜您，兑换成功!"), {.z = 99});
}

void ShardPanel::btnGuiZeCallback() {
    // The popup is made first so that the close button can capture it; setInsideNode() then gives
    // it the finished sheet.
    LanjieLayer* popup = screen_.add(LanjieLayer::create(), {.z = 4, .tag = kRulesTag});
    Sprite* sheet = rulesSheet();
    sheet->add(closeButton([popup] { popup->close(); }), {.at = {477, 612}});
    popup->setInsideNode(sheet);
}
