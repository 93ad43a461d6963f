/*
 * Hands the zoo's saved fields to a visitor, each under a text key, in four groups that
 * VisitFields runs one after the other. The key ties a field to its value in a save, so changing
 * one cuts the field off from what older saves hold under it. A new field needs a line here as
 * well as its member, or the visitor never sees it. Options on a line give the value to use when
 * the key is absent and the range the value must keep.
 */
#include "game/rules/SavedFields.h"

#include "game/rules/FieldVisitor.h"

namespace verdantia {

void SavedFields::VisitFields(FieldVisitor& visit) {
    VisitCurrencies(visit);
    VisitProgress(visit);
    VisitTimes(visit);
    VisitFlags(visit);
}

void SavedFields::VisitCurrencies(FieldVisitor& visit) {
    visit("Cash", Cash);
    visit("SeasonCash", SeasonCash);
    visit("LifetimeCash", LifetimeCash);
    visit("WildlifeTokens", WildlifeTokens);
    visit("SeasonSpentWildlifeTokens", SeasonSpentWildlifeTokens);
    visit("LifetimeWildlifeTokens", LifetimeWildlifeTokens);
    visit("SeasonAcquiredWildlifeTokens", SeasonAcquiredWildlifeTokens);
    // From here on the amounts are plain ints, not BigNumbers, so they are bound by the range of
    // an int.
    visit("Gems", Gems);
    visit("FossilCoins", FossilCoins);
    visit("MythicalCoins", MythicalCoins);
    visit("SpinAndWinSpinsCount", SpinAndWinSpinsCount);
    // None is within the range because it is the usual state, with no prize waiting. StoneParts is
    // the upper bound, so a prize placed after it in the enum needs this bound moved too.
    visit("SpinAndWinPrizeOwed", SpinAndWinPrizeOwed,
          {.absent = WheelPrize::None, .range = {WheelPrize::None, WheelPrize::StoneParts}});
    // Visited along with the prize, because either value means little without the other when an
    // interrupted spin is shown again.
    visit("SpinAndWinPrizeOwedAmount", SpinAndWinPrizeOwedAmount);
    visit("UnclaimedPawboxCount", UnclaimedPawboxCount);
    visit("ExchangeCashForPawboxCount", ExchangeCashForPawboxCount);
}

void SavedFields::VisitProgress(FieldVisitor& visit) {
    visit("CurrentTutorialStep", CurrentTutorialStep, {.range = {TutorialStep::Welcome, TutorialStep::Done}});
    // This is a count and not a plot index, so kPlotCount itself is a valid value: it means that
    // every plot has been unlocked.
    visit("AnimalPlotsUnlocked", AnimalPlotsUnlocked, {.range = {0, kPlotCount}});
    // Seasons count from 1, so a save without the key has to yield 1, as in a new game, and 0 is
    // out of range.
    visit("Season", Season, {.absent = 1, .range = {1, kMaxSavedCount}});
    visit("ReleaseAnimalsInProgress", ReleaseAnimalsInProgress);
    visit("ScoreCalcCollectCashCounter", ScoreCalcCollectCashCounter, {.range = {0, 9}});
    visit("NextVisitorGiftCounter", NextVisitorGiftCounter);
    visit("RateGameLaunchCounter", RateGameLaunchCounter, {.kept = true});
    // The value is text, and "0" matches the member's initial value, so a save without the key
    // reads like a new game.
    visit("RateGameDoneForBuild", RateGameDoneForBuild, {.absent = "0", .kept = true});
}

void SavedFields::VisitTimes(FieldVisitor& visit) {
    visit("PlayTimeStartTime", PlayTimeStartTime);
    visit("OnlineTime", OnlineTime);
    // The key comes from the shared constant because it is also read by itself; with a literal
    // here the two could drift apart.
    visit(kLastSaveTimestampKey, LastSaveTimestamp);
    visit("LastDoubleIdleCashTime", LastDoubleIdleCashTime);
    visit("LastReleaseAnimalsTime", LastReleaseAnimalsTime);
    visit("LastRewardStatsBragTime", LastRewardStatsBragTime);
    visit("VideoAdWatchedLastTime", VideoAdWatchedLastTime);
    visit("RateGameOfferTime", RateGameOfferTime, {.kept = true});
    visit("NextFreeSpinAndWinTime", NextFreeSpinAndWinTime);
    visit("NextFreeMythicalMemGameTime", NextFreeMythicalMemGameTime);
    // Unlike the moments above, this is a duration that runs down, so it goes through Timer, with
    // the 32 hours of kMaxHotdogSeconds as its limit.
    visit.Timer("HotdogStandActivatedRemainingTime", HotdogStandActivatedRemainingTime, kMaxHotdogSeconds);
}

void SavedFields::VisitFlags(FieldVisitor& visit) {
    visit("ServeHotdogTimeMaxedOut", ServeHotdogTimeMaxedOut);
    visit("NewFreeMythicalMemoryGame", NewFreeMythicalMemoryGame);
    visit("MythicalMemoryGameCanPlayAgainWithVideoAd", MythicalMemoryGameCanPlayAgainWithVideoAd);
    visit("MythicalMemoryGamePaidFor", MythicalMemoryGamePaidFor);
    visit("CloudSyncIntroDone", CloudSyncIntroDone, {.kept = true});
    visit("SpinAndWinHandIntroDone", SpinAndWinHandIntroDone);
    visit("VideoForGemsHandIntroDone", VideoForGemsHandIntroDone);
    visit("AnimalCollectionIntroDone", AnimalCollectionIntroDone);
    visit("VisitorsGiftIntroDone", VisitorsGiftIntroDone);
    visit("FirstVisitorDone", FirstVisitorDone);
    visit("FirstSpinAndWinDone", FirstSpinAndWinDone, {.kept = true});
    visit("FirstReleaseAnimalsDone", FirstReleaseAnimalsDone);
    visit("FirstOpenPawboxDone", FirstOpenPawboxDone);
    visit("FirstAssembleFossilStoneDone", FirstAssembleFossilStoneDone);
    visit("FirstMythicalMemoryGamePlayDone", FirstMythicalMemoryGamePlayDone);
    visit("FacebookConnectRewardDone", FacebookConnectRewardDone);
    visit("FacebookLikeDone", FacebookLikeDone);
}

} // namespace verdantia
