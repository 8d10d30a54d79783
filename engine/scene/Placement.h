#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// The point of a node that stands at its position, as a fraction of its size.
namespace anchor {
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// An optional point that can be written `{x, y}`.
struct OptionalPoint : std::optional<Vec2> {
    using optional::optional;
    template <class X, class Y>
    constexpr OptionalPoint(X x, Y y) : optional(Vec2(x, y)) {}
};

/// How a child is added; whatever is left out stays as the child has it.
///
///     panel->add(Label::create("等级", bold(25)), {.at = {170, 477}, .anchor = anchor::kLeft});
struct Placement {
    OptionalPoint at{};
    OptionalPoint anchor{};
    std::optional<int> z{};
    std::optional<int> tag{};
    std::optional<double> scale{};
    std::optional<double> rotation{};
    std::optional<int> opacity{};
    std::optional<bool> visible{};
};

}  // namespace engine
