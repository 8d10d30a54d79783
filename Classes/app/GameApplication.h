#pragma once

#include <cstdint>

#include "engine/scene/Application.h"

/// The game as the engine sees it: start-up, and going to the background and coming back. Time
/// in the background is measured by the server's clock, so that a battle can make it up.
class GameApplication : public engine::Application {
public:
    /// Opens the settings and the save, and loads the tables and the characters.
    std::string prepare() override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    void measureAbsence() const;
    static void stopBattleTick();
    static void startBattleTick();

    /// The server's time when the game last went to the background; 0 when it gave none.
    std::int64_t iEnterBackgroundTime = 0;
};
