/*
 * Keeps one verbosity flag and one optional sink for the whole process; a line goes to the sink
 * when one is set, otherwise to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine::log {
namespace {

bool debugLinesWanted = false;
std::function<void(std::string_view)> redirection;

}  // namespace

void setVerbose(bool verbose) {
    debugLinesWanted = verbose;
}

bool verbose() {
    return debugLinesWanted;
}

void redirect(std::function<void(std::string_view)> sink) {
    redirection = std::move(sink);
}

void write(std::string_view line) {
    if (redirection) {
        redirection(line);
    } else {
        // A view need not end in a null character, hence the explicit length.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace engine::log
