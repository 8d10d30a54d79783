#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// A point or an offset in design units. Y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, since layouts mix whole and real units.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// A width and a height in design units.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool empty() const { return !(size.width > 0 && size.height > 0); }
    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
    }
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)};
        return {low,
                {std::max(0.F, std::min(right(), other.right()) - low.x),
                 std::max(0.F, std::min(top(), other.top()) - low.y)}};
    }
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
};

/// An opaque colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// An affine map: (x, y) becomes offset + x * xAxis + y * yAxis.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    constexpr Vec2 apply(Vec2 point) const { return offset + xAxis * point.x + yAxis * point.y; }
    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
                xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, apply(inner.offset)};
    }
    /// The point that maps to `point`; far out of everything's reach when the map is flat.
    Vec2 unapply(Vec2 point) const;
    /// The smallest upright rectangle around the mapped `rect`.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
