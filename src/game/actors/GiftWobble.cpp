/*
 * Rocks a box between two limits by turning it a little each frame, then spins it back upright and
 * rests.
 */
#include "game/actors/GiftWobble.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "framework/ui/Animations.h"

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

constexpr int kSwings = 7;
constexpr float kSpeed = 120;
constexpr float kAngle = 6;
constexpr float kPause = 3;

} // namespace

void GiftWobble::Update(Node* box, float dt) {
    if (wait > 0 || box->hasRunningActions()) {
        // A running action also leads here: with `wait` used up, `swings` goes back to 0 each
        // frame, so a full set follows the action.
        wait -= dt;
        if (wait > 0) return;
        wait = 0;
        swings = 0;
        direction = -randomSign();
    } else if (swings < kSwings) {
        if (Rock(box, kSpeed * dt, kAngle)) ++swings;
    } else {
        Spin(box, direction * kSpeed, dt);
        // The last Rock left `direction` pointing back to the centre, so at -6 degrees with
        // direction 1 the product stays negative until the box is upright.
        if (box->rotation() * direction < 0) return;
        box->setRotation(0);
        wait = kPause;
    }
}

bool GiftWobble::Rock(Node* box, float degrees, float limit) {
    const float angle = box->rotation() + direction * degrees;
    box->setRotation(std::clamp(angle, -limit, limit));
    if (std::abs(angle) <= limit) return false;
    direction = -direction;
    return true;
}

} // namespace verdantia
