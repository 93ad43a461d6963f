#include "framework/extras/ExplodePart.h"

#include "engine/Engine.h"
#include "engine/render/PictureCache.h"
#include "framework/extras/ExplodePartsEffect.h"
#include "framework/extras/MySprite.h"

namespace verdantia {

ExplodePart::ExplodePart(const ExplodePartsEffect& burst, Vec2 startOffset) : owner(burst), offset(startOffset) {}

void ExplodePart::SetBaseSpriteWithFileName(std::string_view imageFile) {
    baseSprite = make<Sprite>(imageFile);
}

void ExplodePart::SetBaseSpriteWithSpriteFrameName(std::string_view frameName) {
    baseSprite = make<Sprite>(Engine::get().pictures().find(frameName));
}

void ExplodePart::SetCustomSpriteWithFileName(std::string_view imageFile) {
    baseSprite = make<MySprite>(imageFile);
}

void ExplodePart::SetCustomSpriteWithSpriteFrameName(std::string_view frameName) {
    baseSprite = make<MySprite>(Engine::get().pictures().find(frameName));
}

void ExplodePart::AttachParticleEffect(ParticleEffect* effect) {
    StopTrail();
    particleEffect = effect;
    effect->SetTarget(this);
    effect->SetScale(owner.world.scale);
}

void ExplodePart::Setup(Node* parent, int priority, int spriteZ) {
    GameObject::Setup(parent, priority);
    if (baseSprite) {
        parent->addChild(baseSprite, spriteZ);
        baseSprite->setScale(owner.world.scale);
        baseSprite->setOpacity(kOpaque);
    }
    moving = true;
    done = false;
    bounceCount = 0;
    SetPosition(owner.GetPosition() + offset * owner.world.scale, true);
    velocity = owner.world.baseVelocity + Vec2{speed, 0}.rotated(angle * kRadiansPerDegree);
}

bool ExplodePart::Tick(float dt) {
    if (done) return true;
    done = !GameObject::Tick(dt);
    if (done) return true;

    if (moving) {
        Fly(dt);
        // With no ground a piece never comes to rest, so it has to fade on the way.
        const bool landed = !moving;
        if (landed || !(owner.world.fadeWhileMoving || owner.world.noGround)) return true;
    }
    timeToLive -= dt;
    if (timeToLive <= 0) Fade(dt);
    return true;
}

void ExplodePart::Fly(float dt) {
    const DebrisWorld& world = owner.world;
    velocity += world.gravity * dt;
    Vec2 next = GetPosition() + velocity * dt;

    if (!world.noGround && next.y <= world.groundHeight) {
        next.y = world.groundHeight;
        if (bouncesLeft > 0) {
            --bouncesLeft;
            const float speedLeft = speed * (1 - world.speedLossPerBounce * static_cast<float>(++bounceCount));
            velocity = Vec2{velocity.x, -velocity.y}.normalized() * speedLeft;
        } else {
            SetRotationSpeed(0);
            moving = false;
        }
    }
    SetPosition(next, true);
}

void ExplodePart::Fade(float dt) {
    const float opacity =
        baseSprite ? static_cast<float>(baseSprite->opacity()) / kOpaque - owner.world.fadeSpeed * dt : -1;
    done = opacity < 0;
    if (baseSprite) baseSprite->setOpacity(static_cast<int>(opacity * kOpaque));
    StopTrail();
}

void ExplodePart::Cleanup() {
    StopTrail();
    // Also reached by a piece that has left the screen, which its burst must not wait for.
    done = true;
    GameObject::Cleanup();
}

void ExplodePart::StopTrail() {
    if (const Ref<ParticleEffect> effect = std::exchange(particleEffect, nullptr)) effect->Stop(true);
}

} // namespace verdantia
