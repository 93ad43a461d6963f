// What the four plug-in networks report. Each has its own order of events, so a video may complete more than once, or
// not at all, before it hides.
#include "engine/base/Log.h"
#include "framework/app/GameManagerBase.h"
#include "framework/services/AdEvents.h"
#include "framework/services/AdManager.h"

namespace verdantia {

namespace {

// Seconds from the closing of an AdMob screen to its next load; a failed load waits for the longer
// kLoadDelay.
constexpr double kAdMobReloadDelay = 2;

} // namespace

// A video counts as skipped until a reward says otherwise. For a rewarded AdMob video the flag
// goes true here, false at the reward, and the close then reports false, that is, not skipped.
void AdManager::OnAdPresented(std::string_view kind) {
    if (kind == kVideoAd) videoSkipped = true;
    ReportAdShown(kind);
    adDismissed = false;
}

void AdManager::OnAdMobScreenClosed(std::string_view kind) {
    // Both the will-dismiss and the dismissed event lead here. The first does the work and sets
    // adDismissed; without this check the second would report the close again and queue another
    // load.
    if (adDismissed) return;
    if (kind == kVideoAd) ReportVideoCompleted(videoSkipped);
    ReportAdHidden(kind);
    ScheduleAdRequest(kAdMob, kind, kAdMobReloadDelay);
    adDismissed = true;
}

void AdManager::onAdMobReceived(std::string_view name) {
    logLine("AdMob: received {}", name);
    ReportAdLoaded(name);
}

void AdManager::onAdMobLoadFailed(std::string_view name, std::string_view) {
    logLine("AdMob: load failed");
    ScheduleAdRequest(kAdMob, name, kLoadDelay);
}

void AdManager::onAdMobWillPresent(std::string_view name) {
    logLine("AdMob: will present");
    OnAdPresented(name);
}

void AdManager::onAdMobDismissed(std::string_view name) {
    logLine("AdMob: dismissed");
    OnAdMobScreenClosed(name);
}

void AdManager::onAdMobWillDismiss(std::string_view name) {
    logLine("AdMob: will dismiss");
    OnAdMobScreenClosed(name);
}

void AdManager::onAdMobWillLeaveApplication(std::string_view) {
    logLine("AdMob: will leave the application");
}

void AdManager::onAdMobReward(std::string_view, std::string_view, double) {
    logLine("AdMob: reward");
    videoSkipped = false;
    // While the screen is still up, clearing the flag is enough, as the close will report it.
    // After the close the game has already heard true, so it now gets a second completion with
    // false, and another hidden event.
    if (!adDismissed) return;
    // The reward came after the screen closed, which was reported as a skip.
    ReportVideoCompleted(false);
    ReportAdHidden(kVideoAd);
}

void AdManager::onAdColonyAvailabilityChanged(std::string_view name, bool available) {
    logLine("AdColony: availability changed");
    // AdColony names its ads by kind, but its banners are not used here and raise no event.
    if (available && name != kBannerAd) ReportAdLoaded(name);
    if (!available && name == kVideoAd) GameManagerBase::Instance().OnVideoAdLoadFailed();
}

void AdManager::onAdColonyReward(std::string_view name, std::string_view, int, bool success) {
    logLine("AdColony: reward");
    // This is the only place where an AdColony video is reported completed; one that ends without
    // a reward event is just hidden.
    if (name == kVideoAd) ReportVideoCompleted(!success);
}

void AdManager::onAdColonyStarted(std::string_view name) {
    logLine("AdColony: started");
    if (name == kVideoAd) ReportAdShown(name);
}

void AdManager::onAdColonyFinished(std::string_view name) {
    logLine("AdColony: finished");
    if (name == kVideoAd) ReportAdHidden(name);
}

void AdManager::onChartboostCached(std::string_view name) {
    logLine("Chartboost: cached");
    if (name != kBannerAd) ReportAdLoaded(name);
}

bool AdManager::onChartboostShouldDisplay(std::string_view) {
    logLine("Chartboost: should display");
    return true;
}

void AdManager::onChartboostDisplayed(std::string_view name) {
    logLine("Chartboost: displayed");
    OnAdPresented(name);
}

// Setting adDismissed makes a close event that follows do nothing, as the ad has been reported
// hidden already.
void AdManager::onChartboostDismissed(std::string_view name) {
    logLine("Chartboost: dismissed");
    ReportAdHidden(name);
    adDismissed = true;
}

void AdManager::onChartboostClosed(std::string_view name) {
    logLine("Chartboost: closed");
    if (adDismissed) return;
    // Reached only if the close comes before the dismissal. The video's hidden event is left to
    // onChartboostDismissed, so completion is reported first.
    if (name == kVideoAd) ReportVideoCompleted(videoSkipped);
    if (name == kInterstitialAd) ReportAdHidden(name);
}

void AdManager::onChartboostReward(std::string_view, int) {
    logLine("Chartboost: reward");
    // Cleared as well as reported, because a later close reports the flag once more: the game then
    // gets false twice, and not false followed by true.
    videoSkipped = false;
    ReportVideoCompleted(false);
}

void AdManager::onChartboostClicked(std::string_view) {
    logLine("Chartboost: clicked");
}

void AdManager::onChartboostLoadFailed(std::string_view) {
    logLine("Chartboost: load failed");
}

void AdManager::onChartboostClickNotRecorded(std::string_view) {
    logLine("Chartboost: failed to record a click");
}

void AdManager::onChartboostConfirmation() {
    logLine("Chartboost: confirmation");
}

void AdManager::onChartboostStoreCompleted() {
    logLine("Chartboost: store completed");
}

void AdManager::onUnityAdsReady(std::string_view placement) {
    logLine("UnityAds: ready {}", placement);
    // Whatever the placement, UnityAds counts as video, so two placements becoming ready give two
    // loaded events.
    ReportAdLoaded(kVideoAd);
}

void AdManager::onUnityAdsStarted(std::string_view) {
    logLine("UnityAds: started");
    ReportAdShown(kVideoAd);
}

void AdManager::onUnityAdsFinished(std::string_view, FinishState state) {
    logLine("UnityAds: finished");
    // Any state other than Completed counts as skipped. The completion goes out before the hidden
    // event, so the game knows the result when the ad disappears.
    ReportVideoCompleted(state != FinishState::Completed);
    ReportAdHidden(kVideoAd);
}

void AdManager::onUnityAdsClicked(std::string_view) {
    logLine("UnityAds: clicked");
}

void AdManager::onUnityAdsPlacementStateChanged(std::string_view) {
    logLine("UnityAds: placement state changed");
}

// No state needs resetting here, because IsProviderReady asks UnityAds afresh each time.
void AdManager::onUnityAdsError(std::string_view) {
    logLine("UnityAds: error");
}

} // namespace verdantia
