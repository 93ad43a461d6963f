/*
 * Does the vector, rectangle and transform arithmetic that needs square roots, trigonometry or
 * limits.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace verdantia {

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2{};
}

Vec2 Vec2::rotated(float radians) const {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * x - sine * y, sine * x + cosine * y};
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Clamped, so rectangles that are apart give an empty one: x from 0 to 10 against 20 to 25
    // gives width 0, not -10.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 centre = apply(rect.centre());
    // The absolute values add up the reach of both sides, so a 4 by 2 rectangle turned by 90
    // degrees gives 2 by 4.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    const float determinant = a * d - b * c;
    // With zero factors and an infinite offset, every finite point lands at infinity, and the
    // divisions by zero below are avoided.
    if (determinant == 0) return {0, 0, 0, 0, kNowhere, kNowhere};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace verdantia
