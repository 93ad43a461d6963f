#pragma once

/// Draws from the C library's generator, which is seeded once at launch. Each call is exactly one draw.

namespace verdantia {

/// From 0 to `count` - 1.
int randomBelow(int count);
/// In [0, 1).
float randomFraction();
float randomBetween(float from, float to);
/// 1 in 49 draws of 100, else -1.
inline float randomSign() {
    return randomBelow(100) < 49 ? 1.0f : -1.0f;
}

} // namespace verdantia
