/*
 * Builds a label and, if asked, shakes it about a fixed home position. `Setup` switches both
 * jitters off, so they are configured after it; from then on `update` counts down one timer for
 * position and one for rotation, independently. Hit tests work from home and the label's anchor.
 * `Cleanup` drops the label, and most other methods need it, so they must wait for the next
 * `Setup`.
 */
#include "framework/extras/TextButton.h"

#include "engine/base/Random.h"
#include "framework/objects/GameObject.h"

namespace verdantia {

void TextButton::Setup(Node* parent, int z, int priority, float x, float y, float width, float height) {
    Setup(parent, z, priority, x, y, width, height, kFont);
}

void TextButton::Setup(Node* parent, int z, int priority, float x, float y, float width, float height,
                       std::string_view font) {
    home = {x, y};
    size = {width, height};
    label = Into(parent).AddLabel("TEXT BUTTON", home, {.font = font, .z = z});
    label->setMaxLineWidth(width);
    SetTextAlign(EAlign::Centre);
    // Without this step nothing here drives the timers, and the jitter stands still.
    if (priority != GameObject::kUnscheduled) scheduleUpdateDetached(priority);

    positionTimer = {};
    positionAmplitude = {1, 1};
    rotationTimer = {};
    baseRotation = 0;
    rotationAmplitude = 1;
}

void TextButton::Cleanup() {
    unscheduleUpdate();
    if (label) label->removeFromParent();
    label = nullptr;
}

void TextButton::update(float dt) {
    if (positionTimer.RunsOut(dt)) {
        // Offsets start from home and not from the last place, so the label never drifts away.
        // Amplitudes of (4, 2) keep it within 4 across and 2 up or down.
        Vec2 offset = positionAmplitude;
        for (float* axis : {&offset.x, &offset.y}) {
            *axis *= randomSign();
            *axis *= randomFraction();
        }
        positionTimer.Restart();
        label->setPosition(home + offset);
    }
    if (rotationTimer.RunsOut(dt)) {
        const float deviation = rotationAmplitude * randomFraction();
        label->setRotation(baseRotation - deviation * randomSign());
        rotationTimer.Restart();
    }
}

void TextButton::SetupRandomPosition(float minInterval, float maxInterval, float amplitudeX, float amplitudeY) {
    positionAmplitude = {amplitudeX, amplitudeY};
    positionTimer = {minInterval, maxInterval};
    // Without this the time left would be 0, and the first jump would come on the next step.
    positionTimer.Restart();
}

void TextButton::SetupRandomRotation(float minInterval, float maxInterval, float base, float amplitude) {
    baseRotation = base;
    rotationAmplitude = amplitude;
    rotationTimer = {minInterval, maxInterval};
    rotationTimer.Restart();
}

void TextButton::SetPosition(Vec2 position) {
    home = position;
    if (label) label->setPosition(position);
}

// The anchor also shifts the rectangle that `IsPointInside` tests.
void TextButton::SetTextAlign(EAlign align) {
    const auto apply = [&](Vec2 point, TextAlign lines) {
        label->setAnchor(point);
        label->setAlignment(lines);
    };
    if (align == EAlign::Centre) apply(anchor::kCentre, TextAlign::Centre);
    if (align == EAlign::Left) apply(anchor::kLeft, TextAlign::Left);
    if (align == EAlign::Right) apply(anchor::kRight, TextAlign::Right);
}

// With home at (100, 50), a size of 80 by 20 and an anchor of (0.5, 0.5), the rectangle starts at
// (60, 40).
bool TextButton::IsPointInside(Vec2 point) const {
    const Vec2 pivot = label->anchor();
    return Rect{home.x - size.width * pivot.x, home.y - size.height * pivot.y, size.width, size.height}.contains(point);
}

// Bounds of 2 and 5 with a fraction of 0.5 give 3.5.
void TextButton::JitterTimer::Restart() {
    timeLeft = minInterval + (maxInterval - minInterval) * randomFraction();
}

// Stays true on each call after running out, until `Restart` is called.
bool TextButton::JitterTimer::RunsOut(float dt) {
    if (minInterval <= 0 || maxInterval <= 0) return false;
    timeLeft -= dt;
    return timeLeft <= 0;
}

} // namespace verdantia
