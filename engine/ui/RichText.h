#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A text made of spans in different styles, anchored at its centre. It is measured when its size
/// is first needed, and rasterised only when it is about to be seen.
class RichText : public Node {
public:
    /// The text hangs from the top of at least `minHeight`.
    static RichText* create(std::vector<TextSpan> spans, const TextBox& box, float minHeight = 0) {
        return make<RichText>(std::move(spans), box, minHeight);
    }
    RichText(std::vector<TextSpan> spans, const TextBox& box, float minHeight);

    const std::vector<TextSpan>& spans() const { return spans_; }
    void setSpans(std::vector<TextSpan> spans);
    void setBox(const TextBox& box);

    Size size() const override;
    void draw(Canvas& canvas, const Transform& toWindow) override;
    Appearance appearance() const override;

private:
    const TextLayout& layout() const;

    std::vector<TextSpan> spans_;
    TextBox box_;
    float minHeight_;
    mutable std::optional<TextLayout> layout_;
    std::optional<TextLayout::Raster> raster_;
};

}  // namespace engine
