#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The system's fonts. A name that ends in "-Bold" stands for a bold face that covers Chinese,
/// any other for a regular one. Glyphs are measured and rasterised once for each size.
namespace engine::fonts {

/// The ink of one character.
struct Glyph {
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline down to the first row; negative above it.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// Whether the system has a font that covers Chinese.
bool available();

/// How far a character moves the pen.
int advance(std::string_view font, int size, char32_t character);

const Glyph& glyph(std::string_view font, int size, char32_t character);

}  // namespace engine::fonts
