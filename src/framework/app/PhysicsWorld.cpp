/*
 * Owns a Box2D world and its contact listener; stepping does nothing until the world is created.
 */
#include "framework/app/PhysicsWorld.h"

#include "framework/objects/B2ContactListener.h"

#include <box2d/b2_world.h>

namespace verdantia {

PhysicsWorld::PhysicsWorld() = default;
// Members are destroyed in reverse order, so the world goes before the listener it points to.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::CreateBox2DWorld(const b2Vec2& gravity) {
    if (box2DWorld) return;
    contactListener = std::make_unique<B2ContactListener>();
    box2DWorld = std::make_unique<b2World>(gravity);
    box2DWorld->SetContactListener(contactListener.get());
}

void PhysicsWorld::UpdateBox2DWorld(float dt, int velocityIterations, int positionIterations) {
    if (box2DWorld) box2DWorld->Step(dt, velocityIterations, positionIterations);
}

} // namespace verdantia
