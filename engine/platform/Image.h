#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Pixels that a canvas can draw. They move to the renderer when first drawn.
class Image {
public:
    /// A packaged picture, decoded once. One that is missing or broken is reported and is empty.
    static std::shared_ptr<Image> load(const std::string& name);
    /// An image of 0xAARRGGBB pixels, top row first.
    static std::shared_ptr<Image> fromPixels(int width, std::span<const std::uint32_t> pixels);

    /// Takes over `surface`, which may be null.
    explicit Image(SDL_Surface* surface);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    Size size() const { return size_; }

private:
    friend class Canvas;

    static void forgetLoaded();
    SDL_Texture* textureFor(const std::shared_ptr<SDL_Renderer>& renderer);

    Size size_;
    SDL_Surface* surface_;
    SDL_Texture* texture_ = nullptr;
    std::weak_ptr<SDL_Renderer> renderer_;
};

}  // namespace engine
