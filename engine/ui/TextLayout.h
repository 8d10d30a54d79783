#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Image;

/// How characters look.
struct TextStyle {
    std::string_view font = "Arial";
    int size = 24;
    Color color{};
    bool outlined = false;  ///< With a thin dark edge, to be read on anything.

    constexpr TextStyle withOutline() const { return {font, size, color, true}; }
};

/// A style in "Verdana-Bold".
constexpr TextStyle bold(int size, Color color = kWhite) {
    return {"Verdana-Bold", size, color};
}

/// A style in "Arial".
constexpr TextStyle regular(int size, Color color = kWhite) {
    return {"Arial", size, color};
}

/// A stretch of text in one style.
struct TextSpan {
    std::string text;
    TextStyle style;
};

enum class Align { Start, Center, End };

/// The room that a text has. Text that overflows it shrinks to fit; it is never cut.
struct TextBox {
    float width = 0;     ///< Lines wrap here; 0 lets the text have its own width.
    float height = 0;    ///< 0 lets the text have its own height.
    float maxWidth = 0;  ///< For a text with its own width: the most it may take; 0 for any.
    Align across = Align::Start;
    Align down = Align::Start;
    float rightMargin = 0;  ///< The part of `width` that lines leave free.
};

/// Text broken into lines, each 1.2 times its font size high, with a place for every character.
class TextLayout {
public:
    TextLayout(const std::vector<TextSpan>& spans, const TextBox& box);

    /// The box, or the text's own measure where the box leaves that free.
    Size size() const { return size_; }

    struct Raster {
        std::shared_ptr<Image> image;
        Vec2 topLeft;  ///< Where the image starts, rightward and downward from the box's top left.
    };
    Raster rasterise() const;

private:
    struct Character {
        char32_t code;
        TextStyle style;
        float x = 0;
        float baseline = 0;  ///< Downward from the top.
        float advance = 0;
    };

    /// Places the characters for their present sizes and gives the measure of the text itself.
    Size arrange(const std::string& breaks, const TextBox& box);
    /// One past the last character of the line that starts at `first`.
    std::size_t lineEnd(std::size_t first, const std::string& breaks, float width) const;

    std::vector<Character> characters_;
    Size size_;
};

}  // namespace engine
