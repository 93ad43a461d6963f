/*
 * Runs the life of a world object and keeps its base sprite in step with its position and
 * rotation. Setup resets the state of a run and schedules update, which caps the frame time, calls
 * Tick and decides whether the run ends. The exact position lives in the object, while the sprite
 * gets a copy with its own offset added and, if asked, snapped. Position and rotation setters end
 * in a hook that invalidates the collision polygons.
 */
#include "framework/objects/GameObject.h"

#include "framework/app/GameManagerBase.h"
#include "framework/objects/Angles.h"
#include "framework/objects/CollisionBox.h"
#include "framework/ui/GameScene.h"
#include "framework/ui/Layout.h"

#include <algorithm>

namespace verdantia {
namespace {

/// A slow frame stretches an effect rather than making it jump.
constexpr float kLongestStep = 0.05f;

float Snapped(float coordinate, bool snap) {
    // Truncation goes towards zero: 3.7 becomes 3 and -3.7 becomes -3.
    return snap ? std::trunc(coordinate) : coordinate;
}

Size SizeOf(const Sprite* sprite) {
    return sprite ? sprite->scaledSize() : Size{};
}

} // namespace

GameObject::~GameObject() {
    // The debug drawing points back at this object and may outlive it in the scene, so it has to
    // be detached first.
    RemoveCollisionBox();
    DisownBody();
}

// The position is not reset, so the caller places the object for each run. A trash request left
// from before is cleared, or the first step would end the run.
void GameObject::Setup(Node* parent, int priority) {
    parentNode = parent;
    isTrashed = false;
    trashRequested = false;
    ignoreCollisions = false;
    wasInScreen = false;
    elapsedTime = 0;
    InvalidatePolygons();
    objectRotation = 0;
    rotationSpeed = 0;
    if (baseSprite) baseSprite->setRotation(0);

    // Detached, because many objects put only their base sprite in the scene.
    if (priority != kUnscheduled) scheduleUpdateDetached(priority);

    GameManagerBase& manager = GameManagerBase::Instance();
    if (DoTick() && showCollisionBox) {
        // A second Setup without a Cleanup between would otherwise leave the earlier drawing in
        // the scene.
        RemoveCollisionBox();
        collisionBox = CollisionBox::create();
        collisionBox->Show(this);
        manager.AddCollisionBox(collisionBox);
    }
    // The id is drawn once and kept through later runs.
    if (uniqueId == kNoId) uniqueId = manager.GenGameObjectUniqueId();
}

void GameObject::update(float dt) {
    if (GameManagerBase::Instance().IsGamePaused()) return;
    // A frame of 0.2 seconds counts as 0.05, so elapsedTime can fall behind the clock.
    lastFrameTime = std::min(dt, kLongestStep);
    elapsedTime += lastFrameTime;

    // A request is tested before Tick, so no further step runs once it is set. Returning at once
    // matters because the manager may already have cleaned the object up.
    if (DoTick() && (trashRequested || !Tick(lastFrameTime))) return MoveToTrash();
    FollowBody();
    if (offscreenAutoTrash && HasLeftScreen()) MoveToTrash();
}

bool GameObject::Tick(float dt) {
    // At 350 degrees, a turn of 20 gives 10.
    if (rotationSpeed != 0) SetRotation(WrapDegrees(GetRotation() + rotationSpeed * dt));
    return true;
}

bool GameObject::HasLeftScreen() const {
    const float anchorX = baseSprite ? baseSprite->anchor().x : 0;
    // At x -30, with a width of 40 and a centred anchor, the right edge is at -10: gone with no
    // margin, but still kept with one of 20.
    return GetPositionX() + GetSizeX() * (1 - anchorX) + offscreenMargin < 0;
}

void GameObject::MoveToTrash() {
    // The flag is set before the manager is called, so several reasons to end a run in one frame
    // return the object to its pool once.
    if (std::exchange(isTrashed, true)) return;
    GameManagerBase::Instance().MoveToTrash(this);
}

// The sprite leaves the scene but is kept for the next run. The flag is set here as well, for
// callers that clean up without MoveToTrash.
void GameObject::Cleanup() {
    unscheduleUpdate();
    if (baseSprite) baseSprite->removeFromParent();
    RemoveCollisionBox();
    parentNode = nullptr;
    for (CollisionShape& shape : shapes) shape.sourcePolygon.clear();
    isTrashed = true;
}

void GameObject::Destroy() {
    DisownBody();
    removeAndForget(baseSprite);
}

void GameObject::RemoveCollisionBox() {
    // The scene may still hold the drawing, so it must forget this object before the reference is
    // dropped.
    if (collisionBox) collisionBox->Hide();
    removeAndForget(collisionBox);
}

void GameObject::OnGamePaused(bool paused) {
    // Resuming needs no running action: one that was stopped during the pause must not leave the sprite frozen.
    if (baseSprite && (!paused || baseSprite->hasRunningActions())) baseSprite->setActionsPaused(paused);
}

Node* GameObject::GetGameLayer(int tag) {
    const GameScene* scene = GameManagerBase::Instance().gameScene;
    return scene ? scene->childByTag(tag) : nullptr;
}

void GameObject::SetPosition(float x, float y, bool snap) {
    // The old position is the one before this call, not that of the last frame; setting the same
    // point twice makes both equal.
    oldPosition = std::exchange(objectPosition, {x, y});
    if (baseSprite) baseSprite->setPosition(spriteRelativePosition + Vec2{Snapped(x, snap), Snapped(y, snap)});
    OnPositionUpdated();
}

void GameObject::SetPositionX(float x, bool snap) {
    // Only x moves to the old position, so setting x and then y records the same as setting both
    // together.
    oldPosition.x = std::exchange(objectPosition.x, x);
    if (baseSprite) baseSprite->setPositionX(spriteRelativePosition.x + Snapped(x, snap));
    OnPositionUpdated();
}

void GameObject::SetPositionY(float y, bool snap) {
    oldPosition.y = std::exchange(objectPosition.y, y);
    if (baseSprite) baseSprite->setPositionY(spriteRelativePosition.y + Snapped(y, snap));
    OnPositionUpdated();
}

void GameObject::SetSpriteRelativePosition(Vec2 offset) {
    spriteRelativePosition = offset;
    // The object's share is truncated here even if it was last placed without snapping; the offset
    // itself is not.
    if (baseSprite) baseSprite->setPosition(offset + Vec2{std::trunc(objectPosition.x), std::trunc(objectPosition.y)});
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionX(float x) {
    spriteRelativePosition.x = x;
    if (baseSprite) baseSprite->setPositionX(x + std::trunc(objectPosition.x));
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionY(float y) {
    spriteRelativePosition.y = y;
    if (baseSprite) baseSprite->setPositionY(y + std::trunc(objectPosition.y));
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetRotation(float degrees) {
    objectRotation = degrees;
    if (baseSprite) baseSprite->setRotation(degrees);
    OnRotationUpdated();
}

bool GameObject::IsInScreen() {
    const Rect screen{0, 0, WindowSize().width, WindowSize().height};
    // Tests the position point, not the sprite's box, and stays true until the next Setup.
    wasInScreen = wasInScreen || screen.contains({GetPositionX(), GetPositionY()});
    return wasInScreen;
}

float GameObject::GetSizeX() const {
    return SizeOf(baseSprite).width;
}

float GameObject::GetSizeY() const {
    return SizeOf(baseSprite).height;
}

float GameObject::GetSpriteOuterRadius(const Sprite* sprite) {
    // A 30 by 40 sprite has half sides 15 and 20, so this gives 25 and the inner radius 20.
    return SizeOf(sprite).centre().length();
}

float GameObject::GetSpriteInnerRadius(const Sprite* sprite) {
    const Vec2 half = SizeOf(sprite).centre();
    return std::max(half.x, half.y);
}

float GameObject::GetFootPositionY() const {
    // At y 100, with a height of 40 and a centred anchor, the foot is at 80. The sprite's offset
    // is not counted.
    return objectPosition.y - (baseSprite ? GetSizeY() * baseSprite->anchor().y : 0);
}

Vec2 GameObject::GetSpriteCenteredPosition() const {
    if (!baseSprite) return GetPosition();
    const Vec2 anchor = baseSprite->anchor();
    // With the anchor at the middle of the bottom edge and a height of 40, the centre lies 20
    // above the position.
    return GetPosition() + Vec2{(0.5f - anchor.x) * GetSizeX(), (0.5f - anchor.y) * GetSizeY()};
}

} // namespace verdantia
