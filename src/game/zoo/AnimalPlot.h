#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "game/rules/Ids.h"
#include "game/rules/Milestones.h"
#include "game/rules/Production.h"
#include "game/zoo/PlotNodes.h"

#include <string>
#include <vector>

namespace verdantia {

class Animal;
class FieldVisitor;
class MainLayer;
class PlotParticle;
class Upgrade;

/// One of the zoo's nine plots. Once bought it holds one kind of animal, in any number, and produces cash in timed
/// cycles onto a stack that the player collects. It is not in the scene: its nodes are the zoo's children, and the zoo
/// steps it.
///
/// Cash is in hundredths. Each section below is defined in the file it names.
class AnimalPlot : public RefCounted, public PlotNodes, public Milestones {
    // ---- Life cycle, game modes and saving (AnimalPlot.cpp) ----
public:
    static constexpr int kNoAnimal = -1;

    explicit AnimalPlot(MainLayer& zoo) : zoo(zoo) {}

    /// Puts the plot back to its definition; the first call also builds its nodes.
    void Setup(int plot, const BigNumber& purchasePrice, const BigNumber& baseSpawnPrice,
               const BigNumber& cashPerAnimal, int growthPercent, float cycleSeconds);
    /// Starts a season: locked and empty, but remembering which animals stood here.
    void SetupPlay(const BigNumber& purchasePrice, const BigNumber& spawnPrice, const BigNumber& cashPerAnimal,
                   float cycleSeconds);
    /// Forgets everything, for a new game.
    void Reset();
    /// Takes the animal away before the zoo is rebuilt.
    void PrepareSetupFromCloud() { RemoveAnimal(); }

    void Lock();
    /// Makes it the next to buy.
    void Unlock();

    /// One frame, or a stretch of the time away. During the latter no node is touched until `OnOfflineProgressDone`.
    void Update(double dt);
    void OnOfflineProgressDone();
    void OnGameModeChanged(Mode newMode, Mode oldMode);
    bool IsPointInside(Vec2 point, bool withAnimal) const;
    bool HasAnimals() const { return NumberOfAnimals > 0; }
    /// The next to buy, or bought but left empty by a damaged save.
    bool IsWaitingForAnimal() const {
        return State == PlotState::NextToBuy || (State == PlotState::Bought && !HasAnimals());
    }

    void SaveState(bool cloud);
    /// Expects the plot as `Setup` leaves it.
    void LoadState(bool cloud);
    /// Takes the purchase price, which depends on what the whole zoo has loaded.
    void OnLoadDone();

    int PlotIndex = 0;
    PlotState State = PlotState::Locked;
    AnimalKind AnimalType = AnimalKind::None;
    int AnimalIndex = kNoAnimal;
    int NumberOfAnimals = 0;
    int MilestonesReached = 0;
    /// A release does not lower it.
    int TotalAnimalsSpawned = 0;
    BigNumber PurchasePrice;
    /// Null on an empty plot, and when a damaged save does not say which animal it was.
    Animal* AnimalActor = nullptr;

private:
    void VisitFields(FieldVisitor& visit);
    void RestartSeason();
    void SetState(PlotState state);
    void SetPurchasePrice(const BigNumber& price);
    void UpdatePriceBounce(float dt);
    void EnterNormalMode();
    void EnterSpawnMode();
    void RemoveAnimal();

    MainLayer& zoo;
    BigNumber BaseSpawnPrice;
    BigNumber BaseCashPerAnimal;
    double BaseCycleTime = 0;
    float CashIconBounceTimer = 0;

    // ---- Cash cycles and the stack (AnimalPlotProduction.cpp) ----
public:
    /// Starts a cycle unless one is running.
    void Activate();
    bool IsActivated() const { return HasAnimals() && CashProductionTimeLeft > 0; }
    /// The length of a cycle in seconds.
    double GetCashProductionTime() const;
    /// Fits the running cycle to a new length, keeping its progress.
    void OnCashProductionSpeedChange();
    void OnBuyUpgrade(const Upgrade* upgrade);

    /// The product of the plain factors, without the percentages and the hot dog.
    BigNumber GetCashProductionMultiplier();
    void ApplyMultipliers(BigNumber& amount);
    /// Books the output of finished cycles.
    void GenerateCash(uint64_t cycles);
    BigNumber GetCashPerSecPerAnimal() const;
    BigNumber GetCashProductionPerSec();

    bool IsCashStackEmpty() const { return CashOnStack.IsZero(); }
    void CollectCash();
    void OnStackChanged();
    /// The cycle bar, or in spawn mode the way to the next milestone.
    void UpdateProgressBar(double dt);

    void AddIdleCashToStack();
    void ClearIdleCash() { IdleCash = 0; }

    BigNumber CashOnStack;
    /// The part of the stack that was produced while the player was away, which a video can double.
    BigNumber IdleCash;
    /// Produced by time skips and not yet paid out.
    BigNumber TimeSkipCash;
    /// 0 while no cycle runs.
    double CashProductionTimeLeft = 0;

private:
    void UpdateCashCycles(double dt);
    void SkipTime(int seconds);
    const ProductionBonuses& GetBonuses();

    BigNumber CashPerAnimal;
    double CycleTime = 0;
    /// The length that the running cycle was timed with.
    double KnownCashProductionTime = 0;
    bool TimeSkipActive = false;
    ProductionBonuses bonuses;
    CycleOutput cycleOutput;

    // ---- Buying the plot and more animals (AnimalPlotSpawning.cpp) ----
public:
    /// Buys the plot with its first animal. False, with nothing changed, when the cash does not cover it.
    bool PurchaseAndSpawnAnimal(AnimalKind type, int index);
    void SpawnAnimal(AnimalKind type, int index);
    void CreateAnimal();

    /// What the next animal costs after the specialists' discount. The next call overwrites the result.
    const BigNumber& GetSpawnPrice();
    /// Buys one animal, or during a simulation only pretends to.
    void Spawn();
    /// Adds animals for free.
    void SpawnAnimals(int count);
    void OnMilestoneReached();

    bool IsSpawnTouch(Vec2 point) const;
    void OnSpawnTouchBegan();
    void OnSpawnTouchEnded();
    /// One tap on the spawn button, or one repeat of a held one.
    void OnSpawnEvent();
    void OnSpawnEnd();

    /// Shows what a tap would cost with the chosen multiplier.
    void UpdateSpawnPriceInfo();
    void OnSpawnModChanged() { UpdateSpawnPriceInfo(); }
    void OnCashChanged() { UpdateSpawnPriceInfo(); }
    void BeginSpawnSimulation();
    void EndSpawnSimulation() { SpawnSimulationActive = false; }

    /// Before the discount.
    BigNumber SpawnPrice;
    std::string AnimalSpawnHistory;

private:
    void AddAnimal();
    void AwardPlacement();
    void SimulateSpawn(const BigNumber& price);
    void SimulateBatch(int count);
    int BuyAnimals(int count);
    void AnnounceSpawns(int count);
    void UpdateSpawnRepeats(float dt);

    int SpawnPriceGrowthPercent = 0;
    BigNumber discountedPrice;

    bool SpawnSimulationActive = false;
    BigNumber SimulatedCash;
    BigNumber SimulatedSpawnPrice;
    BigNumber SimulatedTotalPrice;

    /// A touch is buying in batches, so the zoo is refreshed once, when it ends.
    bool SpawnedThisTouch = false;
    int MilestonesThisSpawn = 0;
    /// 0 while the button is not held.
    double SpawnTouchStartTime = 0;
    float SpawnRepeatElapsed = 0;
    /// 0 before the first repeat.
    float SpawnRepeatInterval = 0;
    double LastSpawnTextTime = 0;

    // ---- The war points of a mythical animal (AnimalPlotWarPoints.cpp) ----
public:
    void GenerateWarPoints(int hours);
    void OnWarPointStackChanged(bool animated);
    bool IsWarPointsTouch(Vec2 point) const;
    bool IsWarPointsStackEmpty() const { return WarPointsOnStack == 0; }
    void CollectWarPoints();

    int WarPointsOnStack = 0;
    double WarPointsGenerateTimeLeft = 0;

private:
    void UpdateWarPointHours(double dt);
    void UpdateWarPointsIcon(float dt);
    void UpdateWarPointsCollectors(float dt);

    float WarPointsBounceTimer = 0;
    int WarPointsCollectorsToSpawn = 0;
    float WarPointsCollectorTimer = 0;

    // ---- The release, zoo parties and particles (AnimalPlotEvents.cpp) ----
public:
    static constexpr int kReleaseTokens = 5;

    void StartReleaseAnimals();
    /// Throws one token; the fifth empties the plot.
    void ReleaseWildlifeToken();
    bool IsReleaseAnimalsDone() const;
    /// Empties the plot for the next season, with none of the effects.
    void LetAnimalsGo();

    void StartZooParty();
    void EndZooParty();

    /// The zoo has paid out `TimeSkipCash`, which the plot marks with a burst of particles.
    void ClearCashWithTimeSkip();
    PlotParticle* SpawnPlotParticle(int z, float scale, Color color, float speed, float targetY);
    void OnPlotParticleDone(PlotParticle* particle);

    bool ZooPartyActive = false;

private:
    void UpdateHearts(float dt);
    void UpdateParticles(float dt);

    int ReleaseTokensThrown = 0;
    float HeartTimer = 0;
    int ParticlesToEmit = 0;
    float ParticleTimer = 0;
    Color ParticleColor;
    std::vector<Ref<PlotParticle>> ActiveParticles;
    std::vector<Ref<PlotParticle>> FreeParticles;
};

} // namespace verdantia
