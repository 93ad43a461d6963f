// A world object's simple collision shapes and the tests between them.
#include "framework/objects/GameObject.h"
#include "framework/ui/Layout.h"

#include <algorithm>

namespace verdantia {
namespace {

using enum CollisionShapeType;

struct Disc {
    Vec2 centre;
    float radius = 0;

    /// The rim does not count.
    bool Contains(Vec2 point) const { return (point - centre).dot(point - centre) < radius * radius; }
};

Disc DiscOf(const GameObject& object, int slot) {
    return {object.GetCollisionCenter(slot), object.GetCollisionRadius(slot)};
}

// Clamps the disc's centre to the rectangle, which yields the rectangle's nearest point, and asks
// whether the disc holds it. A centre inside the rectangle is its own nearest point. For x and y
// from 0 to 10 and a disc of radius 3 at (13, 5), the nearest point is (10, 5): the squared
// distance 9 is not below 9, so mere touching is no meeting.
bool Meets(const Disc& disc, const Rect& rect) {
    return disc.Contains({std::max(rect.x, std::min(disc.centre.x, rect.right())),
                          std::max(rect.y, std::min(disc.centre.y, rect.top()))});
}

bool MeetsEdge(const Disc& disc, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float lengthSquared = edge.dot(edge);
    // A repeated vertex makes an edge without length, which the division below could not take.
    if (lengthSquared == 0) return false;
    // Projects the centre onto the edge as a share of its length, held to 0..1 so that the nearest
    // point stays on the edge. From (0, 0) to (10, 0) with the centre at (12, 1) the share 1.2
    // becomes 1, and the end point (10, 0) is tested.
    return disc.Contains(from + edge * std::clamp((disc.centre - from).dot(edge) / lengthSquared, 0.0f, 1.0f));
}

/// Whether the ray that goes right from the point crosses the edge.
bool RayCrosses(Vec2 point, Vec2 from, Vec2 to) {
    // An end level with the point counts as not above it, so a vertex shared by two edges is not
    // counted double where the outline passes through the ray. Level edges fail this first test,
    // which also keeps the division from meeting a zero height.
    return (from.y > point.y) != (to.y > point.y) &&
           from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y) > point.x;
}

// Either an edge comes within the radius, or the whole disc lies inside the polygon. The second
// case needs the ray count: an odd number of crossings puts the centre inside. An empty polygon
// meets nothing.
bool Meets(const Disc& disc, const std::vector<Vec2>& polygon) {
    bool centreInside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 previous = i == 0 ? polygon.back() : polygon[i - 1];
        if (MeetsEdge(disc, polygon[i], previous)) return true;
        if (RayCrosses(disc.centre, polygon[i], previous)) centreInside = !centreInside;
    }
    return centreInside;
}

bool SlotMeets(const GameObject& object, int slot, const Rect& rect) {
    switch (object.GetCollisionShapeType(slot)) {
    case Circle: return Meets(DiscOf(object, slot), rect);
    case Rectangle: return object.GetCollisionRect(slot).intersects(rect);
    // Polygon slots land here too: only discs are tested against polygons.
    default: return false;
    }
}

bool SlotMeets(const GameObject& object, int slot, const Disc& disc) {
    switch (object.GetCollisionShapeType(slot)) {
    case Circle:
        // Two circles meet even when they just touch: radii 3 and 2 at distance 5 count, unlike
        // the strict test in Disc::Contains.
        return object.GetCollisionCenter(slot).distanceTo(disc.centre) <= object.GetCollisionRadius(slot) + disc.radius;
    case Rectangle: return Meets(disc, object.GetCollisionRect(slot));
    case Polygon: return Meets(disc, object.GetCollisionPolygon(slot));
    default: return false;
    }
}

// Reduces a pair of slots to one shape against a plain disc or rectangle. A circle on either side
// becomes the disc, since discs can be tested against all three shapes. Without a circle, only two
// rectangles can meet.
bool SlotsMeet(const GameObject& a, int slotOfA, const GameObject& b, int slotOfB) {
    if (a.GetCollisionShapeType(slotOfA) == Circle) return SlotMeets(b, slotOfB, DiscOf(a, slotOfA));
    if (b.GetCollisionShapeType(slotOfB) == Circle) return SlotMeets(a, slotOfA, DiscOf(b, slotOfB));
    return b.GetCollisionShapeType(slotOfB) == Rectangle && SlotMeets(a, slotOfA, b.GetCollisionRect(slotOfB));
}

Rect BoundsOf(const std::vector<Vec2>& points) {
    // Without points there is no front element to start from, so the box is empty at the origin.
    if (points.empty()) return {};
    Vec2 low = points.front(), high = low;
    for (Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// How many of the box's four edges lie within the screen's range on their own axis.
int EdgesInScreen(const Rect& box) {
    const Size screen = WindowSize();
    const auto within = [](float coordinate, float limit) { return coordinate >= 0 && coordinate <= limit; };
    // Each bool adds 0 or 1. On a 100 by 100 screen a box with x from -5 to 5 and y from 10 to 20
    // scores 3, and 4 means that it lies wholly inside.
    return within(box.x, screen.width) + within(box.right(), screen.width) + within(box.y, screen.height) +
           within(box.top(), screen.height);
}

} // namespace

void GameObject::SetupCollisionShapeCircle(float radius, int slot) {
    shapes[slot].type = Circle;
    shapes[slot].radius = radius;
}

void GameObject::SetupCollisionShapeRect(float width, float height, int slot) {
    shapes[slot].type = Rectangle;
    shapes[slot].size = {width, height};
}

void GameObject::SetCollisionShapeCenterDelta(float dx, float dy, int slot) {
    shapes[slot].centerDelta = {dx, dy};
    // Makes the next GetCollisionPolygon rebuild its points. Circles and rectangles need no such
    // mark, because their centre is worked out on each call.
    shapes[slot].polygonDirty = true;
}

// Only marks the cached points as stale. The work waits for GetCollisionPolygon, so many calls
// between two tests cost one rebuild.
void GameObject::InvalidatePolygons() {
    for (CollisionShape& shape : shapes) shape.polygonDirty = true;
}

// Stops at the first empty slot, so slots must be filled from 0 without gaps: with 0 and 2 in use
// the count is 1, and IsCollidingWith does not visit slot 2.
int GameObject::GetCollisionShapesCount() const {
    int count = 0;
    while (count < kShapeSlots && shapes[count].type != None) ++count;
    return count;
}

Vec2 GameObject::GetCollisionCenter(int slot) const {
    return GetSpriteCenteredPosition() + shapes[slot].centerDelta;
}

float GameObject::GetCollisionRadius(int slot) const {
    const CollisionShape& shape = shapes[slot];
    return shape.type == Circle ? shape.radius : (shape.size.width + shape.size.height) / 2;
}

float GameObject::GetCollisionWidth(int slot) const {
    return shapes[slot].type == Circle ? 2 * shapes[slot].radius : shapes[slot].size.width;
}

float GameObject::GetCollisionHeight(int slot) const {
    return shapes[slot].type == Circle ? 2 * shapes[slot].radius : shapes[slot].size.height;
}

Rect GameObject::GetCollisionRect(int slot) const {
    const CollisionShapeType type = GetCollisionShapeType(slot);
    // Anything but a circle or rectangle is boxed by its world points, so a slot without points
    // gives an empty box.
    if (type != Circle && type != Rectangle) return BoundsOf(GetCollisionPolygon(slot));

    const float diameter = 2 * GetCollisionRadius(slot);
    const Size size =
        type == Circle ? Size{diameter, diameter} : Size{GetCollisionWidth(slot), GetCollisionHeight(slot)};
    const Vec2 corner = GetCollisionCenter(slot) - size.centre();
    return {corner.x, corner.y, size.width, size.height};
}

// Builds the world points on demand and keeps them until the slot is marked dirty again. The
// reference leads into the shape itself, so a later rebuild changes what the caller sees.
const std::vector<Vec2>& GameObject::GetCollisionPolygon(int slot) const {
    const CollisionShape& shape = shapes[slot];
    if (std::exchange(shape.polygonDirty, false)) {
        const Vec2 centre = GetPolygonSpriteCenteredPosition() + GetPolygonCollisionCenterDelta(slot);
        // Restarting from the source points keeps the offsets of earlier rebuilds from adding up.
        shape.worldPolygon = shape.sourcePolygon;
        for (Vec2& point : shape.worldPolygon) point += centre;
    }
    return shape.worldPolygon;
}

bool GameObject::IsCollidingWith(const GameObject* other) const {
    // Both objects are asked, since either may ignore the other. `other` must not be null.
    if (trashRequested || other->trashRequested || IgnoreCollision(other) || other->IgnoreCollision(this)) return false;
    for (int mine = 0; mine < GetCollisionShapesCount(); ++mine) {
        for (int theirs = 0; theirs < other->GetCollisionShapesCount(); ++theirs) {
            if (SlotsMeet(*this, mine, *other, theirs)) return true;
        }
    }
    return false;
}

bool GameObject::IsCollidingWith(const Rect& rect) const {
    if (trashRequested) return false;
    for (int slot = 0; slot < GetCollisionShapesCount(); ++slot) {
        if (SlotMeets(*this, slot, rect)) return true;
    }
    return false;
}

bool GameObject::IsCollisionAreaInScreen(bool entirely) const {
    for (int slot = 0; slot < kShapeSlots; ++slot) {
        const CollisionShapeType type = GetCollisionShapeType(slot);
        // The scan ends at the first slot that is neither circle nor rectangle, so later slots
        // have no say.
        if (type != Circle && type != Rectangle) break;
        const int edges = EdgesInScreen(GetCollisionRect(slot));
        // One box that sticks out settles the strict question, and one edge in range settles the
        // loose one below.
        if (entirely && edges < 4) return false;
        if (!entirely && edges > 0) return true;
    }
    return entirely;
}

} // namespace verdantia
