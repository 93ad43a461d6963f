/*
 * Runs the timed extras of the zoo screen frame by frame: the hotdog stand, the clown and his zoo
 * party, the cash he gathers, confetti and the video-for-gems button. UpdateZooEvents drives the
 * updates, while ServeHotdog and ZooParty start a boost by setting a remaining time that later
 * frames count down. Cash gathered during a party stays on the clown's stack, and EndZooParty
 * reveals it if there is any. Game mode and that stack tie the parts together: both decide whether
 * the stand or the clown may appear.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/services/AdManager.h"
#include "framework/ui/Animations.h"
#include "framework/ui/Colors.h"
#include "framework/ui/Layout.h"
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/app/GameManager.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <cmath>

namespace verdantia {
namespace {

constexpr int kHotdogSecondsPerServing = 4 * kSecondsPerHour;
/// A boost that has reached its limit can be extended again once it has run down to this.
constexpr int kHotdogReopenSeconds = 31 * kSecondsPerHour;
constexpr int kPawboxChancePercent = 25;
constexpr int kScorePerParty = 170;
constexpr float kClownCashIconScale = 1.5f;
constexpr float kClownCashPulsePause = 2;

struct GemHop {
    ZooHud::VideoForGemsPart gem;
    float x;
    float hopY;
    float restY;
};
// HopVideoGems pairs this table with VideoForGemsGemTimers by index, so that timer array must not
// have more entries than this table.
constexpr GemHop kGemHops[] = {{ZooHud::kGem1, 30, 18, -28}, {ZooHud::kGem2, 60, 38, -4}, {ZooHud::kGem3, -42, 34, -4}};

float DrawGemHopPause() {
    return randomBetween(2, 5);
}

// Stopping the node's actions first keeps an earlier fade or pulse from competing with the new
// one. The given opacity is the end value, so a banner can stay translucent.
void FadeUp(Node* node, int opacity) {
    node->stopAllActions();
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(act::fadeTo(1, opacity));
}

} // namespace

// Video availability is read once per frame so that the stand, the clown and the gem button act on
// the same answer. The party updates before the clown cash, so cash revealed at its end is
// animated in the same frame.
void MainLayer::UpdateZooEvents(float dt) {
    const bool videoReady = AdManager::Instance().CanShowVideoAd();
    UpdateReleaseSequence(dt);
    RemoveHiddenFlashes();
    UpdateHotdogStand(dt, videoReady);
    UpdateClown(videoReady);
    UpdateZooParty(dt);
    UpdateClownCash(dt);
    UpdateClownPayout(dt);
    UpdateConfetti(dt);
    UpdateVideoForGemsTickets(dt);
    UpdateVideoForGemsButton(dt, videoReady);
}

// Servings add up: each extends the remaining time by four hours, up to the cap. One hour below
// the cap, a serving gains only one hour and sets the maxed-out flag; landing exactly on the cap
// sets it too.
void MainLayer::ServeHotdog() {
    HotdogStandActivatedRemainingTime += kHotdogSecondsPerServing;
    if (HotdogStandActivatedRemainingTime >= kMaxHotdogSeconds) {
        HotdogStandActivatedRemainingTime = kMaxHotdogSeconds;
        ServeHotdogTimeMaxedOut = true;
    }
    // A stand that is already past Idle only gets its time extended, not a second activation.
    if (ZooHotdogStand->GetState() == HotdogStand::State::Idle) ZooHotdogStand->Activate();
    if (randomBelow(100) < kPawboxChancePercent) AcquirePawbox(false, "hotdog");
}

void MainLayer::UpdateHotdogStand(float dt, bool videoReady) {
    const HotdogStand::State state = ZooHotdogStand->GetState();
    // This gates only the stand's appearance. A stand already on screen does not leave because a
    // party starts or clown cash is waiting.
    const bool welcome = CurrentTutorialStep >= TutorialStep::ServeHotdog && GameMode == Mode::Normal &&
                         !ZooClown->CanCollectCashFromStack() && HasAnimals();
    if (state == HotdogStand::State::Hidden && welcome && (videoReady || IsServingHotdog())) {
        ZooHotdogStand->Spawn();
    } else if (state == HotdogStand::State::Idle && !videoReady) {
        ZooHotdogStand->Hide(false);
    }

    if (IsServingHotdog() && CountDown(HotdogStandActivatedRemainingTime, dt)) {
        HotdogStandActivatedRemainingTime = 0;
        ZooHotdogStand->Expired();
    }
    // Checked after the countdown, every frame. The flag set at the cap therefore holds until less
    // than 31 hours remain, instead of clearing as soon as a second has passed.
    if (HotdogStandActivatedRemainingTime < kHotdogReopenSeconds) ServeHotdogTimeMaxedOut = false;
}

void MainLayer::ZooParty() {
    SetGameMode(Mode::Party);
    AddScore(kScorePerParty, false);
    sharedGameManager().StopMusic();
    ZooPartyRemainingTime = kZooPartySeconds;
    ZooClown->StartZooParty();
    for (const auto& plot : AnimalPlots) plot->StartZooParty();
    if (randomBelow(100) < kPawboxChancePercent) AcquirePawbox(false, "zooparty");
}

// Party income piles up on the clown's stack, which PresentClownCash reads for its label once the
// party is over.
void MainLayer::CollectCashForZooParty(const BigNumber& amount) {
    ZooClown->AddCashToStack(amount);
}

void MainLayer::UpdateClown(bool videoReady) {
    const Clown::State state = ZooClown->GetState();
    const bool welcome = CurrentTutorialStep >= TutorialStep::ZooParty && GameMode == Mode::Normal && HasAnimals();
    // Uncollected cash counts as an offer, so the clown can appear or stay without a video to
    // show.
    const bool hasOffer = videoReady || ZooClown->CanCollectCashFromStack();
    if (state == Clown::State::Hidden && welcome && hasOffer) {
        ZooClown->Spawn();
    } else if (state == Clown::State::Idle && !hasOffer) {
        ZooClown->Hide();
    }
}

void MainLayer::UpdateZooParty(float dt) {
    if (!IsZooParty()) return;
    if (CountDown(ZooPartyRemainingTime, dt)) EndZooParty();

    Rect bar = HUDModeTimeBar->textureRect();
    // Cropping the texture rectangle shortens the bar without squeezing its image. With half the
    // party left, the width is half the full bar, cut to a whole number; on the ending frame the
    // time is already 0, so the width is 0.
    bar.width = std::trunc(Units(kModeTimeBarWidth) * ZooPartyRemainingTime / kZooPartySeconds);
    HUDModeTimeBar->setTextureRect(bar);
}

void MainLayer::EndZooParty() {
    ZooPartyRemainingTime = 0;
    ZooClown->StopZooParty();
    for (const auto& plot : AnimalPlots) plot->EndZooParty();
    SetNodesVisible({HUDModeBanner, HUDModeTimeBar, HUDModeLabel}, false);
    if (ZooClown->CanCollectCashFromStack()) PresentClownCash();

    SetGameMode(Mode::Normal);
    sharedGameManager().PlayMusic();
    PlaySound("zooparty_readytocollect");
}

void MainLayer::PresentClownCash() {
    SetNodesVisible({HUDClownCashIcon, HUDClownCashGlow, HUDClownCashTapArea}, true);
    Bump(HUDClownCashIcon, 0, kClownCashIconScale, 1);
    Bump(HUDClownCashGlow, 0, 1, 2);
    Bump(HUDClownCashTapArea, 0, 0.8f, 2);
    HUDClownCashGlow->setRotation(0);
    // Both glows turn at the same speed in UpdateClownCash, so this starting offset between them
    // persists.
    HUDClownCashTapArea->setRotation(22.5f);
    HUDClownCashGlow->setColor(color::kGlowGreen);
    HUDClownCashTapArea->setColor(color::kGlowGreen);
    ClownCashIconPulseTimer = kClownCashPulsePause;

    FadeUp(HUDClownCashBanner, 200);
    FadeUp(HUDClownCashBannerLabel, kOpaque);
    FadeUp(HUDClownCashLabel, kOpaque);
    HUDClownCashLabel->setText(CashText(ZooClown->GetCashOnStack()));
}

void MainLayer::UpdateClownCash(float dt) {
    if (!ZooClown->CanCollectCashFromStack()) {
        for (Node* node :
             std::initializer_list<Node*>{HUDClownCashIcon, HUDClownCashGlow, HUDClownCashTapArea, HUDClownCashBanner,
                                          HUDClownCashBannerLabel, HUDClownCashLabel}) {
            // Nodes still animating stay visible until their actions finish, so this check repeats
            // each frame while the stack is empty.
            if (!node->hasRunningActions()) node->setVisible(false);
        }
        return;
    }
    // During the party the clown gathers cash that is not presented yet.
    if (!HUDClownCashIcon->isVisible()) return;

    if (CountDown(ClownCashIconPulseTimer, dt)) {
        ClownCashIconPulseTimer = kClownCashPulsePause;
        Bump(HUDClownCashIcon, 2, kClownCashIconScale, 0.5f);
    }
    Spin(HUDClownCashGlow, kGlowDegreesPerSecond, dt);
    Spin(HUDClownCashTapArea, kGlowDegreesPerSecond, dt);
    // The one-second fade from PresentClownCash must finish before the pulse starts.
    if (!HUDClownCashBannerLabel->hasRunningActions()) {
        HUDClownCashBannerLabel->setScale(0.7f);
        Pulse(HUDClownCashBannerLabel, 0.65f, 0.7f, 0.2f);
    }
}

void MainLayer::UpdateConfetti(float dt) {
    // The timer advances only during a party, but the update below always runs, so confetti
    // already on screen keeps moving after the party ends.
    if (GameMode == Mode::Party && CountDown(ConfettiTimer, dt)) {
        ConfettiTimer = randomBetween(0.4f, 0.5f);
        confetti.AddRow(this);
    }
    confetti.Update(dt);
}

void MainLayer::UpdateVideoForGemsButton(float dt, bool videoReady) {
    if (!IsHUDVideoForGemsAllowed() || !videoReady || IsOverlayShown()) {
        HideHUDVideoForGems();
    } else if (!HUDVideoForGems->isVisible()) {
        // Outside normal mode the button does not drop in, though one already visible stays.
        if (GameMode == Mode::Normal) DropInVideoForGemsButton();
    } else if (!HUDVideoForGems->hasRunningActions()) {
        if (!VideoForGemsHandIntroDone && CanShowHand())
            ShowHand(From(HUDVideoForGems, 30, 0), Hint::VideoForGems, false);
        HopVideoGems(dt);
    }
}

// The button starts 78 units above the window's top edge and springs to 78 units below it. Fresh
// gem timers keep old, nearly elapsed pauses from making the gems hop right after landing.
void MainLayer::DropInVideoForGemsButton() {
    const Vec2 top{HUDVideoForGems->position().x, WindowSize().height};
    ShowHUDVideoForGems();
    HUDVideoForGems->stopAllActions();
    HUDVideoForGems->setPosition(top + Units(0, 78));
    HUDVideoForGems->runAction(act::elasticOut(act::moveTo(1.5f, top - Units(0, 78))));
    for (float& timer : VideoForGemsGemTimers) timer = DrawGemHopPause();
}

void MainLayer::HopVideoGems(float dt) {
    for (size_t i = 0; i < VideoForGemsGemTimers.size(); ++i) {
        if (!CountDown(VideoForGemsGemTimers[i], dt)) continue;
        VideoForGemsGemTimers[i] = DrawGemHopPause();
        const GemHop& hop = kGemHops[i];
        // The x value is the same in both moves, so the hop is purely vertical: the first gem
        // rises to 18 in 0.3 seconds, then springs down to -28 in 0.5. That total of 0.8 seconds
        // fits within the shortest pause of 2.
        HUDVideoForGemsParts[hop.gem]->runAction(act::sequence(
            act::moveTo(0.3f, Units(hop.x, hop.hopY)), act::elasticOut(act::moveTo(0.5f, Units(hop.x, hop.restY)))));
    }
}

} // namespace verdantia
