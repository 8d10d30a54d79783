#include "support/GameFixture.h"

#include "engine/platform/Files.h"
#include "play/ScreenReader.h"
#include "play/Script.h"

GameFixture::GameFixture() {
    options.dataDirectory = data.path();
    options.tables = tables_.path();
}

void GameFixture::useTable(const std::string& name, const std::string& text) const {
    engine::files::write(tables_.path(name), text);
}

play::Session& GameFixture::session() {
    if (!session_) session_.emplace(options, output);
    return *session_;
}

void GameFixture::play(std::string commands) {
    play::runCommands(session(), std::move(commands));
}

std::vector<std::string> GameFixture::texts() {
    std::vector<std::string> found;
    for (const play::Sight& sight : play::readScreen()) {
        if (sight.appearance.kind == engine::Appearance::Text)
            found.push_back(sight.appearance.content);
    }
    return found;
}
