/// A point or direction in space, with the little algebra that the matrix and the quaternion share.
#pragma once

#include <cmath>

namespace verdantia {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3 operator*(const Vector3& v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

constexpr Vector3 operator/(const Vector3& v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Vector3& v) {
    return std::sqrt(Dot(v, v));
}

/// Some unit vector at right angles to `v`; the x axis when `v` is zero.
inline Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 side = std::abs(v.x) > std::abs(v.z) ? Vector3{-v.y, v.x, 0} : Vector3{0, -v.z, v.y};
    const float length = Length(side);
    return length > 0 ? side / length : Vector3{1, 0, 0};
}

} // namespace verdantia
