/*
 * Scatters scraps over the window, throws them upwards and lets gravity bring them down. `init`
 * gives each scrap its place, velocity and spin, and `Update` moves them all until `timeLeft` runs
 * out. After that the sprites stay where they are, as children of this node, until the owner
 * removes it.
 */
#include "game/screens/progression/ConfettiBurst.h"

#include "engine/base/Random.h"
#include "framework/ui/Animations.h"
#include "framework/ui/NodeBuilder.h"
#include "game/screens/progression/Sparkles.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

constexpr int kScrapCount = 30;
constexpr int kPictureCount = 8;
constexpr float kMargin = 64;
constexpr float kJitter = 4;

} // namespace

void ConfettiBurst::init() {
    const float margin = Units(kMargin);
    for (int i = 0; i < kScrapCount; ++i) {
        const std::string picture = fmt::format("pawbox_confetti{}.png", randomBelow(kPictureCount) + 1);
        const Vec2 position{randomBetween(margin, WindowSize().width - margin),
                            randomBetween(margin, WindowSize().height - margin)};
        const Vec2 up = Units(0, randomBetween(300, 500));
        // Turning the vector tilts the throw by up to 15 degrees either way without changing its
        // speed.
        const Vec2 velocity = up.rotated(randomBetween(-15, 15) * kRadiansPerDegree);
        const float direction = -randomSign();
        scraps.push_back(
            {Into(this).AddPicture(picture, position, {.scale = 0.5f}), velocity, direction * randomBetween(100, 200)});
    }
}

void ConfettiBurst::Update(float dt, float gravity) {
    if (timeLeft <= 0) return;
    timeLeft -= dt;
    for (auto& [sprite, velocity, spin] : scraps) {
        velocity.y -= Units(gravity) * dt;
        // The jitter goes into the position and not the velocity, so it never builds up speed.
        sprite->setPosition(sprite->position() + velocity * dt + Sparkles::Scatter(kJitter));
        Spin(sprite, spin, dt);
    }
}

} // namespace verdantia
