/*
 * Builds the zoo's plots and actors, reacts to what is bought for a plot, and answers questions
 * about the animals on the plots. Setup clears the session's state before it makes the plots and
 * actors, and it has to run before LoadState, which uses both. A purchase comes in through
 * OnChooseAnimalForPlot, which passes it to the plot and then to the follow-ups, the tutorial and
 * the achievements. AnimalPlotsUnlocked is the shared mark of how far the player has come: it
 * tells a plot's first purchase from a later one.
 */
#include "engine/Engine.h"
#include "framework/app/Analytics.h"
#include "framework/ui/Layout.h"
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/actors/Mascot.h"
#include "game/rules/FieldVisitor.h"
#include "game/rules/PlotDefinitions.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/ZooDepth.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

/// Plots lower on the screen are in front.
constexpr int kAnimalZOrders[kPlotCount] = {33, 27, 30, 24, 20, 15, 8, 11, 5};

constexpr int kHavingFunQuestionPlot = 4;
// From this plot on, a first purchase announces a feature, whose value is the distance from here:
// plot 4 gives value 0 and plot 6 gives value 2.
constexpr int kFirstFeaturePlot = 4;
constexpr int kReleasePlot = 5;
constexpr double kRateOfferDelay = 3 * kSecondsPerDay;
constexpr float kFeatureWindowDelay = 0.5f;

bool IsPlot(int plot) {
    return plot >= 0 && plot < kPlotCount;
}

// AnimalType has a value whatever the plot's state, so it counts only on a bought plot that has
// animals.
bool Holds(const AnimalPlot& plot, AnimalKind type) {
    return plot.State == PlotState::Bought && plot.HasAnimals() && plot.AnimalType == type;
}

} // namespace

void MainLayer::Setup() {
    ResetSession();
    SetupPlots();
    SetupActors();
    CreateSideHUD();
    HideMessage();
}

// Zero times mean "not known yet": LoadState starts play now if PlayTimeStartTime is still zero
// after loading. The zero star, time skip and clown values also stop payouts that were under way,
// so none of them runs on into a rebuilt zoo.
void MainLayer::ResetSession() {
    LastSaveTimestamp = 0;
    PlayTimeStartTime = 0;
    GameMode = Mode::Normal;
    ReleaseSequenceClock = 0;
    CalcDeltaStateInProgress = false;
    HotdogStandActivatedRemainingTime = 0;
    ZooPartyRemainingTime = 0;
    NotEnoughGemsReturnId = ScreenId::None;
    EndVisitorGiftIntro();

    PlayerLevelCollectStarsStackCur = 0;
    PlayerLevelCollectStarsStackMax = DrawFirstStarBatchSize();
    PlayerLevelCollectStarsRemaining = 0;
    StarCollectorTimer = 0;
    TimeSkipPayoutTimer = 0;
    ClownPayoutCollectorsLeft = 0;

    ResetEconomyCaches();
    ExtinctAnimalPiecesUnlocked = {};
    MythicalAnimalPiecesUnlocked = {};

    HideHUDMenuWarn();
    HideHUDMultiplayerWarn();
    HUDMenuWarnShown = false;
    HUDMenuWarnUpgrade = false;
    AchievementRewardReady = false;
    HUDMultiplayerWarnShown = false;
    HUDMultiplayerWarnRequested = false;
}

void MainLayer::SetupPlots() {
    for (int index = 0; index < kPlotCount; ++index) {
        // A plot object is made once and then set up again on a rebuild, so pointers to it stay
        // good. The actors below are replaced instead.
        if (!AnimalPlots[index]) AnimalPlots[index] = make<AnimalPlot>(*this);
        const PlotDefinition& plot = GetPlotDefinition(index);
        AnimalPlots[index]->Setup(index, GetAnimalPlotPurchasePrice(index), BigNumber(plot.spawnPrice),
                                  BigNumber(plot.cashPerAnimal), plot.growthPercent, plot.cycleSeconds);
    }
    AnimalPlots[0]->Unlock();
}

void MainLayer::SetupActors() {
    // The old actor is removed first, or a second Setup would leave two of them. Unlike the stand
    // and the clown, the mascot is not added to the scene here, and it starts hidden.
    removeAndForget(ZooMascot);
    ZooMascot = make<Mascot>();
    ZooMascot->setPosition({FromCentre(-766, 0).x, 0});
    ZooMascot->setVisible(false);

    removeAndForget(ZooHotdogStand);
    ZooHotdogStand = addChild(make<HotdogStand>(), depth::kHotdogStand);
    ZooHotdogStand->Setup();
    ZooHotdogStand->setPosition(FromCentre(-310, -92));

    removeAndForget(ZooClown);
    ZooClown = addChild(make<Clown>(), depth::kClown);
    ZooClown->Setup();
    ZooClown->setPosition(FromCentre(0, -470) - Vec2{138, 0});
}

void MainLayer::OnChooseAnimalForPlot(int plot, AnimalKind type, int index) {
    // When the plot turns the purchase down, nothing that follows may run, or progress would be
    // counted for an animal that was not bought.
    if (!AnimalPlots[plot]->PurchaseAndSpawnAnimal(type, index)) return;
    AnimalPlots[plot]->Activate();
    FollowUpPlotPurchase(plot);
    // With 3 plots unlocked, buying on plot 3 is a first and raises the count to 4. Buying on plot
    // 2 again, as after a release, is not.
    if (plot >= AnimalPlotsUnlocked) OnPlotFirstBought(plot);

    if (CurrentTutorialStep == TutorialStep::ChooseFirstAnimal ||
        CurrentTutorialStep == TutorialStep::ChooseSecondAnimal) {
        SetupTutorialStep(true);
    }
    if (IsHUDMultiplayerAllowed() && !HUDMultiplayer->isVisible()) ShowHUDMultiplayer();

    GetAchievementGroup(Achievement::Plots).SetProgress(plot + 1);
    OnAchievementChanged();
}

// Runs on every purchase for the plot, not just the first, so what should happen once is guarded
// by its own test. It also runs before OnPlotFirstBought, so AnimalPlotsUnlocked still has its old
// value here.
void MainLayer::FollowUpPlotPurchase(int plot) {
    if (plot == kHavingFunQuestionPlot && CurrentTutorialStep == TutorialStep::Done) HavingFunQuestionPending = true;
    if (plot != kReleasePlot) return;

    const double now = Engine::get().now();
    OnReleaseAnimalsAvailable();
    // Zero means that no offer has been timed. Without this test, each later purchase here would
    // put the offer off by another three days.
    if (RateGameOfferTime == 0) {
        RateGameLaunchCounter = 0;
        RateGameOfferTime = now + kRateOfferDelay;
    }
    // The wait for a release counts from the first purchase here, and a time that is already set
    // is kept.
    if (LastReleaseAnimalsTime == 0) LastReleaseAnimalsTime = now;
    if (CurrentTutorialStep == TutorialStep::UnlockSixthPlot) SetupTutorialStep(true);
}

void MainLayer::OnPlotFirstBought(int plot) {
    AnimalPlotsUnlocked = plot + 1;
    UpdateUnlockAvatarsAchievement();
    if (plot >= kFirstFeaturePlot) {
        PendingFeatureWindow = static_cast<Feature>(plot - kFirstFeaturePlot);
        // The window is only noted here. UpdatePendingFeatureWindow opens it after this delay,
        // once no overlay is in the way.
        PendingFeatureWindowDelay = kFeatureWindowDelay;
    }
    LogItemEvent("plot_unlocked", fmt::format("plot_{}", plot + 1));
}

void MainLayer::OnAnimalCountChanged() {
    UpdateAnimalsPerPlotAchievement();
    // The hand asks for another animal on the first plot, so it goes once the cash no longer
    // covers one.
    if (CurrentTutorialStep == TutorialStep::SpawnMoreAnimals && Cash < AnimalPlots[0]->GetSpawnPrice()) {
        HideTutorialHand();
    }
}

void MainLayer::OnMilestoneProductionSpeedChange() {
    UpdateMessageStatus("-50% cash earning time");
}

void MainLayer::OnMilestoneProductionChange(int factor) {
    UpdateMessageStatus(fmt::format("cash earning X{}", factor));
}

PlotState MainLayer::GetAnimalPlotState(int plot) const {
    return AnimalPlots[plot]->State;
}

AnimalKind MainLayer::GetAnimalTypeOnPlot(int plot) const {
    return AnimalPlots[plot]->AnimalType;
}

int MainLayer::GetAnimalIndexOnPlot(int plot) const {
    return AnimalPlots[plot]->AnimalIndex;
}

int MainLayer::GetAnimalCountOnPlot(int plot) const {
    return AnimalPlots[plot]->NumberOfAnimals;
}

int MainLayer::GetAnimalPlotZOrder(int plot) {
    // The range is tested first because the plot indexes the table. Any other number gets -1.
    return IsPlot(plot) ? kAnimalZOrders[plot] : -1;
}

BigNumber MainLayer::GetAnimalPlotPurchasePrice(int plot) const {
    return IsPlot(plot) ? GetPlotPurchasePrice(plot, IsAllAnimalPlotsUnlocked()) : BigNumber();
}

BigNumber MainLayer::GetCashProductionPerTime(int64_t seconds) {
    BigNumber cash;
    // Sums rate times seconds over the plots: two plots at 5 and 7 per second bring 43,200 in an
    // hour.
    for (const auto& plot : AnimalPlots) cash.AddProduct(plot->GetCashProductionPerSec(), seconds);
    return cash;
}

int MainLayer::GetUnlockedAnimalsCount(bool wild, bool extinct, bool mythical) const {
    int count = 0;
    for (int plot = 0; plot < kPlotCount; ++plot) {
        if (wild) count += GetUnlockedWildAnimalsCount(plot);
        // Extinct and mythical animals are looked up at index 0 alone, so each kind adds at most
        // one per plot.
        if (extinct && IsNonRegularAnimalUnlocked(plot, AnimalKind::Extinct, 0)) ++count;
        if (mythical && IsNonRegularAnimalUnlocked(plot, AnimalKind::Mythical, 0)) ++count;
    }
    return count;
}

int MainLayer::GetUnlockedWildAnimalsCount(int plot) const {
    // A plot's first animal is unlocked from the start, but only counts once the player has met it.
    const bool reached = plot < AnimalPlotsUnlocked || HasAnimalAnyPiece(plot, 0) ||
                         (plot == AnimalPlotsUnlocked && GetAnimalPlotState(plot) == PlotState::NextToBuy);
    int count = 0;
    // With 3 plots unlocked, plots 0 to 2 count from slot 0. Plot 3 does so only when it is next
    // to buy or a piece of its first animal is held, and otherwise starts at slot 1.
    for (int slot = reached ? 0 : 1; slot < kWildSlotCount; ++slot) {
        if (IsAnimalUnlocked(plot, slot)) ++count;
    }
    return count;
}

bool MainLayer::IsAllAnimalsUnlocked() const {
    // A single locked rank in any row is enough to make this false.
    return std::ranges::all_of(AnimalRank,
                               [](const auto& ranks) { return std::ranges::count(ranks, kLockedRank) == 0; });
}

bool MainLayer::IsAnimalAlreadySpawned(AnimalKind type, int index) const {
    return std::ranges::any_of(AnimalPlots,
                               [&](const auto& plot) { return Holds(*plot, type) && plot->AnimalIndex == index; });
}

int MainLayer::GetAnimalTypeSpawnedOnPlotCount(AnimalKind type) const {
    return static_cast<int>(std::ranges::count_if(AnimalPlots, [&](const auto& plot) { return Holds(*plot, type); }));
}

int MainLayer::GetLifetimeAnimalsSpawned() const {
    // The sum is kept in 64 bits and capped before it is narrowed, so large saved counts cannot
    // overflow the int.
    int64_t total = 0;
    for (const auto& plot : AnimalPlots) total += plot->TotalAnimalsSpawned;
    return static_cast<int>(std::min<int64_t>(total, kMaxSavedCount));
}

} // namespace verdantia
