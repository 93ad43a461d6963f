/*
 * Hands Box2D's contact callbacks unchanged to the game manager, looked up on each call. Begin,
 * pre-solve and post-solve arrive while the world is locked in a step, so their hooks cannot
 * create or destroy bodies.
 */
#include "framework/objects/B2ContactListener.h"

#include "framework/app/GameManagerBase.h"

namespace verdantia {

void B2ContactListener::BeginContact(b2Contact* contact) {
    GameManagerBase::Instance().OnBox2DBeginContact(contact);
}

void B2ContactListener::EndContact(b2Contact* contact) {
    GameManagerBase::Instance().OnBox2DEndContact(contact);
}

void B2ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    GameManagerBase::Instance().OnBox2DPreSolve(contact, oldManifold);
}

void B2ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    GameManagerBase::Instance().OnBox2DPostSolve(contact, impulse);
}

} // namespace verdantia
