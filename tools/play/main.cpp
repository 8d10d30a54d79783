// tavo-play: runs the game without a window, from a script. See docs/play-driver.md.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "engine/core/Log.h"
#include "engine/platform/Fonts.h"
#include "play/Script.h"

namespace {

constexpr const char* kUsage =
    "usage: tavo-play --data-dir DIR [--tables DIR] [--size 1366x768] [--now UNIX_SECONDS] "
    "[--offline] [--verbose] [SCRIPT]";
// Upper limit for the width and for the height, checked in parseSize().
constexpr int kLargestSide = 8192;

struct CommandLine {
    play::Options options;
    std::string script;
};

// The error_code overload reports trouble without throwing, so a path that does not exist is
// simply no folder.
bool isFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

// Turns "1366x768" into "1366 768" so that Words can read the two numbers. With one side missing,
// as in "800x", Words throws the Failure.
void parseSize(std::string size, play::Options& options) {
    if (std::ranges::count(size, 'x') != 1) throw play::Failure(kUsage);
    std::ranges::replace(size, 'x', ' ');
    play::Words words(size);
    options.width = words.integer();
    options.height = words.integer();
    // Testing the smaller side against 1 and the larger against the limit covers both sides.
    const auto [least, most] = std::minmax(options.width, options.height);
    if (least < 1 || most > kLargestSide) throw play::Failure("the size is out of range");
}

// Starts at 1 to pass over the program's name. Options may come in any order, and a repeated one
// replaces the earlier value.
CommandLine parse(std::span<char*> arguments) {
    CommandLine line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // Moves the loop's own index on, so a value is not read again as an option. An option at
        // the end of the line has no value and gives the usage text.
        const auto value = [&]() -> std::string {
            if (++i == arguments.size()) throw play::Failure(kUsage);
            return arguments[i];
        };
        if (argument == "--data-dir") {
            line.options.dataDirectory = value();
        } else if (argument == "--tables") {
            line.options.tables = value();
            if (!isFolder(line.options.tables))
                throw play::Failure("there is no folder " + line.options.tables);
        } else if (argument == "--size") {
            parseSize(value(), line.options);
        } else if (argument == "--now") {
            // Read as a double and cut to whole seconds, so 1700000000.9 becomes 1700000000. Words
            // views a temporary string here, which lives until the statement ends.
            line.options.now = static_cast<std::int64_t>(play::Words(value()).number());
        } else if (argument == "--offline") {
            line.options.offline = true;
        } else if (argument == "--verbose") {
            // Takes effect at once, before the remaining arguments are read.
            engine::log::setVerbose(true);
        } else if (!argument.starts_with("--") && line.script.empty()) {
            // A lone "-" has no double dash and so passes as the script. A second script name
            // falls through to the usage text.
            line.script = argument;
        } else {
            throw play::Failure(kUsage);
        }
    }
    if (line.options.dataDirectory.empty()) throw play::Failure(kUsage);
    return line;
}

}  // namespace

// Returns 0 when the script ran through and 1 after a Failure. The session is inside the try
// block, so the game has quit before the message is printed.
int main(int argc, char** argv) {
    try {
        const CommandLine line = parse({argv, static_cast<std::size_t>(argc)});
        // With no script, or with "-", the commands come from standard input.
        const bool fromFile = !line.script.empty() && line.script != "-";
        std::ifstream file;
        if (fromFile) file.open(line.script);
        // Opening a folder as a file can succeed on some systems, so that case is checked
        // separately.
        if (fromFile && (!file || isFolder(line.script)))
            throw play::Failure("cannot read " + line.script);
        // Checked before the session exists, so a missing font stops the run before the game
        // starts.
        if (!engine::fonts::available()) {
            throw play::Failure("no font covers Chinese: install one, such as fonts-noto-cjk");
        }
        play::Session session(line.options, std::cout);
        play::runScript(session, fromFile ? file : std::cin);
        return 0;
    } catch (const play::Failure& failure) {
        std::cerr << "tavo-play: " << failure.what() << '\n';
        return 1;
    }
}
