/*
 * Throws small pictures that fall and then fade where they land. Setup puts the sprite into the
 * parent and draws a random speed, scale and fade delay; each Tick then moves the drop until it is
 * at its ground line, and from there only fades it. Tick returns false once the drop is finished.
 */
#include "game/actors/Drops.h"

#include "engine/base/Random.h"
#include "framework/objects/Angles.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr Vec2 kGravity{0, -2500};
constexpr float kLongestFadeDelay = 0.1f;
constexpr float kFadePerSecond = 2;
constexpr int kConfettiPictures = 8;
constexpr Color kStarTint{255, 255, 154};

} // namespace

FxDrop::FxDrop(std::string_view picture, const Kind& dropKind) : dropKind(dropKind) {
    baseSprite = make<Sprite>(picture);
}

ConfettiDrop::ConfettiDrop() : FxDrop(fmt::format("pawbox_confetti{}.png", randomBelow(kConfettiPictures) + 1), {}) {}

StarDrop::StarDrop() : FxDrop("star.png", {.baseScale = 1}) {
    baseSprite->setColor(kStarTint);
}

void FxDrop::Setup(Vec2 position, float angle, float ground, int z, float speedFactor, Node* parent) {
    GameObject::Setup(parent, 0);
    parent->addChild(baseSprite, z)->setOpacity(kOpaque);
    SetPosition(position, true);
    SetRotation(angle);

    groundY = ground;
    fadeDelay = randomBetween(0, kLongestFadeDelay);
    // Zero is taken for straight up, so a throw to the right needs 360.
    const Vec2 direction = angle == 0 ? Vec2{0, 1} : Vec2{1, 0}.rotated(angle * kRadiansPerDegree);
    velocity = direction * (RandomizeSpeed() * speedFactor);
    baseSprite->setScale(dropKind.baseScale * randomBetween(0.7f, 1));
}

float FxDrop::RandomizeSpeed() const {
    return randomBetween(dropKind.minSpeed, dropKind.maxSpeed);
}

bool FxDrop::Tick(float dt) {
    GameObject::Tick(dt);
    if (GetPositionY() <= groundY) return TickFade(dt);
    TickMove(dt);
    return true;
}

void FxDrop::TickMove(float dt) {
    velocity += kGravity * dt;
    const Vec2 next = GetPosition() + velocity * dt;
    SetRotation(WrapDegrees(std::atan2(-velocity.y, velocity.x) / kRadiansPerDegree));
    // Stopping exactly on the ground line makes the next Tick start the fade. A drop that starts
    // at or below the line never moves.
    SetPosition(next.x, std::max(next.y, groundY), true);
}

bool FxDrop::TickFade(float dt) {
    fadeDelay -= dt;
    if (fadeDelay > 0) return true;

    // At two full opacities a second, the fade takes about half a second.
    const float opacity = static_cast<float>(baseSprite->opacity()) - kOpaque * kFadePerSecond * dt;
    baseSprite->setOpacity(static_cast<int>(opacity));
    return opacity > 0;
}

} // namespace verdantia
