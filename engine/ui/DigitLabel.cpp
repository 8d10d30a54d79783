/*
 * Draws each character of a text as one cell cut from an image strip.
 */
#include "engine/ui/DigitLabel.h"

#include "engine/platform/Canvas.h"

namespace engine {

DigitLabel::DigitLabel(const std::string& text, const std::string& strip, Size cell)
    : text_(text), strip_(Image::load(strip)), cell_(cell) {
    setAnchor(anchor::kCenter);
    setSize({cell.width * static_cast<float>(text.size()), cell.height});
}

void DigitLabel::draw(Canvas& canvas, const Transform& toWindow) {
    Rect target{{}, cell_};
    for (const char digit : text_) {
        const Rect source{{cell_.width * static_cast<float>(digit - '0'), 0}, cell_};
        // A character whose cell is off the strip leaves a gap: with cells 20 wide, a space gives
        // x = -320.
        if (source.overlaps({{}, strip_->size()})) {
            canvas.draw(*strip_, source, target, toWindow, {.opacity = opacity()});
        }
        target.origin.x += cell_.width;
    }
}

}  // namespace engine
