#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Format.h"

/// The log, which goes to standard error. Debug lines are silent, and not even formatted,
/// unless they are asked for.
namespace engine::log {

void setVerbose(bool verbose);
bool verbose();

/// Sends the lines to `sink` instead of standard error; an empty one undoes that.
void redirect(std::function<void(std::string_view)> sink);

void write(std::string_view line);

template <class... Args>
void debug(const char* pattern, const Args&... args) {
    if (verbose()) write(format(pattern, args...));
}

template <class... Args>
void error(const char* pattern, const Args&... args) {
    write("error: " + format(pattern, args...));
}

}  // namespace engine::log
