/*
 * Keeps the scene tree and each node's transform, step, actions and listeners. Parents own their
 * children through counted references, while the way back up is a plain pointer that has to be
 * cleared whenever the link ends. Entering and leaving a running tree passes down through the
 * children, and handlers called on the way may change the tree, so the walks use copies and check
 * again. Steps and actions are registered with the scheduler, which holds plain pointers that the
 * node must withdraw before it dies.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace verdantia {

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node, and would keep a dangling parent
    // pointer.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
    if (!Engine::exists()) return;
    unscheduleUpdate();
    if (actionsListed_) Engine::get().scheduler().removeAnimated(*this);
}

Scene::Scene() {
    setContentSize(screenSize());
}

// Placement

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

// The matrix is rebuilt on the first call after a setter has marked it stale, then reused. Only
// the node's own part is cached; `nodeToWorld` multiplies up through the ancestors on each call.
Affine Node::nodeToParent() const {
    if (!transformStale_) return transform_;
    const Vec2 axis = rotation_ == 0 ? Vec2{1, 0} : Vec2{1, 0}.rotated(-rotation_ * kRadiansPerDegree);
    transform_ = {axis.x * scale_.x, axis.y * scale_.x, -axis.y * scale_.y, axis.x * scale_.y, 0, 0};
    // The translation is still zero here, so this finds where scale and rotation alone take the
    // anchor, then shifts it onto the position. At (100, 50), with anchor (0.5, 0.5), size 40 by
    // 20 and scale 2, the anchor goes to (40, 20) and the origin to (60, 30).
    const Vec2 origin = position_ - transform_.apply({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    transformStale_ = false;
    return transform_;
}

Affine Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

// Appearance

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, since 300 would otherwise wrap to 44.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

// Tree

void Node::attach(Node& child, int z) {
    // Leaving the old parent drops its reference, which may be the last one.
    Ref<Node> held = &child;
    child.detachFromParent();
    child.z_ = z;
    child.parent_ = this;
    insertSorted(std::move(held));
    if (isRunning()) child.enter(stage_);
}

void Node::insertSorted(Ref<Node> child) {
    // The upper bound lies past all siblings of equal z, which keeps ties in the order added.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const Ref<Node>& sibling) { return z < sibling->z_; });
    children_.insert(place, std::move(child));
}

void Node::detachFromParent() {
    if (!parent_) return;
    // Runs while the node is still linked, so `onExit` can still reach the parent.
    exit();
    // An `onExit` may have taken the node out already.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

void Node::removeFromParent() {
    detachFromParent();
    stopTree();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::stopTree() {
    unscheduleUpdate();
    stopAllActions();
    for (const Ref<Node>& child : children_) child->stopTree();
}

Node* Node::childByTag(Tag tag) const {
    const auto found = std::ranges::find_if(children_, [&](const Ref<Node>& child) { return child->hasTag(tag); });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    // Returning here also keeps the node's place among siblings of the same z.
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    Ref<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertSorted(std::move(held));
}

void Node::enter(Stage stage) {
    if (isRunning()) return;
    stage_ = stage;
    // The stage is already set, so a child attached by a handler enters at once, and the check at
    // the top of `enter` keeps it from entering twice. Children that were moved away meanwhile are
    // skipped, as are the rest once this node has itself left.
    for (const Ref<Node>& child : heldChildren())
        if (child->parent_ == this && isRunning()) child->enter(stage);
    onEnter();
}

void Node::exit() {
    if (!isRunning()) return;
    // Cleared before `onExit`, so that a handler that detaches this node again does not repeat the
    // exit.
    stage_ = Stage::None;
    onExit();
    for (const Ref<Node>& child : heldChildren())
        if (child->parent_ == this) child->exit();
}

// Per-frame step

void Node::scheduleUpdate(int priority) {
    schedule(priority, false);
}

void Node::scheduleUpdateDetached(int priority) {
    schedule(priority, true);
}

void Node::schedule(int priority, bool detached) {
    // The scheduler sorts by priority only when it admits a node, so a changed priority needs a
    // fresh entry. With the same priority the node keeps its place, and a paused step resumes.
    if (priority != step_.priority) unscheduleUpdate();
    if (!step_.scheduled) Engine::get().scheduler().addStep(*this);
    step_ = {.scheduled = true, .detached = detached, .paused = false, .priority = priority};
}

void Node::unscheduleUpdate() {
    if (step_.scheduled) Engine::get().scheduler().removeStep(*this);
    step_ = {};
}

// Actions. One that is stopped is only marked, as it may be the caller; the scheduler frees it.

Action* Node::runAction(ActionPtr action, Tag tag) {
    Scheduler& scheduler = Engine::get().scheduler();
    action->target_ = this;
    if (Action* body = action->repeated()) body->target_ = this;
    action->tag_ = tag.value;
    // Started during pass 7, an action gets 8 and is skipped for the rest of pass 7. Started
    // between passes it also gets 8, which is the very next one.
    action->firstPass_ = scheduler.actionPass() + 1;
    ++scheduler.actionsStarted;
    // The flag keeps the node from being listed twice, which would step its actions twice a pass.
    if (!std::exchange(actionsListed_, true)) scheduler.addAnimated(*this);
    return actions_.emplace_back(std::move(action)).get();
}

void Node::stopAllActions() {
    for (const ActionPtr& action : actions_) action->ended_ = true;
}

void Node::stopActionByTag(Tag tag) {
    if (Action* action = actionByTag(tag)) action->ended_ = true;
}

Action* Node::actionByTag(Tag tag) const {
    for (const ActionPtr& action : actions_)
        if (!action->ended_ && action->tag_ == tag.value) return action.get();
    return nullptr;
}

int Node::runningActionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const ActionPtr& action) { return !action->ended_; }));
}

void Node::stepActions(float dt) {
    const unsigned pass = Engine::get().scheduler().actionPass();
    // By index, as an action may start another and make the vector grow. The pause is read each
    // round, so an action that pauses the node holds back those after it.
    for (std::size_t i = 0; i < actions_.size() && !actionsPaused_; ++i) {
        Action& action = *actions_[i];
        if (action.ended_ || action.firstPass_ > pass) continue;
        action.ensureStarted();
        if (!action.advance(*this, dt)) action.ended_ = true;
    }
}

// Input

void Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::setMouseListener(MouseListener listener) {
    mouseListener_ = std::make_shared<MouseListener>(std::move(listener));
}

void Node::setKeyListener(KeyListener listener) {
    keyListener_ = std::make_shared<KeyListener>(std::move(listener));
}

} // namespace verdantia
