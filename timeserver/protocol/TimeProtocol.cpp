#include "timeprotocol/TimeProtocol.h"

#include <bit>
#include <charconv>

namespace timeProtocol {

void scramble(std::span<std::uint8_t> bytes, std::uint32_t key) {
    for (std::uint8_t& byte : bytes) {
        key = std::rotl(key, 8);
        byte ^= static_cast<std::uint8_t>(key);
    }
}

std::optional<std::uint32_t> parseKey(std::string_view text) {
    if (text.starts_with("0x")) text.remove_prefix(2);
    std::uint32_t key = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, key, 16);
    return error == std::errc{} && stop == end ? std::optional(key) : std::nullopt;
}

}  // namespace timeProtocol
