/*
 * Takes the zoo through being shown, sent to the background and brought back, and handles the
 * return from shares, ads, the store and rating offers. OnShow and OnApplicationEnterForeground
 * share BeginVisit and CalcDeltaState, which make up for the time away. Going to the background
 * schedules reminders, and both ways back cancel them. ExternalTaskRunning and PendingOverlayMenu
 * carry what was going on across the trip, and the order in which they are cleared decides whether
 * the welcome-back screen may appear.
 */
#include "engine/Engine.h"
#include "engine/io/SavedValues.h"
#include "framework/services/AdManager.h"
#include "framework/services/FacebookManager.h"
#include "framework/services/LocalPushNotificationManager.h"
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace verdantia {

namespace {

struct ComeBackNotification {
    std::string_view name;
    std::string_view text;
    int days = 0;
};

constexpr ComeBackNotification kComeBackNotifications[] = {
    {"kComeBack1PushNotificationName", "Your animals miss you! Come back to your ZOO!", 2},
    {"kComeBack2PushNotificationName", "Have you checked on your animals lately? They love you!", 4},
    {"kComeBack3PushNotificationName", "Your ZOO is feeling lonely... Where are you boss?", 7},
    {"kComeBack4PushNotificationName", "Your animals are crying! They miss you!", 14},
};
constexpr std::string_view kFossilNotification = "AssembleFossilStonePushNotification";

constexpr float kDailyRewardsDelaySeconds = 3;
constexpr double kRateLaterSeconds = 3 * kSecondsPerDay;

// The stacks refill side by side, so the slowest one sets the time. A stack missing 2 parts needs
// two refill times less the progress already made on it. Full stacks leave the result at 0.
double SecondsUntilFossilStacksAreFull(const FossilStones& stones) {
    double longest = 0;
    for (int stack = 0; stack < FossilStones::kFossilStackCount; ++stack) {
        const int missing = FossilStones::kFossilStackSize - stones.FossilStonePartItemsOnStack[stack];
        const double seconds = missing * FossilStones::kFossilPartRefillSeconds;
        longest = std::max(longest, seconds - stones.FossilStonePartItemProgress[stack]);
    }
    return longest;
}

} // namespace

void MainLayer::OnShow() {
    MenuLayer::OnShow();
    registerTouchEventListener();
    // Made once, on the first show without an id, and kept from then on.
    if (userId.empty()) userId = DeviceServices::GenerateUUID();
    BeginVisit();
    LastSwipedPlot = kNoPlot;
    IgnoreNextTouch = false;

    // Has to come before CalcDeltaState: it sets normal mode, without which CanWelcomeBack refuses
    // the welcome-back screen.
    PrepareForOnShow();
    CalcDeltaState();
    scheduleUpdate();
    sharedGameManager().PlayMusic();

    if (FacebookManager::Instance().IsLoggedIn()) FBFetchMeDetails(fbUserName.empty());
    MPStartSession({}, MPSessionMode::Start);
}

void MainLayer::BeginVisit() {
    RateGameLaunchCounter = AddCounts(RateGameLaunchCounter, 1);
    ZooShownTime = Dates::GetTimeIntervalSinceOSRefDate();
    MPPostponeProfileUpdates();
    // On the very first steps of the tutorial the calendar does not open by itself.
    DailyRewardsAutoShowAllowed = CurrentTutorialStep > TutorialStep::ChooseFirstAnimal;
}

// Only raises the request; UpdateHUDMultiplayerBadges shows the badge once the button is visible.
// Being logged in to Facebook counts as having a name.
void MainLayer::RequestMultiplayerBadgeIfNameless() {
    if (IsMultiplayerUnlocked() && playerName.empty() && !FacebookManager::Instance().IsLoggedIn())
        HUDMultiplayerWarnRequested = true;
}

void MainLayer::PrepareForOnShow() {
    LastReleaseSwishTime = 0;
    rankMessageForce = true;
    RequestMultiplayerBadgeIfNameless();
    campWarScoreIos = campWarScoreAndroid = kUnknown;
    DailyRewardsAutoShowDelay = kDailyRewardsDelaySeconds;

    UpdateHUDPlayerLevel();
    UpdateScoreLabel();
    ZooHotdogStand->Hide(true);
    SetGameMode(Mode::Normal);
    // The player is here, so reminders to come back no longer apply. Those for the spin and memory
    // games stay, since false spares them.
    CancelLocalPushNotifications(false);

    if (CurrentTutorialStep == TutorialStep::Welcome)
        ShowWelcomeToZoo();
    else if (CurrentTutorialStep != TutorialStep::Done)
        SetupTutorialStep(false);
    if (!IsHUDLinksAllowed()) SetHUDLinksVisible(false);
    if (!IsHUDMenuAllowed()) HideHUDElement(HUDMenu);

    SetHUDPawboxesCount(UnclaimedPawboxCount);
    UpdateSideHUD();
    // Cash still waiting at the clown from an earlier party is collected now, as the mode set
    // above has no party to return to.
    if (ZooClown->CanCollectCashFromStack()) ZooClown->OnCollectCash();
}

void MainLayer::ShowWelcomeToZoo() {
    const std::string& keptAs = Engine::get().savedValues().movedAsideTo();
    // The exchange sets the flag and returns its old value, so the first call goes on to the
    // message and later ones go straight to the welcome screen. With no file moved aside the flag
    // is not touched.
    if (keptAs.empty() || std::exchange(DamagedSaveToldOf, true)) return ShowOverlayMenu(ScreenId::WelcomeToZoo);

    // The old file lies beside the new one in the data folder, so its name says where.
    const std::string name = std::filesystem::path(keptAs).filename().string();
    ShowMessageBox("DAMAGED SAVE",
                   fmt::format("Your saved game could not be read, so a new zoo begins. The old file was kept in the "
                               "game's data folder as {}",
                               name),
                   ScreenId::WelcomeToZoo, kNoTab);
}

void MainLayer::OnApplicationEnterBackground() {
    LocalPushNotificationManager& notifications = LocalPushNotificationManager::Instance();
    // Times count from this moment, so each trip to the background starts the 2, 4, 7 and 14 days
    // afresh.
    for (const auto& [name, text, days] : kComeBackNotifications)
        notifications.ScheduleNotification(name, text, days * kSecondsPerDay);

    // With all stacks full the result is 0 and no reminder is scheduled.
    if (const double seconds = SecondsUntilFossilStacksAreFull(*this); seconds > 0) {
        notifications.ScheduleNotification(kFossilNotification, "Assemble fossil stones and revive extinct animals!",
                                           static_cast<int>(seconds));
    }
}

void MainLayer::OnApplicationEnterForeground() {
    BeginVisit();
    CancelLocalPushNotifications(false);
    // Runs before the external task is ended and the pending menu taken below. CanWelcomeBack
    // still sees both, so the welcome-back screen does not come up in front of a share, a video or
    // a menu about to open.
    CalcDeltaState();
    if (std::exchange(FacebookFanpageVisitPending, false)) OnMultiplayerExternalTaskEnd();
    if (!IsServingHotdog() && ZooHotdogStand->GetState() == HotdogStand::State::Serving) ZooHotdogStand->Hide(true);

    TutorialMessageTime = 0;
    // A message caught partly faded is shown again by setting up its step anew. The label may not
    // exist yet, hence the test for null.
    const bool messageFaded = TutorialMessageLabel && TutorialMessageLabel->opacity() != kOpaque;
    if (messageFaded && CurrentTutorialStep != TutorialStep::Done) SetupTutorialStep(false);

    RequestMultiplayerBadgeIfNameless();
    // Tries again when no season is known yet, unless a session is already being started.
    if (!startingSession && warSeason == kUnknownSeason) MPStartSession({}, MPSessionMode::Start);
    if (ExternalTaskEndsOnForeground) OnExternalTaskEnd();
    // The exchange clears the menu before it is opened, so the next return does not open it a
    // second time.
    if (PendingOverlayMenu != ScreenId::None) ShowOverlayMenu(std::exchange(PendingOverlayMenu, ScreenId::None));
    sharedGameManager().FinishShareOnReturn();
}

// The spin and memory game reminders are cancelled only on request; the fossil and come-back ones
// go in either case.
void MainLayer::CancelLocalPushNotifications(bool all) {
    LocalPushNotificationManager& notifications = LocalPushNotificationManager::Instance();
    if (all) {
        notifications.CancelNotification(kSpinAndWinNotification);
        notifications.CancelNotification(kMemoryGameNotification);
    }
    notifications.CancelNotification(kFossilNotification);
    for (const ComeBackNotification& comeBack : kComeBackNotifications) notifications.CancelNotification(comeBack.name);
}

void MainLayer::OnExternalTaskBegin(bool endsOnForeground) {
    ExternalTaskRunning = true;
    ExternalTaskEndsOnForeground = endsOnForeground;
}

void MainLayer::OnExternalTaskEnd() {
    // A video or share sheet may report before the game is back in front; the task has to outlast that return.
    if (sharedGameManager().inBackground) {
        // The task stays marked as running, and OnApplicationEnterForeground ends it after its own
        // checks.
        ExternalTaskEndsOnForeground = true;
        return;
    }
    ExternalTaskRunning = false;
    ExternalTaskEndsOnForeground = false;
}

void MainLayer::OnSocialShareDone(ShareResult result) {
    // Other results need no answer; without a login the player is taken to the tab for it.
    if (result != ShareResult::NotLoggedIn) return;
    ShowMultiplayer(MultiplayerTab::Social);
}

void MainLayer::OnAppStoreClosed() {
    // Taken and cleared in one step, so a menu is returned to once. The main menu has its own way
    // of opening and is told apart below.
    const ScreenId id = std::exchange(AppStoreReturnMenuId, ScreenId::None);
    if (id == ScreenId::MainMenu)
        ShowMainMenu();
    else
        ShowOverlayMenu(id);
}

void MainLayer::OnRateGameOfferDone(bool later) {
    if (later) {
        // Putting the offer off restarts the launch count and sets a time three days ahead. The
        // other answer stores the build string, which ties it to the installed build.
        RateGameLaunchCounter = 0;
        RateGameOfferTime = Dates::GetTimeIntervalSinceOSRefDate() + kRateLaterSeconds;
    } else {
        RateGameOfferTime = 0;
        RateGameDoneForBuild = DeviceServices::GetAppBuildString();
    }
}

void MainLayer::VideoAdWatchedNow(std::string_view source) {
    VideoAdWatchedLastTime = Dates::GetTimeIntervalSinceOSRefDate();
    // The time is noted for every video, but only one with a named source is logged.
    if (!source.empty()) LogItemEvent("videoad", source);
}

bool MainLayer::CanRewardStatsBrag() const {
    return Dates::GetTimeIntervalSinceOSRefDate() >= LastRewardStatsBragTime + kSecondsPerDay;
}

void MainLayer::OnRewardStatsBragNow() {
    // Starts the wait of a full day that CanRewardStatsBrag tests.
    LastRewardStatsBragTime = Dates::GetTimeIntervalSinceOSRefDate();
}

} // namespace verdantia
