/*
 * Shows the state of the zoo on the HUD. UpdateHUD is the per-frame path: it polls balances, flags
 * and war state, and rewrites the counters only when a remembered value differs. RestoreHUDButtons
 * is the other path, which shows or hides whole button groups by their permission checks, for
 * instance on the return to normal mode. The badges depend on both, because a requested warning
 * waits until its button is visible.
 */
#include "framework/app/Dates.h"
#include "framework/app/TimeText.h"
#include "game/app/BigNumberText.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/SideHUDLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia {

// Two steps after SpawnMoreAnimals are shut out by name, so a new tutorial step placed later in
// the order allows the button unless it is added here.
bool MainLayer::IsHUDSpawnAllowed() const {
    return CurrentTutorialStep >= TutorialStep::SpawnMoreAnimals &&
           CurrentTutorialStep != TutorialStep::ChooseSecondAnimal &&
           CurrentTutorialStep != TutorialStep::AutomateFirstPlot;
}

void MainLayer::ShowHUDStats() {
    SetNodesVisible({HUDPlayerLevelStarEmpty, HUDPlayerLevelStar, HUDPlayerLevelLabel, HUDStatsCashBack,
                     HUDStatsCashIcon, HUDStatsCashLabel},
                    true);
    // Early in the tutorial only level and cash are shown; the other counters wait for this step.
    if (CurrentTutorialStep >= TutorialStep::SpawnMoreAnimals) SetHUDLaterCountersVisible(true);
    SetHUDLinksVisible(IsHUDLinksAllowed());
}

void MainLayer::UpdateHUDPlayerLevel(bool) {
    HUDPlayerLevelLabel->setText(std::to_string(PlayerLevel));
    // The cast keeps the division from dropping the fraction, so 3 of 12 fills a quarter. The cap
    // holds the star at full when the counter has passed the goal.
    FillHUDPlayerLevelStar(std::min(1.0f, static_cast<float>(PlayerLevelCounter) / GetPlayerNextLevelCounter()));
}

void MainLayer::RestoreHUDButtons() {
    if (IsHUDMenuAllowed()) ShowHUDMenu();

    if (IsHUDSpawnAllowed() && AnimalPlots[0]->State == PlotState::Bought)
        ShowHUDSpawn();
    else
        HideHUDElement(HUDSpawn);

    if (IsHUDMultiplayerAllowed())
        ShowHUDMultiplayer();
    else
        HideHUDMultiplayer();

    if (IsHUDPawboxesAllowed()) {
        ShowHUDPawboxes();
        // The count appears only with at least one unclaimed box, the same rule
        // OnUnclaimedPawboxesChanged keeps.
        if (UnclaimedPawboxCount > 0) ShowHUDPawboxesCount();
    } else {
        HideHUDPawboxes();
    }

    if (CanShowSideHUD() && SideHUD->HasAnyItem())
        ShowSideHUD();
    else
        HideSideHUD();

    if (IsHUDReleaseAnimalsAllowed())
        ShowHUDReleaseAnimals();
    else
        HideHUDReleaseAnimals();
}

void MainLayer::UpdateHUD(double now) {
    UpdateHUDCounters();
    UpdateHUDMenuBadge();
    UpdateHUDMultiplayerBadges();
    UpdateHUDWarScore();
    UpdateHUDWarCountdown(now);
    UpdateHUDReleaseBadge(now);
}

void MainLayer::UpdateHUDCounters() {
    // ChangeTo remembers the new value and tells whether it differs, which saves formatting the
    // text again on each frame.
    if (shownCash.ChangeTo(Cash)) HUDStatsCashLabel->setText(CashText(Cash));
    if (shownTokens.ChangeTo(WildlifeTokens)) HUDStatsTokensLabel->setText(CountText(WildlifeTokens));
    // A negative balance is displayed as 0, while the remembered value is the real one.
    if (shownGems.ChangeTo(Gems)) HUDStatsGemsLabel->setText(CountText(BigNumber(std::max(Gems, 0))));

    const int animals = GetUnlockedAnimalsCount(true, true, true);
    if (shownAnimalCount.ChangeTo(animals))
        HUDStatsCollectionLabel->setText(fmt::format("{}/{}", animals, GetTotalAnimalsCount()));
}

void MainLayer::UpdateHUDMenuBadge() {
    const bool wanted = HUDMenuWarnUpgrade || AchievementRewardReady;
    // With the button hidden nothing is shown and nothing is lost: the wish stays set and a later
    // frame brings up the badge.
    if (wanted && !HUDMenuWarnShown && HUDMenu->isVisible()) ShowHUDMenuWarn();
    if (!wanted && HUDMenuWarnShown) HideHUDMenuWarn();
    KeepHUDWarnPulsing(HUDMenuWarnIcon, HUDMenuWarnLabel);
}

void MainLayer::UpdateHUDMultiplayerBadges() {
    if (HUDMultiplayerWarnRequested && !HUDMultiplayerWarnShown && HUDMultiplayer->isVisible())
        ShowHUDMultiplayerWarn();
    if (!HUDMultiplayerWarnRequested && HUDMultiplayerWarnShown) HideHUDMultiplayerWarn();
    KeepHUDWarnPulsing(HUDMultiplayerWarnIcon, HUDMultiplayerWarnLabel);

    KeepHUDWarnPulsing(HUDMultiplayerNoInternet, nullptr);
    // Checked on each frame, so the sign goes away as soon as the connection is back.
    if (MPIsConnected()) HUDMultiplayerNoInternet->setVisible(false);
}

void MainLayer::UpdateHUDWarScore() {
    // The session's replies name the season and set the score without a scored action.
    if (shownWarScore.ChangeTo({warSeason, warScore})) UpdateScoreLabel();
}

void MainLayer::UpdateHUDWarCountdown(double now) {
    // The countdown belongs to the gap between seasons. During a season the same label carries the
    // score.
    if (warSeason != kNoSeason || !MPIsConnected() || !HUDMultiplayerWarScoreLabel->isVisible() || !MPCanTakePart())
        return;
    // Rounding down makes the value change once a second, so the season date is read and the text
    // formatted only then.
    if (shownWarCountdownSecond.ChangeTo(std::floor(now))) {
        const double nextSeason = Dates::GetTimeIntervalFromDateInLocalTime(warSeasonDateTime, warSeasonTimeZone);
        warCountdownText = TimeText::FormatTimeTextDoubleDigit(static_cast<float>(nextSeason - now));
    }
    // Every frame, because each point scored writes to the same label.
    HUDMultiplayerWarScoreLabel->setText(warCountdownText);
}

void MainLayer::UpdateHUDReleaseBadge(double now) {
    // The reminder needs enough unlocked plots, no first release yet, and more than a day since
    // LastReleaseAnimalsTime.
    const bool due = !FirstReleaseAnimalsDone && AnimalPlotsUnlocked >= kPlotsForRelease &&
                     now > LastReleaseAnimalsTime + kSecondsPerDay;
    if (!due)
        HideHUDReleaseAnimalsWarn();
    else if (HUDReleaseAnimals->isVisible())
        ShowHUDReleaseAnimalsWarn();
    KeepHUDWarnPulsing(HUDReleaseAnimalsWarnIcon, HUDReleaseAnimalsWarnLabel);
}

void MainLayer::UpdateHUDLevelGiftBadge() {
    // Each milestone reached stands for one gift, so 3 reached and 2 collected leaves one waiting.
    const bool giftWaits = PlayerLevelMilestonesGiftCollected < GetPlayerLevelMilestonesReached();
    if (giftWaits && !HUDPlayerLevelWarnIcon->isVisible() && HUDPlayerLevelStarEmpty->isVisible())
        RunHUDWarnShowActions(HUDPlayerLevelWarnIcon, HUDPlayerLevelWarnLabel, 1, kLevelBadgeScale);
    KeepHUDWarnPulsing(HUDPlayerLevelWarnIcon, HUDPlayerLevelWarnLabel, kLevelBadgeScale);
}

} // namespace verdantia
