#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Image;

/// A number drawn from a strip of equal cells, the first of which is '0'. Anchored at its centre.
class DigitLabel : public Node {
public:
    static DigitLabel* create(const std::string& text, const std::string& strip, Size cell) {
        return make<DigitLabel>(text, strip, cell);
    }
    DigitLabel(const std::string& text, const std::string& strip, Size cell);

    void draw(Canvas& canvas, const Transform& toWindow) override;
    Appearance appearance() const override { return {Appearance::Text, text_}; }

private:
    std::string text_;
    std::shared_ptr<Image> strip_;
    Size cell_;
};

}  // namespace engine
