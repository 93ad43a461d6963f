#include "game/actors/WildlifeToken.h"

#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/ui/Layout.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr float kSpeed = 450;
constexpr float kGravity = 1050;
constexpr float kMaxBounceTilt = 5;
/// The first touch of the ground is the bounce, the second the landing.
constexpr int kTouchesToRest = 2;

bool CoinToss() {
    return randomBelow(100) < 49;
}

/// Upwards, leaning to the side by `least` to `most` hundredths.
Vec2 ThrowVelocity(float side, int least, int most) {
    const float lean = static_cast<float>(least + randomBelow(most - least + 1)) / 100;
    return Vec2{side * lean, 1}.normalized() * Units(kSpeed);
}

} // namespace

WildlifeToken::WildlifeToken() {
    baseSprite = make<Sprite>("wildlife_token.png");
}

void WildlifeToken::Setup(Node* parent, Vec2 position, float ground, float scale, int z) {
    GameObject::Setup(parent, 0);
    parent->addChild(baseSprite, z)->setScale(scale);
    SetPosition(position, true);
    groundY = ground;
    bounces = 0;

    const float spin = randomBetween(50, 250);
    SetRotationSpeed(CoinToss() ? -spin : spin);
    side = CoinToss() ? 1 : -1;
    velocity = ThrowVelocity(side, 5, 20);
}

bool WildlifeToken::Tick(float dt) {
    if (bounces < kTouchesToRest) {
        velocity.y -= Units(kGravity) * dt;
        const Vec2 next = GetPosition() + velocity * dt;
        SetPosition(next.x, std::max(next.y, groundY), true);
        // A frame without time leaves a token that has just bounced on the ground, which is no landing.
        if (next.y <= groundY && dt > 0) TouchGround();
    }
    return GameObject::Tick(dt);
}

void WildlifeToken::TouchGround() {
    if (++bounces == kTouchesToRest) return SetRotationSpeed(0);

    PlaySound("spawn_wildlifetoken");
    velocity = ThrowVelocity(side, 10, 30);
    const float tilt = randomBetween(0, kMaxBounceTilt);
    velocity = velocity.rotated((CoinToss() ? -tilt : tilt) * kRadiansPerDegree);
}

} // namespace verdantia
