// tavo-balance: plays the tables with simulated players, and judges them. See docs/balance.md.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>

#include "balance/Report.h"
#include "engine/platform/Assets.h"
#include "services/DataDirectory.h"
#include "services/TableLoader.h"

namespace {

constexpr const char* kUsage =
    "usage: tavo-balance [--skills] [--tables DIR] [--states ODD_NUMBER]";

struct Options {
    bool skills = false;
    std::string tables = TAVO_TABLE_DIR;
    int states = 41;
};

std::optional<Options> parse(std::span<char*> arguments) {
    Options options;
    // Starts at 1 to pass over the program's name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // An option that lacks its value matches no branch below, and so ends in the usage text.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--skills") {
            options.skills = true;
        } else if (argument == "--tables" && hasValue) {
            options.tables = arguments[++i];
        } else if (argument == "--states" && hasValue) {
            options.states = leadingInt(arguments[++i]);
        } else {
            return std::nullopt;
        }
    }
    // Medians need a middle value, so the number must be odd. This also turns down negative ones,
    // since -3 % 2 is -1 in C++.
    return options.states % 2 == 1 ? std::optional(options) : std::nullopt;
}

/// Loading a table leaves a copy in the data directory, which must not be a real player's.
std::optional<BattleTables> loadTables(const std::string& directory) {
    std::string scratch = std::filesystem::temp_directory_path() / "tavo-balance-XXXXXX";
    // Creates the directory and writes its real name over the Xs in `scratch`, so the name is of
    // use only from here on.
    if (!mkdtemp(scratch.data())) return std::nullopt;
    // Has to come before the tables are loaded, or their copies would land in the usual data
    // directory.
    dataDirectory::set(scratch);
    engine::assets::setDirectories({directory});
    loadConfigTables();
    BattleTables tables = BattleTables::load();
    // Comes before the check for failures, so that the scratch directory goes away in either case.
    std::filesystem::remove_all(scratch);
    if (!engine::assets::failures().empty()) return std::nullopt;
    return tables;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse({argv, static_cast<std::size_t>(argc)});
    if (!options) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    const std::optional<BattleTables> tables = loadTables(options->tables);
    if (!tables) {
        std::cerr << "tavo-balance: cannot load the tables in " << options->tables << '\n';
        return 2;
    }
    // Both reports take the same arguments, so one pointer can hold either.
    const auto report = options->skills ? balance::reportSkills : balance::reportCampaign;
    // The exit code tells the outcomes apart: 0 when the goals were met, 1 when one was missed, 2
    // when nothing could be played.
    return report(*tables, options->states, std::cout) ? 0 : 1;
}
