/*
 * Keeps the zoo's balances of cash, gems and tokens and reacts when they change. The Add, Acquire
 * and Sub methods only move the numbers and the statistics, score or analytics tied to them.
 * OnCashChanged is a separate step that locks or unlocks the next plot, sets the upgrade warning
 * and tests the tutorial goal, so code that adds cash has to call it afterwards for those to
 * follow at once.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/app/Analytics.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {

namespace {

constexpr int kScorePerGemSpent = 15;
constexpr int kBragRewardCount = 3;

struct CashGoal {
    TutorialStep step;
    uint64_t hundredths;
};

// Amounts are in hundredths, with the last digit separator standing where the decimal point would
// be: 500'00 is 50000 hundredths, or 500.00.
constexpr CashGoal kTutorialCashGoals[] = {
    {TutorialStep::CollectFirstCash, 20'00},
    {TutorialStep::Collect500, 500'00},
    {TutorialStep::Collect100K, 100'000'00},
    {TutorialStep::Collect20M, 20'000'000'00},
};

} // namespace

// Spending through SubCash lowers Cash alone, so the season and lifetime sums keep counting what
// was earned.
void MainLayer::AddCash(const BigNumber& amount) {
    Cash += amount;
    SeasonCash += amount;
    LifetimeCash += amount;
    IncrementAchievement(Achievement::Earnings, amount);
}

void MainLayer::AddCash(int amount) {
    // A negative amount counts as zero, so this overload cannot lower the earnings totals.
    AddCash(BigNumber(std::max(amount, 0)));
}

void MainLayer::SubCash(const BigNumber& amount) {
    if (Cash < amount) logText("WTF??? CAN'T HAVE NEGATIVE BIGD!!!");
    Cash -= amount;
}

void MainLayer::OnCashChanged() {
    UpdateNextPlotToBuy();
    const Affordability change = HasEnoughCashForANewUpgrade();
    // The warning flag keeps its value on Unchanged; only gaining or losing an affordable upgrade
    // switches it.
    if (change != Affordability::Unchanged) HUDMenuWarnUpgrade = change == Affordability::Gained;
    CheckTutorialCashGoal();
}

void MainLayer::UpdateNextPlotToBuy() {
    // The first plot is free, so the cash never locks it.
    int next = 0;
    // Walks the bought plots from the first and stops at the first one not bought. With plots 0 to
    // 2 bought, next ends at 3; with all of them bought, the method returns and there is nothing
    // to lock or unlock.
    do {
        if (GameMode == Mode::Spawning) AnimalPlots[next]->OnCashChanged();
        if (++next == kPlotCount) return;
    } while (AnimalPlots[next]->State == PlotState::Bought);

    AnimalPlot& plot = *AnimalPlots[next];
    // The third plot is not unlocked before the ServeHotdog step, however much cash there is,
    // though too little cash still locks it.
    const bool waitsForTutorial = next == 2 && CurrentTutorialStep < TutorialStep::ServeHotdog;
    if (Cash < plot.PurchasePrice) {
        plot.Lock();
    } else if (!waitsForTutorial) {
        plot.Unlock();
        if (next == 1 && CurrentTutorialStep == TutorialStep::UnlockSecondPlot) SetupTutorialStep(true);
    }
}

void MainLayer::CheckTutorialCashGoal() {
    // Only the goal of the current step is looked at, so cash far above a later goal does not skip
    // steps.
    const auto* goal = std::ranges::find(kTutorialCashGoals, CurrentTutorialStep, &CashGoal::step);
    if (goal != std::end(kTutorialCashGoals) && Cash >= goal->hundredths) SetupTutorialStep(true);
}

void MainLayer::AddGems(int count, bool log) {
    Gems = AddCounts(Gems, count);
    if (!log) return;
    LogEvent(analytics::kEarnVirtualCurrency,
             {{analytics::kVirtualCurrencyName, "gem"}, {analytics::kValue, std::to_string(count)}});
}

void MainLayer::SubGems(int count) {
    Gems -= count;
    // Spending gems earns score: 4 gems give 60 points.
    AddScore(MultiplyCounts(count, kScorePerGemSpent), false);
}

void MainLayer::SubGems(int count, const std::string& itemName) {
    SubGems(count);
    LogEvent(analytics::kSpendVirtualCurrency, {{analytics::kItemName, itemName},
                                                {analytics::kVirtualCurrencyName, "gem"},
                                                {analytics::kValue, std::to_string(count)}});
}

void MainLayer::OnGemsChanged(bool bounce) {
    if (!bounce) return;
    // A bounce still running is dropped first, so that two scale actions do not pull at the icon
    // together.
    HUDStatsGemsIcon->stopAllActions();
    HUDStatsGemsIcon->setScale(1.2f);
    HUDStatsGemsIcon->runAction(act::elasticOut(act::scaleTo(0.5f, 1)));
}

void MainLayer::AcquireTokens(const BigNumber& count) {
    SeasonAcquiredWildlifeTokens += count;
    WildlifeTokens += count;
    // Set by both token methods, because the profit bonus has to be worked out again whenever the
    // balance moves.
    TokensTotalProfitsBonusDirty = true;
}

void MainLayer::SubTokens(const BigNumber& count, bool countAsSpent) {
    if (countAsSpent) SeasonSpentWildlifeTokens += count;
    WildlifeTokens -= count;
    TokensTotalProfitsBonusDirty = true;
}

bool MainLayer::HasAnimals() const {
    return std::ranges::any_of(
        AnimalPlots, [](const auto& plot) { return plot->State == PlotState::Bought && plot->NumberOfAnimals > 0; });
}

int MainLayer::GetBragRewardCount(BragReward reward) {
    return reward == BragReward::Gems || reward == BragReward::MythicalCoins ? kBragRewardCount : 0;
}

} // namespace verdantia
