/*
 * Lays out and rasterises styled text on demand and keeps both results. Every change of spans or
 * box passes through setBox, which drops them together, so neither can show old text.
 */
#include "engine/ui/RichText.h"

#include "engine/platform/Canvas.h"

namespace engine {

RichText::RichText(std::vector<TextSpan> spans, const TextBox& box, float minHeight)
    : spans_(std::move(spans)), box_(box), minHeight_(minHeight) {
    setAnchor(anchor::kCenter);
}

void RichText::setSpans(std::vector<TextSpan> spans) {
    spans_ = std::move(spans);
    setBox(box_);
}

void RichText::setBox(const TextBox& box) {
    box_ = box;
    layout_.reset();
    raster_.reset();
}

const TextLayout& RichText::layout() const {
    if (!layout_) layout_.emplace(spans_, box_);
    return *layout_;
}

Size RichText::size() const {
    const Size own = layout().size();
    return {own.width, std::max(own.height, minHeight_)};
}

void RichText::draw(Canvas& canvas, const Transform& toWindow) {
    if (!raster_) raster_ = layout().rasterise();
    if (!raster_->image) return;
    const Size ink = raster_->image->size();
    // The raster's corner is measured down from the top, while the canvas wants the lower edge: in
    // a height of 100, ink 30 high that starts at 10 gets y = 60.
    const Vec2 corner{raster_->topLeft.x, height() - raster_->topLeft.y - ink.height};
    canvas.draw(*raster_->image, {{}, ink}, {corner, ink}, toWindow, {.opacity = opacity()});
}

Appearance RichText::appearance() const {
    std::string text;
    for (const TextSpan& span : spans_) text += span.text;
    return {text.empty() ? Appearance::Nothing : Appearance::Text, text};
}

}  // namespace engine
