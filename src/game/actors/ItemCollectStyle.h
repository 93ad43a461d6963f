#pragma once

#include "engine/base/Color.h"

namespace verdantia {

/// How a floating reward text looks and moves.
struct ItemCollectStyle {
    Color color = kWhite;
    float scale = 1;
    /// Speeds up both its rise and its clock.
    float rate = 1;
    float durationScale = 1;
    /// It rises at a random tilt of up to this many degrees.
    float spread = 0;
};

} // namespace verdantia
