/*
 * Breaks styled text into lines, shrinks it until it fits its box and draws it into one image. The
 * constructor flattens the spans into characters_, looks up once where lines may end, and calls
 * arrange() for each font size it tries; arrange() takes each line's extent from lineEnd() and
 * overwrites all positions. rasterise() only reads the finished positions: it gathers the glyphs
 * and their bounds first, then inks them onto a Sheet of just that size.
 */
#include "engine/ui/TextLayout.h"

#include <linebreak.h>

#include <climits>
#include <span>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/Image.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2F;
/// Puts the square of a Chinese character in the middle of its line.
constexpr float kBaseline = 0.98F;
constexpr int kSmallestSize = 4;
constexpr Color kOutline{24, 16, 12};

/// For each character, whether a line may or must end after it.
std::string lineBreaks(const std::vector<utf32_t>& codes) {
    // The library wants init_linebreak() before its first use; the static runs it once, on the
    // first call.
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

// How far to shift within spare `room`: of 30 pixels, Start takes 0, Center 15 and End 30.
float slack(Align align, float room) {
    if (align == Align::Start) return 0;
    return align == Align::Center ? room / 2 : room;
}

/// Pixels that glyphs are inked onto.
class Sheet {
public:
    /// Clear pixels carry `edge`, so that smooth scaling does not darken the ink.
    Sheet(int width, int height, Color edge)
        : width_(width), pixels_(static_cast<std::size_t>(width) * height, pack(edge, 0)) {}

    // Does not check bounds: the caller must size the sheet to hold the whole glyph. Skipping
    // coverage 0 also keeps blend() from dividing by an alpha of 0.
    void ink(const fonts::Glyph& glyph, int left, int top, Color color) {
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const unsigned coverage = glyph.coverage[y * glyph.width + x];
                if (coverage > 0) blend(pixels_[(top + y) * width_ + left + x], color, coverage);
            }
        }
    }

    std::shared_ptr<Image> image() const { return Image::fromPixels(width_, pixels_); }

private:
    static std::uint32_t pack(Color color, unsigned alpha) {
        return alpha << 24 | unsigned{color.r} << 16 | unsigned{color.g} << 8 | color.b;
    }

    // Weights both colours by their share of the resulting alpha, since pixels hold unmultiplied
    // colour. White at coverage 128 on opaque black gives beneath 255 * 127 / 255 = 127, alpha 255
    // and channels of 255 * 128 / 255 = 128.
    static void blend(std::uint32_t& pixel, Color color, unsigned coverage) {
        const unsigned beneath = (pixel >> 24) * (255 - coverage) / 255;
        const unsigned alpha = coverage + beneath;
        const auto mix = [&](unsigned top, int shift) {
            return static_cast<std::uint8_t>((top * coverage + (pixel >> shift & 255) * beneath) /
                                             alpha);
        };
        pixel = pack({mix(color.r, 16), mix(color.g, 8), mix(color.b, 0)}, alpha);
    }

    int width_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace

TextLayout::TextLayout(const std::vector<TextSpan>& spans, const TextBox& box) {
    std::vector<utf32_t> codes;
    for (const TextSpan& span : spans) {
        for (const char32_t code : utf8::decode(span.text)) {
            characters_.push_back({code, span.style});
            codes.push_back(code);
        }
    }
    const std::string breaks = lineBreaks(codes);

    Size own = arrange(breaks, box);
    const auto overflows = [&] {
        return (box.height > 0 && own.height > box.height) ||
               (box.maxWidth > 0 && own.width > box.maxWidth);
    };
    // Each round takes one from every size, 24 and 12 becoming 23 and 11, and breaks the lines
    // afresh because the advances change. It ends at the latest when the first character reaches
    // kSmallestSize. An empty text does not overflow, so front() is not reached.
    while (overflows() && characters_.front().style.size > kSmallestSize) {
        for (Character& character : characters_) {
            character.style.size = std::max(kSmallestSize, character.style.size - 1);
        }
        own = arrange(breaks, box);
    }

    size_ = {box.width > 0 ? box.width : own.width, box.height > 0 ? box.height : own.height};
    // Must follow the last arrange(), which would overwrite the shift.
    for (Character& character : characters_) {
        character.baseline += slack(box.down, size_.height - own.height);
    }
}

// With advances of 20 and a width of 50, "ab cd" reaches 60 at the blank, which may hang, and
// notes a break at 3; "c" reaches 80, so the line ends at 3. The result is always past `first`, or
// arrange() would loop for ever. A width of 0 or less turns wrapping off.
std::size_t TextLayout::lineEnd(std::size_t first, const std::string& breaks, float width) const {
    std::size_t lastBreak = first;
    float x = 0;
    for (std::size_t i = first; i < characters_.size(); ++i) {
        if (characters_[i].code == '\n') return i + 1;
        x += characters_[i].advance;
        // A blank may hang over the edge, and a word longer than the line is split.
        if (width > 0 && x > width && i > first && characters_[i].code != ' ') {
            return lastBreak > first ? lastBreak : i;
        }
        if (breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return characters_.size();
}

Size TextLayout::arrange(const std::string& breaks, const TextBox& box) {
    for (Character& c : characters_) {
        c.advance = c.code < ' '
                        ? 0
                        : static_cast<float>(fonts::advance(c.style.font, c.style.size, c.code));
    }

    Size own;
    std::vector<std::pair<std::span<Character>, float>> lines;
    for (std::size_t first = 0; first < characters_.size(); first += lines.back().first.size()) {
        // The spans point into characters_, which must not grow while they are in use.
        const std::span line(&characters_[first],
                             lineEnd(first, breaks, box.width - box.rightMargin) - first);
        float fontSize = 0;
        for (const Character& c : line)
            fontSize = std::max(fontSize, static_cast<float>(c.style.size));
        float x = 0;
        for (Character& c : line) {
            c.x = std::exchange(x, x + c.advance);
            // Two lines of size 20 get the baselines 19.6 and 24 + 19.6 = 43.6.
            c.baseline = own.height + fontSize * kBaseline;
        }
        own = {std::max(own.width, x), own.height + fontSize * kLineHeight};
        lines.emplace_back(line, x);
    }
    // A second pass, because a text with its own width is aligned against its widest line, known
    // only now. A hanging blank can make a line wider than the box; its room then counts as 0, so
    // the line stays put.
    for (const auto& [line, width] : lines) {
        const float room = (box.width > 0 ? box.width : own.width) - width;
        for (Character& c : line) c.x += slack(box.across, std::max(0.F, room));
    }
    return own;
}

TextLayout::Raster TextLayout::rasterise() const {
    struct Ink {
        const fonts::Glyph& glyph;
        const TextStyle& style;
        int x;
        int y;
    };
    std::vector<Ink> inks;
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const Character& c : characters_) {
        if (c.code <= ' ') continue;
        const fonts::Glyph& glyph = fonts::glyph(c.style.font, c.style.size, c.code);
        const Ink& ink =
            inks.emplace_back(Ink{glyph, c.style, static_cast<int>(std::lround(c.x)) + glyph.left,
                                  static_cast<int>(std::lround(c.baseline)) + glyph.top});
        // One pixel all round leaves room for the outline.
        left = std::min(left, ink.x - 1);
        top = std::min(top, ink.y - 1);
        right = std::max(right, ink.x + glyph.width + 1);
        bottom = std::max(bottom, ink.y + glyph.height + 1);
    }
    // Without ink the bounds are still INT_MAX and INT_MIN, and subtracting them would overflow.
    if (inks.empty()) return {};

    const TextStyle& leading = inks.front().style;
    Sheet sheet(right - left, bottom - top, leading.outlined ? kOutline : leading.color);
    for (const Ink& ink : inks) {
        // Stamps the glyph at the nine offsets from -1 to 1 each way: `around` 0 is (-1, -1), 5 is
        // (1, 0). All outlines come before any letter, or a letter's outline would cover its
        // neighbour.
        for (int around = 0; ink.style.outlined && around < 9; ++around) {
            sheet.ink(ink.glyph, ink.x - left + around % 3 - 1, ink.y - top + around / 3 - 1,
                      kOutline);
        }
    }
    for (const Ink& ink : inks) sheet.ink(ink.glyph, ink.x - left, ink.y - top, ink.style.color);
    return {sheet.image(), {left, top}};
}

}  // namespace engine
