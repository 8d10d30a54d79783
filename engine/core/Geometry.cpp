/*
 * Maps points back through an affine map and finds the upright box around a mapped rectangle.
 */
#include "engine/core/Geometry.h"

namespace engine {

Vec2 Transform::unapply(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {1e9, 1e9};
    const Vec2 p = point - offset;
    return {(p.x * yAxis.y - p.y * yAxis.x) / determinant,
            (p.y * xAxis.x - p.x * xAxis.y) / determinant};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Only negative parts move the lowest corner: across (3, -2) and up (-1, 4) give (-1, -2), and
    // a box of 4 by 6.
    const Vec2 toLowest{std::min(across.x, 0.F) + std::min(up.x, 0.F),
                        std::min(across.y, 0.F) + std::min(up.y, 0.F)};
    return {apply(rect.origin) + toLowest,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace engine
