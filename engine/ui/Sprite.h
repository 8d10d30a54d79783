#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Image;

/// A packaged picture, anchored at its centre.
class Sprite : public Node {
public:
    /// Without a name the sprite is empty.
    static Sprite* create(const std::string& picture = "") { return make<Sprite>(picture); }
    explicit Sprite(const std::string& picture);

    const std::string& picture() const { return picture_; }
    /// Shows the whole of another picture, and takes its size.
    void setPicture(const std::string& picture);
    /// Shows only a part, given in pixels from the picture's top left, and takes its size.
    void crop(const Rect& part);
    /// Mirrors the picture left to right.
    void setFlipped(bool flipped) { flipped_ = flipped; }

    void draw(Canvas& canvas, const Transform& toWindow) override;
    Appearance appearance() const override;

protected:
    Image* image() const { return image_.get(); }

private:
    std::string picture_;
    std::shared_ptr<Image> image_;
    Rect part_;
    bool flipped_ = false;
};

/// A frame that stretches to any size: of its picture's thirds, the corners keep their size.
class NineSlice : public Sprite {
public:
    static NineSlice* create(const std::string& picture, Size size = {});
    using Sprite::Sprite;

    void draw(Canvas& canvas, const Transform& toWindow) override;
};

namespace act {

/// Shows on a sprite, one after another, the pictures that `pattern` ("fire/%d.png") names for
/// the numbers `first` to `last`. The last one stays.
Action animate(const char* pattern, int first, int last, double secondsEach);

/// The same with `count` cells that lie side by side in the sprite's picture.
Action animateCells(Size cell, int count, double secondsEach);

}  // namespace act
}  // namespace engine
