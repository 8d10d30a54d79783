/*
 * Draws pictures whole, cropped, or stretched in nine parts, and builds the actions that animate
 * them. Setting a picture also resets the crop and the size, so a crop or a size of one's own has
 * to be set afterwards. Both animations share flipThrough, which turns progress into a frame
 * number and leaves it to a callback to show that frame.
 */
#include "engine/ui/Sprite.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/platform/Canvas.h"

namespace engine {
namespace {

/// The four edges that cut a length into two borders and a middle.
std::array<float, 4> cuts(float length, float border) {
    // Borders shrink when they don't fit: length 10 with border 8 gives 0, 5, 5, 10 and an empty
    // middle.
    border = std::min(border, length / 2);
    return {0, border, length - border, length};
}

Action flipThrough(int count, double secondsEach, std::function<void(Sprite&, int)> show) {
    // Starting from -1 makes frame 0 count as a change, so it is shown too.
    return act::tween(count * secondsEach, [count, show = std::move(show), shown = -1](
                                               Node& node, float progress) mutable {
        // Of 4 frames, progress 0.6 gives frame 2. Progress 1 would give 4, so it is held at 3.
        const int frame =
            std::min(count - 1, static_cast<int>(progress * static_cast<float>(count)));
        // The cast throws if the action runs on a node that isn't a Sprite.
        if (std::exchange(shown, frame) != frame) show(dynamic_cast<Sprite&>(node), frame);
    });
}

}  // namespace

Sprite::Sprite(const std::string& picture) {
    setAnchor(anchor::kCenter);
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    image_ = picture.empty() ? nullptr : Image::load(picture);
    crop({{}, image_ ? image_->size() : Size()});
}

void Sprite::crop(const Rect& part) {
    // A part that reaches beyond the image is trimmed, and the sprite's size shrinks with it.
    part_ = part.intersection({{}, image_ ? image_->size() : Size()});
    setSize(part_.size);
}

void Sprite::draw(Canvas& canvas, const Transform& toWindow) {
    if (!image_) return;
    canvas.draw(*image_, part_, {{}, size()}, toWindow,
                {.opacity = opacity(), .flipped = flipped_});
}

Appearance Sprite::appearance() const {
    return image_ ? Appearance{Appearance::Picture, picture_} : Appearance{};
}

NineSlice* NineSlice::create(const std::string& picture, Size size) {
    auto* frame = make<NineSlice>(picture);
    // This must follow the construction, which has set the picture's own size.
    frame->setSize(size);
    return frame;
}

void NineSlice::draw(Canvas& canvas, const Transform& toWindow) {
    if (!image()) return;
    const Size whole = image()->size();
    // A picture 32 wide has borders of 10, leaving 12 for the middle.
    const Size border{std::floor(whole.width / 3), std::floor(whole.height / 3)};
    const auto fromX = cuts(whole.width, border.width);
    const auto fromY = cuts(whole.height, border.height);
    const auto toX = cuts(width(), border.width);
    const auto toY = cuts(height(), border.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{{fromX[column], fromY[row]},
                              {fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]}};
            // Rows count from the top but y from the bottom: in a height of 100 with borders of
            // 10, row 0 lies at y = 90.
            const Rect target{{toX[column], height() - toY[row + 1]},
                              {toX[column + 1] - toX[column], toY[row + 1] - toY[row]}};
            canvas.draw(*image(), source, target, toWindow, {.opacity = opacity()});
        }
    }
}

Action act::animate(const char* pattern, int first, int last, double secondsEach) {
    // Both ends are included, so 3 to 6 makes four frames. The pattern is copied because the
    // action outlives this call.
    return flipThrough(last - first + 1, secondsEach,
                       [pattern = std::string(pattern), first](Sprite& sprite, int frame) {
                           sprite.setPicture(format(pattern.c_str(), first + frame));
                       });
}

Action act::animateCells(Size cell, int count, double secondsEach) {
    return flipThrough(count, secondsEach, [cell](Sprite& sprite, int frame) {
        // The cells lie side by side from the left: frame 2 of cells 40 wide starts at x = 80.
        sprite.crop({{cell.width * static_cast<float>(frame), 0}, cell});
    });
}

}  // namespace engine
