/// A flight in an arc over both of its ends.
#pragma once

#include "engine/base/Geometry.h"
#include "framework/objects/Ipol.h"

namespace verdantia {

/// Rises from `from` to an apex midway across and `height` above the higher end, and falls to `to`. It eases in and
/// out of each half, and reaches the apex at the rise's share of the whole way.
class ArcPath {
public:
    void Set(Vec2 from, Vec2 to, float height);
    /// The point `progress` of the way, from 0 to 1.
    Vec2 At(float progress);

private:
    Ipol path;
};

} // namespace verdantia
