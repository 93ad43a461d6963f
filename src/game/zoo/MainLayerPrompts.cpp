#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/services/CloudStoreManager.h"
#include "game/actors/Visitor.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <utility>

namespace verdantia {

namespace {

constexpr int kCollectionHintPlots = 6;
constexpr int kLastTopWarPosition = 100;
/// The cloud is introduced once this plot has an animal.
constexpr int kCloudIntroPlot = 2;
/// The slot whose visitor leaves room for the first gift's speech bubble.
constexpr int kFirstGiftSlot = 2;

} // namespace

void MainLayer::UpdatePrompts(float dt, double now) {
    OfferCollectionHint();
    UpdateFossilStonePartItems(dt);
    OfferFreeMemoryGame(now);
    ShowOwedWheelPrize();
    ShowWarSeasonResult(now);
    UpdateWarRankBubble(dt);
    AskHavingFunQuestion();
    UpdateVisitorArrivals(dt);
    ShowUpdateNotice();
    UpdateHUDLevelGiftBadge();
    UpdatePendingFeatureWindow(dt);
    UpdateTutorial(dt);
    IntroduceCloudSync();
    UpdateDailyRewards(dt);
}

bool MainLayer::CanInterruptWithWindow() const {
    return GameMode == Mode::Normal && CanShowOverlayMenu();
}

void MainLayer::OfferCollectionHint() {
    if (AnimalCollectionIntroDone || AnimalPlotsUnlocked < kCollectionHintPlots) return;
    if (HUDStatsCollectionBrowse->isVisible() && CanShowHand())
        ShowHand(HUDStatsCollectionBrowse->position(), Hint::Collection, false);
}

void MainLayer::OfferFreeMemoryGame(double now) {
    if (NewFreeMythicalMemoryGame || now <= NextFreeMythicalMemGameTime) return;
    NewFreeMythicalMemoryGame = true;
    MythicalMemoryGameCanPlayAgainWithVideoAd = true;
}

/// A spin that a quit or a kill left turning, or whose prize it left waiting, is collected on the wheel.
void MainLayer::ShowOwedWheelPrize() {
    if (SpinAndWinPrizeOwed != WheelPrize::None && CanInterruptWithWindow()) ShowOverlayMenu(ScreenId::SpinAndWin);
}

void MainLayer::ShowWarSeasonResult(double now) {
    if (!CanInterruptWithWindow()) return;
    // The save may name no running season, or one that the server has since named out of date. Until the session has
    // settled on one, a result of a known season waits, as it may be of a season that has not ended.
    DropImpossibleWarResult();
    const bool placed = lastSeasonPosition != kUnknown;
    const bool seasonSettled = warSeason != kUnknownSeason && !startingSession && !restartSession;
    if (placed && warResultSeason != kUnknownSeason && !seasonSettled) return;
    if (!(newWarSeason || placed)) return;

    if (placed) {
        if (!std::exchange(warPositionRecorded, true)) RecordWarPosition();
        ShowOverlayMenu(ScreenId::WarSeasonEnded);
    } else if (warParticipatedInAtLeastOneSeason) {
        ShowOverlayMenu(ScreenId::WarSeasonMissed);
    }
    newWarSeason = false;
    warParticipatedInAtLeastOneSeason = true;
    MeWarRank = MeWarRankPrev = kUnknown;
    rankMessageTime = 0;
    lastGetMeRankTimestamp = now;
    UpdateScoreLabel();
}

/// Places and seasons count from 1, and a result is of a season before the one that runs, where that is known.
void MainLayer::DropImpossibleWarResult() {
    if (lastSeasonPosition == kUnknown) return;
    const bool seasonAhead = warResultSeason != kUnknownSeason && warSeason > kNoSeason && warResultSeason >= warSeason;
    // A result saved by an older build is of the season before the running one.
    const int season = warResultSeason != kUnknownSeason ? warResultSeason : GetSeasonBeforeTheRunningOne();
    if (lastSeasonPosition >= 1 && !seasonAhead && season != kNoSeason) return;
    logText("A saved war season's result is not one the server could have sent, and was dropped");
    lastSeasonPosition = kUnknown;
    warPositionRecorded = false;
    warResultSeason = kUnknownSeason;
}

void MainLayer::RecordWarPosition() {
    // A result saved by an older build waits without its season.
    if (warResultSeason == kUnknownSeason) warResultSeason = GetSeasonBeforeTheRunningOne();
    if (lastSeasonPosition <= kLastTopWarPosition) IncrementAchievement(Achievement::WarsTop100, 1);
    IncrementAchievement(Achievement::WarAwards, 1);

    if (MeBestWarRank != kUnknown && MeBestWarRank <= lastSeasonPosition) return;
    MeBestWarRank = lastSeasonPosition;
    MeBestWarRankSeason = warResultSeason;
    MeBestWarRankScore = lastSeasonWarScore;
}

void MainLayer::UpdateWarRankBubble(float dt) {
    if (rankMessageTime <= 0 || !HUDMultiplayer->isVisible()) return;
    if (CountDown(rankMessageTime, dt))
        HideMultiplayerRankMessage();
    else if (!HUDWarRankBubble->isVisible())
        ShowMultiplayerRankMessage(std::exchange(rankMessageSound, false));
}

void MainLayer::AskHavingFunQuestion() {
    const bool rated = RateGameDoneForBuild.size() >= 2;
    if (!HavingFunQuestionPending || rated || !CanInterruptWithWindow()) return;
    HavingFunQuestionPending = false;
    ShowOverlayMenu(ScreenId::HavingFunQuestion);
}

void MainLayer::UpdateVisitorArrivals(float dt) {
    if (!VisitorGiftIntroActive && CanShowOverlayMenu() && CanShowHand()) VisitorSpawnTimer -= dt;
    if (VisitorSpawnTimer > 0) return;
    VisitorSpawnTimer = 1 + randomFraction();
    if (IsSomeVisitorPlotFree() > 0) SpawnVisitor();
}

void MainLayer::SpawnVisitor() {
    int slot = GetVisitorFreePlot();
    const bool bringsGift = --NextVisitorGiftCounter <= 0;
    if (bringsGift) {
        NextVisitorGiftCounter = 10 + randomBelow(6);
        if (!FirstVisitorDone && !Visitors[kFirstGiftSlot]) slot = kFirstGiftSlot;
    }

    const Ref<Visitor> visitor = make<Visitor>();
    visitor->Setup(GetUnusedVisitorIndex());
    Visitors[slot] = visitor;
    visitor->setPosition(GetVisitorPlotPosition(slot));
    visitor->Spawn(bringsGift);
    addChild(visitor, GetVisitorPlotZOrder(slot));

    if (!bringsGift || VisitorsGiftIntroDone) return;
    FirstVisitorDone = true;
    VisitorGiftIntroActive = true;
    ShowMessageBubble(From(visitor, 0, 290), "TAP & HOLD to collect gift from visitors!");
    ShowHand(From(visitor, 38, 90), Hint::VisitorGift, false);
}

void MainLayer::ShowUpdateNotice() {
    if (!needToUpdateGame || !showUpdateGameWarning || !CanInterruptWithWindow()) return;
    showUpdateGameWarning = false;
    ShowOverlayMenu(ScreenId::UpdateGameWarning);
}

void MainLayer::UpdatePendingFeatureWindow(float dt) {
    if (PendingFeatureWindow == Feature::None || IsOverlayShown() || GameMode != Mode::Normal) return;
    if (!CountDown(PendingFeatureWindowDelay, dt)) return;
    ShowFeatureUnlocked(std::exchange(PendingFeatureWindow, Feature::None));
    PlaySound("ui_offer");
}

void MainLayer::IntroduceCloudSync() {
    if (CloudSyncIntroDone || AnimalPlots[kCloudIntroPlot]->NumberOfAnimals == 0) return;
    if (CanInterruptWithWindow() && CloudStoreManager::Instance().IsAvailable()) ShowOverlayMenu(ScreenId::CloudSync);
}

void MainLayer::UpdateDailyRewards(float dt) {
    if (!IsDailyRewardsAllowed() || serverDate.empty()) return;

    const bool due = DailyRewardsAutoShowAllowed && CurrentTutorialStep > TutorialStep::AutomateFirstPlot &&
                     CanInterruptWithWindow() && HasNewDailyReward() && GetDailyRewardsDaysSinceWindowClose() != 0;
    if (due && CountDown(DailyRewardsAutoShowDelay, dt)) ShowOverlayMenu(ScreenId::DailyRewards);
    if (!IsDailyRewardsValid()) SetupDailyRewards();
}

} // namespace verdantia
