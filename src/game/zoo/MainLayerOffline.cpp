#include "framework/app/Dates.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {

namespace {

constexpr double kLongestStepSeconds = 2 * kSecondsPerHour;
constexpr double kDoublingIntervalSeconds = 2 * kSecondsPerHour;

/// Replacing one of these would lose a pawbox, spin or game that is paid for, or pay a war season twice.
constexpr ScreenId kScreensToKeep[] = {ScreenId::OpenPawbox, ScreenId::SpinAndWin, ScreenId::WarSeasonEnded,
                                       ScreenId::MythicalMemoryGame};

} // namespace

void MainLayer::CalcDeltaState() {
    const double secondsAway = Dates::GetTimeIntervalSinceOSRefDate() - LastSaveTimestamp;
    if (LastSaveTimestamp <= 0 || secondsAway <= 0) return;

    ProduceWhileAway(secondsAway);
    UpdateVideoForGemsTickets(secondsAway);
    UpdateFossilStonePartItems(secondsAway);
    // A party and a release go on where they stopped.
    if (GameMode == Mode::Spawning) SetGameMode(Mode::Normal);

    IdleCashTotal = 0;
    for (const auto& plot : AnimalPlots) IdleCashTotal += plot->IdleCash;

    if (CanWelcomeBack() && !IdleCashTotal.IsZero() && !IsOverlayShown(ScreenId::WelcomeBack))
        ShowWelcomeBack(secondsAway);
}

void MainLayer::ProduceWhileAway(double seconds) {
    CalcDeltaStateInProgress = true;
    while (seconds > 0) {
        double step = std::min(seconds, kLongestStepSeconds);
        // A step is boosted as a whole, so one has to end where the hot dogs run out.
        if (IsServingHotdog()) step = std::min(step, HotdogStandActivatedRemainingTime);
        for (const auto& plot : AnimalPlots) plot->Update(step);
        seconds -= step;
        HotdogStandActivatedRemainingTime = std::max(0.0, HotdogStandActivatedRemainingTime - step);
    }
    CalcDeltaStateInProgress = false;
    for (const auto& plot : AnimalPlots) plot->OnOfflineProgressDone();
}

bool MainLayer::CanWelcomeBack() const {
    return !ExternalTaskRunning && PendingOverlayMenu == ScreenId::None && GameMode == Mode::Normal &&
           std::ranges::none_of(kScreensToKeep, IsOverlayShown);
}

bool MainLayer::IsDoubleIdleCashAvailable() const {
    const double since = LastDoubleIdleCashTime != 0 ? LastDoubleIdleCashTime : PlayTimeStartTime;
    return Dates::GetTimeIntervalSinceOSRefDate() > since + kDoublingIntervalSeconds;
}

void MainLayer::DoubleIdleCashDone() {
    LastDoubleIdleCashTime = Dates::GetTimeIntervalSinceOSRefDate();
}

void MainLayer::OnDoubleIdleCash() {
    for (const auto& plot : AnimalPlots) plot->AddIdleCashToStack();
}

} // namespace verdantia
