/*
 * Compares the kind with the known ones and calls the matching method of the game manager, keeping
 * no state, so a report that comes twice reaches the game twice.
 */
#include "framework/services/AdEvents.h"

#include "framework/app/GameManagerBase.h"
#include "platform/AdNetworks.h"

namespace verdantia {

void ReportAdLoaded(std::string_view kind) {
    if (kind == platform::kVideoAd) GameManagerBase::Instance().OnVideoAdLoaded();
    if (kind == platform::kInterstitialAd) GameManagerBase::Instance().OnInterstitialAdLoaded();
    if (kind == platform::kBannerAd) GameManagerBase::Instance().OnBannerAdLoaded();
}

// Banners have no event for being shown or hidden, so both reports drop that kind.
void ReportAdShown(std::string_view kind) {
    if (kind == platform::kVideoAd) GameManagerBase::Instance().OnVideoAdDidShow();
    if (kind == platform::kInterstitialAd) GameManagerBase::Instance().OnInterstitialAdShow();
}

void ReportAdHidden(std::string_view kind) {
    if (kind == platform::kVideoAd) GameManagerBase::Instance().OnVideoAdDidHide();
    if (kind == platform::kInterstitialAd) GameManagerBase::Instance().OnInterstitialAdClosed();
}

void ReportVideoCompleted(bool skipped) {
    GameManagerBase::Instance().OnVideoAdVideoCompleted(skipped);
}

} // namespace verdantia
