/// Angle arithmetic shared by the world objects.
#pragma once

#include <cmath>

namespace verdantia {

/// The same angle in [0, 360).
inline float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    // A tiny negative angle rounds up to a full turn.
    return wrapped == 360 ? 0 : wrapped;
}

} // namespace verdantia
