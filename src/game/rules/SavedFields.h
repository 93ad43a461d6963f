#pragma once

#include "game/rules/BigNumber.h"
#include "game/rules/Ids.h"

#include <string>

namespace verdantia {

class FieldVisitor;

/// The zoo's saved currencies, times, counters and flags, each named after its key. Those that come with rules of
/// their own are in classes beside this one, such as `AnimalCollection` and `DailyCalendar`.
///
/// Times are seconds on the platform clock, 0 meaning never. Cash is in hundredths.
class SavedFields {
public:
    static constexpr float kMaxHotdogSeconds = 32 * kSecondsPerHour;
    static constexpr int kMaxPawboxExchangeCount = 97;
    /// Also read by itself, to compare a cloud save with the local one.
    static constexpr char kLastSaveTimestampKey[] = "LastSaveTimestamp";

    void VisitFields(FieldVisitor& visit);

    // Currencies. "Season" totals count from the last release.
    BigNumber Cash;
    BigNumber SeasonCash;
    BigNumber LifetimeCash;
    BigNumber WildlifeTokens;
    /// Despite its name, only a new game clears it.
    BigNumber SeasonSpentWildlifeTokens;
    BigNumber LifetimeWildlifeTokens;
    BigNumber SeasonAcquiredWildlifeTokens;
    int Gems = 0;
    int FossilCoins = 0;
    int MythicalCoins = 0;
    int SpinAndWinSpinsCount = 0;
    /// The prize of a spin that has begun and is not yet collected, chosen as the wheel starts to turn, with its amount
    /// (hours for cash). A launch that finds it shows the wheel with it, so that leaving the spin loses nothing.
    WheelPrize SpinAndWinPrizeOwed = WheelPrize::None;
    int SpinAndWinPrizeOwedAmount = 0;
    int UnclaimedPawboxCount = 0;
    int ExchangeCashForPawboxCount = 0;

    // Progress
    TutorialStep CurrentTutorialStep = TutorialStep::Welcome;
    /// Plots that have ever had an animal; a release does not lower it.
    int AnimalPlotsUnlocked = 0;
    int Season = 1;
    /// From the start of a release until it is paid. A load that finds it set pays the release, because a quit or a
    /// kill cut it short with some plots emptied and nothing credited for them.
    bool ReleaseAnimalsInProgress = false;
    int ScoreCalcCollectCashCounter = 0;
    int NextVisitorGiftCounter = 0;
    int RateGameLaunchCounter = 0;
    std::string RateGameDoneForBuild = "0";

    // Times
    double PlayTimeStartTime = 0;
    /// Seconds played.
    double OnlineTime = 0;
    double LastSaveTimestamp = 0;
    double LastDoubleIdleCashTime = 0;
    double LastReleaseAnimalsTime = 0;
    double LastRewardStatsBragTime = 0;
    double VideoAdWatchedLastTime = 0;
    double RateGameOfferTime = 0;
    double NextFreeSpinAndWinTime = 0;
    double NextFreeMythicalMemGameTime = 0;

    // Boosters and mini-games
    /// Seconds of hot-dog boost left.
    double HotdogStandActivatedRemainingTime = 0;
    bool ServeHotdogTimeMaxedOut = false;
    bool NewFreeMythicalMemoryGame = false;
    bool MythicalMemoryGameCanPlayAgainWithVideoAd = false;
    /// A memory game bought with gems or a video and not yet begun, which the next showing deals again.
    bool MythicalMemoryGamePaidFor = false;

    // Things that happen once
    bool CloudSyncIntroDone = false;
    bool SpinAndWinHandIntroDone = false;
    bool VideoForGemsHandIntroDone = false;
    bool AnimalCollectionIntroDone = false;
    bool VisitorsGiftIntroDone = false;
    bool FirstVisitorDone = false;
    bool FirstSpinAndWinDone = false;
    bool FirstReleaseAnimalsDone = false;
    bool FirstOpenPawboxDone = false;
    bool FirstAssembleFossilStoneDone = false;
    bool FirstMythicalMemoryGamePlayDone = false;
    bool FacebookConnectRewardDone = false;
    bool FacebookLikeDone = false;

private:
    void VisitCurrencies(FieldVisitor& visit);
    void VisitProgress(FieldVisitor& visit);
    void VisitTimes(FieldVisitor& visit);
    void VisitFlags(FieldVisitor& visit);
};

} // namespace verdantia
