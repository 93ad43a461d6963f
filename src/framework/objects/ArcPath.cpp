/*
 * Lays a three-key path over distance shares and samples it; Set must come before At.
 */
#include "framework/objects/ArcPath.h"

#include <algorithm>

namespace verdantia {

void ArcPath::Set(Vec2 from, Vec2 to, float height) {
    const Vec2 apex{(from.x + to.x) / 2, std::max(from.y, to.y) + height};
    const float rise = from.distanceTo(apex);
    const float fall = to.distanceTo(apex);
    path.valueMode = Ipol::ValueMode::Smoothstep;
    path.BeginKeys(3, 2);
    path.AddKey2f(0, from.x, from.y);
    // From (0,0) to (10,12) with height 0, the rise is 13 and the fall 5, so the apex key is
    // 13/18, about 0.72.
    path.AddKey2f(rise / (rise + fall), apex.x, apex.y);
    path.AddKey2f(1, to.x, to.y);
}

Vec2 ArcPath::At(float progress) {
    path.Compute(progress);
    return {path.values[0], path.values[1]};
}

} // namespace verdantia
