#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace verdantia {

class Texture;

enum class Blend {
    Premultiplied, ///< the engine's own textures
    Straight,      ///< source alpha, one minus source alpha
    Additive,
};

/// A named rectangle of a texture. The picture cache owns it for the engine's whole life.
struct Picture {
    std::string name;
    Texture* texture = nullptr;
    /// In texture coordinates, y being the top edge.
    Rect region;
    /// In design units.
    Size size;

    /// A puppet's limb knows where it turns: within the picture (0 to 1), and in the puppet (from its origin, y up).
    bool isLimb = false;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot;
};

} // namespace verdantia
