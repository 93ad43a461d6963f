/*
 * Runs the clown as a puppet with four states. Setup builds the parts and leaves them hidden,
 * Spawn starts the pop-in, and update turns that into idling once the body's action is over; the
 * party calls then switch between dancing and idling. In each visible frame the parts are placed
 * again from the legs upward, so a stretch of the legs or body carries along what rests on it.
 * Setup must come first, because the other calls use the sprites it creates.
 */
#include "game/actors/Clown.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/actors/Motion.h"
#include "game/app/GameManager.h"
#include "game/rules/FieldVisitor.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/UserFieldStore.h"

namespace verdantia {
namespace {

struct Arm {
    const char* picture;
    Vec2 anchor;
};

struct Arms {
    Arm left;
    Arm right;
};

constexpr Arms kIdleArms{{"clown_arm_idle_left.png", {0.84f, 0.65f}}, {"clown_arm_idle_right.png", {0.08f, 0.45f}}};
constexpr Arms kDancingArms[] = {
    {{"clown_arm_dancing1_left.png", {0.92f, 0.36f}}, {"clown_arm_dancing1_right.png", {0.08f, 0.36f}}},
    {{"clown_arm_dancing2_left.png", {0.94f, 0.25f}}, {"clown_arm_dancing2_right.png", {0.07f, 0.25f}}},
};

constexpr float kPopInSeconds = 0.4f;
constexpr float kMusicVolume = 0.25f;

float TimeToNextToot() {
    return randomBetween(30, 40);
}

float TimeToNextNote() {
    return randomBetween(0.2f, 1);
}

// The anchor is the point the arm turns about, and it differs between the poses, so picture and
// anchor are changed together. A new picture with the old anchor would shift the arm off its
// shoulder.
void Dress(Sprite* sprite, const Arm& arm) {
    sharedGameManager().SpriteSetTexture(sprite, arm.picture);
    sprite->setAnchor(arm.anchor);
}

// Shrinks or stretches an offset with the node it is measured on. While the legs are at half
// height during the pop-in, the body's 18 units above the feet become 9.
Vec2 ScaledLike(const Node* node, Vec2 offset) {
    return {offset.x * node->scaleX(), offset.y * node->scaleY()};
}

} // namespace

void Clown::Setup() {
    NodeBuilder parts(this);
    Legs = parts.AddPicture("clown_legs.png", {}, {.anchor = anchor::kBottom, .z = 0});
    Body = parts.AddPicture("clown_body.png", {}, {.anchor = anchor::kBottom, .z = 2});
    Head = parts.AddPicture("clown_head.png", {}, {.anchor = {0.51f, 0.08f}, .z = 3});
    AddEyes("clown", 4);
    ArmLeft = parts.AddPicture(kIdleArms.left.picture, {}, {.anchor = kIdleArms.left.anchor, .z = 1});
    ArmRight = parts.AddPicture(kIdleArms.right.picture, {}, {.anchor = kIdleArms.right.anchor, .z = 1});
    Baloon = parts.AddPicture("clown_baloon.png", {}, {.anchor = {0.65f, 0.18f}, .z = 5});
    HeadDeltaPos = {0, Body->contentSize().height};
    Hide();
    scheduleUpdate();
}

void Clown::Spawn() {
    state = State::Appearing;
    for (Node* part : children()) {
        part->setVisible(true);
        part->setScaleY(0);
        part->runAction(act::backOut(act::scaleTo(kPopInSeconds, 1)));
    }
    // Hidden frames place nothing, so the parts are placed here, with the legs and body at zero
    // height, before they are first shown.
    UpdateBodyParts();
    StartBlinking(kIdleBlinkPause);
    if (Eyes) ShowEyesClosed(false);
    tootCountdown = TimeToNextToot();
}

void Clown::Hide() {
    state = State::Hidden;
    for (Node* part : children()) part->setVisible(false);
    StopMotions();
}

void Clown::StopMotions() {
    for (Sprite* part : {Body, Head, ArmLeft, ArmRight}) part->stopAllActions();
}

void Clown::StartZooParty() {
    state = State::Party;
    noteCountdown = TimeToNextNote();
    SetBlinkPause(kPartyBlinkPause);
    CashOnStack = 0;
    Baloon->setVisible(false);

    const Arms& arms = kDancingArms[randomBelow(100) < 49 ? 0 : 1];
    Dress(ArmLeft, arms.left);
    Dress(ArmRight, arms.right);

    Stretch(1, 1.2f, 0.3f).RunOn(Body);
    // The idle swing has to go first, or two actions would turn the head at once. The new loop
    // turns at an even pace, 5 degrees in 0.3 seconds and 10 in 0.6, so a round takes 1.2 seconds
    // and ends upright, where the next one begins.
    Head->stopAllActions();
    Head->runAction(
        act::forever(act::sequence(act::rotateTo(0.3f, -5), act::rotateTo(0.6f, 5), act::rotateTo(0.3f, 0))));
    Swing(5, -3, 0.3f).RunOn(ArmLeft);
    Swing(-3, 5, 0.3f).RunOn(ArmRight);

    musicId = sharedGameManager().PlayAudio("zooparty.mp3", false, kMusicVolume, false);
    PlaySound("clown_double_toot");
}

void Clown::StopZooParty() {
    state = State::Idle;
    tootCountdown = TimeToNextToot();
    SetBlinkPause(kIdleBlinkPause);
    Dress(ArmLeft, kIdleArms.left);
    Dress(ArmRight, kIdleArms.right);
    // UpdateIdle starts its motions only when the body has none running, so the dance must be
    // cleared for idling to resume.
    StopMotions();

    Baloon->setVisible(true);
    Baloon->stopAllActions();
    Baloon->runAction(act::elasticOut(act::scaleTo(0.8f, 1)));

    // Leaves the invalid id behind, so that a second stop cannot hit a sound that started later.
    GameAudio::StopAudio(std::exchange(musicId, GameAudio::GetInvalidAudioId()));
    PlaySound("clown_single_toot");
}

void Clown::OnCollectCash() {
    GetMainLayer()->AddCash(CashOnStack);
    GetMainLayer()->OnCashChanged();
    CashOnStack = 0;
}

bool Clown::IsPointInside(Vec2 point) const {
    for (const Sprite* part : {Legs, Body, Head}) {
        if (IsPointOn(part, point)) return true;
    }
    return false;
}

void Clown::update(float dt) {
    if (state == State::Hidden) return;
    UpdateBodyParts();
    // The checks that follow are not exclusive: the frame that ends the pop-in already runs the
    // idle step and the blinking.
    if (state == State::Appearing && !Body->hasRunningActions()) state = State::Idle;
    if (state == State::Idle) UpdateIdle(dt);
    if (state == State::Party) UpdateParty(dt);
    if (state != State::Appearing) UpdateBlinking(dt);
}

void Clown::UpdateIdle(float dt) {
    if (!Body->hasRunningActions()) {
        Stretch(1, 0.95f, 0.5f).RunOn(Body);
        Swing(1, -1, 0.5f).RunOn(Head);
        Swing(-2, 2, 0.5f).RunOn(ArmLeft);
        Swing(-3, 3, 0.25f).RunOn(ArmRight);
    }
    if (!CountDown(tootCountdown, dt)) return;
    tootCountdown = TimeToNextToot();
    PlaySound("clown_single_toot");
    GetMainLayer()->SpawnMusicIcon();
}

void Clown::UpdateParty(float dt) {
    if (!CountDown(noteCountdown, dt)) return;
    noteCountdown = TimeToNextNote();
    GetMainLayer()->SpawnMusicIcon();
}

void Clown::UpdateBodyParts() {
    headBase = GetBodyDeltaPos();
    Body->setPosition(headBase);
    PlaceSharedLimbs();
    ArmLeft->setPosition(GetArmLeftDeltaPos());
    ArmRight->setPosition(GetArmRightDeltaPos());
    Baloon->setPosition(GetBaloonDeltaPos());
}

Vec2 Clown::GetBodyDeltaPos() const {
    return ScaledLike(Legs, Units(0, 18));
}

Vec2 Clown::GetEyesDeltaPos() const {
    return OnHead(ScaledLike(Head, Units(0, 34)));
}

Vec2 Clown::GetArmLeftDeltaPos() const {
    return GetBodyDeltaPos() + OnBody(Units(-20, 50));
}

Vec2 Clown::GetArmRightDeltaPos() const {
    return GetBodyDeltaPos() + OnBody(Units(20, 52));
}

// Hangs from the left arm's joint at a fixed offset, so it follows the body's stretch but not the
// arm's swing.
Vec2 Clown::GetBaloonDeltaPos() const {
    return GetArmLeftDeltaPos() + Units(-30, -2);
}

// Saving and loading share this list, so they cannot disagree on a key. Only the cash is stored
// here, not the state or a party under way.
void Clown::VisitFields(FieldVisitor& visit) {
    visit("clown_cashonstack", CashOnStack);
}

void Clown::SaveState(bool cloud) {
    SaveFields(cloud, [this](FieldVisitor& visit) { VisitFields(visit); });
}

void Clown::LoadState(bool cloud) {
    LoadFields(cloud, [this](FieldVisitor& visit) { VisitFields(visit); });
}

} // namespace verdantia
