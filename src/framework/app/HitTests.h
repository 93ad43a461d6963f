/// Whether a point lies in a node's unrotated box, edges included. The point is in the space of the node's position.
///
/// A parent, when used, only scales the box and moves it by its own position; ancestors above it play no part.
#pragma once

#include "framework/app/ScreenMetrics.h"

namespace verdantia {

class Node;
struct Vec2;

class HitTests : public ScreenMetrics {
public:
    bool IsPointInNode(Vec2 point, const Node* node, bool visibleOnly, const Node* parent) const;
    bool IsPointInNode(Vec2 point, const Node* node, bool visibleOnly, bool useParent) const;
    bool IsPointInSprite(Vec2 point, const Node* sprite, bool visibleOnly, bool useParent) const;
    static bool IsPointInMenuItem(Vec2 point, const Node* item);
};

} // namespace verdantia
