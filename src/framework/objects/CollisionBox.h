#pragma once

#include "engine/scene/ShapeNode.h"

namespace verdantia {

class GameObject;

/// Draws a world object's collision shapes, for debugging. It lines up with them as a child of the object's parent.
class CollisionBox : public ShapeNode {
public:
    static Ref<CollisionBox> create() { return make<CollisionBox>(); }

    void Show(const GameObject* object) { owner = object; }
    void Hide() { owner = nullptr; }

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

private:
    const GameObject* owner = nullptr;
};

} // namespace verdantia
