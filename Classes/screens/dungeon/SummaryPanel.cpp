/*
 * Lays out the captions, portrait, two times and log button of a run, all in the constructor. Both
 * times start from the configuration's iStartFightTime, so that must be set before the panel is
 * made. The tap on the log button goes to the callback the creator supplies; the pointing hand
 * stays until removeHand is called.
 */
#include "screens/dungeon/SummaryPanel.h"

#include "engine/core/Clock.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"

using namespace engine;

SummaryPanel::SummaryPanel(Size size, const LevelData& level, std::function<void()> onShowLog) {
    setSize(size);
    add(Label::create(level.dungeonName() + "进行中", bold(34, kBlack), {.maxWidth = 320}),
        {.at = {264, 617}, .z = 1});
    add(Label::create(level.floorName() + "探索中", bold(34, kBlack), {.maxWidth = 400}),
        {.at = {264, 513}, .z = 1});
    add(Sprite::create(portraitOf(currentRole().iHeadID)),
        {.at = {264, 380}, .z = 1, .scale = 1.2});
    addTime("出发时间:", Config::getInstance()->iStartFightTime, 262);
    addTime("回归时间:", returnTime(level), 215);

    const Button* logButton =
        add(Menu::create(), {.z = 1})
            ->add(Button::create(twoStates("btn_guoqude"), std::move(onShowLog)),
                  {.at = {264, 95}});
    if (NewPlayerHelper::getIsFirstPlay(CHAKAN_ZHANDOU)) addHandBeside(*logButton);
}

void SummaryPanel::addTime(const char* caption, std::int64_t time, float y) {
    add(Label::create(caption, bold(32, {6, 82, 253})),
        {.at = {90, y}, .anchor = anchor::kLeft, .z = 1});
    add(Label::create(clock::localText(time, "%m/%d  %H:%M"), regular(32, {249, 32, 10}),
                      {.maxWidth = 190}),
        {.at = {260, y}, .anchor = anchor::kLeft, .z = 1});
}

void SummaryPanel::addHandBeside(const Node& button) {
    pHand = add(Sprite::create("shou.png"), {.z = 4, .rotation = 90});
    pHand->setPosition(button.frame().origin - Vec2{pHand->width() / 2, 0});
    // The two moves cancel out, so the hand swings 30 to the right and back each second without
    // drifting.
    pHand->run(act::forever({act::moveBy(0.5, {30, 0}), act::moveBy(0.5, {-30, 0})}));
}

void SummaryPanel::removeHand() {
    // The pointer is cleared along with the removal, so a second call, or a call when no hand was
    // shown, does nothing.
    if (pHand) std::exchange(pHand, nullptr)->removeFromParent();
}

std::int64_t returnTime(const LevelData& level) {
    // Widening the start first makes the sum 64-bit.
    return std::int64_t{Config::getInstance()->iStartFightTime} + level.duration();
}
