/*
 * Adds one star at a time, each of which grows and then removes itself.
 */
#include "game/screens/progression/Sparkles.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/ui/NodeBuilder.h"

namespace verdantia {

void Sparkles::update(float dt) {
    if (starsLeft == 0) return;
    countdown -= dt;
    if (countdown > 0) return;

    // kEndless is -1 and is never counted down, so it can't reach the 0 that stops the stars.
    if (starsLeft != kEndless) --starsLeft;
    countdown = randomBetween(0.1f, 0.2f);
    Into(this)
        .AddPicture("star.png", pickPosition(), {.scale = 0, .color = tint})
        ->runAction(act::sequence(act::scaleTo(1, 1.5f), act::removeSelf()));
}

Vec2 Sparkles::Scatter(float reach) {
    const float x = randomBetween(-reach, reach);
    return Units(x, randomBetween(-reach, reach));
}

} // namespace verdantia
