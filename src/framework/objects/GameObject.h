#pragma once

#include "engine/scene/Sprite.h"

#include <array>
#include <limits>

class b2Body;

namespace verdantia {

class CollisionBox;
class MyAnimate;
class PhysicsSprite;

enum class CollisionShapeType { None, Circle, Rectangle, Polygon };

/// The base of every pooled world object. `Setup` starts a run, in which `Tick` is called each frame; `MoveToTrash`
/// ends it and hands the object back to its pool, which calls `Cleanup` and keeps the object for the next `Setup`.
///
/// An object either shows itself with its base sprite, which then stands in the scene in its place and follows
/// `SetPosition` and `SetRotation`, or is put in the scene like any node and draws with children of its own.
class GameObject : public Node {
public:
    /// The priority at which `Setup` schedules no step, for an owner that drives the object itself.
    static constexpr int kUnscheduled = std::numeric_limits<int>::min() + 1;
    static constexpr int kNoId = -1;
    static constexpr int kShapeSlots = 3;

    // Life cycle

    /// Remembers the parent, but adds nothing to it.
    virtual void Setup(Node* parent, int priority);
    /// One step of a run; false ends it. The base turns the object by its rotation speed.
    virtual bool Tick(float dt);
    /// Whether the per-frame step calls `Tick`.
    virtual bool DoTick() const { return true; }
    virtual void MoveToTrash();
    virtual void Cleanup();
    /// Lets go of the base sprite.
    virtual void Destroy();
    virtual void OnGamePaused(bool paused);
    void update(float dt) override;

    bool IsA(std::string_view name) const { return typeName == name; }
    /// A child of the game scene; null in a game that has none.
    static Node* GetGameLayer(int tag);

    // Placement. With `snap` the base sprite stands on whole points.

    virtual Sprite* GetBaseSprite() const { return baseSprite; }
    virtual void SetPosition(Vec2 point, bool snap) { SetPosition(point.x, point.y, snap); }
    virtual void SetPosition(float x, float y, bool snap);
    virtual void SetPositionX(float x, bool snap);
    virtual void SetPositionY(float y, bool snap);
    virtual Vec2 GetPosition() const { return objectPosition; }
    virtual float GetPositionX() const { return objectPosition.x; }
    virtual float GetPositionY() const { return objectPosition.y; }
    virtual Vec2 GetOldPosition() const { return oldPosition; }
    virtual float GetOldPositionX() const { return oldPosition.x; }
    virtual float GetOldPositionY() const { return oldPosition.y; }
    virtual void SetSpriteRelativePosition(Vec2 offset);
    virtual void SetSpriteRelativePositionX(float x);
    virtual void SetSpriteRelativePositionY(float y);
    virtual void SetRotation(float degrees);
    virtual float GetRotation() const { return objectRotation; }
    virtual void SetRotationSpeed(float degreesPerSecond) { rotationSpeed = degreesPerSecond; }
    virtual float GetRotationSpeed() const { return rotationSpeed; }
    /// Whether the position has been seen on the screen in this run.
    bool IsInScreen();

    // The scaled box of the base sprite, which is empty without one.

    virtual float GetSizeX() const;
    virtual float GetSizeY() const;
    virtual float GetOuterRadius() const { return GetSpriteOuterRadius(baseSprite); }
    virtual float GetInnerRadius() const { return GetSpriteInnerRadius(baseSprite); }
    virtual float GetFootPositionY() const;
    virtual Vec2 GetSpriteCenteredPosition() const;
    /// Half the diagonal.
    static float GetSpriteOuterRadius(const Sprite* sprite);
    /// Half the longer side.
    static float GetSpriteInnerRadius(const Sprite* sprite);

    // Sprite frames and frame animations (GameObjectFrames.cpp)

    bool IsFrameDisplayed(const std::string& name) const { return IsFrameDisplayed(name, baseSprite); }
    bool IsFrameDisplayed(const std::string& name, const Sprite* sprite) const;
    bool IsFrameDisplayed(const Picture* frame) const { return IsFrameDisplayed(frame, baseSprite); }
    static bool IsFrameDisplayed(const Picture* frame, const Sprite* sprite);
    static float GetSpriteFrameWidth(std::string_view name);
    static float GetSpriteFrameHeight(std::string_view name);
    /// The sprite's animation with that tag, also when it is repeated for ever; else null.
    static MyAnimate* GetSpriteMyAnimate(const Sprite* sprite, int tag);
    static void SetSpriteAnimCurrentFrame(Sprite* sprite, int tag, int frame, float elapsed);
    /// -1 without such an animation.
    static int GetSpriteAnimCurrentFrame(const Sprite* sprite, int tag);

    // Collision shapes, placed from the base sprite's centre (GameObjectCollision.cpp). Slots are used from 0 upwards.

    void SetupCollisionShapeCircle(float radius, int slot);
    void SetupCollisionShapeRect(float width, float height, int slot);
    void SetCollisionShapeCenterDelta(float dx, float dy, int slot);
    virtual int GetCollisionShapesCount() const;
    virtual CollisionShapeType GetCollisionShapeType(int slot) const { return shapes[slot].type; }
    virtual Vec2 GetCollisionCenter(int slot) const;
    virtual float GetCollisionRadius(int slot) const;
    virtual float GetCollisionWidth(int slot) const;
    virtual float GetCollisionHeight(int slot) const;
    virtual Rect GetCollisionRect(int slot) const;
    /// In the parent's coordinates. The object's rotation is not applied.
    virtual const std::vector<Vec2>& GetCollisionPolygon(int slot) const;
    virtual Vec2 GetPolygonSpriteCenteredPosition() const { return GetSpriteCenteredPosition(); }
    virtual Vec2 GetPolygonCollisionCenterDelta(int slot) const { return shapes[slot].centerDelta; }
    virtual bool IgnoreCollision(const GameObject* /*other*/) const { return ignoreCollisions; }
    /// A polygon only ever meets a circle.
    virtual bool IsCollidingWith(const GameObject* other) const;
    virtual bool IsCollidingWith(const Rect& rect) const;
    bool IsCollisionAreaInScreen(bool entirely) const;

    // The physics form, whose base sprite follows a Box2D body (GameObjectPhysics.cpp)

    /// The body's shape is the one named like the picture, without its extension. Null when there is no physics world.
    virtual Ref<PhysicsSprite> CreatePhysicsSpriteWithFileName(std::string_view name);
    virtual Ref<PhysicsSprite> CreatePhysicsSpriteWithFrameName(std::string_view name);
    void SetupPhysicsSprite(PhysicsSprite* sprite, std::string_view name);
    virtual PhysicsSprite* GetBaseSpriteAsPhysicsSprite() const;
    virtual b2Body* GetB2Body() const;
    virtual bool IsPointInPhysicsSprite(Vec2 point) const;
    virtual bool IsPhysicsSpriteOverlap(const GameObject* other) const;
    virtual bool IsPhysicsSpriteOverlap(const PhysicsSprite* a, const PhysicsSprite* b) const;

    /// Free for a subclass to use.
    int kind = -1;
    int subKind = -1;
    int uniqueId = kNoId;
    bool isTrashed = true;
    /// Set by an owner to end the run at the next step.
    bool trashRequested = true;
    bool ignoreCollisions = false;
    /// Ends the run when the right edge, plus the margin, has passed the left border of the screen.
    bool offscreenAutoTrash = true;
    float offscreenMargin = 0;
    /// Makes `Setup` create a debug drawing of the shapes.
    bool showCollisionBox = false;

protected:
    struct CollisionShape {
        CollisionShapeType type = CollisionShapeType::None;
        Vec2 centerDelta;
        float radius = 0;
        Size size;
        /// From the shape's centre. A subclass fills it for each run and sets the type itself.
        std::vector<Vec2> sourcePolygon;
        mutable std::vector<Vec2> worldPolygon;
        mutable bool polygonDirty = true;
    };

    ~GameObject() override;

    virtual void OnPositionUpdated() { InvalidatePolygons(); }
    virtual void OnRotationUpdated() { InvalidatePolygons(); }
    virtual void OnSpriteRelativePositionUpdated() {}

    std::string typeName = "GameObject";
    /// Made once by the subclass, whose own set-up adds it to the parent.
    Ref<Sprite> baseSprite;
    Node* parentNode = nullptr;
    /// Seconds, as capped for `Tick`: of the latest step, and of the whole run.
    float lastFrameTime = 0;
    float elapsedTime = 0;
    std::array<CollisionShape, kShapeSlots> shapes;

private:
    void InvalidatePolygons();
    void RemoveCollisionBox();
    bool HasLeftScreen() const;
    void FollowBody();
    /// Makes the body forget this object, as the sprite may outlive it.
    void DisownBody();

    Vec2 objectPosition;
    Vec2 oldPosition;
    Vec2 spriteRelativePosition;
    float objectRotation = 0;
    float rotationSpeed = 0;
    bool wasInScreen = false;
    Ref<CollisionBox> collisionBox;
};

} // namespace verdantia
