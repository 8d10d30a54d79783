/*
 * Simulates and draws short-lived specks with settings read from a property list. A job that runs
 * every frame first emits the specks that are due, then moves and ages all of them, and finally
 * drops the expired ones. Drawing only reads that state, blending size and colour by the share of
 * life that has passed.
 */
#include "engine/ui/Particles.h"

#include <charconv>
#include <numbers>
#include <random>

#include "engine/platform/Canvas.h"
#include "engine/platform/PropertyList.h"

namespace engine {
namespace {

constexpr std::size_t kMostSpecks = 500;

/// The channels of "#rrggbbaa"; white for anything else.
std::array<float, 4> parseColor(const std::string& text) {
    std::uint32_t value = 0xFFFFFFFF;
    // "#ff800040" gives 255, 128, 0 and 64, the last being the opacity.
    if (text.size() == 9) std::from_chars(text.data() + 1, text.data() + 9, value, 16);
    const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 255); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

float Particles::Varied::pick() const {
    // A generator of its own: decoration must never move the game's.
    static std::minstd_rand generator;
    return middle + spread * std::uniform_real_distribution<float>(-1, 1)(generator);
}

Particles* Particles::create(const std::string& file) {
    return make<Particles>(PropertyList(file));
}

// A negative duration means endless emission. The burst is entered as specks already owed, so it
// comes out on the first advance, even with a rate of 0.
Particles::Particles(const PropertyList& file)
    : texture_(file.text("texture").empty() ? nullptr : Image::load(file.text("texture"))),
      emissionLeft_(file.number("duration") < 0 ? INFINITY : file.number("duration")),
      rate_(file.number("rate")),
      gravity_(file.number("gravity")),
      life_{file.number("life", 1), file.number("lifeSpread")},
      x_{0, file.number("areaWidth") / 2},
      y_{0, file.number("areaHeight") / 2},
      direction_{file.number("direction", 90), file.number("directionSpread")},
      speed_{file.number("speed"), file.number("speedSpread")},
      extraSize_{0, file.number("sizeSpread")},
      startSize_(file.number("startSize", 16)),
      endSize_(file.number("endSize", startSize_)),
      startColor_(parseColor(file.text("startColor"))),
      endColor_(parseColor(file.text("endColor"))),
      owed_(file.number("burst")) {
    schedule("advance", 0, [this](double seconds) { advance(static_cast<float>(seconds)); });
}

void Particles::emit() {
    // Directions are in degrees: 0 points along x and 90 along y.
    const float radians = direction_.pick() * std::numbers::pi_v<float> / 180;
    const Vec2 velocity = Vec2{std::cos(radians), std::sin(radians)} * speed_.pick();
    specks_.push_back({{x_.pick(), y_.pick()}, velocity, life_.pick(), extraSize_.pick(), 0});
}

void Particles::advance(float seconds) {
    // Emission stops within a frame: with 0.25 seconds left, a frame of 0.5 counts as 0.25. An
    // infinite remainder stays infinite.
    const float emitting = std::min(seconds, emissionLeft_);
    emissionLeft_ -= emitting;
    owed_ += rate_ * emitting;
    // Fractions carry over: at a rate of 30, a frame of 0.05 owes 1.5, so one speck is emitted and
    // 0.5 waits.
    while (owed_ >= 1 && specks_.size() < kMostSpecks) {
        emit();
        --owed_;
    }
    // Specks held back by the limit are forgotten, otherwise they would pour out as soon as there
    // was room.
    owed_ = std::min(owed_, 1.F);

    for (Speck& speck : specks_) {
        speck.age += seconds;
        speck.velocity.y -= gravity_ * seconds;
        speck.position = speck.position + speck.velocity * seconds;
    }
    // Expired specks must go before drawing, which divides by life and counts on a progress below
    // 1.
    std::erase_if(specks_, [](const Speck& speck) { return speck.age >= speck.life; });
    // The last specks are allowed to fade after emission has ended.
    if (specks_.empty() && emissionLeft_ <= 0) removeFromParent();
}

void Particles::draw(Canvas& canvas, const Transform& toWindow) {
    if (!texture_) return;
    for (const Speck& speck : specks_) {
        const float progress = speck.age / speck.life;
        const auto channel = [&](std::size_t i) {
            return static_cast<std::uint8_t>(std::lerp(startColor_[i], endColor_[i], progress));
        };
        const float side = std::lerp(startSize_, endSize_, progress) + speck.extraSize;
        const Size size{side, side};
        canvas.draw(*texture_, {{}, texture_->size()}, {speck.position - size.center(), size},
                    toWindow,
                    {.opacity = channel(3),
                     .tint = {channel(0), channel(1), channel(2)},
                     .additive = true});
    }
}

}  // namespace engine
