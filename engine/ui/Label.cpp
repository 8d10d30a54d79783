/*
 * Replaces a label's single span, but only when the text or colour really differs.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::setText(const std::string& text) {
    if (text != this->text()) setSpans({{text, style()}});
}

void Label::setColor(Color color) {
    TextStyle changed = style();
    if (std::exchange(changed.color, color) != color) setSpans({{text(), changed}});
}

}  // namespace engine
