#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace verdantia {

class Node;
class Sprite;

/// The confetti that falls over the whole screen during a zoo party.
class ConfettiRain {
public:
    /// Drops one row of pieces from above the top edge.
    void AddRow(Node* parent);
    void Update(float dt);

private:
    struct Piece {
        Sprite* sprite = nullptr;
        Vec2 velocity;
        /// Degrees a second.
        float spin = 0;
    };

    std::vector<Piece> pieces;
};

} // namespace verdantia
