#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Image.h"

struct SDL_Window;

namespace engine {

/// How an image is laid on the canvas.
struct Paint {
    int opacity = 255;
    Color tint{};
    bool additive = false;
    bool flipped = false;  ///< Left to right.
};

/// What frames are drawn on, in design units. A frame is scaled to the real pixels as a whole and
/// letterboxed.
class Canvas {
public:
    /// A canvas in memory, drawn by the CPU.
    Canvas(int width, int height);
    /// A window's canvas, on the GPU when there is one.
    explicit Canvas(SDL_Window* window);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    bool usable() const { return renderer_ != nullptr; }
    Size pixelSize() const;

    void beginFrame(Size design);
    /// Limits drawing to an area of the window until the next call.
    void setClip(const Rect& area);
    /// Stretches `source` (pixels from the image's top left) over `target`, mapped by `toWindow`.
    void draw(Image& image, const Rect& source, const Rect& target, const Transform& toWindow,
              const Paint& paint);
    void fill(const Rect& area, Color color);
    void endFrame();

    /// Saves the last frame of a canvas in memory: as PNG, or as JPEG under a name in ".jpg".
    bool save(const std::string& path) const;

    /// Between pixels from the top left and the design units of the last frame.
    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toPixels(Vec2 point) const;

private:
    /// The pixels that the frame covers.
    Rect letterbox() const;

    std::shared_ptr<SDL_Surface> memory_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::shared_ptr<SDL_Texture> unscaledFrame_;
    Size design_{1, 1};
    Rect clip_;
};

}  // namespace engine
