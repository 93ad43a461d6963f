#pragma once

#include "engine/scene/Sprite.h"

class b2Body;
class b2World;

namespace verdantia {

/// A sprite that stands where its Box2D body does. Placing it moves the body, and the body goes when the sprite does.
class PhysicsSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// Takes over a body of the game manager's world, in place of an earlier one.
    void SetB2Body(b2Body* newBody, float pointsPerMetre);
    b2Body* GetB2Body() const;
    float GetPTMRatio() const { return ptmRatio; }

    /// Where the body is now; the node's own position and rotation only catch up with `FollowBody`.
    Vec2 GetBodyPosition() const;
    float GetBodyRotation() const;
    void FollowBody();

    void setPosition(Vec2 position) override;
    void setRotation(float degrees) override;
    Affine nodeToParent() const override;

protected:
    ~PhysicsSprite() override;

private:
    void DestroyBody();

    b2World* world = nullptr;
    b2Body* body = nullptr;
    float ptmRatio = 1;
};

} // namespace verdantia
