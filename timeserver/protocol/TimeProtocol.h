#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// What the game and its time server agree on; docs/time-format.md has the bytes.
namespace timeProtocol {

inline constexpr const char* kPath = "/zq_control/time.do";
/// The key that both sides use unless they are given another.
inline constexpr std::uint32_t kDefaultKey = 0x7A5C3E91;

/// XORs the bytes with the key's, most significant first. Doing it twice undoes it.
void scramble(std::span<std::uint8_t> bytes, std::uint32_t key);

/// A key written as up to eight hexadecimal digits, with or without "0x".
std::optional<std::uint32_t> parseKey(std::string_view text);

}  // namespace timeProtocol
