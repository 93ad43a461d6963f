/*
 * Tests whether a point lies in a node's box, computed from position, scaled size and anchor.
 * Rotation is ignored, and at most one parent is taken into account.
 */
#include "framework/app/HitTests.h"

#include "engine/scene/Node.h"

namespace verdantia {
namespace {

Rect UnrotatedBox(const Node& node, const Node* parent) {
    Size size = node.scaledSize();
    Vec2 position = node.position();
    if (parent) {
        // With parent scale 2 and parent x 10, a node 100 wide at x 50 with anchor 0.5 becomes 200
        // wide at x 110, so its left edge is 10.
        size = {size.width * parent->scaleX(), size.height * parent->scaleY()};
        position = Vec2{position.x * parent->scaleX(), position.y * parent->scaleY()} + parent->position();
    }
    return {position.x - size.width * node.anchor().x, position.y - size.height * node.anchor().y, size.width,
            size.height};
}

} // namespace

bool HitTests::IsPointInNode(Vec2 point, const Node* node, bool visibleOnly, const Node* parent) const {
    if (!node || (visibleOnly && !node->isVisible())) return false;
    Rect box = UnrotatedBox(*node, parent);
    box.x += GetDesktopPortraitScreenDeltaPosition();
    return box.contains(point);
}

bool HitTests::IsPointInNode(Vec2 point, const Node* node, bool visibleOnly, bool useParent) const {
    // The node is tested before its parent is read, so null safely reaches the overload that
    // answers false.
    return IsPointInNode(point, node, visibleOnly, node && useParent ? node->parent() : nullptr);
}

bool HitTests::IsPointInSprite(Vec2 point, const Node* sprite, bool visibleOnly, bool useParent) const {
    return IsPointInNode(point, sprite, visibleOnly, useParent);
}

bool HitTests::IsPointInMenuItem(Vec2 point, const Node* item) {
    // Unlike the node tests, this requires visibility and applies neither the parent nor the
    // screen shift.
    return item && item->isVisible() && UnrotatedBox(*item, nullptr).contains(point);
}

} // namespace verdantia
