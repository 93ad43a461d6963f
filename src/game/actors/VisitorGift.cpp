/*
 * Shows a gift box with two turning glows and opens it after an unbroken hold. Build creates the
 * nodes hidden and has to come first; Present shows the box closed and sends it upwards. BeginHold
 * starts the swelling, which Update advances through Hold until the box opens, while AbortHold
 * takes a held box back to closed. Hide and Remove both pass through AbortHold, so no hold
 * outlives the visible box.
 */
#include "game/actors/VisitorGift.h"

#include "engine/actions/Actions.h"
#include "framework/app/GameManagerBase.h"
#include "framework/ui/Animations.h"
#include "framework/ui/NodeBuilder.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr Color kGlowTint{255, 255, 154};
constexpr float kSecondGlowAngle = 22.5f;
constexpr float kRestScale = 0.4f;
constexpr float kHoldSeconds = 1.4f;

constexpr float kTrembleSpeed = 160;
constexpr float kTrembleAngle = 4;

} // namespace

void VisitorGift::Build(Node* zoo) {
    NodeBuilder into(zoo);
    GiftBox = into.AddPicture("visitor_gift_box.png", {}, {.z = 53});
    Glow1 = into.AddPicture("fx_readytocollect.png", {}, {.scale = 0.15f, .color = kGlowTint, .z = 52});
    Glow2 = into.AddPicture("fx_readytocollect.png", {}, {.scale = 0.1f, .color = kGlowTint, .z = 52});
    HoldLabel = into.AddLabel("HOLD", {}, {.font = kOutlinedFont, .scale = 0.7f, .color = {255, 254, 179}, .z = 54});
    Hide();
}

void VisitorGift::Remove() {
    // Comes first because ending a hold still touches the box and the label.
    AbortHold();
    removeAndForget(GiftBox);
    removeAndForget(Glow1);
    removeAndForget(Glow2);
    removeAndForget(HoldLabel);
}

void VisitorGift::Present(Vec2 from) {
    GiftState = State::Closed;
    wobble = {};
    for (Sprite* sprite : {GiftBox, Glow1, Glow2}) {
        sprite->setVisible(true);
        sprite->setPosition(from);
        sprite->setRotation(0);
        sprite->runAction(act::elasticOut(act::moveTo(1.5f, from + Units(0, 250))));
    }
    GiftBox->setScale(kRestScale);
    // Set after the loop, which resets it to 0. Both glows spin at the same speed, so they stay
    // 22.5 degrees apart.
    Glow2->setRotation(kSecondGlowAngle);
}

void VisitorGift::Hide() {
    AbortHold();
    SetNodesVisible({GiftBox, Glow1, Glow2, HoldLabel}, false);
}

bool VisitorGift::IsShown() const {
    return GiftBox && GiftBox->isVisible();
}

bool VisitorGift::IsPointInside(Vec2 point) const {
    return IsShown() && GameManagerBase::Instance().IsPointInSprite(point, GiftBox, true, true);
}

// Needs a built box, but not a visible one: the position is still right in the frame in which the
// box opens and is hidden.
Vec2 VisitorGift::GetPosition() const {
    return GiftBox->position();
}

void VisitorGift::BeginHold() {
    if (!IsShown() || GiftState != State::Closed) return;
    GiftState = State::Held;
    HoldTime = 0;
    HoldSoundId = PlaySound("pawbox_prepare_explode");
    GiftBox->setRotation(0);
    HoldLabel->setVisible(true);
    PlaceLabel();
}

void VisitorGift::AbortHold() {
    // Hide and Remove call this in any state, so everything but a running hold is left alone,
    // above all Opened.
    if (GiftState != State::Held) return;
    GiftState = State::Closed;
    wobble = {};
    GiftBox->setRotation(0);
    GiftBox->setScale(kRestScale);
    HoldLabel->setVisible(false);
    GameAudio::StopAudio(HoldSoundId);
    HoldSoundId = GameAudio::GetInvalidAudioId();
}

bool VisitorGift::Update(float dt) {
    if (!IsShown()) return false;
    Spin(Glow1, kGlowDegreesPerSecond, dt);
    Spin(Glow2, kGlowDegreesPerSecond, dt);
    if (GiftState == State::Held) return Hold(dt);
    wobble.Update(GiftBox, dt);
    return false;
}

bool VisitorGift::Hold(float dt) {
    HoldTime += dt;
    wobble.Rock(GiftBox, kTrembleSpeed * dt, kTrembleAngle);
    // Halfway through the hold, at 0.7 s, the scale is 0.7; the cap keeps a long last frame from
    // overshooting 1.
    GiftBox->setScale(mix(kRestScale, 1.0f, std::min(HoldTime / kHoldSeconds, 1.0f)));
    // The label follows in each frame because the box grows and may still be flying: the flight
    // takes 1.5 s, but a visitor can be held after 0.6 s.
    PlaceLabel();
    if (HoldTime < kHoldSeconds) return false;

    // Opened has to be set before Hide, whose AbortHold would otherwise make the gift closed again
    // and cut off the sound.
    GiftState = State::Opened;
    HoldSoundId = GameAudio::GetInvalidAudioId();
    Hide();
    PlaySound("giftbox_open");
    return true;
}

void VisitorGift::PlaceLabel() {
    HoldLabel->setPosition(From(GiftBox, 0, 100 * GiftBox->scale()));
}

} // namespace verdantia
