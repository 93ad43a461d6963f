/*
 * Plays a short scene in four states, with two turning glows behind a box. Entering and vanishing
 * last as long as their actions run, while showing and flying are timed by `timer`. Tick drives
 * the states and returns false once the final shrink is over.
 */
#include "game/actors/Pawbox.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr float kEnterSeconds = 2;
constexpr float kShowSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kVanishSeconds = 0.75f;
constexpr float kArrivalScale = 0.5f;

// Serves as the end of the entry and the start of the flight, so the box does not jump between the
// two.
Vec2 ShowPosition() {
    return FromCentre(600, 0);
}

void GrowGlow(Sprite* glow, float rotation, float scale) {
    glow->setScale(0);
    glow->setRotation(rotation);
    glow->runAction(act::elasticOut(act::scaleTo(kEnterSeconds, scale)));
}

} // namespace

Pawbox::Pawbox()
    : box(addChild(sharedGameManager().SpriteCreate("hud_pawbox.png"), 67)),
      glow1(addChild(sharedGameManager().SpriteCreate("fx_readytocollect.png"), 66)),
      glow2(addChild(sharedGameManager().SpriteCreate("fx_readytocollect.png"), 66)) {
    offscreenAutoTrash = false;
}

void Pawbox::Setup() {
    GameObject::Setup(nullptr, 0);
    Enter(State::Entering);
    // Drops any action left from an earlier run before the scale and position are reset, or it
    // would go on changing them.
    stopAllActions();
    setScale(1);
    setPosition({ShowPosition().x, -HalfHeight(box)});
    runAction(act::elasticOut(act::moveTo(kEnterSeconds, ShowPosition())));
    GrowGlow(glow1, 0, 0.4f);
    // Both glows turn at the same speed, so this head start of 22.5 degrees stays between them.
    GrowGlow(glow2, 22.5f, 0.3f);
}

bool Pawbox::Tick(float dt) {
    timer += dt;
    switch (state) {
    case State::Entering:
        if (!hasRunningActions()) Enter(State::Showing);
        break;
    case State::Showing:
        if (timer >= kShowSeconds) Enter(State::FlyingToHUD);
        break;
    case State::FlyingToHUD: FlyToHUD(); break;
    case State::Vanishing:
        if (!hasRunningActions()) return false;
        break;
    }
    Spin(glow1, kGlowDegreesPerSecond, dt);
    Spin(glow2, kGlowDegreesPerSecond, dt);
    return true;
}

// Restarting the timer with each change lets a state measure its own time from 0.
void Pawbox::Enter(State next) {
    state = next;
    timer = 0;
}

void Pawbox::FlyToHUD() {
    // A late frame is capped: 0.6 seconds would give 1.2, but 1 lands the box exactly on its
    // target.
    const float progress = std::min(timer / kFlightSeconds, 1.0f);
    setPosition(mix(ShowPosition(), FromBottomLeft(88, 250), progress));
    setScale(mix(1.0f, kArrivalScale, progress));
    if (progress < 1) return;

    // Leaving the flying state makes the steps below happen once. The shrink must start in this
    // same call, or the next Tick would find no action running and end the scene early.
    Enter(State::Vanishing);
    PlaySound("pawbox_acquire");
    GetMainLayer()->SpawnItemCollect(GetMainLayer(), position(), "+1", "icon_pawbox.png");
    runAction(act::elasticIn(act::scaleTo(kVanishSeconds, 0)));
}

} // namespace verdantia
