#pragma once

#include "framework/objects/GameObject.h"

namespace verdantia {

/// A token thrown from a plot in a release. It bounces once and lies still until the release picks it up.
class WildlifeToken : public GameObject {
public:
    WildlifeToken();

    void Setup(Node* parent, Vec2 position, float ground, float scale, int z);
    bool Tick(float dt) override;

private:
    void TouchGround();

    Vec2 velocity;
    /// It drifts to the right (1) or to the left (-1).
    float side = 1;
    float groundY = 0;
    int bounces = 0;
};

} // namespace verdantia
