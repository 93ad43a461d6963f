/// The physics world, for games whose objects have bodies, and the hooks to which its contacts are reported.
#pragma once

#include <memory>

class b2Contact;
class b2ContactListener;
class b2World;
struct b2ContactImpulse;
struct b2Manifold;
struct b2Vec2;

namespace verdantia {

class PhysicsWorld {
public:
    PhysicsWorld();
    virtual ~PhysicsWorld();

    /// Does nothing when the world exists already.
    void CreateBox2DWorld(const b2Vec2& gravity);
    void UpdateBox2DWorld(float dt, int velocityIterations, int positionIterations);

    virtual void OnBox2DBeginContact(b2Contact*) {}
    virtual void OnBox2DEndContact(b2Contact*) {}
    virtual void OnBox2DPreSolve(b2Contact*, const b2Manifold* /*oldManifold*/) {}
    virtual void OnBox2DPostSolve(b2Contact*, const b2ContactImpulse*) {}

    std::unique_ptr<b2ContactListener> contactListener;
    std::unique_ptr<b2World> box2DWorld;
};

} // namespace verdantia
