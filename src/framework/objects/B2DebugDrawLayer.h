#pragma once

#include "engine/scene/ShapeNode.h"

class b2World;

namespace verdantia {

/// Draws a Box2D world's shapes, joints, bounding boxes, pairs and centres of mass, for debugging.
class B2DebugDrawLayer : public ShapeNode {
public:
    /// Null without a world, which must otherwise last as long as the layer is drawn.
    static Ref<B2DebugDrawLayer> create(b2World* world, float ptmRatio);

    B2DebugDrawLayer(b2World& world, float ptmRatio) : world(world), ptmRatio(ptmRatio) {}

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

private:
    b2World& world;
    float ptmRatio;
};

} // namespace verdantia
