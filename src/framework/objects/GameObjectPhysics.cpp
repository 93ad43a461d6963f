// The form of a world object whose base sprite follows a Box2D body.
#include "framework/app/GameManagerBase.h"
#include "framework/objects/B2ShapeCache.h"
#include "framework/objects/GameObject.h"
#include "framework/objects/PhysicsSprite.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

namespace verdantia {
namespace {

// Runs Box2D's narrow-phase test directly at the bodies' present transforms, without a world step.
// The casts leave one circle or polygon pointer set per fixture, so at most one of the four tests
// runs. Other shape kinds match none and count as apart.
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    const auto* circleA = dynamic_cast<const b2CircleShape*>(a.GetShape());
    const auto* circleB = dynamic_cast<const b2CircleShape*>(b.GetShape());
    const auto* polygonA = dynamic_cast<const b2PolygonShape*>(a.GetShape());
    const auto* polygonB = dynamic_cast<const b2PolygonShape*>(b.GetShape());
    const b2Transform& atA = a.GetBody()->GetTransform();
    const b2Transform& atB = b.GetBody()->GetTransform();

    // Cleared first, so that the point count is 0 when no test runs.
    b2Manifold manifold{};
    if (circleA && circleB) b2CollideCircles(&manifold, circleA, atA, circleB, atB);
    // Box2D takes the polygon first here, so the two fixtures change places.
    if (circleA && polygonB) b2CollidePolygonAndCircle(&manifold, polygonB, atB, circleA, atA);
    if (polygonA && circleB) b2CollidePolygonAndCircle(&manifold, polygonA, atA, circleB, atB);
    if (polygonA && polygonB) b2CollidePolygons(&manifold, polygonA, atA, polygonB, atB);
    return manifold.pointCount > 0;
}

const b2Fixture* FirstFixture(const PhysicsSprite* sprite) {
    return sprite && sprite->GetB2Body() ? sprite->GetB2Body()->GetFixtureList() : nullptr;
}

} // namespace

Ref<PhysicsSprite> GameObject::CreatePhysicsSpriteWithFileName(std::string_view name) {
    // Checked before the sprite is made, because SetupPhysicsSprite would leave it without a body.
    if (!GameManagerBase::Instance().box2DWorld) return nullptr;
    auto sprite = make<PhysicsSprite>(name);
    SetupPhysicsSprite(sprite, name);
    return sprite;
}

Ref<PhysicsSprite> GameObject::CreatePhysicsSpriteWithFrameName(std::string_view name) {
    // The engine finds baked frames and image files by the same look-up.
    return GameObject::CreatePhysicsSpriteWithFileName(name);
}

void GameObject::SetupPhysicsSprite(PhysicsSprite* sprite, std::string_view name) {
    b2World* world = GameManagerBase::Instance().box2DWorld.get();
    if (!world || !sprite || name.empty()) return;

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Lets code that holds only the body find its object. The pointer does not keep the object
    // alive, so DisownBody has to clear it before the object goes.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Body* body = world->CreateBody(&definition);

    const B2ShapeCache& cache = B2ShapeCache::Instance();
    // Shapes are filed under the name up to its first dot: "rock.png" and "rock.big.png" both give
    // "rock". A name without a dot is taken whole, as find then returns npos.
    const std::string_view shapeName = name.substr(0, name.find('.'));
    cache.AddFixturesToBody(body, shapeName);
    // The sprite needs the cache's own scale, since the fixtures were made in metres by that
    // cache.
    sprite->SetB2Body(body, cache.GetPointsPerMetre());
    sprite->setAnchor(cache.AnchorPointForShape(shapeName));
}

PhysicsSprite* GameObject::GetBaseSpriteAsPhysicsSprite() const {
    return dynamic_cast<PhysicsSprite*>(baseSprite.get());
}

b2Body* GameObject::GetB2Body() const {
    const PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    return sprite ? sprite->GetB2Body() : nullptr;
}

// Here the body leads and the object follows. The sprite must be moved first, because position and
// rotation are then read back from it.
void GameObject::FollowBody() {
    PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    if (!sprite) return;
    sprite->FollowBody();
    // Stores the new position and keeps the former one in a single step. A sprite at (50, 30) with
    // a relative position of (0, 10) puts the object at (50, 20).
    oldPosition = std::exchange(objectPosition, sprite->position() - spriteRelativePosition);
    objectRotation = sprite->rotation();
    // A turn on the spot does not count as a move.
    if (objectPosition != oldPosition) OnPositionUpdated();
}

void GameObject::DisownBody() {
    // Naming the class keeps the call from being dispatched to a subclass. The body itself stays
    // in the world.
    if (b2Body* body = GameObject::GetB2Body()) body->GetUserData().pointer = 0;
}

bool GameObject::IsPointInPhysicsSprite(Vec2 point) const {
    point.x -= GameManagerBase::Instance().GetDesktopPortraitScreenDeltaPosition();
    const PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    // A cheap distance test spares the walk over the fixtures for far points. The outer radius
    // must therefore reach around all of them, or points on the outlying ones are refused.
    if (!sprite || GetPosition().distanceTo(point) > GetOuterRadius()) return false;

    // Box2D tests in metres: at 32 points per metre, (64, 96) becomes (2, 3).
    const Vec2 metres = point / sprite->GetPTMRatio();
    for (const b2Fixture* fixture = FirstFixture(sprite); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint({metres.x, metres.y})) return true;
    }
    return false;
}

bool GameObject::IsPhysicsSpriteOverlap(const GameObject* other) const {
    return IsPhysicsSpriteOverlap(GetBaseSpriteAsPhysicsSprite(), other->GetBaseSpriteAsPhysicsSprite());
}

bool GameObject::IsPhysicsSpriteOverlap(const PhysicsSprite* a, const PhysicsSprite* b) const {
    if (!a || !b) return false;
    const float reach = GetSpriteOuterRadius(a) + GetSpriteOuterRadius(b);
    // Sprites further apart than their outer radii together are ruled out before fixtures are
    // compared pair by pair.
    if (a->GetBodyPosition().distanceTo(b->GetBodyPosition()) > reach) return false;

    for (const b2Fixture* ofA = FirstFixture(a); ofA; ofA = ofA->GetNext()) {
        for (const b2Fixture* ofB = FirstFixture(b); ofB; ofB = ofB->GetNext()) {
            if (FixturesOverlap(*ofA, *ofB)) return true;
        }
    }
    return false;
}

} // namespace verdantia
