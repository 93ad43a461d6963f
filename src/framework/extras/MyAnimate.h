#pragma once

#include "engine/actions/Animate.h"

namespace verdantia {

/// A frame animation that can jump to a frame and change its pace while it runs.
class MyAnimate : public Animate {
public:
    using Animate::Animate;
    static std::unique_ptr<MyAnimate> create(Animation animation);

    /// Shows the frame at once and goes on from it. A time of 0 leaves the clock as it is.
    void SetCurrentFrame(int frame, float time);
    int GetCurrentFrame() const { return nextFrame_ > 0 ? nextFrame_ - 1 : 0; }
    /// Gives each frame's delay unit an equal share of `seconds`, keeping how far the animation has come.
    void SetAnimationDuration(float seconds);
};

} // namespace verdantia
