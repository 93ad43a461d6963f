/*
 * Turns a swipe across the zoo into collected cash or, during a release, into released wildlife
 * tokens. SwipeAt picks the action by game mode, and both actions find their plot through
 * EnterPlotAt, which remembers the last plot so that it reacts on entry and not to each point
 * inside. Cash collections also feed the counters for level stars and score. The clown's cash has
 * its own tap area and is tested apart from the plots.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/MotionStreak.h"
#include "game/actors/Clown.h"
#include "game/app/GameManager.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/ZooDepth.h"

#include <utility>

namespace verdantia {

namespace {

constexpr int kCollectionsPerScorePoint = 10;
constexpr int kClownPayoutCollectors = 5;
constexpr Color kRingOrange{239, 160, 7};

void ShrinkAway(Node* node, float seconds) {
    node->stopAllActions();
    node->runAction(act::elasticIn(act::scaleTo(seconds, 0)));
}

void FadeAway(Node* node) {
    node->stopAllActions();
    node->runAction(act::fadeOut(0.3f));
}

} // namespace

void MainLayer::BeginSwipe(Vec2 point) {
    SwipeAt(point);
    CreateSwipeEffect();
}

void MainLayer::SwipeAt(Vec2 point) {
    if (GameMode == Mode::Releasing)
        ReleaseWildlifeTokensBelowPoint(point);
    else
        CollectCashBelowPoint(point);
}

void MainLayer::CreateSwipeEffect() {
    constexpr float kFadeSeconds = 0.4f;
    constexpr float kMinSegment = 2;
    constexpr float kStrokeWidth = 20;
    removeAndForget(SwipeStreak);
    SwipeStreak = addChild(make<MotionStreak>(kFadeSeconds, kMinSegment, kStrokeWidth, kWhite, "streak.png"),
                           depth::kSwipeStreak);
}

int MainLayer::EnterPlotAt(Vec2 point) {
    int plot = 0;
    while (plot < kPlotCount && !AnimalPlots[plot]->IsPointInside(point, true)) ++plot;
    if (plot == kPlotCount) plot = kNoPlot;

    // LastSwipedPlot is updated even with kNoPlot, so leaving a plot and returning counts as a new
    // entry. Points over plot 3, plot 3, open ground and plot 3 report 3, none, none and 3.
    const bool entered = std::exchange(LastSwipedPlot, plot) != plot && plot != kNoPlot;
    // A plot without animals is remembered as entered but reported as kNoPlot.
    return entered && AnimalPlots[plot]->NumberOfAnimals > 0 ? plot : kNoPlot;
}

void MainLayer::CollectCashBelowPoint(Vec2 point) {
    if (const int plot = EnterPlotAt(point); plot != kNoPlot) CollectFromPlot(plot);
    CollectClownCashAt(point);
}

void MainLayer::CollectFromPlot(int index) {
    // Production rests while the tutorial waits for the player to spawn or to buy.
    const auto isHeld = [this] {
        return CurrentTutorialStep == TutorialStep::SpawnMoreAnimals ||
               CurrentTutorialStep == TutorialStep::ChooseSecondAnimal;
    };

    AnimalPlot& plot = *AnimalPlots[index];
    if (!plot.CashOnStack.IsZero()) {
        // While held, the cash stays on the stack and the plot is not started either.
        if (isHeld()) {
            PlaySound("disabled");
            return;
        }
        plot.CollectCash();
        CountCollection(index);
        PlaySound("collect_cash");
    }
    // Asked anew, because the cash just collected may have advanced the tutorial.
    if (!plot.IsActivated() && !isHeld()) plot.Activate();
}

void MainLayer::CountCollection(int plot) {
    PlayerLevelCollectStarsFromPlot = plot;
    // A collection counts double during a party, so a threshold of 12 is reached after 6.
    PlayerLevelCollectStarsStackCur += GameMode == Mode::Party ? 2 : 1;
    if (PlayerLevelCollectStarsStackCur >= PlayerLevelCollectStarsStackMax) {
        // The timer restarts only when no stars are pending, which leaves a batch already under
        // way at its own pace.
        if (PlayerLevelCollectStarsRemaining == 0) StarCollectorTimer = 0;
        PlayerLevelCollectStarsRemaining =
            AddCounts(PlayerLevelCollectStarsRemaining, std::exchange(PlayerLevelCollectStarsStackCur, 0));
        // The next threshold is 10, 12, 14 or 16.
        PlayerLevelCollectStarsStackMax = 10 + 2 * randomBelow(4);
    }
    if (++ScoreCalcCollectCashCounter >= kCollectionsPerScorePoint) {
        ScoreCalcCollectCashCounter = 0;
        AddScore(1, false);
    }
}

void MainLayer::CollectClownCashAt(Vec2 point) {
    // The glow's running actions block a collection, so the shrinking started below keeps another
    // swipe from collecting during that time.
    const bool ready = ZooClown->CanCollectCashFromStack() && !HUDClownCashGlow->hasRunningActions();
    if (!ready || !sharedGameManager().IsPointInNode(point, HUDClownCashTapArea, true, false)) return;

    ZooClown->OnCollectCash();
    ClownPayoutCollectorsLeft = kClownPayoutCollectors;
    ClownPayoutTimer = 0;
    SetGameMode(Mode::Normal);

    ShrinkAway(HUDClownCashIcon, 0.5f);
    ShrinkAway(HUDClownCashGlow, 0.75f);
    ShrinkAway(HUDClownCashTapArea, 0.75f);
    FadeAway(HUDClownCashBanner);
    FadeAway(HUDClownCashBannerLabel);
    FadeAway(HUDClownCashLabel);
}

void MainLayer::ReleaseWildlifeTokensBelowPoint(Vec2 point) {
    const int plot = EnterPlotAt(point);
    // Without a newly entered plot there is no ring either, so dragging on inside one plot draws a
    // single ring.
    if (plot == kNoPlot) return;
    AnimalPlots[plot]->ReleaseWildlifeToken();

    Sprite* ring = AddPicture("fx_ring.png", point, {.scale = 1.2f, .color = kRingOrange, .z = depth::kRing});
    ring->runAction(act::sequence(act::scaleTo(0.6f, 0), act::hide()));
    // RemoveHiddenFlashes takes the ring out of the scene after its action has hidden it.
    ReleaseRingSprites.push_back(ring);
}

} // namespace verdantia
