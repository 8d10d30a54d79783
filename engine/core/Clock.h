#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The device's wall clock.
namespace engine::clock {

/// Unix seconds.
std::int64_t now();

/// Reads the time from `source` instead of the system; an empty one undoes that.
void setSource(std::function<std::int64_t()> source);

/// A Unix time as local time, by a `strftime` pattern.
std::string localText(std::int64_t time, const char* pattern);

}  // namespace engine::clock
