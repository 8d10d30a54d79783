/*
 * Carries a host's requests into the game. runGame applies the launch options, then runs the
 * window on the calling thread and returns its exit status. The other entry points touch no game
 * state themselves: each posts a task to the shared Stage, and the work, such as crediting a
 * purchase, happens when that task runs.
 */
#include "app/Entry.h"

#include "app/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "model/Numbers.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "screens/tasks/DailyTasksLayer.h"
#include "services/DataDirectory.h"
#include "services/FileIO.h"
#include "services/Host.h"
#include "services/TimeService.h"
#include "widgets/DiyHandler.h"
#include "widgets/LoadingLayer.h"
#include "widgets/MessageBox.h"

using namespace engine;

namespace {

void credit(int gold, int diamonds) {
    log::debug("crediting %d coins and %d stones", gold, diamonds);
    LoadingLayer::removeIt();
    if (Roles* role = Config::getInstance()->pCurRole) {
        // addCoin and addStone subtract their argument, so the amounts go in negated: with 100
        // coins held, a gold of 50 is passed as -50 and leaves 150.
        role->addCoin(negated(gold));
        role->addStone(negated(diamonds));
        saveGame();
        DailyTasksDateInstance::recordPurchase(diamonds);
    }

    DiyHandler* layer = DiyHandler::visibleHandler();
    // A refused purchase arrives as 0 and 0, so it ends here without a message, after the loading
    // layer has been removed.
    if (diamonds == 0 || !layer) return;
    const std::string text = gold != 0 ? format("充值成功!获得%d钻石,%d金币!", diamonds, gold)
                                       : format("充值成功!获得%d钻石!", diamonds);
    layer->add(MessageBox::create(text, true));
}

}  // namespace

int runGame(const LaunchOptions& options) {
    log::setVerbose(options.verbose);
    log::debug("Tavo is starting");
    // Set before runInWindow, because GameApplication::prepare opens the settings under this
    // directory.
    if (!options.dataDirectory.empty()) dataDirectory::set(options.dataDirectory);
    assets::setDirectories({options.assetDirectory});
    setTimeServer(options.timeServer, options.timeKey);

    GameApplication application;
    return runInWindow(application, {.title = "塔沃远征",
                                     .width = options.windowWidth,
                                     .height = options.windowHeight,
                                     .refused = [](const std::string& sentence) {
                                         Host::call("refuse", {sentence});
                                     }});
}

void creditPurchase(int gold, int diamonds) {
    // The amounts are captured by value, since the task can run after this call has returned.
    Stage::shared().post([=] { credit(gold, diamonds); });
}

void reportShare() {
    Stage::shared().post(DailyTasksLayer::addStoneByFenXiang);
}

void quitGame() {
    Stage::shared().post([] { Stage::shared().end(); });
}

void endQuestion() {
    Stage::shared().post([] {
        Stage::shared().input().endHold();
        log::debug("a question of the host's is over");
    });
}
