#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Picture.h"

#include <vector>

namespace verdantia {

/// A series of pictures, each shown for its number of delay units.
struct Animation {
    struct Frame {
        const Picture* picture = nullptr;
        float delayUnits = 1;
    };

    std::vector<Frame> frames;
    float delayPerUnit = 0;
    int loops = 1;

    float totalDelayUnits() const;
    /// Of one loop.
    float duration() const { return totalDelayUnits() * delayPerUnit; }
};

/// Plays an animation on a sprite.
class Animate : public Action {
public:
    explicit Animate(Animation animation);

    const Animation& animation() const { return animation_; }
    /// Where each frame starts, as a fraction of one loop.
    const std::vector<float>& splitTimes() const { return splitTimes_; }

    void start(Node& node) override;
    void apply(Node& node, float progress) override;

protected:
    /// Derives the duration and the split times from the animation.
    void measure();
    void showFrame(Node& node, int index);

    Animation animation_;
    int nextFrame_ = 0;

private:
    std::vector<float> splitTimes_;
    int loop_ = 0;
};

} // namespace verdantia
