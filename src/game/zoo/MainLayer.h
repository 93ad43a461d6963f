#pragma once

#include "framework/services/MPServer.h"
#include "framework/ui/MenuLayer.h"
#include "game/rules/AnimalCollection.h"
#include "game/rules/DailyCalendar.h"
#include "game/rules/FossilStones.h"
#include "game/rules/PlayerLevels.h"
#include "game/rules/SavedFields.h"
#include "game/rules/SocialFriends.h"
#include "game/rules/UpgradeLists.h"
#include "game/rules/VideoTickets.h"
#include "game/rules/WarRecord.h"
#include "game/rules/ZooSpecialists.h"
#include "game/zoo/AchievementGroup.h"

namespace verdantia {

/// The zoo screen, which owns the whole player state and runs the game. Screens reach it with `GetMainLayer()`.
///
/// What can stand by itself is in the base classes. Each section below is defined in the file it names.
class MainLayer : public MenuLayer,
                  public MPServer,
                  public SavedFields,
                  public UpgradeLists,
                  public AnimalCollection,
                  public PlayerLevels,
                  public ZooSpecialists,
                  public VideoTickets,
                  public FossilStones,
                  public DailyCalendar,
                  public WarRecord,
                  public SocialFriends {
    // ---- Construction, the frame, life cycle, time away and prompts ----

    // ---- HUD, messages and side strip ----

    // ---- Game modes, touches, tutorial and screen routing ----

    // ---- Plots, payouts, visitors and boosters ----

    // ---- Effects and their arrival credits ----

    // ---- Currencies (MainLayerCurrencies.cpp) ----
public:
    /// Whoever changes the cash calls `OnCashChanged` afterwards.
    void AddCash(const BigNumber& amount);
    void AddCash(int amount);
    /// Stops at zero.
    void SubCash(const BigNumber& amount);
    /// Updates the next plot to buy, the upgrade badge and the tutorial's cash goals.
    void OnCashChanged();

    void AddGems(int count, bool log);
    /// None of the integer subtractions tests the balance.
    void SubGems(int count);
    void SubGems(int count, const std::string& itemName);
    void OnGemsChanged(bool bounce);

    void AcquireTokens(const BigNumber& count);
    void SubTokens(const BigNumber& count, bool countAsSpent);
    void AddFossilCoins(int count) { FossilCoins += count; }
    void SubFossilCoins(int count) { FossilCoins -= count; }
    void AddMythicalCoins(int count) { MythicalCoins += count; }
    void SubMythicalCoins(int count) { MythicalCoins -= count; }
    void AcquireSpinAndWinSpins(int count) { SpinAndWinSpinsCount += count; }

    bool HasAnimals() const;
    static int GetBragRewardCount(BragReward reward);

private:
    void UpdateNextPlotToBuy();
    void CheckTutorialCashGoal();

    // ---- Purchases (MainLayerPurchases.cpp) ----
public:
    /// False, with nothing changed, when the balance is too low.
    bool BuyPurchasable(Purchasable* item, Vec2 touchPoint = {});
    void OnBuyUpgrade(Upgrade* upgrade);
    void ShowConfirmTokenPurchase(Purchasable* item, Vec2 touchPoint = {});
    bool ConfirmTokenUpgradePurchase();

    void GetFirst10Upgrades(std::vector<Upgrade*>& out, CurrencyKind currency);
    /// Also brings the listed upgrades' `Affordable` flags up to date.
    void GetFirst10CashUpgrades(std::vector<Upgrade*>& out);
    void GetFirst10TokenUpgrades(std::vector<Upgrade*>& out);
    void GetFirst10GemUpgrades(std::vector<Upgrade*>& out);
    Affordability HasEnoughCashForANewUpgrade();

    BigNumber GetExchangeCashForPawboxPrice();
    /// Takes the price itself.
    void ExchangeCashForPawbox();

    Purchasable* ConfirmTokenPurchasable = nullptr;

private:
    bool PayFor(const Purchasable& item);
    void OnTimeSkipBought(const Upgrade& skip);
    PlotSet GetBoughtPlots() const;

    // ---- Releasing the animals, and wildlife tokens (MainLayerRelease.cpp) ----
public:
    void CalcTokensFromLifetimeCash();
    /// Refreshes `ReleaseTokens`.
    const BigNumber& CalcReleaseAnimalsTokens();
    bool CanReleaseAnimals(bool requireTokens) const;
    /// Seconds; 0 or less once the wait is over.
    double GetNextReleaseAnimalsWaitTime() const;
    void OnReleaseAnimalsAvailable();
    void StartReleaseAnimals();
    void PlayReleaseAnimalsSwishSound();
    /// The effects of one plot's animal leaving.
    void OnReleaseAnimal(int plot);
    /// Credits the tokens and starts the next season.
    void ReleaseAnimals(bool keepCash);

    /// Both in percent.
    int GetProfitsBonusPerToken();
    const BigNumber& GetTokensTotalProfitsBonus();
    /// Has every cached multiplier and bonus computed anew.
    void ResetEconomyCaches();

    /// The tokens due, and after a release those it paid.
    BigNumber ReleaseTokens;
    BigNumber TokensFromLifetimeCash;
    double LastReleaseSwishTime = 0;
    bool ReleaseTokensStarted = false;

private:
    void MarkProfitsBonusDirty();
    void ThrowReleaseStars(Vec2 from, float groundY);

    int ProfitsBonusPerToken = 0;
    bool ProfitsBonusPerTokenDirty = true;
    BigNumber TokensTotalProfitsBonus;
    bool TokensTotalProfitsBonusDirty = true;

    // ---- Levels, specialists and videos for gems (MainLayerProgression.cpp) ----
public:
    void PlayerLevelUp();
    /// The caller has checked the gems and that the tab is not full.
    void BuyNextZooSpecialist(Specialist tab);
    void OnVideoForGemsWatchAd();
    bool IsHUDVideoForGemsAllowed() const { return AnimalPlotsUnlocked > 2; }

    // ---- The collection and pawboxes (MainLayerCollection.cpp) ----
public:
    void UnlockAnimal(int plot, int slot);
    void RankUpAnimal(int plot, int slot);
    /// Takes the coins without testing the balance.
    void UnlockNonRegularAnimalPiece(int plot, AnimalKind kind, int index, int piece);

    void AcquirePawbox(int count, const std::string& source);
    /// One pawbox; unless silent, it flies in.
    void AcquirePawbox(bool silent, const std::string& source);
    void OnUnclaimedPawboxesChanged();
    /// The draw has a candidate and, for a plain pawbox, one is held. Ask before paying for a unique one.
    bool CanOpenPawbox(bool unique) const;
    /// Draws a piece and shows the opening. False, with nothing spent, unless `CanOpenPawbox`.
    bool OpenPawbox(bool unique);

    // ---- Achievements (MainLayerAchievements.cpp) ----
public:
    void SetupAchievements();
    AchievementGroup& GetAchievementGroup(Achievement group) { return AchievementGroups[static_cast<int>(group)]; }
    void IncrementAchievement(Achievement group, uint64_t amount);
    void IncrementAchievement(Achievement group, const BigNumber& amount);
    void OnAchievementChanged();
    void UpdateAnimalsPerPlotAchievement();

    std::vector<AchievementGroup> AchievementGroups;
    bool AchievementRewardReady = false;

    // ---- Daily rewards, counted on the score server's date (MainLayerDailyRewards.cpp) ----
public:
    bool IsDailyRewardsAllowed() const { return AnimalPlotsUnlocked >= 4; }
    bool IsDailyRewardsValid() const;
    /// Both are -1 when it never happened, and 0 while the server's date is unknown, unreadable or earlier.
    int GetDailyRewardsDaysSinceLastClaim() const;
    int GetDailyRewardsDaysSinceWindowClose() const;
    bool HasNewDailyReward() const;
    /// Pays the next day, except for hours of cash, which the calendar window pays. False when no day is due.
    bool ClaimDailyReward();

private:
    void PayDailyReward(DailyReward type, int amount);
    void PayDailyRewardAnimal();

    // ---- Fossil stones, prize wheel and memory game (MainLayerSideFeatures.cpp) ----
public:
    bool IsAssembleFossilStoneAllowed() const;
    bool IsMythicalMemoryGameAllowed() const;
    bool IsSpinAndWinAllowed() const { return CurrentTutorialStep > TutorialStep::AutomateFirstPlot; }
    void UpdateFossilStonePartItems(double seconds);
    void AcquireFossilStonePartItem(int stack, bool free);
    void SetNextFreeSpinAndWinTime(bool notify, bool shortDelay);
    void SetNextFreeMythicalMemGameTime(bool notify, bool shortDelay);

    static constexpr const char* kSpinAndWinNotification = "SpinAndWinLocalPushNotification";
    static constexpr const char* kMemoryGameNotification = "MemGamePushNotification";

    // ---- Saving, loading and starting over (MainLayerPersistence.cpp) ----
public:
    void SaveState(bool cloud);
    /// Expects the zoo as `Setup` leaves it.
    void LoadState(bool cloud);
    void Autosave() { SaveState(false); }
    /// Replaces the zoo with the cloud's copy.
    void SetupFromCloud();
    void ResetGame();

private:
    void VisitSavedFields(FieldVisitor& visit);
    void VisitClientFields(FieldVisitor& visit);
    void VisitWarScore(FieldVisitor& visit, std::string& digest);
    void RebuildZoo();
    void UnlockFirstPlot();

    // ---- Scores, war rank and avatars (game/multiplayer/MainLayerWar.cpp) ----
public:
    bool CanParticipateInWar() const;
    bool IsHUDMultiplayerAllowed() const { return CurrentTutorialStep > TutorialStep::ServeHotdog; }
    void AddScore(int points, bool playSound);
    void UpdateScoreLabel();
    /// Four significant digits and a postfix, as in "1.234K".
    static std::string FormatScore(int score);

    void MPOnGetMeRank(int rank);
    void ShowMultiplayerRankMessage(bool playSound);
    void HideMultiplayerRankMessage();
    void CollectWarAward();

    bool IsMPAvatarLocked(int avatar) const;
    int GetMPAvatarsUnlocked() const;
    static int GetMPUnlockableAvatarsCount();
    void UpdateUnlockAvatarsAchievement();

    std::string MPGetCookie() override;
    void MPOnSaveData() override;

    /// Seconds left for the rank bubble.
    float WarRankMessageTime = 0;
    /// The bubble's next showing plays its sound.
    bool WarRankMessageAsNew = false;
    /// The next rank reply shows the bubble even if the rank is unchanged.
    bool WarRankFirstSinceShown = false;

private:
    void ShowWarRankChange();

    // ---- The social network (game/multiplayer/MainLayerSocial.cpp) ----
public:
    void FBUserLogIn(const std::string& socialId);
    /// Tells the multiplayer window of a log-in.
    void FBUserLogIn();
    void FBUserLogOut();
    void FBFetchMeDetails(bool sendAnyway);
    void FBOnFetchMeDetails(bool ok);
    void SetFacebookConnectRewardDone();
    void ClearUpdateFBFriendsProfilePicturesCache();
    void ClearUpdateFBWarProfilePicturesCache();

private:
    bool sendSocialDetailsAnyway = false;
};

} // namespace verdantia
