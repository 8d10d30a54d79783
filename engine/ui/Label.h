#pragma once

#include "engine/ui/RichText.h"

namespace engine {

/// A text in one style, anchored at its centre.
///
///     Label::create("等级", bold(25));
///     Label::create(note, regular(30, kBlack), {.width = 330, .height = 120, .across =
///     Align::Center});
class Label : public RichText {
public:
    static Label* create(std::string text, const TextStyle& style, const TextBox& box = {}) {
        return make<Label>(std::move(text), style, box);
    }
    Label(std::string text, const TextStyle& style, const TextBox& box)
        : RichText({{std::move(text), style}}, box, 0) {}

    const std::string& text() const { return spans().front().text; }
    const TextStyle& style() const { return spans().front().style; }
    void setText(const std::string& text);
    void setColor(Color color);
};

}  // namespace engine
