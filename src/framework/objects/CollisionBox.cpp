/*
 * Redraws the owner's collision shapes from its current values on each draw, or nothing while
 * hidden. The owner is a plain pointer, so it must call Hide before it goes.
 */
#include "framework/objects/CollisionBox.h"

#include "framework/objects/GameObject.h"

namespace verdantia {
namespace {

constexpr ColorF kFill{1, 0.2f, 0.2f, 0.4f};

} // namespace

void CollisionBox::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    clear();
    for (int slot = 0; owner && slot < owner->GetCollisionShapesCount(); ++slot) {
        if (owner->GetCollisionShapeType(slot) == CollisionShapeType::Polygon) {
            // Other types, circles included, are shown by their collision rectangle.
            addSolidPolygon(owner->GetCollisionPolygon(slot), kFill);
        } else {
            const Rect box = owner->GetCollisionRect(slot);
            const Vec2 corners[] = {{box.x, box.top()}, box.origin(), {box.right(), box.y}, {box.right(), box.top()}};
            addSolidPolygon(corners, kFill);
        }
    }
    ShapeNode::draw(renderer, toWorld, opacity);
}

} // namespace verdantia
