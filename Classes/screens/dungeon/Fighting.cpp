/*
 * Runs one battle on a schedule of one second and shows it on a summary page and a log page. Each
 * tick reports its events to onBattleEvent(), which gathers them in newLines_; showProgress() then
 * passes them to the log panel, clears them and checks for the end. Seconds missed while away are
 * read from Config and played in one loop without flashes. Closing the view only moves the layer
 * aside while the run goes on, and removes it once the run has ended.
 */
#include "screens/dungeon/Fighting.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "screens/dungeon/BattleFlashes.h"
#include "screens/dungeon/BigLevel.h"
#include "screens/dungeon/LogPanel.h"
#include "screens/dungeon/SummaryPanel.h"
#include "widgets/LanjieLayer.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr float kParkedX = 5000;
constexpr Vec2 kCloseButtonPlace{488, 590};
constexpr int kHandTag = 99;
const std::string kTick = "battle tick";

bool firstTime(NewPlayerHelperType type) {
    return NewPlayerHelper::getIsFirstPlay(type);
}

}  // namespace

Scene* Fighting::createScene() {
    Scene* scene = Scene::create();
    scene->add(getInstence());
    return scene;
}

Fighting* Fighting::getInstence() {
    if (!FT) FT = create();
    return FT;
}

Fighting::~Fighting() {
    // Only the current layer may clear the pointer; an older one that dies later must leave its
    // successor's alone.
    if (FT == this) destroyInstence();
}

bool Fighting::setUp() {
    listenForBackKey();
    return true;
}

void Fighting::onEnterStage() {
    DiyHandler::onEnterStage();
    // A layer that comes back onto the stage already has its run and must not start another.
    if (run_) return;
    tables_ = BattleTables::load();
    // The run comes before buildView(), which reads it, and the view before startSch(), since a
    // tick's events and progress need the log panel.
    run_.emplace(tables_, iLevelIndex, static_cast<BattleListener*>(this));
    buildView();
    startSch();
    show();
    Config::getInstance()->bFightLayerBuilt = true;
}

void Fighting::buildView() {
    backdrop_ = add(
        Sprite::create("bg_fighting0.png"),
        {.at = {windowCenter().x, Config::getInstance()->iWinHeight * 0.46}, .z = 1, .tag = 100});
    const Size page = backdrop_->size();
    summary_ = backdrop_->add(SummaryPanel::create(page, run_->level(), [this] { menuSure(); }),
                              {.z = 1, .tag = 10});
    logPanel_ = backdrop_->add(LogPanel::create(page, *run_), {.z = 1, .tag = 11});
    backdrop_->add(Menu::create(), {.z = 2})
        ->add(closeButton([this] { menuBack(); }), {.at = kCloseButtonPlace});
    showPage(false);
}

BigLevel* Fighting::dungeonScreen() const {
    // Gives null under any other parent, such as the bare scene from createScene().
    return dynamic_cast<BigLevel*>(parent());
}

void Fighting::startSch() {
    schedule(kTick, 1, [this](double) { scheduleOneSecond(); });
    log::debug("startSch");
}

void Fighting::stopSch() {
    unschedule(kTick);
}

void Fighting::scheduleOneSecond() {
    run_->tick();
    showProgress();
}

void Fighting::handle_refresh_fightinglayer() {
    // The hub is about to cover this scene, and would never come back to a run that had ended in
    // between. The seconds keep until the player returns.
    if (Stage::shared().swapPending()) return;

    Config& config = *Config::getInstance();
    // Both stores are emptied as they are read, even for a run that has ended, so no second is
    // played twice.
    const int missed = cappedSum(std::exchange(config.iBackgroundTime, 0),
                                 std::exchange(config.iLeaveFightTime, 0));
    if (run_->ended()) return;

    stopSch();
    catchingUp_ = true;
    // Stops at the end of the run, and seconds left over are dropped.
    for (int second = 0; second < missed && !run_->ended(); ++second) run_->tick();
    // The flag held back only the flashes; the lines of the missed seconds were still gathered for
    // showProgress().
    catchingUp_ = false;
    if (!run_->ended()) startSch();
    showProgress();
}

void Fighting::onBattleEvent(const BattleEvent& event) {
    newLines_.add(event);
    if (!catchingUp_) flashEvent(*logPanel_, event);
}

void Fighting::showProgress() {
    logPanel_->show(*run_, newLines_);
    // Lines kept past this point would be handed to the log again with the next second.
    newLines_.clear();
    if (run_->ended()) GameOver(run_->outcome() == BattleRun::Outcome::Won);
}

void Fighting::GameOver(bool won) {
    stopSch();
    if (!won) addDefeatPanel();

    Config& config = *Config::getInstance();
    // Cleared before the dungeon screen refreshes below, because that reads bFighting to hide the
    // marker and drop the badge.
    config.bFighting = config.bFightLayerBuilt = false;
    // A run that ends while parked may still be owed seconds, which now belong to nothing.
    config.bLeaveFight = false;
    config.iLeaveFightTime = config.iBackgroundTime = 0;

    if (BigLevel* dungeon = dungeonScreen()) {
        dungeon->unlockLevel();
        dungeon->unlockBigLevel();
        dungeon->refreshChaziChankan();
    }
    if (!firstTime(CHAKAN_ZHANDOU) && firstTime(CLOSE_CHA2)) {
        logPanel_->add(pointingHand(kCloseButtonPlace), {.z = 4});
        add(NewPlayerHelper::create(CLOSE_CHA2));
    }
}

void Fighting::addDefeatPanel() {
    Sprite* panel = Sprite::create("fightfailkuang.png");
    Menu* menu = panel->add(Menu::create());
    const auto addButton = [&](const char* stem, Vec2 at, void (Fighting::*open)()) {
        // The method pointer is captured by value, since the button is pressed long after this
        // function has returned.
        menu->add(Button::create(twoStates(stem), [this, open] { (this->*open)(); }),
                  {.at = at, .scale = 0.5});
    };
    constexpr Vec2 kAnvil{133, 90};
    constexpr Vec2 kAltar{309, 90};
    addButton("btn_jineng", {485, 90}, &Fighting::menuToJineng);
    addButton("btn_qianghua", kAnvil, &Fighting::menuToQianghua);
    addButton("btn_hecheng", kAltar, &Fighting::menuToHecheng);
    panel->add(Sprite::create("3.png"), {.at = kAnvil, .scale = 0.5});
    // Puts the three pictures at (269, 90), (309, 70) and (349, 90), around the altar's button.
    for (const Vec2 offset : {Vec2{-40, 0}, {0, -20}, {40, 0}}) {
        panel->add(Sprite::create("1.png"), {.at = kAltar + offset, .scale = 0.5});
    }
    add(LanjieLayer::create(), {.z = 1000})->setInsideNode(panel);
}

void Fighting::show() {
    setX(0);
    backdrop_->setScale(0.01F);
    backdrop_->run(act::scaleTo(0.3, 1));
}

void Fighting::showPage(bool log) {
    showingLog_ = log;
    backdrop_->setPicture(log ? "bg_fighting1.png" : "bg_fighting0.png");
    // The page not in use is moved aside rather than removed, so the log still takes in lines
    // while the summary shows.
    summary_->setX(log ? kParkedX : 0);
    logPanel_->setX(log ? 0 : kParkedX);
}

void Fighting::menuSure() {
    if (showingLog_) return;
    add(NewPlayerHelper::create(ZHAN_DOU));
    NewPlayerHelper::create(CHAKAN_ZHANDOU);
    showPage(true);
    summary_->removeHand();
}

void Fighting::menuBack() {
    // The same button serves both pages: from the log it leads back to the summary, and from there
    // it closes the view.
    if (!showingLog_) return close();
    showPage(false);
    if (firstTime(CLOSE_CHA1) && !firstTime(CLOSE_CHA2) && !summary_->child(kHandTag)) {
        summary_->add(pointingHand(kCloseButtonPlace), {.z = 4, .tag = kHandTag});
        NewPlayerHelper::create(CLOSE_CHA1);
    }
}

void Fighting::close() {
    setX(kParkedX);
    // Has to come before remove(), after which the layer has no parent to tell.
    if (BigLevel* dungeon = dungeonScreen()) dungeon->battleViewClosed();
    // A run still going keeps its layer, parked, for show() to bring back.
    if (run_->ended()) remove();
}

void Fighting::remove() {
    removeFromParent();
    // Static and without use of any member, so it can follow even if the removal has released this
    // layer.
    destroyInstence();
}

void Fighting::leaveFor(Screen screen) {
    remove();
    goTo(screen);
}
