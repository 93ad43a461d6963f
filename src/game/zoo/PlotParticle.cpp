/*
 * Lifts a dot at a steady speed to its target height and then reports to its plot.
 */
#include "game/zoo/PlotParticle.h"

#include "engine/scene/Sprite.h"
#include "game/zoo/AnimalPlot.h"

namespace verdantia {

void PlotParticle::Setup(AnimalPlot* plot, float scale, Color color, float speed, float targetY) {
    // The sprite is created once and kept when the particle is set up again.
    if (!ParticleSprite) ParticleSprite = addChild(make<Sprite>("particle.png"), 0);
    ParticleSprite->setColor(color);
    ParticleSprite->setScale(scale);
    Owner = plot;
    Speed = speed;
    TargetY = targetY;
    scheduleUpdate();
}

void PlotParticle::update(float dt) {
    setPositionY(position().y + Speed * dt);
    // Reports on every update until `Cleanup` stops them.
    if (position().y >= TargetY) Owner->OnPlotParticleDone(this);
}

} // namespace verdantia
