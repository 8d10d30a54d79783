#include "app/GameApplication.h"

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
#include "widgets/DiyHandler.h"

using namespace engine;

namespace {

constexpr int kDesignWidth = 1152;
constexpr int kDesignHeight = 768;
constexpr double kFrameInterval = 1.0 / 45;

}  // namespace

bool GameApplication::launch() {
    Settings::shared().open(dataDirectory::path());
    log::debug("%s", Settings::shared().path());

    Stage& stage = Stage::shared();
    stage.setFrameInterval(kFrameInterval);
    stage.fixDesignHeight(kDesignHeight);

    Config& config = *Config::getInstance();
    config.iWinWidth = static_cast<int>(stage.size().width);
    config.iWinHeight = static_cast<int>(stage.size().height);
    config.fScale = static_cast<float>(std::min(1.0, config.iWinWidth / double{kDesignWidth}));
    config.bFighting = false;

    loadConfigTables();
    loadGame();
    setSceneBuilder(buildScene);
    goTo(Screen::Title);
    return true;
}

void GameApplication::enterBackground() {
    Stage::shared().pause();
    // First, since the query can block for ten seconds and the process may not get them.
    saveGame();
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
        config.iBackgroundTime = 0;
    }
    audio::resumeMusic();
    Stage::shared().resume();
}

void GameApplication::measureAbsence() const {
    Config& config = *Config::getInstance();
    const std::optional<std::int32_t> now = queryServerTime();
    if (!now || iEnterBackgroundTime == 0) {
        config.iBackgroundTime = config.iLastBackgroundStay = 0;
        return;
    }
    // The difference wraps with the 32-bit clock; a clock set back measures nothing.
    const auto stay = static_cast<std::int32_t>(std::int64_t{*now} - iEnterBackgroundTime);
    config.iLastBackgroundStay = std::max(0, stay);
    config.iBackgroundTime = cappedSum(config.iBackgroundTime, config.iLastBackgroundStay);
}

void GameApplication::stopBattleTick() {
    Fighting::getInstence()->stopSch();
}

void GameApplication::startBattleTick() {
    Fighting::getInstence()->startSch();
}
