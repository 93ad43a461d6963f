/*
 * Throws rows of confetti up from above the screen and lets them fall until they pass the bottom
 * edge. AddRow creates the sprites under the given parent and Update moves them. The pieces keep
 * plain pointers, so the parent has to keep the sprites alive until Update removes them.
 */
#include "game/zoo/ConfettiRain.h"

#include "engine/base/Random.h"
#include "framework/ui/Animations.h"
#include "framework/ui/NodeBuilder.h"
#include "game/zoo/ZooDepth.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kPictureCount = 8;
constexpr float kSpacing = 260;
constexpr float kGravity = 1000;

} // namespace

void ConfettiRain::AddRow(Node* parent) {
    const Size window = WindowSize();
    const float spacing = Units(kSpacing);
    // Rounds down: with spacing 260, a width of 1920 gets 7 pieces, and a window narrower than one
    // spacing gets none.
    const int count = static_cast<int>(window.width / spacing);
    for (int i = 0; i < count; ++i) {
        const std::string picture = fmt::format("pawbox_confetti{}.png", randomBelow(kPictureCount) + 1);
        // Half a spacing centres each piece in its column before the random shift of up to 50
        // units either way.
        const float x = spacing * (i + 0.5f) + Units(randomBetween(-50, 50));
        const float y = window.height + Units((randomBelow(12) + 1) * 10.0f);
        Sprite* sprite = Into(parent).AddPicture(picture, {x, y}, {.scale = 0.5f, .z = depth::kConfetti});

        // The pieces rise before they fall: at 500 units a second, gravity turns one round after
        // half a second, about 125 units higher.
        const Vec2 up = Units(0, randomBetween(400, 600));
        const Vec2 velocity = up.rotated(randomBetween(-25, 25) * kRadiansPerDegree);
        const float direction = randomBelow(100) < 49 ? 1 : -1;
        pieces.push_back({sprite, velocity, direction * randomBetween(100, 200)});
    }
}

void ConfettiRain::Update(float dt) {
    for (Piece& piece : pieces) {
        piece.velocity.y -= Units(kGravity) * dt;
        piece.sprite->setPosition(piece.sprite->position() + piece.velocity * dt);
        Spin(piece.sprite, piece.spin, dt);
    }

    // Takes away one piece per call. Others below the edge wait for later frames, and erasing
    // stays outside the loop over the pieces.
    const auto fallen = std::ranges::find_if(pieces, [](const Piece& piece) { return piece.sprite->position().y < 0; });
    if (fallen == pieces.end()) return;
    fallen->sprite->removeFromParent();
    pieces.erase(fallen);
}

} // namespace verdantia
