/*
 * Holds a picture first as a surface in memory and, once drawn, as a texture of one renderer.
 * Pictures loaded by name are shared through a map that keeps them alive until it is cleared. The
 * move to a texture happens once, so the renderer of the first draw is the one the image belongs
 * to.
 */
#include "engine/platform/Image.h"

#include <SDL_image.h>

#include <unordered_map>
#include <utility>

#include "engine/platform/Assets.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<Image>> loaded;

}  // namespace

std::shared_ptr<Image> Image::load(const std::string& name) {
    // A picture that fails is stored too, as an empty image, so it is reported once and not at
    // each request.
    std::shared_ptr<Image>& image = loaded[name];
    if (!image) {
        const std::optional<std::string> path = assets::locate(name);
        SDL_Surface* surface = path ? IMG_Load(path->c_str()) : nullptr;
        if (!surface) assets::reportFailure(name);
        image = std::make_shared<Image>(surface);
    }
    return image;
}

std::shared_ptr<Image> Image::fromPixels(int width, std::span<const std::uint32_t> pixels) {
    // The division drops an incomplete last row: 10 pixels at width 4 make 2 rows.
    const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* surface =
        height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat) : nullptr;
    if (surface) {
        // Copies row by row, because the surface's pitch may be larger than width * 4.
        SDL_ConvertPixels(width, height, kFormat, pixels.data(), width * 4, kFormat,
                          surface->pixels, surface->pitch);
    }
    return std::make_shared<Image>(surface);
}

Image::Image(SDL_Surface* surface) : surface_(surface) {
    // Kept apart from the surface, so that size() still holds after the pixels have moved to a
    // texture.
    if (surface) size_ = {surface->w, surface->h};
}

Image::~Image() {
    SDL_FreeSurface(surface_);
    // A renderer takes its textures with it.
    if (texture_ && !renderer_.expired()) SDL_DestroyTexture(texture_);
}

void Image::forgetLoaded() {
    loaded.clear();
}

SDL_Texture* Image::textureFor(const std::shared_ptr<SDL_Renderer>& renderer) {
    if (surface_) {
        texture_ = SDL_CreateTextureFromSurface(renderer.get(), surface_);
        SDL_FreeSurface(std::exchange(surface_, nullptr));
        renderer_ = renderer;
    }
    // A texture works only with the renderer that made it, so any other gets null.
    return renderer_.lock() == renderer ? texture_ : nullptr;
}

}  // namespace engine
