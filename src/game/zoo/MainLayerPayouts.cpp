/*
 * Pays out stars, time skip cash and clown cash in small steps, so that the collectors set off one
 * after another instead of all at once. UpdatePayouts drives the first two from the frame time,
 * while UpdateClownPayout is separate and needs a call of its own. A step sets its timer back to
 * kPayoutInterval, and the steps stop once nothing is left to pay. CreditTimeSkipCash leaves out
 * the show and pays the waiting plots in one go, which SaveStateAsOf relies on before it writes.
 */
#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/ui/Layout.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr float kPayoutInterval = 0.1f;
constexpr int kStarsPerFlight = 2;
constexpr int kStarsPerPartyFlight = 4;

Vec2 StackPosition(int plot) {
    return MainLayer::GetAnimalPlotPosition(plot) + Units(0, -66);
}

bool HasTimeSkipCash(const AnimalPlot* plot) {
    return !plot->TimeSkipCash.IsZero();
}

} // namespace

void MainLayer::UpdatePayouts(float dt) {
    UpdateStarFlights(dt);
    UpdateTimeSkipPayouts(dt);
}

void MainLayer::UpdateStarFlights(float dt) {
    if (PlayerLevelCollectStarsRemaining <= 0 || !CountDown(StarCollectorTimer, dt)) return;
    StarCollectorTimer = kPayoutInterval;

    // The last flight takes what is left: 5 stars outside a party leave as 2, 2 and 1.
    const int stars = std::min(IsZooParty() ? kStarsPerPartyFlight : kStarsPerFlight, PlayerLevelCollectStarsRemaining);
    PlayerLevelCollectStarsRemaining -= stars;
    const Vec2 target = From(HUDPlayerLevelStarEmpty, HUDPlayerLevelStarEmpty->contentSize().width / 2, 0);
    SpawnStarCollector(StackPosition(PlayerLevelCollectStarsFromPlot), target, stars);
}

void MainLayer::UpdateTimeSkipPayouts(float dt) {
    if (TimeSkipPayoutTimer <= 0 || !CountDown(TimeSkipPayoutTimer, dt)) return;
    // The random search below ends only if some plot has cash, so this test has to come first.
    if (std::ranges::none_of(AnimalPlots, HasTimeSkipCash)) return;
    TimeSkipPayoutTimer = kPayoutInterval;

    int plot = randomBelow(kPlotCount);
    while (!HasTimeSkipCash(AnimalPlots[plot])) plot = randomBelow(kPlotCount);
    PayTimeSkipCash(*AnimalPlots[plot]);
    SpawnCashCollector(StackPosition(plot), HUDStatsCashIcon->position());
    PlaySound("collect_cash");
}

void MainLayer::CreditTimeSkipCash() {
    for (const auto& plot : AnimalPlots) {
        if (HasTimeSkipCash(plot)) PayTimeSkipCash(*plot);
    }
}

void MainLayer::PayTimeSkipCash(AnimalPlot& plot) {
    // The amount is read from the plot itself, so it is added before the plot is cleared.
    AddCash(plot.TimeSkipCash);
    plot.ClearCashWithTimeSkip();
    OnCashChanged();
}

void MainLayer::UpdateClownPayout(float dt) {
    if (ClownPayoutCollectorsLeft <= 0 || !CountDown(ClownPayoutTimer, dt)) return;
    ClownPayoutTimer = kPayoutInterval;
    --ClownPayoutCollectorsLeft;

    // Only for show: the cash was paid when the stack was tapped.
    SpawnCashCollector(HUDClownCashIcon->position(), HUDStatsCashIcon->position());
    PlaySound("collect_cash");
    // The tutorial moves only with the last collector, not with each one.
    if (ClownPayoutCollectorsLeft == 0 && CurrentTutorialStep != TutorialStep::Done) SetupTutorialStep(false);
}

} // namespace verdantia
