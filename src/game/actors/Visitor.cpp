/*
 * Runs one visit from pop-up to departure. Setup builds the limbs and the gift and starts the
 * per-frame updates; Spawn starts the growing. From there update moves the state from Appearing
 * through Visible and Hiding to Hidden, leaving the two transitions when the body's scaling has
 * ended. Reaching Hidden stops the updates, which Setup starts and Spawn does not. While the
 * visitor stands, UpdateStay counts down the stay, renews the idle motions and advances the gift.
 */
#include "game/actors/Visitor.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

constexpr float kBreathSquash = 0.95f;
constexpr float kShortestStay = 5;
constexpr float kLongestStay = 10;

} // namespace

void Visitor::Setup(int kind) {
    Kind = kind;
    SetupSprites();
    SetupAnchorPoints();
    SetupDeltaPositions();
    gift.Build(GetMainLayer());
    scheduleUpdate();
}

void Visitor::SetupSprites() {
    // Picture numbers start at one and have two digits: kind 0 loads "visitor01_body.png".
    const std::string base = fmt::format("visitor{:02}", Kind + 1);
    AddLimb(Body, base + "_body.png", 3);
    AddLimb(Head, base + "_head.png", GetHeadZOrder());
    AddEyes(base, 6);
    AddLimb(HeadDeco, base + "_head_deco.png", 0);
    AddLimb(Arm1, base + "_arm1.png", GetArm1ZOrder());
    AddLimb(Arm2, base + "_arm2.png", GetArm2ZOrder());
}

void Visitor::SetupDeltaPositions() {
    SetupSharedDeltaPos();
    Arm1DeltaPos = PivotOf(Arm1);
    Arm2DeltaPos = PivotOf(Arm2);
}

void Visitor::SetupAnimations(float speedFactor) {
    const VisitorKind& kind = GetVisitorKind(Kind);
    Stretch(1, kBreathSquash, kind.bodyStep).RunOn(Body, speedFactor);
    kind.head.RunOn(Head, speedFactor);
    kind.arm1.RunOn(Arm1, speedFactor);
    kind.arm2.RunOn(Arm2, speedFactor);
}

// The offset is scaled before it is turned with the head: at a scaleY of 0.5 a height of 40
// becomes 20, so the eyes stay on the face while the visitor grows or shrinks.
Vec2 Visitor::GetEyesDeltaPos() const {
    if (!Head) return OnHead(EyesDeltaPos);
    // A visitor's head grows and shrinks with the rest of it.
    return OnHead({EyesDeltaPos.x * Head->scaleX(), EyesDeltaPos.y * Head->scaleY()});
}

void Visitor::UpdateBodyParts() {
    PlaceSharedLimbs();
    Place(Arm1, GetArm1DeltaPos());
    Place(Arm2, GetArm2DeltaPos());
}

void Visitor::Spawn(bool withGift) {
    for (Sprite* limb : Limbs()) {
        limb->setScaleY(0);
        limb->runAction(act::backOut(act::scaleTo(0.6f, 1)));
    }
    state = State::Appearing;
    GiftCarried = withGift;
    StartBlinking({.shortest = 2, .longest = 2.5f});
    StayCountdown = withGift ? kLongestStay : randomBetween(kShortestStay, kLongestStay);
    if (!withGift) return;

    gift.Present(position());
    PlaySound("visitor_has_gift");
}

void Visitor::Hide() {
    if (state == State::Hiding) return;
    state = State::Hiding;
    for (Sprite* limb : Limbs()) {
        // Breathing or an unfinished pop-up would go on changing the same scale as the shrinking,
        // so it ends here.
        limb->stopAllActions();
        limb->setScaleY(1);
        limb->runAction(act::backIn(act::scaleTo(0.5f, 0)));
    }
    gift.Hide();
    // Hiding turns a held gift back to closed but leaves an opened one opened, so an opened gift
    // is not logged as missed.
    if (HasGift(false)) LogEvent("visitor_gift_missed");
}

void Visitor::update(float dt) {
    UpdateBodyParts();
    if (state == State::Visible) {
        UpdateStay(dt);
    } else if (state == State::Appearing && !IsMoving(Body)) {
        state = State::Visible;
    } else if (state == State::Hiding && !IsMoving(Body)) {
        state = State::Hidden;
        unscheduleUpdate();
        GetMainLayer()->OnVisitorHide(this);
    }
    // Checked anew, since UpdateStay may just have begun the hiding.
    if (state == State::Visible) UpdateBlinking(dt);
}

void Visitor::UpdateStay(float dt) {
    if (IsBodyAtRest()) SetupAnimations(1);
    if (!IsInCollectGift()) {
        StayCountdown -= dt;
        if (StayCountdown <= 0) Hide();
    }
    // If the stay ended above, the box is already hidden and Update returns false, so a leaving
    // visitor opens no gift.
    if (gift.Update(dt)) GetMainLayer()->OnVisitorGiftBoxOpen(gift.GetPosition());
}

void Visitor::OnGameModeChanged(Mode newMode, Mode /*oldMode*/) {
    // GiftCarried stays set, so an unopened gift still counts as missed when the visitor leaves.
    if (newMode == Mode::Party) gift.Hide();
}

bool Visitor::HasGift(bool any) const {
    return GiftCarried && (any || gift.GetState() != VisitorGift::State::Opened);
}

void Visitor::BeginCollectGift() {
    if (state == State::Visible) gift.BeginHold();
}

bool Visitor::IsPointInside(Vec2 point, bool withGiftBox) const {
    return IsPointOn(Body, point) || IsPointOn(Head, point) || (withGiftBox && gift.IsPointInside(point));
}

} // namespace verdantia
