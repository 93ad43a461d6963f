/*
 * Keeps a set of limb sprites together as one figure. Limbs live in named slots, any of which may
 * be empty, and `filledSlots` records those in use so that they can be stopped or removed
 * together. Offsets are taken once from the pictures' pivots, then applied anew as the body
 * stretches and the head turns. Blinking runs on two timers of its own.
 */
#include "game/actors/Puppet.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "framework/app/GameManagerBase.h"
#include "framework/ui/Layout.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr float kBlinkSeconds = 0.1f;
constexpr float kHeadSettleDegreesPerSecond = 50;

} // namespace

// A limb without an asset is simply left out, which is why the other methods check for null.
void Puppet::AddLimb(Sprite*& slot, const std::string& picture, int z) {
    if (Engine::get().assetExists(picture)) AddRequiredLimb(slot, picture, z);
}

void Puppet::AddRequiredLimb(Sprite*& slot, const std::string& picture, int z) {
    if (slot) {
        slot->removeFromParent();
    } else {
        // Stores the address of the slot, not the sprite, so replacing a limb needs no second
        // entry. The slot has to stay in place until RemoveLimbs, as a member does.
        filledSlots.push_back(&slot);
    }
    slot = addChild(make<Sprite>(picture), z);
}

void Puppet::RemoveLimbs() {
    for (Sprite** slot : filledSlots) removeAndForget(*slot);
    filledSlots.clear();
}

void Puppet::StopLimbs() {
    for (Sprite* limb : Limbs()) limb->stopAllActions();
}

std::vector<Sprite*> Puppet::Limbs() const {
    std::vector<Sprite*> limbs;
    for (Sprite** slot : filledSlots) limbs.push_back(*slot);
    return limbs;
}

void Puppet::SetupAnchorPoints() {
    for (Sprite* limb : Limbs()) {
        if (limb->picture()) limb->setAnchor(limb->picture()->anchor);
    }
}

void Puppet::SetupSharedDeltaPos() {
    // Eyes and head decoration are measured from the neck so that they can turn around it: a neck
    // at (0, 300) and eyes at (10, 360) give (10, 60). Without a head the neck is zero and the
    // whole pivot remains.
    const Vec2 neck = PivotOf(Head);
    HeadDeltaPos = neck - headBase;
    EyesDeltaPos = PivotOf(Eyes) - neck;
    HeadDecoDeltaPos = PivotOf(HeadDeco) - neck;
    BodyDecoDeltaPos = PivotOf(BodyDeco);
    Place(Body, PivotOf(Body));
}

Vec2 Puppet::PivotOf(const Sprite* limb) {
    if (!limb || !limb->picture()) return {};
    return Units(limb->picture()->pivot.x, limb->picture()->pivot.y);
}

Vec2 Puppet::OnBody(Vec2 offset) const {
    // Moves an attached point with the body's stretch: at a y scale of 0.97 an offset 300 high
    // becomes 291.
    return Body ? Vec2{offset.x * Body->scaleX(), offset.y * Body->scaleY()} : offset;
}

Vec2 Puppet::OnHead(Vec2 offset) const {
    if (!Head) return OnBody(offset);
    // Sprite angles run opposite to rotated(), hence the minus sign.
    return GetHeadDeltaPos() + offset.rotated(-Head->rotation() * kRadiansPerDegree);
}

void Puppet::Place(Sprite* limb, Vec2 position) {
    if (limb) limb->setPosition(position);
}

void Puppet::PlaceSharedLimbs() {
    if (Head) Head->setPosition(GetHeadDeltaPos());
    if (Eyes) Eyes->setPosition(GetEyesDeltaPos());
    if (HeadDeco) HeadDeco->setPosition(GetHeadDecoDeltaPos());
    if (BodyDeco) BodyDeco->setPosition(GetBodyDecoDeltaPos());
}

// Only the angle is copied here; PlaceSharedLimbs moves the same limbs, and both are needed to
// keep them fixed to the head.
void Puppet::TurnWithHead() {
    if (!Head) return;
    if (Eyes) Eyes->setRotation(Head->rotation());
    if (HeadDeco) HeadDeco->setRotation(Head->rotation());
}

bool Puppet::IsMoving(const Sprite* limb) {
    return limb && limb->hasRunningActions();
}

// True means that the head is absent or moved by an action. Otherwise a tilted head sinks back
// towards 0: in 0.1 seconds, 12 degrees become 7.
bool Puppet::SettleHead(float dt) {
    if (!Head || IsMoving(Head)) return true;
    Head->setRotation(std::max(0.0f, Head->rotation() - kHeadSettleDegreesPerSecond * dt));
    return false;
}

void Puppet::Straighten(Sprite* limb) {
    if (!limb) return;
    limb->setScale(1);
    limb->setRotation(0);
}

bool Puppet::IsPointOn(const Sprite* limb, Vec2 point) {
    return limb && GameManagerBase::Instance().IsPointInSprite(point, limb, true, true);
}

void Puppet::AddEyes(const std::string& baseName, int z) {
    openEyesPicture = baseName + "_eyes.png";
    closedEyesPicture = baseName + "_eyes_blink.png";
    AddLimb(Eyes, openEyesPicture, z);
}

void Puppet::StartBlinking(BlinkPause pause) {
    blinkPause = pause;
    BlinkCountdown = randomBetween(pause.shortest, pause.longest);
    EyesClosedTime = 0;
}

// A countdown above 0 means open eyes, and once it has run out `EyesClosedTime` takes over. With
// frames of 0.04 seconds the eyes open at the third update after closing, at 0.12. StartBlinking
// then draws a new pause and clears the closed time.
void Puppet::UpdateBlinking(float dt) {
    if (!Eyes) return;
    if (BlinkCountdown > 0) {
        BlinkCountdown -= dt;
        if (BlinkCountdown <= 0) ShowEyesClosed(true);
        return;
    }
    EyesClosedTime += dt;
    if (EyesClosedTime < kBlinkSeconds) return;
    StartBlinking(blinkPause);
    ShowEyesClosed(false);
}

// Needs a filled `Eyes` slot, which UpdateBlinking checks before it calls this.
void Puppet::ShowEyesClosed(bool closed) {
    GameManagerBase::Instance().SpriteSetTexture(Eyes, closed ? closedEyesPicture : openEyesPicture);
}

} // namespace verdantia
