/*
 * Builds a stand out of pictures and labels, and runs it as a small state machine. Setup must come
 * first, as the other methods use its parts. Spawn starts the pop-in, and update notices its end
 * and moves on to idle or, if the zoo is already serving, straight to Activate. Expired and Hide
 * both end in ComeToRest, which differs only in the state it is given.
 */
#include "game/actors/HotdogStand.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <cmath>

namespace verdantia {
namespace {

constexpr float kPopInSeconds = 1.1f;
constexpr float kSignPopSeconds = 0.4f;
constexpr float kHopHeight = 30;
constexpr float kMultiplierScale = 0.6f;

Vec2 HotdogRest() {
    return Units(4, 212);
}

float TimeToNextHop() {
    return randomBetween(2, 3);
}

void PopUpSign(Node* sign, float scale) {
    sign->setVisible(true);
    PopIn(sign, scale, kSignPopSeconds);
}

} // namespace

void HotdogStand::Setup() {
    NodeBuilder parts(this);
    stand = parts.AddPicture("hotdog_stand.png", {}, {.anchor = anchor::kBottom, .z = 1});
    chef = parts.AddPicture("hotdog_stand_chef.png", Units(8, 54), {.anchor = {0.32f, 0}, .z = 0});
    hotdog = parts.AddPicture("hotdog_stand_hotdog.png", HotdogRest(), {.z = 2});
    timerBack = parts.AddPicture("hotdog_stand_timer_label.png", Units(14, 228), {.anchor = anchor::kBottom, .z = 3});
    timerLabel = parts.AddLabel("00:00:00", From(timerBack, 0, 46), {.scale = 0.5f, .z = 4});
    multiplierBack = parts.AddPicture("hotdog_stand_multiplier_label.png", Units(70, 166), {.z = 3});
    multiplierLabel = parts.AddLabel("X4", multiplierBack->position(), {.scale = kMultiplierScale, .z = 4});
    // Nothing shows until Spawn reveals the stand, chef and hot dog, and Activate the signs.
    for (Node* part : children()) part->setVisible(false);
    scheduleUpdate();
}

void HotdogStand::Spawn() {
    state = State::PoppingIn;
    hotdog->setPosition(HotdogRest());
    for (Sprite* part : {stand, chef, hotdog}) {
        part->setVisible(true);
        part->setScale(0);
        part->runAction(act::elasticOut(act::scaleTo(kPopInSeconds, 1)));
    }
}

void HotdogStand::Activate() {
    state = State::Serving;
    hopCountdown = TimeToNextHop();
    timerLabel->setText("");
    // Forgets the last minute shown, so that the label just emptied is filled again even if the
    // minute is the same as before.
    shownMinute = {};
    PopUpSign(timerBack, 1);
    PopUpSign(timerLabel, 0.45f);
    PopUpSign(multiplierBack, 1);
    PopUpSign(multiplierLabel, kMultiplierScale);
}

void HotdogStand::Expired() {
    if (state == State::Serving) ComeToRest(State::Idle);
}

void HotdogStand::Hide(bool force) {
    if (state != State::Initial || force) ComeToRest(State::Hidden);
}

void HotdogStand::ComeToRest(State next) {
    // The state must change first, because the visibility of the parts below is read from it. An
    // idle stand stays in view, a hidden one does not.
    state = next;
    SetNodesVisible({timerBack, timerLabel, multiplierBack, multiplierLabel}, false);
    for (Sprite* part : {stand, chef, hotdog}) {
        part->setVisible(state != State::Hidden);
        part->stopAllActions();
    }
}

bool HotdogStand::IsPointInside(Vec2 point) const {
    return sharedGameManager().IsPointInSprite(point, stand, true, true);
}

void HotdogStand::update(float dt) {
    if (state == State::Serving) ShowRemainingTime();
    // The stand speaks for the chef and the hot dog too, since Spawn gives all three a pop of the
    // same length.
    if (state == State::PoppingIn && !stand->hasRunningActions()) {
        state = State::Idle;
        if (GetMainLayer()->IsServingHotdog()) Activate();
    }
    if (CanActivateOrExtend()) Animate(dt);
}

void HotdogStand::ShowRemainingTime() {
    const auto seconds = static_cast<float>(GetMainLayer()->HotdogStandActivatedRemainingTime);
    // Rounds up, so 61 seconds count as minute 2 and 60 as minute 1. The text is formatted again
    // only when this number changes, not on each frame.
    const auto minute = static_cast<int>(std::ceil(seconds / 60));
    if (shownMinute.ChangeTo(minute)) timerLabel->setText(TimeText::FormatTimeTextHM(seconds));
}

void HotdogStand::Animate(float dt) {
    if (CountDown(hopCountdown, dt)) {
        hopCountdown = TimeToNextHop();
        // Up and down take half a second each, well within the two seconds or more between hops.
        // Both targets are absolute, so a hop cut short by ComeToRest does not shift the later
        // ones.
        hotdog->runAction(act::sequence(act::moveTo(0.5f, HotdogRest() + Units(0, kHopHeight)),
                                        act::elasticOut(act::moveTo(0.5f, HotdogRest()))));
    }
    // An endless action keeps the chef busy, so this starts it once, and again after ComeToRest
    // has stopped it.
    if (!chef->hasRunningActions())
        chef->runAction(act::forever(act::sequence(act::scaleTo(0.5f, 1, 1.05f), act::scaleTo(0.5f, 1))));
}

} // namespace verdantia
