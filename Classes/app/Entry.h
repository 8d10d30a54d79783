#pragma once

#include <cstdint>
#include <string>

#include "timeprotocol/TimeProtocol.h"

// What a host can ask of the game.

struct LaunchOptions {
    std::string dataDirectory{};  ///< Empty for the default.
    std::string assetDirectory{};
    std::string timeServer{};  ///< Its base URL.
    std::uint32_t timeKey = timeProtocol::kDefaultKey;
    int windowWidth = 1366;
    int windowHeight = 768;
    bool verbose = false;
};

/// Opens the window and runs the game on this thread until it ends. The result is an exit status.
int runGame(const LaunchOptions& options);

// Any thread may call the rest: each only posts its work to the game's own.

/// A purchase was paid or, with both amounts 0, refused.
void creditPurchase(int gold, int diamonds);
/// A share was completed.
void reportShare();
/// Ends the game, which saves.
void quitGame();
/// A question that the game put to the host is over, whether the player was asked or not: one
/// call for each, after its answer. Until every question is over the game takes no input.
void endQuestion();
