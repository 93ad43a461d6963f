/*
 * Collects shapes as triangles and redraws them each time the node is drawn, so a caller that adds
 * shapes every frame must also clear them, or the list keeps growing.
 */
#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace verdantia {

/// Plain lines and convex shapes, for debugging. They stay until `clear`.
class ShapeNode : public Node {
public:
    void addLine(Vec2 from, Vec2 to, ColorF color);
    void addPolygon(std::span<const Vec2> corners, ColorF color);
    void addSolidPolygon(std::span<const Vec2> corners, ColorF color);
    void addRect(const Rect& rect, ColorF color);
    void addCircle(Vec2 centre, float radius, ColorF color);
    void addSolidCircle(Vec2 centre, float radius, ColorF color);
    void clear() { triangles_.clear(); }
    bool isEmpty() const { return triangles_.empty(); }

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

private:
    // Carries its own colour; the node's colour is not used, though its opacity is applied when
    // drawn.
    struct Triangle {
        Vec2 corners[3];
        ColorF color;
    };

    std::vector<Triangle> triangles_;
};

} // namespace verdantia
