/*
 * Rebuilds a picture of the physics world on each draw. The layer empties itself, lends Box2D a
 * pen that adds scaled shapes to it, and then renders them like any shape node. Nothing is kept
 * between frames, so the picture shows the world as it stands at that moment.
 */
#include "framework/objects/B2DebugDrawLayer.h"

#include <box2d/b2_draw.h>
#include <box2d/b2_world.h>

namespace verdantia {
namespace {

/// Turns Box2D's debug primitives, in metres, into the shapes of a node.
class ShapePen : public b2Draw {
public:
    ShapePen(ShapeNode& canvas, float ptmRatio) : canvas(canvas), ptmRatio(ptmRatio) {
        // A b2Draw starts with no flags set, and the world then draws nothing.
        SetFlags(e_shapeBit | e_jointBit | e_aabbBit | e_pairBit | e_centerOfMassBit);
    }

    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        canvas.addPolygon(Points(corners, count), Line(color));
    }

    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        // The fill goes first, at half the outline's opacity, so that the outline stays clear on
        // top and overlapping bodies show through.
        canvas.addSolidPolygon(Points(corners, count), Fill(color));
        DrawPolygon(corners, count, color);
    }

    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        canvas.addCircle(Point(centre), radius * ptmRatio, Line(color));
    }

    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override {
        canvas.addSolidCircle(Point(centre), radius * ptmRatio, Fill(color));
        DrawCircle(centre, radius, color);
        // The axis is a unit vector that turns with the body, so this line from centre to rim
        // makes a circle's rotation visible.
        DrawSegment(centre, centre + radius * axis, color);
    }

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
        canvas.addLine(Point(from), Point(to), Line(color));
    }

    void DrawTransform(const b2Transform& transform) override {
        // At 32 points a metre each axis is 12.8 points long; x is red and y is green.
        constexpr float kAxisMetres = 0.4f;
        DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetXAxis(), {1, 0, 0});
        DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetYAxis(), {0, 1, 0});
    }

    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override {
        // Box2D gives the size of a point in pixels, not metres, so it is not scaled by the ratio.
        // It is a diameter, hence the half.
        canvas.addSolidCircle(Point(point), size / 2, Line(color));
    }

private:
    static ColorF Line(const b2Color& color) { return {color.r, color.g, color.b, color.a}; }
    static ColorF Fill(const b2Color& color) { return {color.r, color.g, color.b, color.a / 2}; }

    Vec2 Point(const b2Vec2& metres) const { return Vec2{metres.x, metres.y} * ptmRatio; }

    std::vector<Vec2> Points(const b2Vec2* corners, int32 count) const {
        std::vector<Vec2> points;
        for (int32 i = 0; i < count; ++i) points.push_back(Point(corners[i]));
        return points;
    }

    ShapeNode& canvas;
    float ptmRatio;
};

} // namespace

Ref<B2DebugDrawLayer> B2DebugDrawLayer::create(b2World* world, float ptmRatio) {
    return world ? make<B2DebugDrawLayer>(*world, ptmRatio) : nullptr;
}

void B2DebugDrawLayer::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    // Shapes add up in the node, so without this the last frame's would stay under the new ones.
    clear();
    // The world has the pen only while it draws, so it is never left with one that has gone.
    ShapePen pen(*this, ptmRatio);
    world.SetDebugDraw(&pen);
    world.DebugDraw();
    world.SetDebugDraw(nullptr);
    ShapeNode::draw(renderer, toWorld, opacity);
}

} // namespace verdantia
