// The input is the save file.

#include "FuzzGame.h"
#include "engine/platform/Files.h"
#include "play/Invariants.h"

void fuzz(FuzzGame& game, std::string_view input) {
    // Takes the place of the mid-game save that restart() has just written.
    game.restart([&] { engine::files::write(game.data.path("data.db"), input); });
    play::checkSaveReadsBack();
    game.playOn(input, kEveryScreen);
}

std::vector<std::string> seeds(FuzzGame& game) {
    // A save that loads is the starting point for mutations.
    return {engine::files::read(game.data.path("data.db")).value_or("")};
}
