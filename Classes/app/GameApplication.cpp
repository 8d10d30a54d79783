/*
 * Starts the game and carries it through stays in the background. prepare opens the settings, the
 * tables and the save, and returns a sentence for the player if one of them is refused; launch
 * then sets up the stage and shows the title. enterBackground saves and notes the server's time,
 * and enterForeground compares that with a second reading to find the seconds missed. Both share
 * the Config singleton with the screens, and its bFighting flag decides whether the battle's tick
 * is stopped and restarted.
 */
#include "app/GameApplication.h"

#include <climits>

#include "app/ScreenTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "model/Numbers.h"
#include "screens/dungeon/Fighting.h"
#include "services/DataDirectory.h"
#include "services/FileIO.h"
#include "services/TableLoader.h"
#include "services/TimeService.h"
#include "services/WriteWatch.h"
#include "widgets/DiyHandler.h"
#include "widgets/MessageBox.h"

using namespace engine;

namespace {

constexpr int kDesignWidth = 1152;
constexpr int kDesignHeight = 768;
constexpr double kFrameInterval = 1.0 / 45;

/// Once for each spell of failed writes, on whatever screen the player sees by then.
void tellThatSavingFails(writeWatch::Outcome outcome) {
    // Only the bags grow a save, all the characters' together, and the player can shrink them.
    const char* text = outcome == writeWatch::Outcome::TooLarge
                           ? "游戏无法保存!\n所有角色背包的物品太多,\n请卖出一些物品。"
                           : "游戏无法保存!\n请清理磁盘空间,\n或让存档文件夹可以写入。";
    // The text points to a string literal, so the captured pointer stays valid until the task
    // runs. The layer is looked up inside the task, not when the write failed.
    Stage::shared().post([text] {
        if (DiyHandler* layer = DiyHandler::visibleHandler()) {
            layer->add(MessageBox::create(text, true));
        }
    });
}

}  // namespace

std::string GameApplication::prepare() {
    Settings& settings = Settings::shared();
    // An empty result means success; a refusal here returns before the listeners are set or a
    // table is loaded.
    if (std::optional<std::string> refusal = settings.open(dataDirectory::path())) return *refusal;
    log::debug("%s", settings.path());
    settings.setWriteListener(
        [](bool written) { writeWatch::record(writeWatch::Store::Settings, written); });
    writeWatch::setListener(tellThatSavingFails);

    // The tables come before the save, because bag entries are copies of item templates and those
    // are blank until the tables are parsed.
    loadConfigTables();
    return loadGame().value_or("");
}

bool GameApplication::launch() {
    Stage& stage = Stage::shared();
    stage.setFrameInterval(kFrameInterval);
    stage.fixDesignHeight(kDesignHeight);

    Config& config = *Config::getInstance();
    config.iWinWidth = static_cast<int>(stage.size().width);
    config.iWinHeight = static_cast<int>(stage.size().height);
    // Width over 1152, at most 1: a width of 864 gives 0.75, and 1366 gives 1.
    config.fScale = static_cast<float>(std::min(1.0, config.iWinWidth / double{kDesignWidth}));
    config.bFighting = false;

    setSceneBuilder(buildScene);
    goTo(Screen::Title);
    return true;
}

void GameApplication::enterBackground() {
    Stage::shared().pause();
    // First, since the query can block for ten seconds and the process may not get them.
    saveGame();
    // 0 stands for no reply, and measureAbsence then measures nothing.
    iEnterBackgroundTime = queryServerTime().value_or(0);
    audio::pauseMusic();
    if (Config::getInstance()->bFighting) stopBattleTick();
}

void GameApplication::enterForeground() {
    Config& config = *Config::getInstance();
    measureAbsence();
    if (config.pCurHandler) config.pCurHandler->handle_refresh_layer();
    if (config.bFighting) {
        startBattleTick();
        if (config.pCurHandler) config.pCurHandler->handle_refresh_fightinglayer();
    } else {
        // Without a battle there is nothing to make up, so the total is cleared;
        // iLastBackgroundStay keeps the latest stay.
        config.iBackgroundTime = 0;
    }
    audio::resumeMusic();
    Stage::shared().resume();
}

void GameApplication::measureAbsence() const {
    Config& config = *Config::getInstance();
    const std::optional<std::int64_t> now = queryServerTime();
    // Both readings are needed. If either failed, the total of earlier stays is dropped too.
    if (!now || iEnterBackgroundTime == 0) {
        config.iBackgroundTime = config.iLastBackgroundStay = 0;
        return;
    }
    // A clock set back measures nothing. Unsigned, the difference of any two replies is exact.
    const std::uint64_t stay =
        *now < iEnterBackgroundTime
            ? 0
            : static_cast<std::uint64_t>(*now) - static_cast<std::uint64_t>(iEnterBackgroundTime);
    config.iLastBackgroundStay = static_cast<int>(std::min<std::uint64_t>(stay, INT_MAX));
    // Stays add up during a battle: leaving at 1000 and returning at 1090 is a stay of 90, which
    // turns an earlier total of 30 into 120.
    config.iBackgroundTime = cappedSum(config.iBackgroundTime, config.iLastBackgroundStay);
}

void GameApplication::stopBattleTick() {
    Fighting::getInstence()->stopSch();
}

void GameApplication::startBattleTick() {
    Fighting::getInstence()->startSch();
}
