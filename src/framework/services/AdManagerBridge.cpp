// The networks that are reached through the platform side's static methods.
#include "framework/app/AppConfig.h"
#include "framework/services/AdEvents.h"
#include "framework/services/AdManager.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"

namespace verdantia {

namespace ads = platform::ads;
using platform::bridge;

namespace {

// Delays in seconds, added to the current time by ScheduleAdRequest.
constexpr double kAmazonBannerDelay = 1;
constexpr double kVungleReloadDelay = 3;
constexpr double kAppLovinBannerRefresh = 60;

// Null means that the kind has no placement, as with banners. Callers must test for it before they
// dereference; it is not the same as a placement whose ID is empty.
const std::string* VunglePlacement(std::string_view kind) {
    if (kind == kVideoAd) return &AppConfig::Instance().getVungleDefaultPlacementID();
    if (kind == kInterstitialAd) return &AppConfig::Instance().getVungleInterstitialPlacementID();
    return nullptr;
}

} // namespace

void AdManager::InitTappx() {
    bridge().call(ads::kInitTappx, AppConfig::Instance().getTappxAppID());
    // Starts the chain of Tappx loads: this first request runs 10 seconds after the start, and
    // later ones are queued when an interstitial closes or a load fails.
    ScheduleAdRequest(kTappx, kInterstitialAd, kLoadDelay);
}

void AdManager::LoadTappxInterstitial() {
    bridge().call(ads::kCacheTappxAd);
}

bool AdManager::IsTappxInterstitialReady() const {
    return bridge().call(ads::kCanShowTappxAd);
}

void AdManager::ShowTappxInterstitial() {
    bridge().call(ads::kShowTappxAd);
}

void AdManager::OnCloseTappxInterstitial() {
    ScheduleAdRequest(kTappx, kInterstitialAd, kLoadDelay);
}

void AdManager::InitAppLovin() {
    // The flags go in the order banner, interstitial, video.
    bridge().call(ads::kInitAppLovin, IsProviderEnabed(kAppLovin, kBannerAd),
                  IsProviderEnabed(kAppLovin, kInterstitialAd), IsProviderEnabed(kAppLovin, kVideoAd));
}

// Answers from the two flags that OnAppLovinAdLoadStateChanged keeps, without a call over the
// bridge. Videos have no flag and are never ready.
bool AdManager::CanShowAppLovinAd(std::string_view kind) const {
    return (kind == kBannerAd && appLovinBannerLoaded) || (kind == kInterstitialAd && appLovinInterstitialLoaded);
}

void AdManager::OnAppLovinAdLoadStateChanged(std::string_view kind, bool loaded) {
    if (kind == kInterstitialAd) appLovinInterstitialLoaded = loaded;
    if (kind != kBannerAd) return;

    // Must be set before the branches below: when the banner on display is lost, IsBannerAdReady
    // and ShowBannerAd ask this flag, and an old true could pick AppLovin again.
    appLovinBannerLoaded = loaded;
    if (currentBannerProvider != kAppLovin) {
        // The game hears of a loaded banner only while AppLovin's is not the one on display, so a
        // refresh of the visible banner raises no event.
        if (loaded) ReportAdLoaded(kBannerAd);
    } else if (loaded) {
        ScheduleAdRequest(kAppLovin, kBannerAd, kAppLovinBannerRefresh);
    } else {
        // Forgets AppLovin first, so that if no other network is ready, IsBannerAdDisplayed turns
        // false; otherwise ShowBannerAd records the replacement.
        HideBannerAd();
        if (IsBannerAdReady()) ShowBannerAd();
    }
}

void AdManager::InitVungle() {
    const AppConfig& config = AppConfig::Instance();
    bridge().call(ads::kInitVungle, config.getVungleAppID(), config.getVungleDefaultPlacementID(),
                  config.getVungleInterstitialPlacementID());
}

void AdManager::CacheVungleAd(std::string_view kind) {
    if (const std::string* placement = VunglePlacement(kind)) bridge().call(ads::kCacheVungleAd, *placement);
}

bool AdManager::CanShowVungleAd(std::string_view kind) const {
    const std::string* placement = VunglePlacement(kind);
    return placement && bridge().call(ads::kCanShowVungleAd, *placement);
}

void AdManager::ShowVungleAd(std::string_view kind) {
    if (const std::string* placement = VunglePlacement(kind)) bridge().call(ads::kShowVungleAd, *placement);
}

void AdManager::OnVungleInitialized() {
    // Vungle's first load waits for this event and is not queued by InitVungle, since the network
    // starts on the platform side.
    if (!AppConfig::Instance().getVungleInterstitialPlacementID().empty())
        ScheduleAdRequest(kVungle, kInterstitialAd, kLoadDelay);
}

void AdManager::OnVungleAdClosed(std::string_view) {
    ScheduleAdRequest(kVungle, kInterstitialAd, kVungleReloadDelay);
}

void AdManager::InitAmazon() {
    const auto* init = bridge().find(ads::kInitAmazon);
    // If the platform side defines no such method, no loads are queued either. That is why the
    // method is looked up here and not simply called.
    if (!init) return;

    const bool banners = IsProviderEnabed(kAmazon, kBannerAd);
    const bool interstitials = IsProviderEnabed(kAmazon, kInterstitialAd);
    (*init)(AppConfig::Instance().getAmazonAdsAppID(), banners, interstitials);
    // The banner is requested after 1 second and the interstitial after 10. If a load fails, the
    // entry point for failures queues the next try.
    if (banners) ScheduleAdRequest(kAmazon, kBannerAd, kAmazonBannerDelay);
    if (interstitials) ScheduleAdRequest(kAmazon, kInterstitialAd, kLoadDelay);
}

void AdManager::CacheAmazonAd(std::string_view kind) {
    // Amazon is given the kind itself, where Vungle needs a placement ID.
    bridge().call(ads::kCacheAmazonAd, std::string(kind));
}

bool AdManager::CanShowAmazonAd(std::string_view kind) const {
    return bridge().call(ads::kCanShowAmazonAd, std::string(kind));
}

void AdManager::ShowAmazonAd(std::string_view kind) {
    bridge().call(ads::kShowAmazonAd, std::string(kind));
}

} // namespace verdantia
