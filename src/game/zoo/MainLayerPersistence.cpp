#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/app/Dates.h"
#include "framework/ui/Layout.h"
#include "framework/ui/MenuScene.h"
#include "game/actors/Clown.h"
#include "game/actors/HUDCollector.h"
#include "game/app/GameManager.h"
#include "game/screens/minigames/PrizeWheel.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/UserFieldStore.h"
#include "platform/Platform.h"

namespace verdantia {

namespace {

constexpr char kAwardsDigestKey[] = "AwardsHC";

std::string DigestAwards(const WarRecord& record) {
    return MPServer::HashString(record.GetWarAwardsText(), platform::Platform::get().settings.awardsSalt);
}

/// Stars are credited when their flight arrives, so a save counts those on the way among the stars still to come.
int StarsInFlight(const Node& zoo) {
    int stars = 0;
    for (const auto& child : zoo.children()) {
        if (const auto* collector = dynamic_cast<const StarCollector*>(child.get())) stars += collector->GetValue();
    }
    return stars;
}

} // namespace

void MainLayer::VisitSavedFields(FieldVisitor& visit) {
    SavedFields::VisitFields(visit);
    UpgradeLists::VisitFields(visit);
    AnimalCollection::VisitFields(visit);
    PlayerLevels::VisitFields(visit);
    ZooSpecialists::VisitFields(visit);
    VideoTickets::VisitFields(visit);
    FossilStones::VisitFields(visit);
    DailyCalendar::VisitFields(visit);
    WarRecord::VisitFields(visit);
    SocialFriends::VisitFields(visit);
    VisitClientFields(visit);
}

void MainLayer::VisitClientFields(FieldVisitor& visit) {
    visit("CSCounter", cloudSaveCounter, {.kept = true});
    visit("CLCounter", cloudLoadCounter, {.kept = true});
    visit("WSCL", warScoreCloudLock, {.kept = true});
    visit("NeedToUpdateGame", needToUpdateGame);
    visit("MPLastGetMeRankTimestamp", lastGetMeRankTimestamp);
    visit("LastSubmitScoreTimestamp", lastSubmitScoreTimestamp);
    visit("Score", score);
    visit("ScoreSubmitted", scoreSubmitted, {.absent = -1, .range = {-1, kMaxSavedCount}});

    visit("WarSeason", warSeason, {.absent = kUnknownSeason, .range = {kUnknownSeason, kMaxSavedCount}, .kept = true});
    visit("WarSeasonDateTime", warSeasonDateTime, {.kept = true});
    visit("WarSeasonTimeZone", warSeasonTimeZone, {.kept = true});
    visit("WarParticipatedInAtLeastOneSeason", warParticipatedInAtLeastOneSeason, {.kept = true});
    // A season's result waits here until it is collected, so that quitting on its window neither loses it nor counts
    // its achievements twice.
    visit("LastSeasonPosition", lastSeasonPosition,
          {.absent = kUnknown, .range = {kUnknown, kMaxSavedCount}, .kept = true});
    visit("WarPositionRecorded", warPositionRecorded, {.kept = true});
    visit("WarResultSeason", warResultSeason,
          {.absent = kUnknownSeason, .range = {kUnknownSeason, kMaxSavedCount}, .kept = true});
    visit("LastSeasonWarScore", lastSeasonWarScore, {.kept = true});

    visit("UserId", userId, {.kept = true});
    visit("PlayerName", playerName, {.kept = true});
    visit("PlayerNameTemp", playerNameTemp, {.kept = true});
    visit("AvatarId", avatarId, {.range = {0, kAvatarCount - 1}, .kept = true});
    visit("AvatarIdTemp", avatarIdTemp, {.absent = kNoAvatar, .range = {kNoAvatar, kAvatarCount - 1}, .kept = true});
    visit("FBUserId", fbUserId, {.kept = true});
    visit("FBUserName", fbUserName, {.kept = true});
    visit("FBUserNameTemp", fbUserNameTemp, {.kept = true});
}

void MainLayer::VisitWarScore(FieldVisitor& visit, std::string& digest) {
    visit("WarScore", warScore);
    visit("WarScoreH", digest);
}

void MainLayer::SaveState(bool cloud) {
    SaveStateAsOf(Dates::GetTimeIntervalSinceOSRefDate(), cloud);
}

void MainLayer::SaveStateAsOf(double time, bool cloud) {
    CreditTimeSkipCash();
    sharedGameManager().ClearUserStoreStats();
    LastSaveTimestamp = time;
    // A clock set back before the start of play takes the start with it, as the next load drops a save before it.
    if (time > 0 && time < PlayTimeStartTime) PlayTimeStartTime = time;
    if (cloud) ++cloudSaveCounter;

    const int starsInFlight = StarsInFlight(*this);
    PlayerLevelCollectStarsRemaining += starsInFlight;
    SaveFields(cloud, [this](FieldVisitor& visit) {
        VisitSavedFields(visit);
        std::string digest = DigestAwards(*this);
        visit(kAwardsDigestKey, digest);
        // The war score's digest needs the session's cookie; without one the store keeps the last pair that matched.
        if (cookie.empty()) return;
        digest = HashString(std::to_string(warScore), cookie);
        VisitWarScore(visit, digest);
    });
    PlayerLevelCollectStarsRemaining -= starsInFlight;
    for (int index = 0; index < kAchievementCount; ++index) AchievementGroups[index].SaveState(index, cloud);
    for (const auto& plot : AnimalPlots) plot->SaveState(cloud);
    ZooClown->SaveState(cloud);
}

void MainLayer::LoadState(bool cloud) {
    LoadOwnFields(cloud);
    for (int index = 0; index < kAchievementCount; ++index) AchievementGroups[index].LoadState(index, cloud);
    if (CurrentTutorialStep != TutorialStep::Done) CreateTutorialNodes();

    for (const auto& plot : AnimalPlots) {
        plot->LoadState(cloud);
        plot->OnLoadDone();
    }
    UnlockFirstPlot();
    ZooClown->LoadState(cloud);
    // The store would skip every default it has just handed out, and the next save is to hold every key.
    sharedGameManager().ClearMappedUserStoreValues();

    // A release is paid only once every plot is empty, so a quit or a kill in between leaves it half done.
    if (ReleaseAnimalsInProgress) FinishInterruptedRelease();

    OnCashChanged();
    OnAchievementChanged();
    if (PlayTimeStartTime == 0) PlayTimeStartTime = Dates::GetTimeIntervalSinceOSRefDate();
}

void MainLayer::LoadOwnFields(bool cloud) {
    std::string awardsDigest;
    LoadFields(cloud, [&](FieldVisitor& visit) {
        VisitSavedFields(visit);
        visit(kAwardsDigestKey, awardsDigest);
        VisitWarScore(visit, warScoreHash);
    });
    if (awardsDigest != DigestAwards(*this)) ClearWarAwards();
    if (cloud) {
        warScoreCloudLock = true;
        ++cloudLoadCounter;
    }
    RepairDailyRewardDates();
    DropImpossibleOwedRewards();
    DropImpossibleEarnings();
    ResetEconomyCaches();
}

/// What waits to be paid is read only as play could have left it, or else as absent: an edited or damaged value must
/// not pay what the game itself never would.
void MainLayer::DropImpossibleOwedRewards() {
    if (!PrizeWheel::CanDraw(SpinAndWinPrizeOwed, SpinAndWinPrizeOwedAmount) &&
        (SpinAndWinPrizeOwed != WheelPrize::None || SpinAndWinPrizeOwedAmount != 0)) {
        logText("The prize wheel's saved prize is not one it could have drawn, and was dropped");
        SpinAndWinPrizeOwed = WheelPrize::None;
        SpinAndWinPrizeOwedAmount = 0;
    }
    if (RestoreDailyRewardDays())
        logText("The saved rewards of the daily calendar are not those of its table, and were put back");
    // A release begins only with the plots that it needs; the day's wait is not asked, as a video may have skipped it.
    if (ReleaseAnimalsInProgress && AnimalPlotsUnlocked < kPlotsForRelease) {
        logText("A saved release could not have begun, and was dropped");
        ReleaseAnimalsInProgress = false;
    }
    DropImpossibleWarResult();
    if (lastSeasonPosition == kUnknown) {
        warPositionRecorded = false;
        warResultSeason = kUnknownSeason;
    }
}

/// The same for what raises earnings.
void MainLayer::DropImpossibleEarnings() {
    // Play began before this launch and the last save: a later start reads as none, and play starts now. The last save
    // is then held to the start.
    if (PlayTimeStartTime > Dates::GetTimeIntervalSinceOSRefDate() && PlayTimeStartTime > LastSaveTimestamp) {
        logText("The saved start of play is after this launch, and was dropped");
        PlayTimeStartTime = 0;
    }
    // The time away counts from the last save, which comes after the start of play; an earlier one would pay for years.
    if (LastSaveTimestamp > 0 && LastSaveTimestamp < PlayTimeStartTime) {
        logText("The saved time of the last save is before the start of play, and was dropped");
        LastSaveTimestamp = 0;
    }
    // Each friend raises production.
    if (DropEmptyAndRepeatedFriendIds()) logText("Saved friends without an id, or counted twice, were dropped");
}

void MainLayer::UnlockFirstPlot() {
    if (AnimalPlots[0]->State == PlotState::Locked) AnimalPlots[0]->Unlock();
}

void MainLayer::RebuildZoo() {
    for (const auto& plot : AnimalPlots) plot->PrepareSetupFromCloud();
    HideTutorialNodes();
    ResetUpgrades();
    Setup();
    sharedGameManager().ClearMappedUserStoreValues();
}

void MainLayer::SetupFromCloud() {
    RebuildZoo();
    sharedGameManager().LoadState(true);
    SetGameMode(Mode::Normal);
    UpdateHUDPlayerLevel(false);
    OnUnclaimedPawboxesChanged();

    sharedGameManager().menuScene->HideOverlayMenu(true);
    HUDOverlayDim->setVisible(false);
    SetNodesVisible({HUDPlayerLevelStarEmpty, HUDPlayerLevelStar, HUDPlayerLevelLabel}, true);

    // The copy may be another player's, so the session starts afresh.
    cookie.clear();
    warSeason = kUnknownSeason;
    SaveState(false);
    MPStartSession({}, MPSessionMode::Start);
}

void MainLayer::ResetGame() {
    RemoveVisitors();
    HideSideHUD();
    RebuildZoo();

    ResetFields([this](FieldVisitor& visit) {
        VisitSavedFields(visit);
        VisitWarScore(visit, warScoreHash);
    });
    NextVisitorGiftCounter = 10 + randomBelow(6);
    PlayerLevelCollectStarsStackMax = DrawFirstStarBatchSize();
    for (AchievementGroup& group : AchievementGroups) group.Reset();
    ResetEconomyCaches();

    CreateTutorialNodes();
    for (const auto& plot : AnimalPlots) plot->Reset();
    UnlockFirstPlot();
    CancelLocalPushNotifications(true);
    OnCashChanged();
    PlayTimeStartTime = Dates::GetTimeIntervalSinceOSRefDate();
    PrepareForOnShow();
}

} // namespace verdantia
