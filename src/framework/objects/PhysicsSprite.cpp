/*
 * Keeps a sprite and a Box2D body in one pose, turning metres into points with ptmRatio and
 * radians into degrees of opposite sign. Reads take the body's pose if there is one, else the
 * sprite's own, and the setters write to both. They and DestroyBody go through GetB2Body, so a
 * body that went with its world is not touched.
 */
#include "framework/objects/PhysicsSprite.h"

#include "framework/app/GameManagerBase.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace verdantia {

PhysicsSprite::~PhysicsSprite() {
    DestroyBody();
}

void PhysicsSprite::SetB2Body(b2Body* newBody, float pointsPerMetre) {
    // Setting the same body again keeps it alive; another one, or null, destroys the old.
    if (newBody != body) DestroyBody();
    body = newBody;
    world = body ? body->GetWorld() : nullptr;
    ptmRatio = pointsPerMetre;
    FollowBody();
}

b2Body* PhysicsSprite::GetB2Body() const {
    // The world takes its bodies with it, and at shutdown it may go first.
    const GameManagerBase* manager = GameManagerBase::Singleton;
    return manager && manager->box2DWorld.get() == world ? body : nullptr;
}

void PhysicsSprite::DestroyBody() {
    if (GetB2Body()) world->DestroyBody(body);
    body = nullptr;
}

Vec2 PhysicsSprite::GetBodyPosition() const {
    return GetB2Body() ? Vec2{body->GetPosition().x, body->GetPosition().y} * ptmRatio : position();
}

float PhysicsSprite::GetBodyRotation() const {
    return GetB2Body() ? -body->GetAngle() / kRadiansPerDegree : rotation();
}

void PhysicsSprite::FollowBody() {
    // Called on the base by name, as the overrides would write the pose back into the body.
    Sprite::setPosition(GetBodyPosition());
    Sprite::setRotation(GetBodyRotation());
}

void PhysicsSprite::setPosition(Vec2 position) {
    Sprite::setPosition(position);
    // At 32 points per metre, x = 64 puts the body at 2 m.
    if (GetB2Body()) body->SetTransform({position.x / ptmRatio, position.y / ptmRatio}, body->GetAngle());
}

void PhysicsSprite::setRotation(float degrees) {
    Sprite::setRotation(degrees);
    if (GetB2Body()) body->SetTransform(body->GetPosition(), -degrees * kRadiansPerDegree);
}

Affine PhysicsSprite::nodeToParent() const {
    const float angle = -GetBodyRotation() * kRadiansPerDegree;
    const Vec2 at = GetBodyPosition();
    const Affine placed{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), at.x, at.y};
    const Size size = scaledSize();
    // The anchor offset uses the scaled size because it applies after the scale.
    return placed * Affine{scaleX(), 0, 0, scaleY(), -anchor().x * size.width, -anchor().y * size.height};
}

} // namespace verdantia
