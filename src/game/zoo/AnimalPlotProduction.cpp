/*
 * Runs a plot's cash cycle, from the time left on it to the stack that is collected.
 * UpdateCashCycles passes the number of finished cycles to GenerateCash, which adds their output
 * to CashOnStack or, during a time skip, to TimeSkipCash. The methods share
 * CashProductionTimeLeft, so a change of the cycle's length has to go through
 * OnCashProductionSpeedChange to keep a running cycle in step. Outside the calculation of the time
 * away, a changed stack is followed by OnStackChanged, which redraws the plot and tells the zoo.
 */
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {
namespace {

/// The bar sweeps instead of filling for cycles shorter than this.
constexpr double kShortestWatchableCycle = 0.1;
/// With the stack itself, a party pays four times.
constexpr int kPartyBonusFactor = 3;

} // namespace

double AnimalPlot::GetCashProductionTime() const {
    // Milestones stop halving at kSpeedMilestoneCount, while specialists add theirs on top. A
    // CycleTime of 16 with two milestones and one specialist gives 16 / 8 = 2, before the
    // upgrades' multiplier. The sum has to stay below 31 for the int shift.
    const int halvings =
        std::min(MilestonesReached, kSpeedMilestoneCount) + zoo.GetZooSpecialistsBought(Specialist::Speed);
    return CycleTime / (1 << halvings) * zoo.GetPurchasedUpgradesProductionSpeedMultiplier();
}

void AnimalPlot::Activate() {
    // A running cycle is not restarted, so callers may repeat the call.
    if (!HasAnimals() || IsActivated()) return;
    CashProductionTimeLeft = GetCashProductionTime();
    UpdateProgressBar(0);
}

void AnimalPlot::OnCashProductionSpeedChange() {
    const double cycleSeconds = GetCashProductionTime();
    if (cycleSeconds == KnownCashProductionTime) return;
    // Keeps the finished share of the cycle: 4 s left of 10 become 2 s when the cycle drops to 5.
    // KnownCashProductionTime must still be the old length here, and not zero.
    CashProductionTimeLeft = cycleSeconds * (CashProductionTimeLeft / KnownCashProductionTime);
    KnownCashProductionTime = cycleSeconds;
}

void AnimalPlot::UpdateCashCycles(double dt) {
    if (!IsActivated()) return;
    const bool automated = zoo.IsPurchasedAutomateProductionUpgrade(PlotIndex);
    const uint64_t cycles = AdvanceCycle(CashProductionTimeLeft, dt, GetCashProductionTime(), automated);
    if (cycles > 0) GenerateCash(cycles);
}

void AnimalPlot::OnBuyUpgrade(const Upgrade* upgrade) {
    if (upgrade->Kind == UpgradeKind::Automate) {
        Activate();
    } else if (upgrade->Kind == UpgradeKind::HalveCycle) {
        // Needs no test of the target, as it returns at once when this plot's cycle length is
        // unchanged.
        OnCashProductionSpeedChange();
    } else if (upgrade->Kind == UpgradeKind::SpawnAnimals && upgrade->Target == PlotIndex) {
        SpawnAnimals(upgrade->Value);
    } else if (IsTimeSkip(upgrade->Kind)) {
        SkipTime(upgrade->Value);
    }
}

void AnimalPlot::SkipTime(int seconds) {
    // The skip runs cycles of its own, from a fresh one, and leaves the running cycle where it is.
    const double runningCycleTimeLeft = std::exchange(CashProductionTimeLeft, GetCashProductionTime());
    // While this is set, GenerateCash fills TimeSkipCash and GetBonuses leaves out the hot dog, so
    // it must be cleared before the next ordinary frame.
    TimeSkipActive = true;
    Update(seconds);
    TimeSkipActive = false;
    CashProductionTimeLeft = runningCycleTimeLeft;
}

// Refills one shared member and returns a reference to it, so the next call overwrites what an
// earlier caller still holds.
const ProductionBonuses& AnimalPlot::GetBonuses() {
    bonuses.milestones = MilestonesReached;
    bonuses.specialists = zoo.GetZooSpecialistsBought(Specialist::Production);
    bonuses.animalRank = AnimalIndex == kNoAnimal ? 0 : zoo.GetAnimalRank(PlotIndex, AnimalIndex);
    bonuses.friendsPercent = zoo.GetPlayWithFriendsProductionBonus();
    bonuses.hotdog = !TimeSkipActive && zoo.IsServingHotdog();
    bonuses.upgradeFactor = zoo.GetPurchasedUpgradesProductionMultiplier(PlotIndex);
    bonuses.tokenPercent = zoo.GetTokensTotalProfitsBonus();
    return bonuses;
}

BigNumber AnimalPlot::GetCashProductionMultiplier() {
    BigNumber factor(1);
    GetBonuses().ApplyFactors(factor);
    return factor;
}

void AnimalPlot::ApplyMultipliers(BigNumber& amount) {
    BigNumber scratch;
    GetBonuses().Apply(amount, scratch);
}

void AnimalPlot::GenerateCash(uint64_t cycles) {
    const BigNumber& output = cycleOutput.Get(CashPerAnimal, NumberOfAnimals, GetBonuses());
    (TimeSkipActive ? TimeSkipCash : CashOnStack).AddProduct(output, cycles);
    // IdleCash is a second count of the same cash, not a part taken off the stack. If 100 is
    // earned while away, both hold 100, and AddIdleCashToStack then makes the stack 200.
    if (zoo.CalcDeltaStateInProgress) {
        IdleCash.AddProduct(output, cycles);
    } else {
        OnStackChanged();
    }
}

BigNumber AnimalPlot::GetCashPerSecPerAnimal() const {
    BigNumber cash = CashPerAnimal;
    ConvertToPerSecond(cash, GetCashProductionTime());
    return cash;
}

// Speed comes in through the cycle time and the bonuses through ApplyMultipliers, so neither
// counts twice. At 30 per animal and a 6 s cycle, four animals make 20 a second before bonuses.
BigNumber AnimalPlot::GetCashProductionPerSec() {
    BigNumber cash = GetCashPerSecPerAnimal() * NumberOfAnimals;
    ApplyMultipliers(cash);
    return cash;
}

void AnimalPlot::CollectCash() {
    zoo.AddCash(CashOnStack);
    zoo.OnCashChanged();
    if (ZooPartyActive) zoo.CollectCashForZooParty(CashOnStack * kPartyBonusFactor);
    // The stack is emptied after both payments have read it, and before OnStackChanged shows it.
    CashOnStack = 0;
    OnStackChanged();
    zoo.OnCollectCash(PlotIndex);
}

void AnimalPlot::OnStackChanged() {
    if (zoo.GameMode == Mode::Spawning) {
        ShowAnimalCount(NumberOfAnimals);
    } else if (zoo.GameMode != Mode::Releasing && AnimalActor) {
        ShowStack(CashOnStack);
    }
    // A bought plot can be without animals; PurchaseAndSpawnAnimal then refills it free of charge.
    if (State == PlotState::Bought && !HasAnimals()) {
        CashIcon->setVisible(false);
        SetCycleNodesVisible(false);
    }
    zoo.OnStackChanged(PlotIndex);
}

void AnimalPlot::UpdateProgressBar(double dt) {
    if (zoo.GameMode == Mode::Releasing) return;
    if (zoo.GameMode == Mode::Spawning) {
        FillSpawnBar(GetMilestoneProgress(MilestonesReached, NumberOfAnimals));
        return;
    }

    const bool running = IsActivated();
    ProgressBarFill->setVisible(running);
    if (running || State == PlotState::Bought) ProgressBarBack->setVisible(true);
    if (!running) return;

    const double cycleSeconds = GetCashProductionTime();
    if (cycleSeconds < kShortestWatchableCycle) {
        SweepCycleBar(cycleSeconds, dt);
    } else {
        // The clamp covers a time left that exceeds the cycle: 12 s left of 10 would otherwise
        // fill the bar by -0.2.
        FillCycleBar(std::max(0.0, (cycleSeconds - CashProductionTimeLeft) / cycleSeconds));
    }
}

void AnimalPlot::AddIdleCashToStack() {
    CashOnStack += IdleCash;
    OnStackChanged();
    ClearIdleCash();
}

} // namespace verdantia
