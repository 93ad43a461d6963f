#pragma once

#include "framework/extras/ParticleEffect.h"

namespace verdantia {

class ExplodePartsEffect;

/// What all the pieces of one burst share.
struct DebrisWorld {
    float scale = 1;
    /// Of the launch speed, at each bounce.
    float speedLossPerBounce = 0.2f;
    /// Of full opacity, each second.
    float fadeSpeed = 0.75f;
    /// In the parent's coordinates.
    float groundHeight = 0;
    Vec2 gravity{0, -2000};
    Vec2 baseVelocity;
    bool fadeWhileMoving = false;
    bool noGround = false;
};

/// One piece of an `ExplodePartsEffect`. It steps itself, and stays, faded out, until its burst is cleaned up.
class ExplodePart : public UnpooledObject {
public:
    ExplodePart(const ExplodePartsEffect& burst, Vec2 startOffset);

    void SetBaseSpriteWithFileName(std::string_view imageFile);
    void SetBaseSpriteWithSpriteFrameName(std::string_view frameName);
    void SetCustomSpriteWithFileName(std::string_view imageFile);
    void SetCustomSpriteWithSpriteFrameName(std::string_view frameName);
    /// The effect trails the piece until it begins to fade.
    void AttachParticleEffect(ParticleEffect* effect);

    using GameObject::Setup;
    virtual void Setup(Node* parent, int priority, int spriteZ);
    bool Tick(float dt) override;
    void Cleanup() override;
    bool IsDone() const { return done; }

    // Drawn by the burst before each launch.

    float speed = 0;
    float angle = 0;
    int bouncesLeft = 0;
    float timeToLive = 0;

private:
    void Fly(float dt);
    void Fade(float dt);
    void StopTrail();

    const ExplodePartsEffect& owner;
    Vec2 offset;
    Vec2 velocity;
    int bounceCount = 0;
    bool moving = false;
    bool done = false;
    Ref<ParticleEffect> particleEffect;
};

} // namespace verdantia
