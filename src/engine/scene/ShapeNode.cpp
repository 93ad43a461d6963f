/*
 * Breaks every shape down into coloured triangles when it is added, and sends them untextured at
 * each draw. Outlines become thick lines, and lines and filled shapes both end up in
 * `addSolidPolygon`. Corners are stored in the node's own coordinates, so the shapes follow it
 * when it moves.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/Renderer.h"

#include <array>

namespace verdantia {
namespace {

constexpr float kLineWidth = 4;
constexpr int kCircleSides = 32;

std::array<Vec2, kCircleSides> circleCorners(Vec2 centre, float radius) {
    std::array<Vec2, kCircleSides> corners;
    for (int i = 0; i < kCircleSides; ++i) corners[i] = centre + Vec2{radius, 0}.rotated(2 * kPi * i / kCircleSides);
    return corners;
}

} // namespace

void ShapeNode::addLine(Vec2 from, Vec2 to, ColorF color) {
    // Half the width to either side: a line from (0, 0) to (10, 0) fills the box from y -2 to 2.
    const Vec2 side = (to - from).normalized().rotated(kPi / 2) * (kLineWidth / 2);
    addSolidPolygon(std::array{from + side, from - side, to - side, to + side}, color);
}

void ShapeNode::addPolygon(std::span<const Vec2> corners, ColorF color) {
    // The remainder joins the last corner back to the first.
    for (std::size_t i = 0; i < corners.size(); ++i) addLine(corners[i], corners[(i + 1) % corners.size()], color);
}

void ShapeNode::addSolidPolygon(std::span<const Vec2> corners, ColorF color) {
    // A fan around the first corner, which covers only convex shapes correctly. 32 corners give 30
    // triangles, and fewer than three give none.
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles_.push_back({{corners[0], corners[i - 1], corners[i]}, color});
}

void ShapeNode::addRect(const Rect& rect, ColorF color) {
    const Vec2 corners[] = {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
    addPolygon(corners, color);
}

void ShapeNode::addCircle(Vec2 centre, float radius, ColorF color) {
    addPolygon(circleCorners(centre, radius), color);
}

void ShapeNode::addSolidCircle(Vec2 centre, float radius, ColorF color) {
    addSolidPolygon(circleCorners(centre, radius), color);
}

void ShapeNode::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    for (const Triangle& triangle : triangles_) {
        Vertex vertices[3];
        for (int i = 0; i < 3; ++i) {
            vertices[i].position = toWorld.apply(triangle.corners[i]);
            vertices[i].setColor(triangle.color, opacity);
        }
        renderer.drawTriangles(nullptr, vertices);
    }
}

} // namespace verdantia
