#include "engine/core/Clock.h"

#include <array>
#include <ctime>

namespace engine::clock {
namespace {

std::function<std::int64_t()> replacement;

}  // namespace

std::int64_t now() {
    return replacement ? replacement() : std::time(nullptr);
}

void setSource(std::function<std::int64_t()> source) {
    replacement = std::move(source);
}

std::string localText(std::int64_t time, const char* pattern) {
    const std::time_t seconds = time;
    std::tm fields{};
    tzset();
    if (!localtime_r(&seconds, &fields)) return {};
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace engine::clock
