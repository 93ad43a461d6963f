/*
 * Plays a release forward frame by frame until its results screen opens. UpdateReleaseSequence
 * waits for all plots to finish, pays the release, then has the tokens on the ground lifted one by
 * one towards a bubble, and shows the results when none are left and the bubble is hidden.
 * StartTokenFlight sets the timers and flags that carry this state from frame to frame. The flash
 * sprites are only hidden by their actions and need RemoveHiddenFlashes to leave the scene.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/ui/Animations.h"
#include "framework/ui/NodeBuilder.h"
#include "game/actors/WildlifeToken.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/ZooDepth.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr float kBubbleDelay = 1.5f;
constexpr float kBubbleRiseSeconds = 1.5f;
constexpr float kTokenInterval = 0.1f;

Sprite* Flash(Sprite* sprite, float toScale, float seconds) {
    sprite->runAction(act::sequence(act::scaleTo(seconds, toScale), act::hide()));
    return sprite;
}

// Removes at most one sprite per call, so a batch that hides together is cleared over several
// calls.
void RemoveFirstHidden(std::vector<Sprite*>& sprites) {
    const auto hidden = std::ranges::find(sprites, false, &Sprite::isVisible);
    if (hidden == sprites.end()) return;
    (*hidden)->removeFromParent();
    sprites.erase(hidden);
}

} // namespace

void MainLayer::UpdateReleaseSequence(float dt) {
    // Besides pausing the sequence, this keeps the results from being opened again while they are
    // showing, as the mode stays Releasing until they close.
    if (IsOverlayShown()) return;
    // Comes before the mode test because FinishInterruptedRelease does not switch to Releasing.
    // The flag survives frames on which an overlay is open.
    if (std::exchange(ReleaseResultsPending, false)) ShowOverlayMenu(ScreenId::ReleaseAnimalsResults);
    if (GameMode != Mode::Releasing) return;
    if (!std::ranges::all_of(AnimalPlots, &AnimalPlot::IsReleaseAnimalsDone)) return;

    SetNodesVisible({HUDReleaseBanner, HUDReleaseLabel}, false);
    if (!ReleaseTokensStarted) {
        StartTokenFlight();
    } else if (HasFlyingTokenCollectors() || !ActiveWildlifeTokens().empty()) {
        UpdateTokenFlight(dt);
    } else if (!HUDTokenBubble->isVisible()) {
        ShowOverlayMenu(ScreenId::ReleaseAnimalsResults);
    }

    if (!HUDTokenBubble->isVisible()) return;
    for (Sprite* glow : HUDTokenBubbleGlows) Spin(glow, kGlowDegreesPerSecond, dt);
}

void MainLayer::StartTokenFlight() {
    // Has to come first: it leaves the amount in ReleaseTokens that is divided among the tokens
    // below.
    ReleaseAnimals(false);
    ReleaseTokensStarted = true;
    // The first token is lifted after 1.5 + 1.5 = 3 seconds, when the bubble has reached its
    // place.
    ReleaseTokenTimer = kBubbleDelay + kBubbleRiseSeconds;
    ReleaseSequenceClock = 0;
    ReleaseShowSoundPlayed = false;
    ReleaseTokensShown = 0;

    // The last token to arrive hides the bubble, so with none it would stay for ever.
    if (ActiveWildlifeTokens().empty()) return;
    // The share is fixed before any token is lifted: 500 tokens over 20 on the ground make 25
    // each.
    ReleaseTokensPerToken = ReleaseTokens / ActiveWildlifeTokens().size();
    RaiseTokenBubble();
}

void MainLayer::RaiseTokenBubble() {
    HUDTokenBubbleLabel->setText("+0");
    HUDTokenBubbleGlows[0]->setRotation(0);
    HUDTokenBubbleGlows[1]->setRotation(22.5f);

    const Vec2 home = FromCentre(0, 324);
    HUDTokenBubble->stopAllActions();
    HUDTokenBubble->setVisible(true);
    HUDTokenBubble->setScale(1);
    HUDTokenBubble->setPosition({home.x, -Units(ScaledHeight(HUDTokenBubbleGlows[0]))});
    HUDTokenBubble->runAction(
        act::sequence(act::delay(kBubbleDelay), act::elasticOut(act::moveTo(kBubbleRiseSeconds, home))));
}

void MainLayer::UpdateTokenFlight(float dt) {
    // CountDown stands first so that the timer runs even while there is nothing to lift. At most
    // one token goes per call, so 20 tokens at 0.1 s apart take about 2 seconds.
    if (CountDown(ReleaseTokenTimer, dt) && !ActiveWildlifeTokens().empty()) {
        ReleaseTokenTimer = kTokenInterval;
        LiftRandomToken();
    }
    // The flag is exchanged only once the clock has passed the bubble's own delay, so the sound
    // plays once, as the bubble starts to rise.
    if (ReleaseSequenceClock >= kBubbleDelay && !std::exchange(ReleaseShowSoundPlayed, true)) {
        PlaySound("animalpiece_show");
    }
}

void MainLayer::LiftRandomToken() {
    const auto& tokens = ActiveWildlifeTokens();
    // There must be at least one active token, which UpdateTokenFlight has checked.
    WildlifeToken* token = tokens[randomBelow(static_cast<int>(tokens.size()))];
    token->trashRequested = true;

    const Vec2 at = token->GetPosition();
    SpawnWildlifeTokenCollector(at, HUDTokenBubble->position());
    Sprite* ring = AddPicture("fx_ring.png", at, {.scale = 0, .color = {239, 160, 7}, .z = depth::kRing});
    Sprite* spark = AddPicture("particle.png", at, {.scale = 4, .color = {254, 210, 51}, .z = depth::kFlash});
    TokenFlashSprites.push_back(Flash(ring, 0.6f, 0.5f));
    TokenFlashSprites.push_back(Flash(spark, 0, 0.4f));
}

void MainLayer::RemoveHiddenFlashes() {
    RemoveFirstHidden(TokenFlashSprites);
    RemoveFirstHidden(ReleaseRingSprites);
}

} // namespace verdantia
