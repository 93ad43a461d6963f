#pragma once

#include "framework/services/MPServer.h"
#include "framework/ui/MenuLayer.h"
#include "framework/ui/OverlayHost.h"
#include "game/actors/EffectPools.h"
#include "game/multiplayer/MultiplayerTab.h"
#include "game/rules/AnimalCollection.h"
#include "game/rules/DailyCalendar.h"
#include "game/rules/FieldVisitor.h"
#include "game/rules/FossilStones.h"
#include "game/rules/PlayerLevels.h"
#include "game/rules/SavedFields.h"
#include "game/rules/SocialFriends.h"
#include "game/rules/UpgradeLists.h"
#include "game/rules/VideoTickets.h"
#include "game/rules/WarRecord.h"
#include "game/rules/ZooSpecialists.h"
#include "game/zoo/AchievementGroup.h"
#include "game/zoo/ConfettiRain.h"
#include "game/zoo/DayCounter.h"
#include "game/zoo/Feature.h"
#include "game/zoo/ShownValue.h"
#include "game/zoo/ZooHands.h"
#include "game/zoo/ZooHud.h"
#include "game/zoo/ZooMessages.h"

#include <utility>

namespace verdantia {

class AnimalPlot;
class Clown;
class HotdogStand;
class Mascot;
class Visitor;
class HUDCollector;

class MenuScene;
class MotionStreak;
class SideHUDLayer;

/// The zoo screen, which owns the whole player state and runs the game. Screens reach it with `GetMainLayer()`.
///
/// What can stand by itself is in the base classes. Each section below is defined in the file it names.
class MainLayer : public MenuLayer,
                  public MPServer,
                  public EffectPools,
                  public ZooHud,
                  public ZooMessages,
                  public ZooHands,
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
    // ---- Construction and the frame (MainLayer.cpp) ----
public:
    MainLayer();
    void init() override;
    /// The game loop. It also runs under overlay screens.
    void update(float dt) override;

    // How far the HUD keeps clear of the edges of a notched screen.
    static float GetContentDeltaX();
    static float GetContentDeltaY();
    /// The centre of the screen for a plot that does not exist.
    static Vec2 GetAnimalPlotPosition(int plot);
    void ShowInterstitialAd(bool) {}

    /// When the zoo was shown or last came back to the foreground.
    double ZooShownTime = 0;
    float ReleaseSequenceClock = 0;

private:
    void CreateScenery();
    void UpdateAutosave(double now);
    void UpdateScoreServer(double now);
    void UpdateProfilePictureCaches(double now);

    // ---- Showing, background and foreground, tasks outside the game (MainLayerLifeCycle.cpp) ----
public:
    void OnShow() override;
    /// Puts the view into normal play. A new game starts with it too.
    void PrepareForOnShow();
    void OnApplicationEnterBackground() override;
    void OnApplicationEnterForeground() override;
    /// Only with `all` do the reminders of the prize wheel and the memory game go too.
    void CancelLocalPushNotifications(bool all);

    /// The player leaves for a video, a share or a log-in, and is not to be welcomed back from it.
    void OnExternalTaskBegin(bool endsOnForeground);
    void OnExternalTaskEnd();
    void OnVisitFacebookFanpage() { FacebookFanpageVisitPending = true; }
    void OnSocialShareDone(ShareResult result) override;
    void OnAppStoreClosed();
    void OnRateGameOfferDone(bool later);
    void VideoAdWatchedNow(std::string_view source);
    bool CanRewardStatsBrag() const;
    void OnRewardStatsBragNow();

    bool ExternalTaskRunning = false;
    bool ExternalTaskEndsOnForeground = false;
    bool FacebookFanpageVisitPending = false;
    /// Opens at the next return to the foreground.
    ScreenId PendingOverlayMenu = ScreenId::None;
    /// Opens when the store page closes.
    ScreenId AppStoreReturnMenuId = ScreenId::None;

private:
    void BeginVisit();
    void RequestMultiplayerBadgeIfNameless();
    /// A new zoo that follows a saved game which could not be read first says so, once a launch.
    void ShowWelcomeToZoo();

    bool DamagedSaveToldOf = false;

    // ---- The time away (MainLayerOffline.cpp) ----
public:
    /// Advances the game by the time since the last save and offers the welcome-back window.
    void CalcDeltaState();
    bool IsDoubleIdleCashAvailable() const;
    void DoubleIdleCashDone();
    /// Puts the cash of the time away on the plots' stacks once more.
    void OnDoubleIdleCash();

    /// While set, the plots also count what they produce as idle cash.
    bool CalcDeltaStateInProgress = false;
    BigNumber IdleCashTotal;

private:
    void ProduceWhileAway(double seconds);
    bool CanWelcomeBack() const;

    // ---- Hints, visitors and windows that come by themselves (MainLayerPrompts.cpp) ----
public:
    bool HavingFunQuestionPending = false;
    Feature PendingFeatureWindow = Feature::None;
    float PendingFeatureWindowDelay = 0;
    bool DailyRewardsAutoShowAllowed = false;
    float DailyRewardsAutoShowDelay = 0;
    float VisitorSpawnTimer = 0;

private:
    void UpdatePrompts(float dt, double now);
    bool CanInterruptWithWindow() const;
    void OfferCollectionHint();
    void OfferFreeMemoryGame(double now);
    void ShowOwedWheelPrize();
    void ShowWarSeasonResult(double now);
    void RecordWarPosition();
    void DropImpossibleWarResult();
    void UpdateWarRankBubble(float dt);
    void AskHavingFunQuestion();
    void UpdateVisitorArrivals(float dt);
    void SpawnVisitor();
    void ShowUpdateNotice();
    void UpdatePendingFeatureWindow(float dt);
    void IntroduceCloudSync();
    void UpdateDailyRewards(float dt);

    // ---- What the HUD shows, and from which tutorial step (MainLayerHud.cpp) ----
public:
    bool IsHUDStatsAllowed() const { return CurrentTutorialStep >= TutorialStep::CollectFirstCash; }
    bool IsHUDSpawnAllowed() const;
    bool IsHUDMenuAllowed() const { return CurrentTutorialStep >= TutorialStep::AutomateFirstPlot; }
    bool IsHUDReleaseAnimalsAllowed() const { return CurrentTutorialStep >= TutorialStep::ServeHotdog; }
    bool IsHUDPawboxesAllowed() const { return CurrentTutorialStep >= TutorialStep::Collect100K; }
    bool IsHUDLinksAllowed() const { return CurrentTutorialStep >= TutorialStep::Collect100K; }

    void ShowHUDStats();
    void ShowHUDMultiplayer() { SlideInHUDMultiplayer(MPIsConnected()); }
    void UpdateHUDPlayerLevel(bool = false);
    int GetPlayerNextLevelCounter() const { return GetPlayerLevelStarsRequired(); }

    /// A new upgrade has become affordable.
    bool HUDMenuWarnUpgrade = false;
    bool HUDMultiplayerWarnRequested = false;

private:
    /// Brings back every button that the tutorial allows, and the side strip.
    void RestoreHUDButtons();
    void UpdateHUD(double now);
    void UpdateHUDCounters();
    void UpdateHUDMenuBadge();
    void UpdateHUDMultiplayerBadges();
    void UpdateHUDWarScore();
    void UpdateHUDWarCountdown(double now);
    void UpdateHUDReleaseBadge(double now);
    void UpdateHUDLevelGiftBadge();

    ShownValue<BigNumber> shownCash;
    ShownValue<BigNumber> shownTokens;
    ShownValue<int> shownGems;
    ShownValue<int> shownAnimalCount;
    /// The season and the war score that the score label was last written for.
    ShownValue<std::pair<int, int>> shownWarScore;
    ShownValue<double> shownWarCountdownSecond;
    std::string warCountdownText;

    // ---- The side strip (MainLayerSideStrip.cpp) ----
public:
    /// Makes an empty strip in place of the one there is.
    void CreateSideHUD();
    /// Adds and removes its buttons as their features come and go.
    void UpdateSideHUD();
    void ShowSideHUD();
    void HideSideHUD();
    bool CanShowSideHUD() const { return CurrentTutorialStep >= TutorialStep::ServeHotdog; }
    bool CanShowAssembleFossilStoneInSideHUD() const;
    bool CanShowMythicalMemoryGameInSideHUD() const;

    SideHUDLayer* SideHUD = nullptr;

private:
    void ShowSideHUDWhenDue();

    // ---- Game modes (MainLayerModes.cpp) ----
public:
    /// The one way to change `GameMode`. The plots and visitors are told even when it stays the same.
    void SetGameMode(Mode mode);
    bool IsZooParty() const { return ZooPartyRemainingTime > 0; }

    Mode GameMode = Mode::Normal;

private:
    void EnterNormalMode(Mode oldMode);
    void EnterSpawnMode();
    void EnterPartyMode();
    void EnterReleaseMode();
    void ClearViewForMode();

    // ---- Touches and the HUD's buttons (MainLayerTouch.cpp) ----
public:
    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void MenuCallback(Node* sender) override;
    void MenuOnSelectedCallback(Node* /*sender*/) {}

    /// The tap that closed a window comes on to the zoo, which lets it pass.
    bool IgnoreNextTouch = false;

private:
    bool TouchPlotForSale(Vec2 point);
    bool TouchBooster(Vec2 point);
    bool TouchSpawnArea(Vec2 point);
    void TouchSpawnSelector(Vec2 point);
    void TapHUD(Vec2 point);
    void AbortGiftHolds(Vec2 point, bool onVisitor);

    bool TouchMoved = false;

    // ---- Swiping over the plots (MainLayerSwipe.cpp) ----
public:
    /// Collects from the plot under the point, once for each time a touch enters it, and from the clown's stack.
    void CollectCashBelowPoint(Vec2 point);
    void ReleaseWildlifeTokensBelowPoint(Vec2 point);
    void CreateSwipeEffect();

private:
    static constexpr int kNoPlot = -1;

    void BeginSwipe(Vec2 point);
    /// Collects or releases, as the game mode has it.
    void SwipeAt(Vec2 point);
    /// The plot under the point if the touch has just entered it and it has animals, else `kNoPlot`.
    int EnterPlotAt(Vec2 point);
    void CollectFromPlot(int plot);
    void CountCollection(int plot);
    void CollectClownCashAt(Vec2 point);

    int LastSwipedPlot = kNoPlot;
    MotionStreak* SwipeStreak = nullptr;

    // ---- The tutorial (MainLayerTutorial.cpp) ----
public:
    /// Shows the current step's message and hand; with `advance`, the next step's.
    void SetupTutorialStep(bool advance);
    /// Advances if the tutorial is at that step.
    void FinishTutorialStep(TutorialStep step);
    void ShowTutorialMessage(std::string_view text, bool onlyInNormalMode);
    /// The message of a long step fades after a while.
    bool CanHideTutorialMessage() const;
    /// A hint that it takes over from is offered again later.
    void ShowTutorialHand(Vec2 point, bool mirrored);
    bool CanShowHand() const;
    /// Makes the hand and the text box where they are missing, and hides them.
    void CreateTutorialNodes();
    void HideTutorialNodes();

    /// Seconds of normal play since the step was set up.
    float TutorialMessageTime = 0;

private:
    void PlaceTutorialHandForStep();
    void PrepareTutorialStep(bool justReached);
    void PointTutorialAtMenuButton();
    void ResumeTutorialInNormalMode(bool backFromOtherMode);
    void HoldTutorialInSpawnMode();
    void UpdateTutorial(float dt);
    bool IsTutorialMessageExpired() const;
    /// Hides the hint hand. A hint that was not followed is offered again later.
    void DismissHint(ScreenId openedScreen);

    // ---- Opening screens and coming back from them (MainLayerRouting.cpp) ----
public:
    /// Every overlay opens through this. With `remember`, closing it leads to `returnId` on `returnTab`, or to the zoo;
    /// without, an earlier return stays. An id that is not registered does nothing.
    void ShowOverlayMenu(ScreenId id, ScreenId returnId = ScreenId::None, int returnTab = kNoTab, bool remember = true);
    /// No overlay is open and no visitor's gift is being held.
    bool CanShowOverlayMenu() const;
    /// Without an id, whether any overlay is open.
    static bool IsOverlayShown(ScreenId id = ScreenId::None);
    static MenuScene& GetMenuScene();
    void OnOverlayMenuHide(ScreenId id) override;
    /// Brings the HUD back after any overlay.
    void OnHideOverlayMenu();

    void ShowMainMenu(int = 0);
    void ShowMessageBox(std::string_view title, std::string_view text, ScreenId returnId, int returnTab);
    /// Its return leaves the return of the screen below it untouched.
    void ShowNotEnoughGems(ScreenId returnId, int returnTab);
    void ShowAnimalopedia(int plot, AnimalKind kind, int index);
    /// Opens the collection on the tab of `kind`.
    void ShowAnimalCollection(AnimalKind kind, ScreenId returnId = ScreenId::None);
    void ShowChooseAnimal(int plot);
    void ShowFeatureUnlocked(Feature feature);
    void ShowWelcomeBack(double secondsAway);
    void ShowOpenPawbox(const WildAnimalPiece& piece);
    /// Tells the fossil-stone screen, if it is open, of parts that have come onto a stack.
    void OnFossilStonePartsAdded(int stack, int count);
    /// Opens the multiplayer window on `tab`, or from the background when the game is back in front.
    void ShowMultiplayer(MultiplayerTab tab);
    /// Tells the multiplayer window that the player is back from outside the game.
    void OnMultiplayerExternalTaskEnd();
    bool IsMultiplayerUnlocked() const;
    void ShowPleaseWait(int, int) {}

    ScreenId ReturnMenuId = ScreenId::None;
    int ReturnMenuTab = kNoTab;
    ScreenId NotEnoughGemsReturnId = ScreenId::None;
    int NotEnoughGemsReturnTab = kNoTab;

private:
    void MarkScreenOpened(ScreenId id);
    void PlaceMascotBeside(ScreenId id);
    void FollowUpClosedScreen(ScreenId id);
    void FollowUpMainMenu();
    void FollowUpCloudSync();
    void ReturnFromNotEnoughGems();
    void ReturnToRememberedScreen(ScreenId closed);

    /// The collection reopens on this kind's tab when the encyclopedia page closes.
    AnimalKind animalopediaKind = AnimalKind::Wild;

    // ---- The plots and their animals (MainLayerPlots.cpp) ----
public:
    /// Puts the plots back to their definitions and makes the actors anew: at start-up, and before a restore or a new
    /// game.
    void Setup();
    /// Buys the plot with its first animal, if the cash covers it.
    void OnChooseAnimalForPlot(int plot, AnimalKind type, int index);
    void OnAnimalCountChanged();
    void OnMilestoneProductionSpeedChange();
    void OnMilestoneProductionChange(int factor);

    PlotState GetAnimalPlotState(int plot) const;
    AnimalKind GetAnimalTypeOnPlot(int plot) const;
    int GetAnimalIndexOnPlot(int plot) const;
    int GetAnimalCountOnPlot(int plot) const;
    bool HasPlotAnimals(int plot) const { return GetAnimalCountOnPlot(plot) > 0; }
    /// Of the plot's animal; -1 for a plot that does not exist.
    static int GetAnimalPlotZOrder(int plot);
    /// 0 for a plot that does not exist.
    BigNumber GetAnimalPlotPurchasePrice(int plot) const;
    bool IsAllAnimalPlotsUnlocked() const { return AnimalPlotsUnlocked == kPlotCount; }
    /// What all plots earn in that time, by their per-second figures.
    BigNumber GetCashProductionPerTime(int64_t seconds);

    int GetUnlockedAnimalsCount(bool wild, bool extinct, bool mythical) const;
    static int GetTotalAnimalsCount() { return kPlotCount * (kWildSlotCount + 2); }
    /// Only wild animals count.
    bool IsAllAnimalsUnlocked() const;
    bool IsAnimalAlreadySpawned(AnimalKind type, int index) const;
    int GetAnimalTypeSpawnedOnPlotCount(AnimalKind type) const;
    int GetLifetimeAnimalsSpawned() const;

    std::array<Ref<AnimalPlot>, kPlotCount> AnimalPlots;
    /// In the scene only while a window borrows it.
    Ref<Mascot> ZooMascot;
    Ref<HotdogStand> ZooHotdogStand;
    Ref<Clown> ZooClown;

private:
    void ResetSession();
    void SetupPlots();
    void SetupActors();
    void FollowUpPlotPurchase(int plot);
    void OnPlotFirstBought(int plot);
    int GetUnlockedWildAnimalsCount(int plot) const;

    // ---- Stars and cash on their way to the HUD (MainLayerPayouts.cpp) ----
public:
    /// Pays at once what time skips have produced and the paced payout has not reached yet.
    void CreditTimeSkipCash();

    float StarCollectorTimer = 0;
    /// Payouts stop while it is 0 or less.
    float TimeSkipPayoutTimer = 0;
    int ClownPayoutCollectorsLeft = 0;
    float ClownPayoutTimer = 0;

private:
    void UpdatePayouts(float dt);
    void UpdateStarFlights(float dt);
    void UpdateTimeSkipPayouts(float dt);
    void PayTimeSkipCash(AnimalPlot& plot);
    void UpdateClownPayout(float dt);

    // ---- The tokens' flight at the end of a release (MainLayerReleaseSequence.cpp) ----
public:
    BigNumber ReleaseTokensShown;
    /// What each arriving token adds to `ReleaseTokensShown`.
    BigNumber ReleaseTokensPerToken;
    /// Both hold sprites that hide themselves, and are then removed.
    std::vector<Sprite*> TokenFlashSprites;
    std::vector<Sprite*> ReleaseRingSprites;

private:
    void UpdateReleaseSequence(float dt);
    void StartTokenFlight();
    void RaiseTokenBubble();
    void UpdateTokenFlight(float dt);
    void LiftRandomToken();
    void RemoveHiddenFlashes();

    float ReleaseTokenTimer = 0;
    bool ReleaseShowSoundPlayed = false;

    // ---- Hot dogs, zoo parties and the free-gems button (MainLayerBoosters.cpp) ----
public:
    static constexpr float kZooPartySeconds = 29;

    bool IsServingHotdog() const { return HotdogStandActivatedRemainingTime > 0; }
    void ServeHotdog();
    void ZooParty();
    void CollectCashForZooParty(const BigNumber& amount);

    float ZooPartyRemainingTime = 0;
    /// Confetti falls while it counts down in party mode.
    float ConfettiTimer = 0;

private:
    /// The part of a frame that follows the plots' step.
    void UpdateZooEvents(float dt);
    void UpdateHotdogStand(float dt, bool videoReady);
    void UpdateClown(bool videoReady);
    void UpdateZooParty(float dt);
    void EndZooParty();
    void PresentClownCash();
    void UpdateClownCash(float dt);
    void UpdateConfetti(float dt);
    void UpdateVideoForGemsButton(float dt, bool videoReady);
    void DropInVideoForGemsButton();
    void HopVideoGems(float dt);

    float ClownCashIconPulseTimer = 0;
    ConfettiRain confetti;
    std::array<float, 3> VideoForGemsGemTimers{};

    // ---- Visitors and their gifts (MainLayerVisitors.cpp) ----
public:
    static constexpr int kVisitorSlotCount = 4;

    int GetMaxVisitorsAllowed() const;
    /// How many more may come; none at 0 or less.
    int IsSomeVisitorPlotFree() const;
    /// A random free slot, of which there must be one.
    int GetVisitorFreePlot() const;
    /// A random kind that no present visitor has.
    int GetUnusedVisitorIndex() const;
    /// A random point of the slot's patch.
    static Vec2 GetVisitorPlotPosition(int slot);
    /// -1 for a slot that does not exist.
    static int GetVisitorPlotZOrder(int slot);
    bool IsOpeningVisitorGiftBox() const;

    void OnVisitorHide(Visitor* visitor);
    void OnVisitorGiftBoxOpen(Vec2 point);
    void RemoveVisitors();
    /// The burst of an opened gift box, in `parent` or else in the zoo.
    void ThrowGiftConfetti(Vec2 from, Node* parent = nullptr);

    std::array<Ref<Visitor>, kVisitorSlotCount> Visitors;
    /// The hint for the first gift is showing.
    bool VisitorGiftIntroActive = false;

    /// A gift that has been paid, as it is shown to the player.
    struct PaidGift {
        std::string text;
        const char* icon = "";
    };

private:
    PaidGift PayItemGift();
    PaidGift PayStonePartsGift();
    PaidGift PayCashGift();
    void EndVisitorGiftIntro();

    // ---- Effects and their arrival credits (MainLayerEffects.cpp) ----
public:
    void SpawnHeart(int plot);
    /// A note rises from the clown.
    void SpawnMusicIcon();
    /// `number` counts the tokens that the plot throws, from 1 to 5; later ones land further in front.
    void SpawnWildlifeToken(int plot, int number);

    // What the plots report. They have credited the cash and the points themselves.
    void OnCollectCash(int plot);
    void OnStackChanged(int plot);
    void OnCollectWarPoints(int points);
    void OnSpawnWarPointsCollector(Vec2 from);

    void OnHUDCollectorDone(HUDCollector* collector);

private:
    void DropCashFromClown();
    void CreditStars(int stars);
    void CountReleasedToken();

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
    void AddFossilCoins(int count) { FossilCoins = AddCounts(FossilCoins, count); }
    void SubFossilCoins(int count) { FossilCoins -= count; }
    void AddMythicalCoins(int count) { MythicalCoins = AddCounts(MythicalCoins, count); }
    void SubMythicalCoins(int count) { MythicalCoins -= count; }
    void AcquireSpinAndWinSpins(int count) { SpinAndWinSpinsCount = AddCounts(SpinAndWinSpinsCount, count); }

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
    static constexpr int kPlotsForRelease = 6;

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
    /// Credits the tokens, starts the next season and saves.
    void ReleaseAnimals(bool keepCash);
    /// Empties every plot and pays a release that was saved before it was paid.
    void FinishInterruptedRelease();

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
    /// A release paid on loading shows its results as soon as nothing else is shown.
    bool ReleaseResultsPending = false;

private:
    /// `ReleaseAnimals` without the save.
    void PayRelease(bool keepCash);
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
    /// A group counts once, however many of its steps wait to be claimed.
    int CountAchievementsWithReward() const;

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
    void RepairDailyRewardDates();

    mutable DayCounter lastClaimDays;
    mutable DayCounter windowCloseDays;

    // ---- Fossil stones, prize wheel and memory game (MainLayerSideFeatures.cpp) ----
public:
    /// The plots that open each game; before them its screen shows only what it takes.
    static constexpr int kPlotsForFossilStones = 7;
    static constexpr int kPlotsForMemoryGame = 8;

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
    /// Saves as if at `time`, from which the next launch counts the time away.
    void SaveStateAsOf(double time, bool cloud);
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
    void LoadOwnFields(bool cloud);
    void DropImpossibleOwedRewards();
    void DropImpossibleEarnings();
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
    /// The last season's result has been paid or dismissed, and its window does not open again.
    void ForgetWarSeasonResult();
    /// The number of the season whose result waits, or -1 when not known.
    int GetWarResultSeason() const { return warResultSeason; }
    /// The season whose result comes as the running one begins: `kNoSeason` in the first, unknown while none runs.
    int GetSeasonBeforeTheRunningOne() const { return warSeason > kNoSeason ? warSeason - 1 : kUnknownSeason; }

    bool IsMPAvatarLocked(int avatar) const;
    int GetMPAvatarsUnlocked() const;
    static int GetMPUnlockableAvatarsCount();
    void UpdateUnlockAvatarsAchievement();

    std::string MPGetCookie() override;
    void MPOnSaveData() override;
    void MPOnSeasonResult() override;

    /// Seconds left for the rank bubble.
    float rankMessageTime = 0;
    /// The bubble's next showing plays its sound.
    bool rankMessageSound = false;
    /// The next rank reply shows the bubble even if the rank is unchanged.
    bool rankMessageForce = false;

private:
    void ShowWarRankChange();

    /// The result's window opens again if another replaced it unpaid; its achievements count only the first time.
    bool warPositionRecorded = false;
    /// Taken when the result comes, as a later season may have begun by the time its window opens.
    int warResultSeason = kUnknownSeason;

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
