#include "engine/base/Random.h"

#include <algorithm>
#include <cstdlib>

namespace verdantia {

int randomBelow(int count) {
    const int draw = std::rand();
    return count > 0 ? draw % count : 0;
}

float randomFraction() {
    // The largest draws would round up to 1 as floats.
    constexpr float kJustBelowOne = 0x1.fffffep-1f;
    return std::min(static_cast<float>(std::rand()) * 0x1p-31f, kJustBelowOne);
}

float randomBetween(float from, float to) {
    return from + (to - from) * randomFraction();
}

} // namespace verdantia
