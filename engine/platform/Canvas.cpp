/*
 * Draws frames given in design units, with Y up, through an SDL renderer that counts pixels from
 * the top left, so rectangles are flipped and rounded on the way. beginFrame comes first, as it
 * sets the design size that the later conversions use. When that size differs from the real
 * pixels, the frame goes to a texture, which endFrame scales and centres on the output. toDesign
 * and toPixels share that letterbox, so they agree with what is shown.
 */
#include "engine/platform/Canvas.h"

#include <SDL_image.h>

#include <numbers>

namespace engine {
namespace {

template <class T>
std::shared_ptr<T> owned(T* object, void (*destroy)(T*)) {
    // A shared_ptr built from a null pointer and a deleter would still call the deleter, so a
    // failed creation gives an empty one.
    return object ? std::shared_ptr<T>(object, destroy) : nullptr;
}

int nearest(float value) {
    // The clamp keeps the cast within the range of an int. Halves go up on both sides of zero: 1.5
    // becomes 2 and -1.5 becomes -1.
    return static_cast<int>(std::floor(std::clamp(value, -1e6F, 1e6F) + 0.5F));
}

/// Rounds the edges rather than the size, so that neighbouring rectangles still meet.
SDL_Rect wholePixels(const Rect& rect) {
    const int x = nearest(rect.origin.x);
    const int y = nearest(rect.origin.y);
    return {x, y, nearest(rect.right()) - x, nearest(rect.top()) - y};
}

Rect upsideDown(const Rect& rect, float windowHeight) {
    return {{rect.origin.x, windowHeight - rect.top()}, rect.size};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : memory_(owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                    SDL_FreeSurface)),
      renderer_(owned(SDL_CreateSoftwareRenderer(memory_.get()), SDL_DestroyRenderer)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Canvas::Canvas(SDL_Window* window)
    : renderer_(
          owned(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE), SDL_DestroyRenderer)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Canvas::~Canvas() {
    // This runs while the renderer still exists. The members then go in reverse order: the frame's
    // texture, the renderer, and last the surface that it draws on.
    Image::forgetLoaded();
}

Size Canvas::pixelSize() const {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void Canvas::beginFrame(Size design) {
    SDL_Renderer* renderer = renderer_.get();
    if (design != design_) unscaledFrame_.reset();
    design_ = design;
    if (pixelSize() != design) {
        if (!unscaledFrame_) {
            unscaledFrame_ =
                owned(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                        nearest(design.width), nearest(design.height)),
                      SDL_DestroyTexture);
        }
        SDL_SetRenderTarget(renderer, unscaledFrame_.get());
    }
    // setClip skips an area equal to clip_, so this and the renderer's own clip must be reset
    // together.
    clip_ = {{}, design};
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void Canvas::setClip(const Rect& area) {
    if (area.origin == clip_.origin && area.size == clip_.size) return;
    clip_ = area;
    const SDL_Rect pixels = wholePixels(upsideDown(area, design_.height));
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void Canvas::draw(Image& image, const Rect& source, const Rect& target, const Transform& toWindow,
                  const Paint& paint) {
    // SDL turns an upright rectangle about its centre, so the map is split up: the axis lengths
    // give the size, the mapped centre the place, and xAxis the angle.
    const Size size{target.size.width * toWindow.xAxis.length(),
                    target.size.height * toWindow.yAxis.length()};
    const Rect upright{toWindow.apply(target.center()) - size.center(), size};
    const SDL_Rect from = wholePixels(source);
    SDL_Rect to = wholePixels(upsideDown(upright, design_.height));
    // Rounding must not turn a plain copy into a blurred and slower scaled one.
    if (std::abs(size.width - source.size.width) < 0.01F) to.w = from.w;
    if (std::abs(size.height - source.size.height) < 0.01F) to.h = from.h;
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to) || paint.opacity <= 0) return;

    SDL_Texture* texture = image.textureFor(renderer_);
    if (!texture) return;
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    const bool opaque = paint.opacity == 255 && !SDL_ISPIXELFORMAT_ALPHA(format);
    const SDL_BlendMode normal = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // A texture keeps its blend mode, opacity and tint between draws, so each draw sets all three.
    SDL_SetTextureBlendMode(texture, paint.additive ? SDL_BLENDMODE_ADD : normal);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(paint.opacity));
    SDL_SetTextureColorMod(texture, paint.tint.r, paint.tint.g, paint.tint.b);

    // SDL's positive angles turn clockwise, those with Y up counterclockwise, hence the minus: an
    // xAxis of (0, 1) gives -90.
    const double degrees = -std::atan2(toWindow.xAxis.y, toWindow.xAxis.x) * 180 / std::numbers::pi;
    if (std::abs(degrees) < 0.01 && !paint.flipped) {
        SDL_RenderCopy(renderer_.get(), texture, &from, &to);
    } else {
        SDL_RenderCopyEx(renderer_.get(), texture, &from, &to, degrees, nullptr,
                         paint.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void Canvas::fill(const Rect& area, Color color) {
    const SDL_Rect pixels = wholePixels(upsideDown(area, design_.height));
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, 255);
    SDL_RenderFillRect(renderer_.get(), &pixels);
}

void Canvas::endFrame() {
    SDL_Renderer* renderer = renderer_.get();
    // A target is set only when beginFrame chose the texture; it must be released before the
    // texture is copied to the output.
    if (SDL_GetRenderTarget(renderer)) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect to = wholePixels(letterbox());
        SDL_RenderCopy(renderer, unscaledFrame_.get(), nullptr, &to);
    }
    SDL_RenderPresent(renderer);
}

bool Canvas::save(const std::string& path) const {
    if (!memory_) return false;
    return (path.ends_with(".jpg") ? IMG_SaveJPG(memory_.get(), path.c_str(), 88)
                                   : IMG_SavePNG(memory_.get(), path.c_str())) == 0;
}

Rect Canvas::letterbox() const {
    const Size pixels = pixelSize();
    // The smaller ratio makes both sides fit: 800 by 600 on 1920 by 1080 gives min(2.4, 1.8) =
    // 1.8, which covers 1440 by 1080 and leaves 240 pixels at the left and right.
    const float scale = std::min(pixels.width / design_.width, pixels.height / design_.height);
    const Size covered{design_.width * scale, design_.height * scale};
    return {pixels.center() - covered.center(), covered};
}

Vec2 Canvas::toDesign(Vec2 pixel) const {
    const Rect box = letterbox();
    // With those sizes, pixel (240, 0) becomes (0, 0) here and then (0, 600), the top left of the
    // design.
    const Vec2 point = (pixel - box.origin) * (design_.height / box.size.height);
    return {point.x, design_.height - point.y};
}

Vec2 Canvas::toPixels(Vec2 point) const {
    const Rect box = letterbox();
    return box.origin +
           Vec2{point.x, design_.height - point.y} * (box.size.height / design_.height);
}

}  // namespace engine
