/*
 * Moves a sprite between two x positions near the screen's centre, at a height given once by its
 * creator.
 */
#include "game/screens/progression/ReleasePointer.h"

#include "framework/ui/Layout.h"

#include <algorithm>

namespace verdantia {

namespace {

// Layout units right of the screen's centre.
constexpr float kLeftmost = 40;
constexpr float kRightmost = 60;
constexpr float kSpeed = 60;

} // namespace

ReleasePointer::ReleasePointer(float y) : Sprite("ui_pointer.png") {
    Sprite::setPosition({FromCentre((kLeftmost + kRightmost) / 2, 0).x, y});
}

void ReleasePointer::init() {
    Sprite::init();
    scheduleUpdate();
}

void ReleasePointer::update(float dt) {
    // Stands still while the parent runs an action, such as sliding in.
    if (parent()->hasRunningActions()) return;
    const float left = FromCentre(kLeftmost, 0).x;
    const float right = FromCentre(kRightmost, 0).x;
    const float x = position().x + Units(kSpeed) * direction * dt;
    // Sets the direction instead of negating it, so a long frame past an edge can't flip it twice.
    if (x >= right) direction = -1;
    if (x <= left) direction = 1;
    setPositionX(std::clamp(x, left, right));
}

} // namespace verdantia
