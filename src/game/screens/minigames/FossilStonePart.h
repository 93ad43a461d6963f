#pragma once

#include "engine/scene/Node.h"
#include "framework/objects/ArcPath.h"

namespace verdantia {

/// One stone part on its way from its column to the big stone, in an arc over both, growing to the stone's size. It
/// tells the fossil-stone screen when it has arrived, whether or not that screen is still shown.
class FossilStonePart : public Node {
public:
    void Setup(int type, Vec2 from, Vec2 to);
    void update(float dt) override;

    int GetType() const { return type; }

private:
    int type = 0;
    float elapsed = 0;
    ArcPath path;
};

} // namespace verdantia
