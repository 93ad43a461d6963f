#pragma once

#include "engine/scene/Node.h"

namespace verdantia {

/// Draws its children only inside a rectangle of its own coordinates. Touches are not clipped.
class ClipNode : public Node {
public:
    void setClipRegion(const Rect& region) { region_ = region; }
    const Rect& clipRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }

    const Rect* clipRect() const override { return enabled_ ? &region_ : nullptr; }

private:
    Rect region_;
    bool enabled_ = true;
};

} // namespace verdantia
