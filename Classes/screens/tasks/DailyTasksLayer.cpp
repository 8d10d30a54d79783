/*
 * Lists the daily tasks with their rewards and states, and pays out the ones that can be claimed.
 * A row's button goes to dealWithDailyTasksDate, which claims the task at once, except that
 * sharing is first handed to the host and claimed later through the static addStoneByFenXiang.
 * That method finds the open screen through dtl, which is set in setUp and cleared on leaving.
 * Every claim passes through claim, which saves, shows the reward and rebuilds the rows.
 */
#include "screens/tasks/DailyTasksLayer.h"

#include "engine/core/Log.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "services/FileIO.h"
#include "widgets/HostQuestion.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr Color kRewardBlue{49, 209, 243};
constexpr Color kNotDoneGrey{178, 178, 178};

std::string itemText(const DailyTasksDateEquipment& item) {
    return format("%s X%d", Config::getInstance()->item(item.itemId).sName, item.count);
}

std::string rewardText(const DailyTasksDate& task) {
    // A share task's text gives its stones alone, even at 0, and passes over coins and items.
    if (task.type == TYPE_FENXIANGQQ) return format("%d钻石", task.stones);
    std::string text;
    if (task.coins > 0) text += format("%d金币  ", task.coins);
    if (task.stones > 0) text += format("%d钻石  ", task.stones);
    // Each part ends in two spaces as a separator, so 100 coins and two of an item read "100金币  ",
    // then the item's name with X2.
    for (const auto& item : task.items) text += itemText(*item) + "  ";
    return text;
}

}  // namespace

Scene* DailyTasksLayer::createScene() {
    return dimmedScene(create());
}

DailyTasksLayer::~DailyTasksLayer() {
    // Another layer may have registered itself by the time this one is destroyed, and clearing dtl
    // regardless would cut that one off from addStoneByFenXiang.
    if (dtl == this) dtl = nullptr;
}

bool DailyTasksLayer::setUp() {
    dtl = this;
    listenForBackKey();
    openSchedule();

    Node* panel = add(Sprite::create("DailyTasks/di.png"), {.at = size().center()});
    list_ = panel->add(ScrollView::create({505, 534}), {.at = {0, 13}});
    list_->setContentHeight(663.84F);
    list_->setBounces(true);
    panel->add(closeButton(menuBackWorld), {.at = {469.26, 606.71}});

    // Comes before initAllButton, so the level task's row is built from a state that already takes
    // the current level into account.
    DailyTasksDateInstance::getInstance()->finishShengJi(currentRole().iLevel);
    initAllButton();
    return true;
}

void DailyTasksLayer::initAllButton() {
    const DailyTasksDateInstance& tasks = *DailyTasksDateInstance::getInstance();
    // Every row has a fixed height, so a task that is null leaves its place empty and the others
    // do not move up.
    const struct {
        const char* icon;
        const DailyTasksDate* task;
        int state;
        double y;
    } rows[] = {
        {"DailyTasks/QQIcon.png", tasks.taskShare.get(), tasks.getStateFenXiangQQ(), 598.71},
        {"DailyTasks/libao2.png", tasks.taskRecharge.get(), tasks.getStateChongZhi(), 468.99},
        {"DailyTasks/libao3.png", tasks.curSignIn, tasks.getStateQianDao(), 339.27},
        {"DailyTasks/libao4.png", tasks.curLevel, tasks.getStateShengJi(), 209.56},
        {"DailyTasks/libao1.png", tasks.curDungeon, tasks.getStateFuBen(), 79.84},
    };

    list_->content().removeChildren();
    for (const auto& row : rows) {
        if (!row.task) continue;
        list_->content().add(createAItem(row.icon, rewardText(*row.task), row.state, *row.task),
                             {.at = {252.5, row.y}});
    }
}

Node* DailyTasksLayer::createAItem(const std::string& icon, const std::string& reward, int state,
                                   const DailyTasksDate& task) {
    Node* row = Sprite::create("DailyTasks/1.png");
    Node* frame = row->add(Sprite::create("DailyTasks/frame.png"), {.at = {59.04, 53.14}});
    frame->add(Sprite::create(icon), {.at = frame->size().center()});
    row->add(Label::create(task.title, bold(22, {249, 197, 106}),
                           {.width = 232, .height = 28, .down = Align::Center}),
             {.at = {130.64, 79}, .anchor = anchor::kLeft});
    row->add(Label::create(reward, bold(17, kRewardBlue), {.width = 240, .height = 80}),
             {.at = {127.98, 17.38}, .anchor = anchor::kLeft});

    if (state == TASK_CLAIMABLE) {
        const char* look =
            task.type == TYPE_FENXIANGQQ ? "DailyTasks/btn_fenxiang" : "DailyTasks/lingqu";
        // The task is captured by reference, so it has to outlive the row; the rows point into
        // DailyTasksDateInstance and are rebuilt after each claim.
        row->add(Button::create(twoStates(look), [this, &task] { dealWithDailyTasksDate(task); }),
                 {.at = {419.53, 53.72}});
    } else {
        row->add(state == TASK_OPEN ? Label::create("未完成", bold(30, kNotDoneGrey))
                                    : Label::create("已完成", bold(30, kRewardBlue)),
                 {.at = {418.69, 56.88}});
    }
    return row;
}

void DailyTasksLayer::dealWithDailyTasksDate(const DailyTasksDate& task) {
    if (task.type == TYPE_FENXIANGQQ) {
        // Nothing is paid here; the row stays claimable until addStoneByFenXiang is called.
        askHost("QQShare");
    } else {
        claim(task);
    }
}

void DailyTasksLayer::addStoneByFenXiang() {
    if (!dtl) return;
    const DailyTasksDateInstance& tasks = *DailyTasksDateInstance::getInstance();
    // A repeated report of the same share stops here, because the first claim has changed the
    // state.
    if (tasks.getStateFenXiangQQ() != TASK_CLAIMABLE) return;
    dtl->claim(*tasks.taskShare);
    log::debug("分享完毕");
}

void DailyTasksLayer::claim(const DailyTasksDate& task) {
    DailyTasksDateInstance::getInstance()->claim(task);
    // The claim is already marked in the settings, so its reward must not wait for a later save.
    saveGame();
    // The reward floats on the layer itself, so rebuilding the list next does not remove it.
    showReward(task);
    initAllButton();
}

void DailyTasksLayer::showReward(const DailyTasksDate& task) {
    if (task.coins > 0) floatText(format("%d金币", task.coins), {255, 215, 0}, 0);
    if (task.stones > 0) floatText(format("%d钻石", task.stones), {0, 255, 255}, 1);
    // Items go below the coins and stones, one after another: the first is on line -2 after 0.3
    // seconds, the second on line -3 after 0.6.
    for (int i = 0; i < std::ssize(task.items); ++i) {
        const DailyTasksDateEquipment& item = *task.items[i];
        const int quality = Config::getInstance()->item(item.itemId).iPinzhi;
        floatText(itemText(item), qualityColor(quality, kBlack), -(i + 2), (i + 1) * 0.3);
    }
}

void DailyTasksLayer::floatText(const std::string& text, Color color, int line, double delay) {
    const Vec2 place{width() / 2, height() / 5 * 3 + static_cast<float>(line * 65)};
    Label* label = add(Label::create(text, bold(50, color).withOutline()),
                       {.at = place, .z = 999999, .scale = 0});
    label->run(act::sequence({act::wait(delay), act::scaleTo(0.3, 1), act::wait(0.3),
                              act::together({act::fadeOut(0.5), act::moveBy(0.5, {0, 100})}),
                              act::removeSelf()}));
    // The 0.6 is the label's 0.3 of growing plus 0.3 of standing still, so band and text start
    // fading together; with a delay of 0.3 that is at 0.9 seconds. Changing one sequence means
    // changing the other.
    dimBehind(*label, {label->width() + 40, 65})
        ->run(act::sequence({act::wait(delay + 0.6), act::fadeOut(0.5)}));
}

void DailyTasksLayer::menuBackWorld() {
    // Cleared before the switch, so a share reported while the screens change no longer reaches
    // this layer.
    dtl = nullptr;
    goTo(Screen::Hub);
}
