// The input's first byte picks a table, and the rest gives its rows. The rows are repeated until
// the table is full, so that the game is sure to meet them.

#include "FuzzGame.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

namespace {

constexpr std::size_t kMostRows = 310;

const struct {
    const char* name;
    std::vector<const char*> screens;
} kTables[] = {
    {"equipment.txt", {"attributes", "enhancement", "synthesis", "shop", "tasks", "dungeon"}},
    {"jineng.txt", {"skills", "dungeon"}},
    {"shop.txt", {"shop"}},
    {"biglevel.txt", {"dungeon"}},
    {"smalllevel.txt", {"dungeon"}},
    {"monster.txt", {"dungeon"}},
    {"tansuo.txt", {"dungeon"}},
    {"randomname.txt", {"creation"}},
};

}  // namespace

void fuzz(FuzzGame& game, std::string_view input) {
    if (input.empty()) return;
    const auto& table = kTables[static_cast<unsigned char>(input[0]) % std::size(kTables)];
    const std::string rows = std::string(input.substr(1)) + '\n';
    const auto rowCount = static_cast<std::size_t>(std::ranges::count(rows, '\n'));
    std::string text = "\n";
    for (std::size_t filled = 0; filled < kMostRows; filled += rowCount) text += rows;

    game.restart([&] { engine::files::write(game.tables.path(table.name), text); });
    game.playOn(input, table.screens);
}

std::vector<std::string> seeds(FuzzGame&) {
    std::vector<std::string> inputs;
    for (std::size_t index = 0; index < std::size(kTables); ++index) {
        std::istringstream table(engine::assets::read(kTables[index].name));
        int number = 0;
        for (std::string row; std::getline(table, row); ++number) {
            if (number % 23 == 2) inputs.push_back(static_cast<char>(index) + row);
        }
    }
    return inputs;
}
