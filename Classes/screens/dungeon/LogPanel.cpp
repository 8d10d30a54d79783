/*
 * Builds the page that pairs the fighters' frames with the battle log, and redraws it whenever
 * show passes in a newer state of the run. The constructor makes the nodes that last as long as
 * the panel, then calls show itself with no new lines, so the first picture takes the same path as
 * later ones. Monster frames are rebuilt on each call, while the role's frame and the log are
 * updated in place.
 */
#include "screens/dungeon/LogPanel.h"

#include <array>

using namespace engine;

namespace {

/// The indicator's trail of dots grows through these widths.
constexpr std::array kIndicatorWidths{261, 280, 300};
constexpr int kIndicatorHeight = 28;
const std::string kIndicatorTick = "exploring";

}  // namespace

LogPanel::LogPanel(Size size, const BattleRun& run) {
    setSize(size);
    const float middle = size.width / 2;
    add(Label::create(run.level().floorName() + "进行中", bold(34, kBlack), {.maxWidth = 320}),
        {.at = {middle, 617}, .z = 1});
    roleFrame_ = add(RoleFrame::create(run.field().fightRole),
                     {.at = {40, 550}, .anchor = anchor::kLeft, .z = 1, .tag = 1});
    add(Sprite::create("fighthengtiao.png"), {.at = {middle, 410}, .z = 2});
    log_ = add(BattleLog::create(), {.at = {29, 65}, .z = 2, .tag = 10});
    pTansuoSprite =
        add(Sprite::create("tansuozhong.png"), {.at = {middle, 423}, .z = 3, .visible = false});
    show(run, {});
}

void LogPanel::show(const BattleRun& run, const RecentLines& newLines) {
    drawFightRole(run.field().fightRole);
    drawFightMonster(run.field().listAllMonster);
    refreshLastFightState(run.exploring());
    log_->append(newLines);
}

void LogPanel::drawFightMonster(const std::vector<Monster>& wave) {
    // The list is emptied as its frames are taken off, so the new wave starts from slot 0 with no
    // stale pointers.
    for (Node* frame : std::exchange(vecMonsterNode, {})) frame->removeFromParent();
    for (int slot = 0; slot < std::ssize(wave); ++slot) {
        vecMonsterNode.push_back(add(monsterFrame(wave[slot]),
                                     {.at = monsterPlace(slot), .anchor = anchor::kRight, .z = 1}));
    }
}

void LogPanel::refreshLastFightState(bool exploring) {
    // Repeated calls in the same state must leave the running timer alone, or the dots would
    // restart at every update.
    if (exploring == pTansuoSprite->visible()) return;
    pTansuoSprite->setVisible(exploring);
    if (!exploring) return unschedule(kIndicatorTick);
    iTansuoFrame = 0;
    schedule(kIndicatorTick, 1, [this](double) { scheduleRefreshFightState(); });
}

void LogPanel::scheduleRefreshFightState() {
    // The counter wraps over the three widths: 261, 280, 300, then 261 again.
    const int width = kIndicatorWidths[iTansuoFrame++ % kIndicatorWidths.size()];
    pTansuoSprite->crop({{}, {width, kIndicatorHeight}});
}
