/// The ad mediator: starts the configured networks, picks the one that shows an ad, and turns their reports into the
/// game manager's ad events.
#pragma once

#include "framework/app/EngineSingleton.h"
#include "platform/AdNetworks.h"

#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

using platform::kBannerAd;
using platform::kInterstitialAd;
using platform::kVideoAd;

inline constexpr std::string_view kAdMob = "AdMob";
inline constexpr std::string_view kAdColony = "AdColony";
inline constexpr std::string_view kChartboost = "Chartboost";
inline constexpr std::string_view kUnityAds = "UnityAds";
inline constexpr std::string_view kAppLovin = "AppLovin";
inline constexpr std::string_view kVungle = "Vungle";
inline constexpr std::string_view kAmazon = "Amazon";
inline constexpr std::string_view kTappx = "Tappx";

enum class AdSelectionMode { Random = 0, FirstReady = 1 };

struct ScheduledAdRequest {
    std::string provider;
    std::string adKind;
    double dueTime = 0;
};

class AdManager final : public EngineSingleton<AdManager>,
                        public platform::AdMobListener,
                        public platform::AdColonyListener,
                        public platform::ChartboostListener,
                        public platform::UnityAdsListener {
public:
    /// Seconds before an interstitial's first load, and before another try after a failed load.
    static constexpr double kLoadDelay = 10;

    AdManager();

    /// Call once: reads the provider lists and starts the networks they name.
    void Init();
    /// Call once a frame: dispatches at most one due load request.
    void Update(float dt);

    void ScheduleAdRequest(std::string_view provider, std::string_view kind, double delay);
    bool IsAdRequestScheduled(std::string_view provider, std::string_view kind) const;
    bool IsProviderEnabed(std::string_view provider) const;
    bool IsProviderEnabed(std::string_view provider, std::string_view kind) const;
    /// Empty when none of the providers is ready.
    std::string SelectProvider(const std::vector<std::string>& providers, std::string_view kind,
                               AdSelectionMode mode) const;

    bool CanShowVideoAd() const;
    void ShowVideoAd();
    bool IsInterstitialAdReady() const;
    void ShowInterstitialAd();
    bool IsBannerAdReady() const;
    void ShowBannerAd();
    void HideBannerAd();
    bool IsBannerAdDisplayed() const { return !currentBannerProvider.empty(); }
    /// In design units.
    int GetBannerAdHeight() const;

    bool IsSupported() const { return true; }
    bool IsVideoAdsSupported() const { return true; }
    bool IsInterstitialAdSupported() const { return true; }
    bool IsTappxSupported() const;
    void SetTargetAdsGender(int gender) { targetAdsGender = gender; }

    // The networks behind the bridge.
    void InitTappx();
    void LoadTappxInterstitial();
    bool IsTappxInterstitialReady() const;
    void ShowTappxInterstitial();
    void OnTappxInterstitialLoaded(bool /*loaded*/) {}
    void OnCloseTappxInterstitial();

    // AppLovin loads and shows by itself; the mediator only hears of its state.
    void InitAppLovin();
    void CacheAppLovinAd(std::string_view /*kind*/) {}
    bool CanShowAppLovinAd(std::string_view kind) const;
    void ShowAppLovinAd(std::string_view /*kind*/) {}
    void HideAppLovinBannerAd() {}
    void OnAppLovinAdLoadStateChanged(std::string_view kind, bool loaded);

    // Vungle has no banners: for that kind nothing is loaded, ready or shown.
    void InitVungle();
    void CacheVungleAd(std::string_view kind);
    bool CanShowVungleAd(std::string_view kind) const;
    void ShowVungleAd(std::string_view kind);
    void OnVungleInitialized();
    void OnVungleAdClosed(std::string_view placement);

    void InitAmazon();
    void CacheAmazonAd(std::string_view kind);
    bool CanShowAmazonAd(std::string_view kind) const;
    void ShowAmazonAd(std::string_view kind);

    // Pollfish has no client on this platform.
    void InitPollfish() {}
    void ShowPollfish() {}
    bool IsPollfishReady() const { return false; }

    float appLovinBannerHeight = 50; ///< In pixels.
    int targetAdsGender = 0;
    std::vector<ScheduledAdRequest> scheduledRequests;
    std::vector<std::string> videoAdProviders;
    std::vector<std::string> interstitialAdProviders;
    std::vector<std::string> bannerAdProviders;
    AdSelectionMode videoAdSelectionMode = AdSelectionMode::Random;
    AdSelectionMode interstitialAdSelectionMode = AdSelectionMode::Random;
    AdSelectionMode bannerAdSelectionMode = AdSelectionMode::Random;
    std::string currentBannerProvider;
    bool videoSkipped = false; ///< From the start of an AdMob or Chartboost video until its reward.
    bool adDismissed = true;   ///< False while an AdMob or Chartboost screen is up.
    bool appLovinInterstitialLoaded = false;
    bool appLovinBannerLoaded = false;

private:
    void onAdMobReceived(std::string_view name) override;
    void onAdMobLoadFailed(std::string_view name, std::string_view error) override;
    void onAdMobWillPresent(std::string_view name) override;
    void onAdMobDismissed(std::string_view name) override;
    void onAdMobWillDismiss(std::string_view name) override;
    void onAdMobWillLeaveApplication(std::string_view name) override;
    void onAdMobReward(std::string_view name, std::string_view currency, double amount) override;

    void onAdColonyAvailabilityChanged(std::string_view name, bool available) override;
    void onAdColonyReward(std::string_view name, std::string_view currency, int amount, bool success) override;
    void onAdColonyStarted(std::string_view name) override;
    void onAdColonyFinished(std::string_view name) override;

    void onChartboostCached(std::string_view name) override;
    bool onChartboostShouldDisplay(std::string_view name) override;
    void onChartboostDisplayed(std::string_view name) override;
    void onChartboostDismissed(std::string_view name) override;
    void onChartboostClosed(std::string_view name) override;
    void onChartboostClicked(std::string_view name) override;
    void onChartboostReward(std::string_view name, int amount) override;
    void onChartboostLoadFailed(std::string_view name) override;
    void onChartboostClickNotRecorded(std::string_view name) override;
    void onChartboostConfirmation() override;
    void onChartboostStoreCompleted() override;

    void onUnityAdsClicked(std::string_view placement) override;
    void onUnityAdsPlacementStateChanged(std::string_view placement) override;
    void onUnityAdsReady(std::string_view placement) override;
    void onUnityAdsError(std::string_view message) override;
    void onUnityAdsStarted(std::string_view placement) override;
    void onUnityAdsFinished(std::string_view placement, FinishState state) override;

    bool IsProviderReady(std::string_view provider, std::string_view kind) const;
    bool IsAnyProviderReady(std::initializer_list<std::string_view> providers, std::string_view kind) const;
    void LoadAd(std::string_view provider, std::string_view kind);
    void ShowFullScreenAd(std::string_view provider, std::string_view kind);
    void OnAdPresented(std::string_view kind);
    void OnAdMobScreenClosed(std::string_view kind);
};

} // namespace verdantia
