#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace verdantia {

/// Stars that twinkle one after another around something just won. Leave it at its parent's origin.
class Sparkles : public Node {
public:
    static constexpr int kEndless = -1;

    /// `pickPosition` is asked where each star appears.
    Sparkles(int count, Color tint, std::function<Vec2()> pickPosition)
        : starsLeft(count), tint(tint), pickPosition(std::move(pickPosition)) {}

    void init() override { scheduleUpdate(); }
    void update(float dt) override;

    /// A random offset of up to `reach` layout units on each axis.
    static Vec2 Scatter(float reach);

private:
    int starsLeft = 0;
    Color tint;
    std::function<Vec2()> pickPosition;
    float countdown = 0;
};

} // namespace verdantia
