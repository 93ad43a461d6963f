#pragma once

#include "engine/scene/Node.h"

namespace verdantia {

class AnimalPlot;
class Sprite;

/// A dot that rises from a plot and then goes back to the plot to be used again.
class PlotParticle : public Node {
public:
    void Setup(AnimalPlot* plot, float scale, Color color, float speed, float targetY);
    void Cleanup() { unscheduleUpdate(); }
    void update(float dt) override;

private:
    AnimalPlot* Owner = nullptr;
    Sprite* ParticleSprite = nullptr;
    float Speed = 0;
    float TargetY = 0;
};

} // namespace verdantia
