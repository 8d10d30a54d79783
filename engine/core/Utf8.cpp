/*
 * Converts between UTF-8 and code points, with one table of lowest values for both directions:
 * decoding uses it to reject overlong forms, encoding to choose the length. Bad input does not
 * stop decoding, as a byte that starts no valid character yields a replacement and the scan
 * resumes at the next byte.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest character that needs 2, 3 and 4 bytes, by that length.
constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};

/// Takes one well-formed character off the front of `text`, if one is there.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        text.remove_prefix(1);
        return lead;
    }
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;
    char32_t value = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < kLowestOfLength[length] || value > 0x10FFFF || surrogate) return std::nullopt;
    text.remove_prefix(length);
    return value;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = takeCharacter(text);
        // A failed takeCharacter leaves the text as it was, so one byte has to go here or the loop
        // would not end.
        if (!character) text.remove_prefix(1);
        characters += character.value_or(kReplacement);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 1;
        while (length < 4 && character >= kLowestOfLength[length + 1]) ++length;
        // The shift leaves as many leading 1 bits in the low byte as there are bytes: for 3 it
        // gives 0x1FE0, cut to 0xE0 by the cast. U+20AC thus becomes E2 82 AC.
        const unsigned lead = length == 1 ? 0 : 0xFF00U >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) {
            text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
        }
    }
    return text;
}

}  // namespace engine::utf8
