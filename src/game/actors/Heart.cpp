/*
 * Launches a picture upward at a random speed and a small random tilt, and ends it after half a
 * second by returning false from Tick.
 */
#include "game/actors/Heart.h"

#include "engine/base/Random.h"
#include "framework/ui/Layout.h"

namespace verdantia {
namespace {

constexpr float kFadeStart = 0.3f;
constexpr float kLifetime = 0.5f;
constexpr float kStartScale = 0.9f;
constexpr float kGrowthPerSecond = 5;
constexpr float kMaxTilt = 15;

} // namespace

Heart::Heart(std::string_view picture) : heartSprite(addChild(make<Sprite>(picture))) {
    offscreenAutoTrash = false;
}

void Heart::Setup() {
    GameObject::Setup(nullptr, 0);
    elapsed = 0;
    const float speed = Units(randomBetween(190, 200));
    const float tilt = randomBetween(-kMaxTilt, kMaxTilt);
    velocity = Vec2{0, speed}.rotated(tilt * kRadiansPerDegree);

    heartSprite->setScale(kStartScale);
    heartSprite->setOpacity(kOpaque);
    // The sprite's angle runs opposite to that of rotated(), so the negated tilt leans the picture
    // along its path.
    heartSprite->setRotation(-tilt);
}

bool Heart::Tick(float dt) {
    GameObject::Tick(dt);
    elapsed += dt;
    if (elapsed >= kLifetime) return false;

    if (elapsed >= kFadeStart) {
        // At 0.4 seconds the factor is 0.1 / 0.2, so half the opacity is left.
        heartSprite->setOpacity(static_cast<int>(kOpaque * (kLifetime - elapsed) / (kLifetime - kFadeStart)));
        heartSprite->setScale(heartSprite->scale() + kGrowthPerSecond * dt);
    }
    setPosition(position() + velocity * dt);
    return true;
}

} // namespace verdantia
