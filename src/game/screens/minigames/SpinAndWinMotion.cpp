// The wheel's motion: the fling that spins it, its turning to rest, the pointer's clicks and the prizes riding on it.
#include "engine/base/Log.h"
#include "framework/app/Dates.h"
#include "framework/app/GameAudio.h"
#include "game/app/GameManager.h"
#include "game/screens/minigames/SpinAndWinLayer.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace verdantia {
namespace {

constexpr float kSpinSeconds = 5;
constexpr int kSpinScore = 80;
constexpr float kIconRadius = 320;
constexpr float kPointerRelaxDegreesPerSecond = 500;

/// Counter-clockwise from the right, in [0, 360).
float AngleAround(Vec2 centre, Vec2 point) {
    const Vec2 offset = point - centre;
    return PrizeWheel::Normalized(std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float>);
}

} // namespace

void SpinAndWinLayer::PlaceRewardIcons() {
    for (int segment = 0; segment < PrizeWheel::kSegmentCount; ++segment) {
        Segment& each = segments[segment];
        if (each.prize == WheelPrize::None) continue;
        const float angle = wheel->rotation() + PrizeWheel::kSegmentDegrees * (static_cast<float>(segment) + 0.5f);
        const float radians = angle * std::numbers::pi_v<float> / 180;
        each.icon->setPosition(wheel->position() + Vec2{std::cos(radians), -std::sin(radians)} * Units(kIconRadius));
        each.icon->setRotation(angle + 90);
    }
}

bool SpinAndWinLayer::OnTouchBegan(const Touch& touch) {
    if (OverlayLayer::OnTouchBegan(touch)) return true;
    if (!isVisible() || dragging || !CanSpinTheWheel()) return false;
    const GameManager& hits = sharedGameManager();
    if (!hits.IsPointInSprite(touch.location, wheel, true, false) ||
        hits.IsPointInSprite(touch.location, hub, true, false))
        return false;

    dragging = true;
    dragStartTime = Dates::GetTimeIntervalSinceOSRefDate();
    revolutionsDragged = 0;
    return true;
}

void SpinAndWinLayer::OnTouchMoved(const Touch& touch) {
    if (dragging) {
        const float turn = PrizeWheel::FingerTurn(AngleAround(wheel->position(), touch.previousLocation),
                                                  AngleAround(wheel->position(), touch.location));
        // The wheel follows the finger; clockwise counts as forwards.
        wheel->setRotation(wheel->rotation() - turn);
        revolutionsDragged -= turn / 360;
    }
    OverlayLayer::OnTouchMoved(touch);
}

void SpinAndWinLayer::OnTouchEnded(const Touch& touch) {
    OverlayLayer::OnTouchEnded(touch);
    if (!dragging) return;
    dragging = false;
    const float speed =
        PrizeWheel::DragSpeed(revolutionsDragged, Dates::GetTimeIntervalSinceOSRefDate() - dragStartTime);
    revolutionsDragged = 0;
    logLine("Spin speed {:.3f}", speed);
    RotateWheelWithRevolutions(speed, kSpinSeconds);
}

void SpinAndWinLayer::RotateWheelWithRevolutions(float revolutionsPerSecond, float seconds) {
    if (std::abs(revolutionsPerSecond) < PrizeWheel::kSlowestSpin) return ShowMessage("Spin faster!");

    ShowMessage("Nice spin!");
    HideCloseButton();
    claimButton->setEnabled(false);
    MainLayer& zoo = *GetMainLayer();
    --zoo.SpinAndWinSpinsCount;
    zoo.AddScore(kSpinScore, false);
    UpdateSpinsLabel();

    SetState(State::Spinning);
    spin = {.elapsed = 0,
            .duration = seconds,
            .startRotation = PrizeWheel::Normalized(wheel->rotation()),
            .totalAngle = revolutionsPerSecond * seconds * 360};
    wheel->setRotation(spin.startRotation);
    lastRotation = spin.startRotation;
    // The wheel comes to rest at its start plus the whole angle, so the prize is known now. It is owed in the frame
    // that spends the spin, so that no save holds the one without the other.
    wonSegment = PrizeWheel::SegmentUnderPointer(spin.startRotation + spin.totalAngle);
    zoo.SpinAndWinPrizeOwed = segments[wonSegment].prize;
    zoo.SpinAndWinPrizeOwedAmount = segments[wonSegment].amount;
    PlaySound("spinthewheel_spin");
}

void SpinAndWinLayer::TurnWheel(float dt) {
    spin.elapsed = std::min(spin.elapsed + dt, spin.duration);
    wheel->setRotation(spin.startRotation + spin.totalAngle * PrizeWheel::BezierBlend(spin.elapsed / spin.duration));
    // Read where the wheel now stands, so that the prize is the one under the pointer.
    if (spin.elapsed >= spin.duration) OnWheelStopped();
}

void SpinAndWinLayer::KickPointer(float rotationBefore, float dt) {
    const float relaxed = std::max(std::abs(pointer->rotation()) - kPointerRelaxDegreesPerSecond * dt, 0.0f);
    pointer->setRotation(std::copysign(relaxed, pointer->rotation()));

    const float kick = PrizeWheel::PointerKick(rotationBefore, wheel->rotation());
    if (kick == 0) return;
    pointer->setRotation(kick);
    PlaySound("spinthewheel_click");
}

} // namespace verdantia
