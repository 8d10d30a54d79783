/*
 * Keeps one game alive for the whole fuzzing run and drives it with each input. The constructor
 * makes a mid-game save and holds it in memory, restart() puts it back into emptied directories,
 * and playOn() then opens a screen and plays. The libFuzzer entry points pass inputs on to the
 * fuzz() and seeds() of the fuzzer that is linked in.
 */
#include "FuzzGame.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "model/Config.h"
#include "play/Monkey.h"
#include "play/Shortcuts.h"
#include "services/FileIO.h"
#include "support/Careers.h"

namespace files = engine::files;

FuzzGame& FuzzGame::shared() {
    static FuzzGame game;
    return game;
}

FuzzGame::FuzzGame() : session_({.dataDirectory = data.path(), .tables = tables.path()}, nowhere_) {
    engine::log::redirect([](std::string_view) {});
    addCharacter(session_, Career::MidGame);
    saveGame();
    save_ = files::read(data.path("data.db")).value_or("");
}

void FuzzGame::restart(const std::function<void()>& prepare) {
    session_.restart([&] {
        for (const TempDirectory* directory : {&data, &tables}) {
            std::filesystem::remove_all(directory->path());
            files::makeDirectory(directory->path());
        }
        files::write(data.path("data.db"), save_);
        session_.setOnline(true);
        // Runs last, so that it can overwrite the save or add files to the clean directories.
        prepare();
    });
}

void FuzzGame::playOn(std::string_view input, const std::vector<const char*>& screens) {
    // A damaged save may leave no character, and then there is nothing to play.
    if (!Config::getInstance()->pCurRole) return;
    // The choices below follow from this hash, so the same input plays the same way again.
    const auto seed = static_cast<std::uint32_t>(std::hash<std::string_view>()(input));
    // Not as script commands: a damaged table may well name a picture that is not there.
    play::Words screen(screens[seed % screens.size()]);
    play::skipTutorials(session_, screen);
    play::openScreen(session_, screen);

    play::Monkey monkey(session_, seed);
    for (int inputs = 0; inputs < 12; ++inputs) monkey.step();
    // If that started a battle, it is fought to its end.
    session_.away(4000);
    session_.runFrames(1);
    // Uses other bits of the seed than the lowest six, and draws about one input in eight.
    if (seed / 64 % 8 == 0) session_.draw();
}

/// libFuzzer's first call. The corpus directory, which is the last argument, gets the seeds.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    const std::string corpus = (*arguments)[*count - 1];
    // A last argument that is an option means there is no corpus to fill.
    if (corpus.starts_with('-') || !files::makeDirectory(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : seeds(FuzzGame::shared())) {
        files::write(corpus + "/seed-" + std::to_string(number++), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    fuzz(FuzzGame::shared(), {bytes, size});
    return 0;
}
