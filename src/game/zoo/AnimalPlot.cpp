/*
 * Takes a plot through its seasons, game modes and saves, and steps its production and visuals.
 * Setup stores the base values and hands them to SetupPlay; RestartSeason later passes the same
 * base values again, with a fresh purchase price from the zoo. Loading builds on that state, so
 * the order is Setup, LoadState, then OnLoadDone. Update advances cash and war points first and
 * touches the nodes only when no time away is being worked through.
 */
#include "game/zoo/AnimalPlot.h"

#include "framework/app/GameManagerBase.h"
#include "framework/ui/Animations.h"
#include "game/actors/Animal.h"
#include "game/app/BigNumberText.h"
#include "game/rules/PlotDefinitions.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/UserFieldStore.h"

#include <fmt/core.h>

#include <cmath>

namespace verdantia {
namespace {

// Seconds between two bounces of the price on the plot that is next to buy.
constexpr float kPriceBouncePause = 2;
/// Twice what the largest amount of cash can buy. Loading works out the price of every animal, so it needs a limit.
constexpr int kMaxSavedAnimals = 100'000;

} // namespace

void AnimalPlot::Setup(int plot, const BigNumber& purchasePrice, const BigNumber& baseSpawnPrice,
                       const BigNumber& cashPerAnimal, int growthPercent, float cycleSeconds) {
    PlotIndex = plot;
    BaseSpawnPrice = baseSpawnPrice;
    BaseCashPerAnimal = cashPerAnimal;
    SpawnPriceGrowthPercent = growthPercent;
    BaseCycleTime = cycleSeconds;
    AnimalType = AnimalKind::None;
    AnimalIndex = kNoAnimal;
    SpawnTouchStartTime = 0;
    ZooPartyActive = false;
    IdleCash = 0;
    TimeSkipCash = 0;

    // Must come before SetupPlay, which changes the plot's picture and the price text and so needs
    // the nodes. A later Setup reuses them.
    if (!PlotSprite) BuildNodes(&zoo, plot, MainLayer::GetAnimalPlotPosition(plot));
    CashIcon->setVisible(false);
    SetCycleNodesVisible(false);
    SetSpawnNodesVisible(false);
    SetupPlay(purchasePrice, baseSpawnPrice, cashPerAnimal, cycleSeconds);
}

// Leaves the animal's kind and index, the spawn history and the total spawned as they are. It does
// not remove the actor either, so a caller that empties a plot with an animal on it calls
// RemoveAnimal first.
void AnimalPlot::SetupPlay(const BigNumber& purchasePrice, const BigNumber& spawnPrice, const BigNumber& cashPerAnimal,
                           float cycleSeconds) {
    Lock();
    SetPurchasePrice(purchasePrice);
    SpawnPrice = spawnPrice;
    CashPerAnimal = cashPerAnimal;
    NumberOfAnimals = 0;
    MilestonesReached = 0;
    CashOnStack = 0;
    CycleTime = cycleSeconds;
    KnownCashProductionTime = cycleSeconds;
    CashProductionTimeLeft = 0;
    WarPointsOnStack = 0;
    WarPointsCollectorsToSpawn = 0;
    CashIconBounceTimer = 0;
    ResetSweep();
}

void AnimalPlot::RestartSeason() {
    SetupPlay(zoo.GetAnimalPlotPurchasePrice(PlotIndex), BaseSpawnPrice, BaseCashPerAnimal,
              static_cast<float>(BaseCycleTime));
}

void AnimalPlot::Reset() {
    RemoveAnimal();
    ResetFields([this](FieldVisitor& visit) { VisitFields(visit); });
    RestartSeason();
    // RestartSeason has just set this to the plain cycle length, so it is worked out again here.
    KnownCashProductionTime = GetCashProductionTime();
    UpdateProgressBar(0);
    OnStackChanged();
    SetPriceVisible(true);
}

// Takes away only the actor. The number, kind and index of the animals stay until the caller
// changes them.
void AnimalPlot::RemoveAnimal() {
    if (AnimalActor) AnimalActor->Cleanup();
    removeAndForget(AnimalActor);
}

void AnimalPlot::Lock() {
    SetState(PlotState::Locked);
}

void AnimalPlot::Unlock() {
    // Starts the pause only on a real change of state, so repeated calls do not keep putting off
    // the bounce.
    if (State != PlotState::NextToBuy) CashIconBounceTimer = kPriceBouncePause;
    SetState(PlotState::NextToBuy);
}

void AnimalPlot::SetState(PlotState state) {
    State = state;
    PlotSprite->setPicture(state == PlotState::NextToBuy ? "plot_next.png" : "plot.png");
}

void AnimalPlot::SetPurchasePrice(const BigNumber& price) {
    PurchasePrice = price;
    PriceLabel->setText(CashText(price));
}

void AnimalPlot::Update(double dt) {
    const Mode mode = zoo.GameMode;
    // Production goes on in spawn mode and stops during a release.
    if (HasAnimals() && mode != Mode::Releasing) {
        UpdateCashCycles(dt);
        UpdateWarPointHours(dt);
    }
    // Time away may be worked through in many stretches, so just the amounts above are advanced.
    // OnOfflineProgressDone then redraws the bar and the stacks once.
    if (zoo.CalcDeltaStateInProgress) return;

    const auto seconds = static_cast<float>(dt);
    if (HasAnimals() && mode != Mode::Spawning) UpdateProgressBar(dt);
    UpdateHearts(seconds);
    if (mode == Mode::Spawning) {
        LayOutSpawnNodes();
        UpdateSpawnRepeats(seconds);
    } else if (mode == Mode::Normal) {
        UpdatePriceBounce(seconds);
        UpdateWarPointsIcon(seconds);
    }
    UpdateWarPointsCollectors(seconds);
    UpdateParticles(seconds);
}

void AnimalPlot::OnOfflineProgressDone() {
    UpdateProgressBar(0);
    if (!IsCashStackEmpty()) OnStackChanged();
    OnWarPointStackChanged(false);
}

void AnimalPlot::UpdatePriceBounce(float dt) {
    // The state is tested first, so the timer runs only while the plot is next to buy.
    if (State != PlotState::NextToBuy || !CountDown(CashIconBounceTimer, dt)) return;
    CashIconBounceTimer = kPriceBouncePause;
    Bump(CashIcon, 1.5f, 1, 1.5f);
}

void AnimalPlot::OnGameModeChanged(Mode newMode, Mode /*oldMode*/) {
    if (newMode == Mode::Normal) {
        EnterNormalMode();
    } else {
        if (newMode == Mode::Spawning) EnterSpawnMode();
        HideWarPoints(false);
    }
    // Ends a held spawn touch, so that it does not carry over into the new mode. The bar is
    // redrawn after it because its meaning depends on the mode.
    OnSpawnTouchEnded();
    UpdateProgressBar(0);
    OnStackChanged();
}

void AnimalPlot::EnterNormalMode() {
    PlotNumberLabel->setVisible(false);
    SetSpawnNodesVisible(false);
    if (State == PlotState::Bought) {
        SetPriceVisible(false);
    } else {
        ShowForSale();
    }
    // Sets the same state again for the sake of the picture.
    SetState(State);
    if (AnimalActor && AnimalActor->GetState() == Animal::State::ZooParty) AnimalActor->EndZooParty();
    OnWarPointStackChanged(false);
}

void AnimalPlot::EnterSpawnMode() {
    // A plot that is bought but empty has nothing to add to, so it shows its number like the plots
    // that are not bought.
    if (State == PlotState::Bought && HasAnimals()) {
        PopInSpawnNodes();
        UpdateSpawnPriceInfo();
    } else {
        PlotNumberLabel->setVisible(true);
    }
    SetPriceVisible(false);
    SetCycleNodesVisible(false);
}

bool AnimalPlot::IsPointInside(Vec2 point, bool withAnimal) const {
    if (GameManagerBase::Instance().IsPointInNode(point, PlotSprite, false, false)) return true;
    return withAnimal && AnimalActor && AnimalActor->IsPointInside(point, true, true, false, false);
}

void AnimalPlot::VisitFields(FieldVisitor& visit) {
    const auto key = [this](const char* field) { return fmt::format("AnimalPlot{}_{}", PlotIndex, field); };
    visit(key("State"), State, {.range = {PlotState::Locked, PlotState::Bought}});
    // Must be visited before `MilestonesReached`, whose upper limit is worked out from this number
    // as it was just loaded.
    visit(key("NumberOfAnimals"), NumberOfAnimals, {.range = {0, kMaxSavedAnimals}});
    visit(key("CashOnStack"), CashOnStack);
    // The limit is rounded up to a whole second: a base cycle of 2.5 seconds allows up to 3.
    visit(key("CashProductionTimeLeft"), CashProductionTimeLeft, {.range = {0, std::ceil(BaseCycleTime)}});
    // Each raises production, so no more than the animals have reached.
    visit(key("MilestonesReached"), MilestonesReached, {.range = {0, GetMilestonesReachedBy(NumberOfAnimals)}});
    visit(key("TotalAnimalsSpawned"), TotalAnimalsSpawned);
    visit(key("AnimalType"), AnimalType,
          {.absent = AnimalKind::None, .range = {AnimalKind::None, AnimalKind::Mythical}});
    visit(key("AnimalIndex"), AnimalIndex, {.absent = kNoAnimal, .range = {kNoAnimal, kWildSlotCount - 1}});
    visit(key("AnimalSpawnHistory"), AnimalSpawnHistory);
    visit(key("WarPointsOnStack"), WarPointsOnStack);
    visit.Timer(key("WarPointsGenerateTimeLeft"), WarPointsGenerateTimeLeft, kSecondsPerHour);
}

void AnimalPlot::SaveState(bool cloud) {
    SaveFields(cloud, [this](FieldVisitor& visit) { VisitFields(visit); });
}

void AnimalPlot::LoadState(bool cloud) {
    LoadFields(cloud, [this](FieldVisitor& visit) { VisitFields(visit); });
    // When the kind or the index is not known, no actor is made, but the number of animals stays
    // and the plot still produces.
    if (HasAnimals() && AnimalType != AnimalKind::None && AnimalIndex != kNoAnimal)
        SpawnAnimal(AnimalType, AnimalIndex);

    KnownCashProductionTime = GetCashProductionTime();
    UpdateProgressBar(0);
    OnStackChanged();
    OnWarPointStackChanged(false);
    if (!AnimalActor) SetPriceVisible(true);

    // The first animal comes with the plot and does not raise the price.
    SpawnPrice = BaseSpawnPrice;
    // The price is not saved but rebuilt from the number of animals: 4 animals mean 3 rises from
    // the base price.
    GrowSpawnPrice(SpawnPrice, SpawnPriceGrowthPercent, NumberOfAnimals - 1);
}

void AnimalPlot::OnLoadDone() {
    SetPurchasePrice(zoo.GetAnimalPlotPurchasePrice(PlotIndex));
}

} // namespace verdantia
