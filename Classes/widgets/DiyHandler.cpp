/*
 * Keeps `Config::pCurHandler` on the layer that entered the stage last, and passes it to the
 * nearest enclosing layer on the stage when that one leaves. `visibleHandler` starts from this
 * pointer and climbs the same chain until a layer can show a dialog. A scheduled tick counts away
 * time, but only while `bLeaveFight` is set.
 */
#include "widgets/DiyHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "model/Numbers.h"
#include "services/FileIO.h"
#include "widgets/HostQuestion.h"

using namespace engine;

namespace {

const std::string kAwayTick = "away tick";

}  // namespace

DiyHandler::DiyHandler() {
    log::debug("DiyHandler::DiyHandler(void)");
}

DiyHandler::~DiyHandler() {
    Config& config = *Config::getInstance();
    // Only a pointer to this very layer is cleared, since it would dangle; a layer that has
    // registered since then stays.
    if (config.pCurHandler == this) config.pCurHandler = nullptr;
    log::debug("DiyHandler::~DiyHandler(void)");
    saveGame();
}

DiyHandler* DiyHandler::visibleHandler() {
    DiyHandler* layer = Config::getInstance()->pCurHandler;
    while (layer && !layer->canShowDialog()) layer = layer->enclosingHandler();
    return layer;
}

void DiyHandler::openSchedule() {
    log::debug("DiyHandler::openSchedule()");
    schedule(kAwayTick, 1, [this](double seconds) { handle_timeout(static_cast<float>(seconds)); });
}

void DiyHandler::closeSchedule() {
    log::debug("DiyHandler::closeSchedule()");
    unschedule(kAwayTick);
}

void DiyHandler::handle_timeout(float /*seconds*/) {
    Config& config = *Config::getInstance();
    if (!config.bLeaveFight) return;
    // Adds one for each call, whatever time really passed, so the count is in seconds only because
    // `openSchedule` asks for an interval of 1.
    config.iLeaveFightTime = cappedSum(config.iLeaveFightTime, 1);
    log::debug("DiyHandler::handle_timeout iLeaveFightTime = %d", config.iLeaveFightTime);
}

void DiyHandler::handle_refresh_fightinglayer() {
    log::debug("DiyHandler::handle_refresh_fightinglayer()");
}

void DiyHandler::handle_refresh_layer() {
    log::debug("DiyHandler::handle_refresh_layer()");
}

void DiyHandler::onBackKey() {
    askHost("exit");
}

void DiyHandler::onEnterStage() {
    Config::getInstance()->pCurHandler = this;
}

void DiyHandler::onLeaveStage() {
    Config& config = *Config::getInstance();
    // If another layer has already taken over, the pointer is no longer this one and must stay as
    // it is.
    if (config.pCurHandler == this) config.pCurHandler = enclosingHandler();
    closeSchedule();
}

DiyHandler* DiyHandler::enclosingHandler() const {
    for (Node* node = parent(); node; node = node->parent()) {
        auto* handler = dynamic_cast<DiyHandler*>(node);
        if (handler && handler->onStage()) return handler;
    }
    return nullptr;
}

bool DiyHandler::parked() const {
    // The centre decides: a window-sized layer shifted right by one window width has its centre at
    // 1.5 widths, so it counts as parked.
    return !Rect{{}, Stage::shared().size()}.contains(toWindow(size().center()));
}
