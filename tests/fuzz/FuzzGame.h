#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "play/Session.h"
#include "support/TempDirectory.h"

/// The one game that a fuzzer restarts for each input, so that pictures are decoded only once.
class FuzzGame {
public:
    static FuzzGame& shared();

    /// Restarts on an empty data directory with a mid-game save, once `prepare` has changed that.
    void restart(const std::function<void()>& prepare);
    /// Opens a screen, plays on it at random and draws it. The input decides which and how.
    void playOn(std::string_view input, const std::vector<const char*>& screens);

    TempDirectory data;
    TempDirectory tables;

private:
    FuzzGame();

    std::ostream nowhere_{nullptr};
    play::Session session_;
    std::string save_;
};

/// Every screen that a character can open.
inline const std::vector<const char*> kEveryScreen{
    "selection", "hub",  "dungeon", "skills", "attributes", "enhancement",
    "synthesis", "shop", "tasks",   "mining", "recharge"};

/// What each fuzzer does with an input.
void fuzz(FuzzGame& game, std::string_view input);
/// Sound inputs for it to start from.
std::vector<std::string> seeds(FuzzGame& game);
