/// The arrow on the picture of a release, which swings to and fro once its window has slid in.
#pragma once

#include "engine/scene/Sprite.h"

namespace verdantia {

class ReleasePointer : public Sprite {
public:
    explicit ReleasePointer(float y);

    void init() override;
    void update(float dt) override;

private:
    float direction = 1;
};

} // namespace verdantia
