/*
 * Sells animals for a plot: the first one through PurchaseAndSpawnAnimal, more through the spawn
 * button. A touch leads to OnSpawnEvent, which buys a batch through BuyAnimals, Spawn and
 * AddAnimal, and UpdateSpawnRepeats repeats that while the touch is held. Batches of more than one
 * are first priced by a simulation on copies of the cash and the price. SpawnedThisTouch puts off
 * the refresh in OnSpawnEnd until such a touch ends, so that it does not run for each animal.
 */
#include "engine/Engine.h"
#include "framework/app/GameManagerBase.h"
#include "framework/ui/Layout.h"
#include "game/actors/Animal.h"
#include "game/rules/PlacementHistory.h"
#include "game/rules/PlotDefinitions.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kDiscountPercentPerSpecialist = 3;

/// The "Max" batch buys what the cash covers; the others are bought whole or not at all.
constexpr int kMaxBatch = 99999;
// Indexed by zoo.SpawnModIndex without a check, so that index must stay below kSpawnModCount.
constexpr int kBatchSizes[ZooHud::kSpawnModCount] = {1, 10, 50, kMaxBatch};

constexpr double kRepeatDelay = 0.4;
constexpr float kFirstRepeatInterval = 0.25f;
constexpr float kRepeatAcceleration = 0.75f;
constexpr float kShortestRepeatInterval = 0.0125f;
// Repeats can come faster than this, so some of them show no text.
constexpr double kSpawnTextInterval = 0.05;

} // namespace

// Returns false with nothing changed if the plot has animals or the cash is short. A bought plot
// that stands empty is filled without payment.
bool AnimalPlot::PurchaseAndSpawnAnimal(AnimalKind type, int index) {
    if (State == PlotState::Bought) {
        if (HasAnimals()) return false;
        RestartSeason();
    } else {
        if (zoo.Cash < PurchasePrice) return false;
        zoo.SubCash(PurchasePrice);
    }

    SetState(PlotState::Bought);
    // Set directly rather than through AddAnimal, so the first animal neither raises SpawnPrice
    // nor counts towards a milestone here.
    NumberOfAnimals = 1;
    TotalAnimalsSpawned = AddCounts(TotalAnimalsSpawned, 1);
    WarPointsGenerateTimeLeft = kSecondsPerHour;
    zoo.OnCashChanged();
    zoo.OnAnimalCountChanged();

    // Must precede OnStackChanged, which shows the stack only if there is an actor, and
    // AwardPlacement, which reads the type and index set here.
    SpawnAnimal(type, index);
    OnStackChanged();
    CashIcon->setVisible(false);
    // The bonus is judged by the history before this animal is recorded in it.
    if (zoo.CanParticipateInWar()) AwardPlacement();
    RecordPlacement(AnimalSpawnHistory, type, index);
    return true;
}

void AnimalPlot::AwardPlacement() {
    const PlacementBonus bonus = GetPlacementBonus(AnimalSpawnHistory, AnimalType, AnimalIndex);
    if (bonus.points == 0) return;
    zoo.AddScore(bonus.points, true);
    zoo.SpawnItemCollect(&zoo, From(PlotSprite, 0, 150), fmt::format("{} +{}", bonus.caption, bonus.points),
                         "icon_war_point.png", {.scale = 0.7f, .durationScale = 0.7f});
}

void AnimalPlot::SpawnAnimal(AnimalKind type, int index) {
    AnimalType = type;
    AnimalIndex = index;
    CreateAnimal();
    SetCycleNodesVisible(true);
    SetNodesVisible({PriceLabel, PlotSprite}, false);
}

void AnimalPlot::CreateAnimal() {
    RemoveAnimal();
    AnimalActor = zoo.addChild(make<Animal>(), MainLayer::GetAnimalPlotZOrder(PlotIndex));
    AnimalActor->Setup(PlotIndex, AnimalType, AnimalIndex);
    AnimalActor->setPosition(From(PlotSprite, 0, -10));
}

// The reference may point to the live price, the simulated one or the shared discountedPrice, so
// it holds only until a price grows or the next call. Two specialists take 6 percent off.
const BigNumber& AnimalPlot::GetSpawnPrice() {
    const BigNumber& price = SpawnSimulationActive ? SimulatedSpawnPrice : SpawnPrice;
    const int specialists = zoo.GetZooSpecialistsBought(Specialist::SpawnPrice);
    if (specialists == 0) return price;
    DecreaseByPercent(discountedPrice, price, kDiscountPercentPerSpecialist * specialists);
    return discountedPrice;
}

// Does not test the cash; BuyAnimals does so before each call.
void AnimalPlot::Spawn() {
    if (SpawnSimulationActive) {
        SimulateSpawn(GetSpawnPrice());
        return;
    }
    // Paid before AddAnimal raises the price for the next one.
    zoo.SubCash(GetSpawnPrice());
    AddAnimal();
    if (!SpawnedThisTouch) OnSpawnEnd();
}

// Adds animals without payment, though each still raises the spawn price and can reach a
// milestone.
void AnimalPlot::SpawnAnimals(int count) {
    for (int i = 0; i < count; ++i) AddAnimal();
    zoo.OnAnimalCountChanged();
    UpdateProgressBar(0);
    if (!AnimalActor) CreateAnimal();
    Activate();
}

void AnimalPlot::AddAnimal() {
    ++NumberOfAnimals;
    TotalAnimalsSpawned = AddCounts(TotalAnimalsSpawned, 1);
    GrowSpawnPrice(SpawnPrice, SpawnPriceGrowthPercent);
    // Tests for equality, so animals have to be added one by one; a jump past the required number
    // would miss the milestone.
    if (NumberOfAnimals == GetMilestoneRequiredNumOfAnimals(MilestonesReached + 1)) OnMilestoneReached();
}

void AnimalPlot::OnMilestoneReached() {
    // Counted first, because OnCashProductionSpeedChange works out the new cycle from this number.
    ++MilestonesReached;
    if (MilestonesReached <= kSpeedMilestoneCount) {
        OnCashProductionSpeedChange();
        zoo.OnMilestoneProductionSpeedChange();
    } else {
        zoo.OnMilestoneProductionChange(GetProductionMultiplierForMilestone(MilestonesReached));
    }
    // OnSpawnEvent resets the count, so a batch that reaches three milestones plays the sound
    // once.
    if (++MilestonesThisSpawn == 1) PlaySound("levelup");
}

bool AnimalPlot::IsSpawnTouch(Vec2 point) const {
    return GameManagerBase::Instance().IsPointInNode(point, SpawnButton, true, false);
}

void AnimalPlot::OnSpawnTouchBegan() {
    SpawnTouchStartTime = Engine::get().now();
    SpawnRepeatElapsed = 0;
    SpawnRepeatInterval = 0;
    LastSpawnTextTime = 0;
    // Comes last, as it may end the touch itself and clear the start time set above.
    OnSpawnEvent();
}

void AnimalPlot::OnSpawnTouchEnded() {
    SpawnTouchStartTime = 0;
    // The exchange lets OnSpawnEnd run once even if OnSpawnEvent has already ended the touch
    // before the finger lifts.
    if (std::exchange(SpawnedThisTouch, false)) OnSpawnEnd();
}

void AnimalPlot::UpdateSpawnRepeats(float dt) {
    if (SpawnTouchStartTime <= 0 || Engine::get().now() <= SpawnTouchStartTime + kRepeatDelay) return;
    // Zero means that this touch has not repeated yet, so the first repeat comes without a further
    // wait.
    if (SpawnRepeatInterval == 0) {
        SpawnRepeatInterval = kFirstRepeatInterval;
    } else {
        SpawnRepeatElapsed += dt;
        if (SpawnRepeatElapsed < SpawnRepeatInterval) return;
        SpawnRepeatElapsed = 0;
        SpawnRepeatInterval = std::max(SpawnRepeatInterval * kRepeatAcceleration, kShortestRepeatInterval);
    }
    OnSpawnEvent();
}

void AnimalPlot::OnSpawnEvent() {
    const int batch = kBatchSizes[zoo.SpawnModIndex];
    MilestonesThisSpawn = 0;
    if (batch > 1) {
        // Set before buying, so that Spawn leaves the refresh to the end of the touch.
        SpawnedThisTouch = true;
        UpdateSpawnPriceInfo();
        if (zoo.Cash < SimulatedTotalPrice) {
            OnSpawnTouchEnded();
            return;
        }
    }

    const int bought = BuyAnimals(batch);
    // Falling short ends the touch and its repeats. With cash of 25 and prices of 10, 11 and 12,
    // "Max" buys two, fewer than its batch size, and so does not repeat.
    if (bought < batch) OnSpawnTouchEnded();
    if (bought == 0) return;
    zoo.AddScore(bought, false);
    AnnounceSpawns(bought);
}

int AnimalPlot::BuyAnimals(int count) {
    int bought = 0;
    // The price is asked for anew each time, because every purchase raises it.
    for (; bought < count && zoo.Cash >= GetSpawnPrice(); ++bought) Spawn();
    return bought;
}

void AnimalPlot::AnnounceSpawns(int count) {
    const double now = Engine::get().now();
    if (now > LastSpawnTextTime + kSpawnTextInterval) {
        LastSpawnTextTime = now;
        zoo.SpawnItemCollect(&zoo, From(SpawnButton, 0, 210), fmt::format("+{}", count), "",
                             {.rate = 2, .durationScale = 0.6f, .spread = 25});
    }
    PlaySound("tap_levelup");
}

void AnimalPlot::OnSpawnEnd() {
    zoo.OnCashChanged();
    zoo.OnAnimalCountChanged();
    OnStackChanged();
    UpdateProgressBar(0);
    UpdateSpawnPriceInfo();
    NudgeSpawnButton();
    if (zoo.IsPurchasedAutomateProductionUpgrade(PlotIndex)) Activate();
}

void AnimalPlot::UpdateSpawnPriceInfo() {
    const int batch = kBatchSizes[zoo.SpawnModIndex];
    if (batch > 1) SimulateBatch(batch);
    const BigNumber& price = batch > 1 ? SimulatedTotalPrice : GetSpawnPrice();
    ShowSpawnPrice(price, zoo.Cash >= price);
}

// Works on copies, so the zoo's cash and SpawnPrice stay untouched. GetSpawnPrice reads the
// simulated price until the simulation ends.
void AnimalPlot::BeginSpawnSimulation() {
    SpawnSimulationActive = true;
    SimulatedCash = zoo.Cash;
    SimulatedSpawnPrice = SpawnPrice;
    SimulatedTotalPrice = 0;
}

void AnimalPlot::SimulateSpawn(const BigNumber& price) {
    // The subtraction must come first: without a discount, price refers to SimulatedSpawnPrice
    // itself, which the next step raises.
    SimulatedCash -= price;
    GrowSpawnPrice(SimulatedSpawnPrice, SpawnPriceGrowthPercent);
}

// Fixed batches add up all their prices even beyond the cash, which is how OnSpawnEvent learns
// that it falls short. "Max" stops at the first price it cannot pay: cash of 25 against 10, 11 and
// 12 gives a total of 21.
void AnimalPlot::SimulateBatch(int count) {
    BeginSpawnSimulation();
    for (int i = 0; i < count; ++i) {
        const BigNumber& price = GetSpawnPrice();
        // Even a "Max" that can buy nothing shows the price of one.
        if (count == kMaxBatch && i > 0 && SimulatedCash < price) break;
        // Added before SimulateSpawn, which may change the number that price refers to.
        SimulatedTotalPrice += price;
        SimulateSpawn(price);
    }
    EndSpawnSimulation();
}

} // namespace verdantia
